#pragma once
#include <QHash>
#include <QString>
#include <vector>

// What the document files need to know of the document definition of one
// schema version: the section list, the field table and the table-column
// table, with the look-ups the readers and writers use. The window builds it
// from the current definition; tests build small ones by hand.

struct LayoutSection {
    QString key;
    QString tabName;
    bool mandatory = false;
    bool several = false;  // more than one instance allowed
};

struct LayoutField {
    QString section;  // section key
    QString key;      // field key
    QString kind;     // field kind as the field table spells it ("Текст", "Таблица", ...)
    QString dictionary;
    QString caption;
};

struct LayoutColumn {
    QString section;  // section key of the table field
    QString table;    // key of the table field
    QString column;   // column key
    int kind = 0;     // 1, 2 pictures, 3 colour, 10 combo, 20 sub-record
    QString dictionary;
    int widthPercent = -1;
    QString caption;
};

// How a field's value is kept in a document file.
enum class ValueForm { None, Text, Combo, Date, Time, Check, Table, Computed };
ValueForm ValueFormOfKind(const QString& kind);

class DocumentLayout {
public:
    DocumentLayout() = default;
    DocumentLayout(std::vector<LayoutSection> sections, std::vector<LayoutField> fields,
                   std::vector<LayoutColumn> columns);

    const std::vector<LayoutSection>& sections() const { return m_sections; }
    const std::vector<LayoutField>& fields() const { return m_fields; }
    const std::vector<LayoutColumn>& columns() const { return m_columns; }

    // Look-ups ignore letter case; -1 (or 0 for columnNumber) when absent.
    int sectionIndex(const QString& key) const;
    int fieldRow(const QString& key) const;
    int firstColumnRow(const QString& tableKey) const;
    // 1-based number of a column among its table's columns; the column key
    // must match exactly.
    int columnNumber(const QString& tableKey, const QString& columnKey) const;
    int columnCount(const QString& tableKey) const;
    ValueForm valueForm(int row) const;

private:
    std::vector<LayoutSection> m_sections;
    std::vector<LayoutField> m_fields;
    std::vector<LayoutColumn> m_columns;
    std::vector<ValueForm> m_forms;
    QHash<QString, int> m_sectionByKey;
    QHash<QString, int> m_fieldByKey;
    QHash<QString, int> m_firstColumnByTable;
    QHash<QString, int> m_columnCountByTable;
};

// Upper-cased form used for the case-insensitive look-ups.
inline QString LookupKey(const QString& key) { return key.toUpper(); }
