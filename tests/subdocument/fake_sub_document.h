/*
 * Implements SubDocumentView in memory so that the fragment builder and reader run without a
 * dialog. Tests fill the public containers directly, and each override reads or writes them. An
 * element id is the index addField returns into fields, and the same id keys values, locked,
 * disabledGrids and grids. Grids keep row 0 and column 0 as header slots, which setGrid fills with
 * blanks around the data. Field and Column make rows with a key and default kind and caption.
 */
#pragma once
// An in-memory sub-document dialog: field rows, column rows, values, grids
// and a dictionary, for the tests of the sub-document exchange.
#include <QHash>
#include <QSet>

#include <tuple>

#include "subdocument/sub_document_view.h"

class FakeSubDocument : public SubDocumentView {
public:
    std::vector<SubFieldRow> fields;
    std::vector<SubColumnRow> columns;
    // addField falls back to the first entry as a row's section, so this list must not be empty.
    QStringList keys{QStringLiteral("S")};
    QStringList tabs{QStringLiteral("Сведения")};
    // A section missing here counts as one instance.
    QHash<int, int> counts;             // section -> count
    QSet<int> added{1000};  // instance * 1000 + section: instance 1 of section 0
    QHash<int, QString> values;
    QSet<int> locked;
    QSet<int> disabledGrids;
    QHash<int, std::vector<QStringList>> grids;  // element -> rows (row 0 header), each row cols
    std::vector<std::tuple<QString, QString, QString>> dictionary;  // id, code, text
    QSet<QString> allowedFiles;

    // Returns the row's index, which the tests use as the element id for values and grids.
    int addField(SubFieldRow row) {
        if (row.section.isEmpty()) row.section = keys.first();
        fields.push_back(row);
        return int(fields.size()) - 1;
    }
    // A grid of `cols` columns (header column included) with the given data rows.
    void setGrid(int element, int cols, const std::vector<QStringList>& dataRows) {
        std::vector<QStringList> g;
        // Row 0 is a blank header row of cols cells.
        g.push_back(QStringList(cols, QString()));
        for (QStringList r : dataRows) {
            // Each data row gets a blank header cell in front and is padded to cols. A longer row
            // is kept as it is.
            r.prepend(QString());
            while (r.size() < cols) r.append(QString());
            g.push_back(r);
        }
        grids[element] = g;
    }

    const std::vector<SubFieldRow>& fieldRows() const override { return fields; }
    const std::vector<SubColumnRow>& columnRows() const override { return columns; }
    QStringList sectionKeys() const override { return keys; }
    QStringList tabNames() const override { return tabs; }
    int instanceCount(int section) const override { return counts.value(section, 1); }
    bool instanceAdded(int instance, int section) const override { return added.contains(instance * 1000 + section); }
    QString fieldText(int element) const override { return values.value(element); }
    void setFieldText(int element, const QString& text) override { values[element] = text; }
    bool fieldLocked(int element) const override { return locked.contains(element); }
    // An element with no grid has 0 rows and 0 columns, and cell() returns an empty string for it.
    int gridRows(int element) const override { return int(grids.value(element).size()); }
    int gridCols(int element) const override {
        const auto g = grids.value(element);
        return g.empty() ? 0 : int(g.front().size());
    }
    bool gridEnabled(int element) const override { return !disabledGrids.contains(element); }
    QString cell(int element, int row, int col) const override {
        const auto g = grids.value(element);
        // Out-of-range coordinates read as empty, and setCell ignores them.
        if (row < 0 || row >= int(g.size()) || col < 0 || col >= g[size_t(row)].size()) return {};
        return g[size_t(row)][col];
    }
    void setCell(int element, int row, int col, const QString& text) override {
        auto& g = grids[element];
        if (row >= 0 && row < int(g.size()) && col >= 0 && col < g[size_t(row)].size()) g[size_t(row)][col] = text;
    }
    void addGridRow(int element) override {
        auto& g = grids[element];
        // operator[] creates a missing grid, and the new row then has a single cell. Otherwise a
        // new row is as wide as the header row.
        g.push_back(QStringList(g.empty() ? 1 : g.front().size(), QString()));
    }
    // Linear search over dictionary; the first entry matching both id and text wins, and a miss
    // gives an empty code.
    QString dictionaryCode(const QString& text, const QString& id) const override {
        for (const auto& [d, code, t] : dictionary)
            if (d == id && t == text) return code;
        return {};
    }
    QString dictionaryText(const QString& code, const QString& id) const override {
        for (const auto& [d, c, t] : dictionary)
            if (d == id && c == code) return t;
        return {};
    }
    bool allowedAttachment(const QString& file, int kind) const override {
        // An attachment is allowed only when "file#kind" was put into allowedFiles.
        return allowedFiles.contains(file + QLatin1Char('#') + QString::number(kind));
    }
    QString summarize(const QString& fragment) const override {
        // Any non-empty fragment gives the same fixed text, so tests can tell where a summary was
        // used.
        return fragment.isEmpty() ? QString() : QStringLiteral("сводка");
    }
};

inline SubFieldRow Field(const QString& key, const QString& kind = QStringLiteral("Текст"),
                         const QString& caption = QStringLiteral("Поле")) {
    SubFieldRow r;
    r.key = key;
    r.kind = kind;
    r.caption = caption;
    return r;
}

inline SubColumnRow Column(const QString& table, const QString& key, const QString& caption = QStringLiteral("Графа")) {
    SubColumnRow c;
    c.table = table;
    c.key = key;
    c.caption = caption;
    return c;
}
