/*
 * Fills a sub-document dialog from a stored fragment or from the settings store, the reverse of
 * the fragment builder. ParseStoredFragment loads the stored text into a document.
 * ReadSubDocumentFields then finds each field's element by the first alternative of its key, shows
 * its text or attribute through ShowValue, and hands table fields to ReadTableField, which fills
 * grid rows from repeating elements. ReadSettingsFields shows values from a read callback through
 * the same ShowValue in settings mode.
 */
#include "subdocument/fragment_reader.h"

#include "definition/field_kinds.h"

#include <QDate>

#include "app/utilities/xml_path.h"
#include "definition/section_list.h"
#include "subdocument/texts.h"

namespace {

// Decides whether a stored code is shown as its dictionary text. That is never done for dVibrat or
// NotXML_ dictionaries, nor when the field's mode is "1".
bool UsesDictionaryText(const QString& dictionary, const QString& mode) {
    return !dictionary.isEmpty() && !dictionary.contains(QStringLiteral("dVibrat")) &&
           !dictionary.contains(QStringLiteral("NotXML_")) && mode != QStringLiteral("1");
}

// Today in the dd.MM.yyyy form, the default that empty date fields show.
QString TodayText() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// Shows one value in a field of the given element by its kind.
void ShowValue(SubDocumentView& view, int row, const SubFieldRow& field, const QString& v, bool settingsMode,
               const QString& nodeXml) {
    const QString& kind = field.kind;
    // A text date stays empty when nothing is stored, while a date field shows today instead.
    if (kind == FieldKinds::kTextDate) {
        view.setFieldText(row, v.isEmpty() ? QString() : ShownDate(v));
    } else if (kind == FieldKinds::kDate) {
        view.setFieldText(row, v.isEmpty() ? TodayText() : ShownDate(v));
    } else if (kind == FieldKinds::kCheckYes || kind == FieldKinds::kCheckNo) {
        // Outside settings mode the stored text is read with TextIsTrue and shown as "1" or "0";
        // settings values are shown as stored.
        view.setFieldText(row, settingsMode ? v : (TextIsTrue(v) ? QStringLiteral("1") : QStringLiteral("0")));
    } else if (kind == FieldKinds::kEdit) {
        // An edit field shows the whole element's markup, which is the nested fragment the builder
        // grafted, without placeholder declarations.
        view.setFieldText(row, settingsMode ? v : RemovePlaceholderDeclarations(nodeXml));
    } else if (kind == FieldKinds::kPassword) {
        // The secret is kept aside and only the placeholder is shown, so saving an untouched field
        // returns the kept value through SubDocumentFieldValue.
        view.setFieldText(row, SubDocText::PasswordPlaceholder);
        view.keepSecret(row, v);
    } else {
        view.setFieldText(row, UsesDictionaryText(field.dictionary, field.mode)
                                   ? view.dictionaryText(v, field.dictionary)
                                   : v);
    }
}

}  // namespace

// Tries yyyy-MM-dd, dd.MM.yyyy and d.M.yyyy on the trimmed text and shows the first that parses as
// dd.MM.yyyy. Anything else comes back unchanged and untrimmed.
QString ShownDate(const QString& text) {
    for (const QString& format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy")}) {
        const QDate d = QDate::fromString(text.trimmed(), format);
        if (d.isValid()) return d.toString(QStringLiteral("dd.MM.yyyy"));
    }
    return text;
}

// On a failed load, or when the loaded document serializes to nothing, doc is cleared so callers
// never see a partial document.
bool ParseStoredFragment(const QString& text, xml::Document& doc) {
    QString source = text;
    AddNamespaceDeclarations(source);
    if (!doc.loadXml(source) || doc.xml().isEmpty()) {
        doc.clear();
        return false;
    }
    return true;
}

// With fourKinds, the prefixed names are tried in the order Organization, Governance,
// ForeignOrganization, giving 1, 2 and 3, and anything else gives 0. Otherwise a text containing
// "Person" gives 0 even if it also contains "Organization", and only "Organization" without
// "Person" gives 1.
int DeclarantKindOfFragment(const QString& xmlText, bool fourKinds) {
    if (fourKinds) {
        if (xmlText.contains(QStringLiteral("GKN1:Organization"))) return 1;
        if (xmlText.contains(QStringLiteral("GKN1:Governance"))) return 2;
        if (xmlText.contains(QStringLiteral("GKN1:ForeignOrganization"))) return 3;
        return 0;
    }
    if (xmlText.contains(QStringLiteral("Person"))) return 0;
    if (xmlText.contains(QStringLiteral("Organization"))) return 1;
    return 0;
}

// Only the first '&' alternative of each key is read, and a field with no matching element keeps
// what it already showed.
void ReadSubDocumentFields(SubDocumentView& view, const xml::Document& doc, bool itsCopy) {
    const auto& rows = view.fieldRows();
    const QString docXml = doc.xml();
    for (size_t i = 0; i < rows.size(); ++i) {
        const SubFieldRow& field = rows[i];
        if (field.key.isEmpty() || field.key.startsWith(QStringLiteral("NotXML_"))) continue;
        const QString p = FirstKeyAlternative(field.key);
        const int at = p.indexOf(QStringLiteral("/@"));
        const QString elementPath = at >= 0 ? p.left(at) : p;
        xml::Node node = doc.selectSingleNode(elementPath);
        // In a copy holding MapPlan or BoundToGKN content the element may sit at another depth, so
        // its last step is searched anywhere: "A/MapPlan/B" falls back to "//B".
        if (node.isNull() && itsCopy &&
            (docXml.contains(QStringLiteral("<MapPlan>")) || docXml.contains(QStringLiteral("<BoundToGKN>")) ||
             p.contains(QStringLiteral("/MapPlan/")) || p.contains(QStringLiteral("/BoundToGKN/")))) {
            node = doc.selectSingleNode(QStringLiteral("//") + elementPath.mid(elementPath.lastIndexOf(QLatin1Char('/')) + 1));
        }
        if (node.isNull() || !node.isElement()) continue;
        if (field.kind == FieldKinds::kTable) {
            // An empty table element leaves the grid as it is.
            if (node.hasChildNodes()) ReadTableField(view, doc, int(i));
            continue;
        }
        QString v;
        if (p.contains(QLatin1Char('@'))) {
            // The attribute name is everything after the key's first '@'. An absent attribute
            // leaves the field untouched, while a present but empty one clears it.
            const QString name = field.key.mid(field.key.indexOf(QLatin1Char('@')) + 1);
            if (!node.hasAttribute(name)) continue;
            v = node.attribute(name);
        } else {
            v = node.text();
        }
        ShowValue(view, int(i), field, v, false, node.xml());
    }
}

// Every non-table field with a key is shown, NotXML_ ones included. The fallback is what read
// returns when nothing is stored: today for dates, "1" for yes boxes and "0" for no boxes.
void ReadSettingsFields(SubDocumentView& view,
                        const std::function<QString(const QString& key, const QString& fallback)>& read,
                        const QString& portalAddress) {
    const auto& rows = view.fieldRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const SubFieldRow& field = rows[i];
        if (field.key.isEmpty() || field.kind == FieldKinds::kTable) continue;
        QString fallback;
        if (field.kind == FieldKinds::kDate) fallback = TodayText();
        if (field.kind == FieldKinds::kCheckYes) fallback = QStringLiteral("1");
        if (field.kind == FieldKinds::kCheckNo) fallback = QStringLiteral("0");
        QString v = read(field.key, fallback);
        // These two fields always show the given portal address and the test certificate, whatever
        // is stored for them.
        if (field.key == QStringLiteral("МППортал")) v = portalAddress;
        if (field.key == QStringLiteral("МПСертификат")) v = SubDocText::TestCertificate;
        ShowValue(view, int(i), field, v, true, QString());
    }
}

// Fills grid element fieldRow column by column. Each column selects its row elements in document
// order and writes the r-th one into grid row r, adding grid rows as needed, so columns line up
// only when every row element carries every column.
void ReadTableField(SubDocumentView& view, const xml::Document& doc, int fieldRow) {
    const auto& rows = view.fieldRows();
    if (fieldRow < 0 || fieldRow >= int(rows.size())) return;
    const std::optional<int> first = view.firstColumnRow(rows[size_t(fieldRow)].key);
    if (!first) return;
    const auto& cols = view.columnRows();
    const int grid = fieldRow;  // first instance
    // Grid column c maps to column row *first + c - 1; the result is null past either end of the
    // column table.
    auto columnOf = [&](int c) -> const SubColumnRow* {
        const int d = *first + c - 1;
        return (d >= 0 && d < int(cols.size())) ? &cols[size_t(d)] : nullptr;
    };
    auto lastDictionary = [&]() {
        const SubColumnRow* last = columnOf(view.gridCols(grid) - 1);
        return last ? last->dictionary : QString();
    };
    // The key without its last step; a key with no '/' gives "".
    auto parentPath = [](const QString& path) { return path.left(std::max(0, int(path.lastIndexOf(QLatin1Char('/'))))); };
    // The row elements of the ordinary columns: a nested fragment of a row
    // is looked for inside its own row's element, so that a row without one
    // leaves its cell empty instead of taking the next row's.
    QStringList rowPaths;
    for (int c = 1; c < view.gridCols(grid); ++c) {
        const SubColumnRow* col = columnOf(c);
        const QString q = col ? FirstKeyAlternative(col->key) : QString();
        if (col && !q.isEmpty() && !q.startsWith(QStringLiteral("NotXML_")) && !col->dictionary.startsWith(QStringLiteral("NotXML_")))
            rowPaths << parentPath(q);
    }
    int display = -1;
    for (int c = 1; c < view.gridCols(grid); ++c) {
        const SubColumnRow* col = columnOf(c);
        if (!col) break;
        const QString q = FirstKeyAlternative(col->key);
        if (q.isEmpty()) continue;
        // A NotXML_ column of kind 20 is the display column, filled at the end from the last
        // column; when there are several, the last one found wins.
        if (q.startsWith(QStringLiteral("NotXML_")) && col->kind == 20) {
            display = c;
            continue;
        }
        const QString lastDict = lastDictionary();
        const bool hidden = col->dictionary.startsWith(QStringLiteral("NotXML_"));
        // A hidden-dictionary column whose parent is no ordinary row element, when the last
        // dictionary has no XMLTextAddr, takes its own element as the row, so with q "Docs/Doc"
        // every Doc is a row. Otherwise the parent path is the row, as "Docs/Doc" is for
        // "Docs/Doc/Name".
        const QString rowPath =
            (!lastDict.contains(QStringLiteral("XMLTextAddr")) && hidden && !rowPaths.contains(parentPath(q)))
                ? q
                : parentPath(q);
        if (rowPath.isEmpty()) continue;
        int r = 0;
        for (const xml::Node& e : doc.selectNodes(rowPath)) {
            if (!e.isElement()) continue;
            ++r;
            if (view.gridRows(grid) - 1 < r) view.addGridRow(grid);
            if (view.gridRows(grid) - 1 < r) break;  // the grid takes no more rows
            // Attribute columns read from the row element itself; the name is the key's last step
            // with its '@' dropped.
            if (q.contains(QLatin1Char('@'))) {
                const QString tail = q.mid(q.lastIndexOf(QLatin1Char('/')) + 1);
                const QString name = tail.startsWith(QLatin1Char('@')) ? tail.mid(1) : tail;
                if (e.hasAttribute(name)) {
                    const QString v = e.attribute(name);
                    view.setCell(grid, r, c, UsesDictionaryText(col->dictionary, QString())
                                                 ? view.dictionaryText(v, col->dictionary)
                                                 : v);
                }
                continue;
            }
            const xml::Node e2 = FindXmlNodeByPath(e, q, 0);
            if (e2.isNull()) continue;
            if (hidden) {
                view.setCell(grid, r, c, RemovePlaceholderDeclarations(e2.xml()));
                // The display-text child the builder wrote is copied back to the column two left
                // (XMLTextAddr) or one left (XMLText), mirroring displayChild.
                if (lastDict.contains(QStringLiteral("XMLTextAddr"))) {
                    const xml::Node t = FindNthXmlNode(e2, e2.name() + QStringLiteral("/XMLTextAddr"), 0);
                    if (!t.isNull() && c > 2) view.setCell(grid, r, c - 2, t.text());
                } else if (lastDict.contains(QStringLiteral("XMLText")) && !lastDict.contains(QStringLiteral("XMLTextNode"))) {
                    const xml::Node t = FindNthXmlNode(e2, e2.name() + QStringLiteral("/XMLText"), 0);
                    if (!t.isNull() && c > 1) view.setCell(grid, r, c - 1, t.text());
                }
            } else if (col->kind == 30 || col->key == QStringLiteral("Clients/Organization/RegDate")) {
                // Kind 30 columns and the registration date column are shown through ShownDate.
                view.setCell(grid, r, c, ShownDate(e2.text()));
            } else {
                view.setCell(grid, r, c, UsesDictionaryText(col->dictionary, QString())
                                             ? view.dictionaryText(e2.text(), col->dictionary)
                                             : e2.text());
            }
        }
    }
    // Only when the last column holds hidden fragments do rows with an empty display cell get a
    // summary of that fragment.
    if (display >= 0 && lastDictionary().startsWith(QStringLiteral("NotXML_"))) {
        const int last = view.gridCols(grid) - 1;
        for (int r = 1; r < view.gridRows(grid); ++r)
            if (view.cell(grid, r, display).isEmpty())
                view.setCell(grid, r, display, view.summarize(view.cell(grid, r, last)));
    }
}
