/*
 * Turns a sub-document dialog's fields and table grids into one XML fragment, and walks the same
 * fields again for the settings store. BuildSubDocumentFragment runs a Builder once. Its run
 * method creates the root from the first field row's section. writeField or writeGrid then place
 * each value at the path of its key, creating missing elements through resolveField (rooted at the
 * fragment root) or resolveTable (searched across the whole document). Nested-fragment fields and
 * hidden-dictionary columns are parsed and grafted in place of their placeholder element.
 * SubDocumentFieldValue is the single text conversion shared by the fragment path and the settings
 * path.
 */
#include "subdocument/fragment_builder.h"

#include "definition/field_kinds.h"

#include "app/utilities/text_helpers.h"
#include "app/utilities/xml_date.h"
#include "app/utilities/xml_path.h"
#include "xmlexport/cadastral_number.h"
#include "xmlexport/password_value.h"

namespace {

// Line-break marker inside nested fragment text; graft turns it into CR LF in field-form sources
// and in display-child text before use.
const QString kEnter = QStringLiteral("<ENTER>");
const QString kCrLf = QStringLiteral("\r\n");

bool IsBoxKind(const QString& kind) {
    return kind == FieldKinds::kCheckYes || kind == FieldKinds::kCheckNo;
}

// Tables whose rows are written straight under the fragment root instead of under an element
// resolved from the table key.
bool NoContainerTable(const QString& tableKey, const QString& section) {
    return tableKey == QStringLiteral("Requests_GZK_Realty/ReqДокументы") ||
           tableKey == QStringLiteral("Clients/Organization") || tableKey == QStringLiteral("StatementGKN/Declarants") ||
           tableKey == QStringLiteral("Clients/Person") || section == QStringLiteral("OwnerNeighbours") ||
           section == QStringLiteral("ParcelNeighbours") || section == QStringLiteral("Encumbrance");
}

// Tables whose cells all go into the last existing row element instead of each grid row opening a
// new one; writeGrid never sets m_newRowPending for them.
bool SharedParentTable(const QString& tableKey, const QString& section) {
    return tableKey == QStringLiteral("StatementGKN/AppliedDocuments") ||
           tableKey == QStringLiteral("StatementGKN/Declarants") || section == QStringLiteral("Encumbrance");
}

// Everything after the first '@', so "Doc/@kind" gives "kind"; "" when the key has no '@'.
QString AttributeNameOfKey(const QString& key) {
    const int at = key.indexOf(QLatin1Char('@'));
    return at < 0 ? QString() : key.mid(at + 1);
}

// Picks the last element among the matches, so a lookup lands on the most recently appended row
// element. Non-element matches are passed over, and a null node comes back when none of the
// matches is an element.
xml::Node LastSelected(const xml::Node& from, const QString& xpath) {
    const xml::NodeList found = from.selectNodes(xpath);
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (it->isElement()) return *it;
    return {};
}

// Holds the fragment being built. m_root is created lazily by run, while m_current,
// m_newRowPending and m_neighbours carry state between writeGrid, writeCell and resolveTable, so
// one Builder serves exactly one run.
class Builder {
public:
    Builder(const SubDocumentView& view, const DeclarantFilter& declarant) : m_view(view), m_declarant(declarant) {}

    BuiltFragment run(bool electronicFilled) {
        BuiltFragment out;
        const auto& rows = m_view.fieldRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            const SubFieldRow& row = rows[i];
            // The root is named after the first row's section and made before any filter, so the
            // fragment has its root even when electronicFilled is false or every field is skipped.
            if (m_root.isNull()) {
                m_root = out.document.createDocumentElement(FragmentRootName(row.section));
                if (m_root.isNull()) return out;  // a section key that is no element name
            }
            // One pass per added instance of the field; ElementNumber turns instance g of row i
            // into the element number the view is read with.
            for (int g : m_view.addedInstances(int(i))) {
                // Fields rejected by the declarant filter are left out, as are keyless, NotXML_
                // and separator rows. Every field is left out when electronicFilled is false.
                if (!m_declarant.accepts(row.key)) continue;
                if (row.key.isEmpty() || row.key.startsWith(QStringLiteral("NotXML_")) || !electronicFilled ||
                    row.kind == FieldKinds::kSeparator)
                    continue;
                const int e = ElementNumber(g, int(i));
                if (row.kind == FieldKinds::kTable)
                    writeGrid(row, e);
                else
                    writeField(int(i), row, e);
            }
        }
        // Neighbour numbers gathered by writeCell across every grid go out with the document.
        out.parcelNeighbourNumbers = m_neighbours;
        return out;
    }

private:
    // Writes one non-table field to each '&' alternative of its key. An empty value is skipped
    // unless the field is required and not locked; then the element is still created and left
    // empty. A locked lockable field is left out even when it is required.
    void writeField(int fieldRow, const SubFieldRow& row, int e) {
        bool locked = false;
        const QString value = SubDocumentFieldValue(m_view, fieldRow, e, false, &locked);
        if (value.isEmpty() && !(row.required == QStringLiteral("1") && !locked)) return;
        // An edit field with a dictionary carries a whole nested fragment, which replaces the
        // resolved element instead of becoming its text.
        const bool nested = row.kind == FieldKinds::kEdit && !row.dictionary.isEmpty();
        for (const QString& alternative : row.key.split(QLatin1Char('&'))) {
            xml::Node found = resolveField(alternative, row.section);
            if (found.isNull()) continue;
            if (nested)
                graft(found, value, true, {});
            else if (row.key.contains(QLatin1Char('@')))
                found.setAttribute(AttributeNameOfKey(row.key), value);
            else
                found.setText(value);
        }
    }

    // Writes grid element e row by row, starting at row 1 and column 1. Grid column c maps to
    // column row *d0 + c - 1, and a row stops at the first column that falls outside the column
    // table.
    void writeGrid(const SubFieldRow& row, int e) {
        if (IsViewGridBlank(m_view, e)) return;
        const std::optional<int> d0 = m_view.firstColumnRow(row.key);
        if (!d0) return;  // a table without column rows cannot be read
        const QString tableKey = StripDocumentsPrefixes(row.key);
        const bool noContainer = NoContainerTable(tableKey, row.section);
        const bool shared = SharedParentTable(tableKey, row.section);
        const auto& cols = m_view.columnRows();
        for (const QString& alternative : tableKey.split(QLatin1Char('&'))) {
            // m_current is set to the container so that resolveTable appends under this
            // alternative's container when a column key's first step names it.
            xml::Node container = noContainer ? m_root : resolveField(alternative, row.section);
            if (container.isNull()) continue;
            m_current = container;
            for (int r = 1; r < m_view.gridRows(e); ++r) {
                // For ordinary tables each grid row starts with a new row pending, so the first
                // cell written opens a fresh row element. writeCell then clears the flag, and
                // later cells of that row reuse the same element.
                m_newRowPending = !shared;
                if (IsViewGridRowBlank(m_view, e, r)) continue;
                for (int c = 1; c < m_view.gridCols(e); ++c) {
                    const int k = *d0 + c - 1;
                    if (k < 0 || k >= int(cols.size())) break;
                    writeCell(e, r, c, k);
                }
            }
            // Cleared so lookups made after this grid do not append under its container.
            m_current = {};
        }
    }

    // Converts and writes one cell. Columns whose dictionary starts with NotXML_ hold a nested
    // fragment that is grafted from the raw text. Other cells are cleaned unless the column has a
    // dictionary, and "-" counts as empty. The value is then coded, dated, checked as a cadastral
    // number and cut to maxLength before it is written to each key alternative.
    void writeCell(int e, int r, int c, int k) {
        const auto& cols = m_view.columnRows();
        const SubColumnRow& col = cols[size_t(k)];
        if (col.key.isEmpty() || col.key.startsWith(QStringLiteral("NotXML_"))) return;
        const QString raw = m_view.cell(e, r, c);
        const bool required = col.required == QStringLiteral("1");
        if (col.dictionary.startsWith(QStringLiteral("NotXML_"))) {
            // The cleaned text only decides whether the cell counts as empty; the raw text is what
            // gets grafted.
            QString v = CleanFieldText(raw, false);
            if (v == QStringLiteral("-")) v.clear();
            if (!required && v.isEmpty()) return;
            for (const QString& alternative : col.key.split(QLatin1Char('&'))) {
                xml::Node found = resolveTable(alternative);
                if (found.isNull()) continue;
                // The flag is cleared only once an element was found, so an alternative that
                // resolves to nothing leaves the row still pending.
                m_newRowPending = false;
                graft(found, raw, false, displayChild(e, r, c, k));
            }
            return;
        }
        QString v = col.dictionary.isEmpty() ? CleanFieldText(raw, false) : raw;
        if (v == QStringLiteral("-")) v.clear();
        if (!v.isEmpty()) {
            // Kind 10 columns with a dictionary other than dVibrat store the dictionary code for
            // the shown text.
            if (col.kind == 10 && !col.dictionary.isEmpty() && !col.dictionary.contains(QStringLiteral("dVibrat")))
                v = m_view.dictionaryCode(v, col.dictionary);
            if (col.kind == 30 || col.key == QStringLiteral("Clients/Organization/RegDate")) v = ToXmlDate(v);
            if (!col.cadastralKind.isEmpty() && !v.isEmpty())
                v = CheckCadastralNumberField(v, col.cadastralKind.toInt(), QString(), -1, QString(), true, false,
                                              false);
        }
        // A negative limit leaves the value whole; a limit of 3 cuts "ABCDE" to "ABC".
        const int limit = LengthRuleNumber(col.maxLength);
        if (limit >= 0 && limit < v.size()) v.truncate(limit);
        if (!required && v.isEmpty()) return;
        // Neighbour numbers are joined in the order written, so "A" and then "B" give "A, B".
        if (col.key == QStringLiteral("ParcelNeighbours/ParcelNeighbour/Cadastral_Number") && !v.isEmpty()) {
            if (!m_neighbours.isEmpty()) m_neighbours += QStringLiteral(", ");
            m_neighbours += v;
        }
        for (const QString& alternative : col.key.split(QLatin1Char('&'))) {
            xml::Node found = resolveTable(alternative);
            // Cleared even when the alternative resolves to nothing, unlike in the
            // hidden-dictionary branch above.
            m_newRowPending = false;
            if (found.isNull()) continue;
            if (col.key.contains(QLatin1Char('@')))
                found.setAttribute(AttributeNameOfKey(col.key), v);
            else
                found.setText(v);
        }
    }

    // A DisplayChild with an empty name means graft adds no child.
    struct DisplayChild {
        QString name;
        QString text;
    };

    // The display text a nested grid fragment carries in a child element.
    DisplayChild displayChild(int e, int r, int c, int k) const {
        // A non-empty cell two columns left whose column key contains XMLTextAddr wins. Otherwise
        // the cell one column left is used when its key contains XMLText but not XMLTextNode. For
        // c = 5, cells 3 and then 4 are tried.
        const auto& cols = m_view.columnRows();
        if (c > 2 && k >= 2 && !CleanFieldText(m_view.cell(e, r, c - 2), true).isEmpty() &&
            cols[size_t(k - 2)].key.contains(QStringLiteral("XMLTextAddr")))
            return {QStringLiteral("XMLTextAddr"), m_view.cell(e, r, c - 2)};
        if (c > 1 && k >= 1 && !CleanFieldText(m_view.cell(e, r, c - 1), true).isEmpty() &&
            cols[size_t(k - 1)].key.contains(QStringLiteral("XMLText")) &&
            !cols[size_t(k - 1)].key.contains(QStringLiteral("XMLTextNode")))
            return {QStringLiteral("XMLText"), m_view.cell(e, r, c - 1)};
        return {};
    }

    // Puts the root of a nested fragment in place of the place-holder; a text
    // that does not parse leaves nothing there.
    void graft(xml::Node placeholder, const QString& text, bool fieldForm, const DisplayChild& child) {
        if (placeholder == m_root) return;  // the root cannot be replaced by a nested fragment
        QString source = text;
        AddNamespaceDeclarations(source);
        // Only field-form text uses the <ENTER> marker; grid cells are parsed as they are stored.
        if (fieldForm) source.replace(kEnter, kCrLf);
        xml::Document nested;
        xml::Node parent = placeholder.parent();
        if (!source.isEmpty() && nested.loadXml(source)) {
            xml::Node nestedRoot = nested.documentElement();
            // The display text goes into an existing root/child element when one is present, or
            // into a new child appended to the nested root.
            if (!child.name.isEmpty()) {
                xml::Node target = nested.selectSingleNode(nestedRoot.localName() + QLatin1Char('/') + child.name);
                if (target.isNull()) target = nestedRoot.appendElement(child.name);
                if (!target.isNull()) target.setText(CleanFieldText(child.text, true).replace(kEnter, kCrLf));
            }
            // A copy of the nested root is inserted before the placeholder, which keeps its
            // position among its siblings.
            if (!parent.isNull()) parent.insertCopyBefore(nestedRoot, placeholder);
        }
        // Removal happens on every path past the root check, including when the text is empty.
        if (!parent.isNull()) parent.removeChild(placeholder);
    }

    // Finds or creates the element for one key alternative below m_root. The section key, with
    // either documents prefix removed, is stripped from the front of the key. With section
    // "Input_Data/Documents/Declarant" and key "Declarant/Name", section1 is "Declarant", the path
    // becomes "Name", and it is looked up as "<root>/Name". Missing steps are then appended one at
    // a time.
    xml::Node resolveField(const QString& alternative, const QString& sectionKey) const {
        QString alt = StripDocumentsPrefixes(alternative);
        const QString rootName = m_root.name();
        if (!alt.contains(QLatin1Char('/'))) return alt == rootName ? m_root : xml::Node{};
        QString section1 = sectionKey;
        section1.remove(QStringLiteral("Input_Data/Documents/"));
        if (!section1.isEmpty() && alt.startsWith(section1)) alt = alt.mid(section1.size() + 1);
        QString section2 = sectionKey;
        section2.remove(QStringLiteral("InputData/Documents/"));
        if (alt.contains(QLatin1Char('/')) && !section2.isEmpty() && alt.startsWith(section2))
            alt = alt.mid(section2.size() + 1);
        // A key that is only the section followed by "/" leaves nothing to resolve.
        if (alt.isEmpty()) return {};
        xml::Node found = FindXmlNodeByPath(m_root, rootName + QLatin1Char('/') + alt, 0);
        if (!found.isNull()) return found;
        QString path;
        xml::Node result;
        for (const QString& step : alt.split(QLatin1Char('/'))) {
            const QString base = path.isEmpty() ? rootName : rootName + QLatin1Char('/') + path;
            // An attribute step resolves to the element reached so far, and the caller sets the
            // attribute on it.
            if (step.contains(QLatin1Char('@'))) {
                result = FindXmlNodeByPath(m_root, base, 0);
            } else {
                result = FindXmlNodeByPath(m_root, base + QLatin1Char('/') + step, 0);
                if (result.isNull()) {
                    xml::Node parent = path.isEmpty() ? m_root : FindXmlNodeByPath(m_root, base, 0);
                    if (!parent.isNull()) result = parent.appendElement(step);
                }
            }
            path = path.isEmpty() ? step : path + QLatin1Char('/') + step;
        }
        return result;
    }

    // Finds or creates the element for a table column key, searching the whole document with "//".
    // Step j reuses the last match only while j is below the final step, and not at the row step m
    // - 1 while a new row is pending. Otherwise it appends under m_current, when that is named
    // like the first step, or else under the last match of the path so far. With "Docs/Doc/Name"
    // and a pending row, a new Doc is appended and then a new Name under it.
    xml::Node resolveTable(const QString& alternative) const {
        QString alt = StripDocumentsPrefixes(alternative);
        if (alt.startsWith(QStringLiteral("NotXML_"))) alt = alt.mid(7);
        const QStringList steps = alt.split(QLatin1Char('/'));
        // A one-step key gives m = 0, so the loop never runs and a null node is returned; the
        // first step itself is never created.
        const int m = int(steps.size()) - 1;
        QString path = steps[0];
        xml::Node result;
        const xml::Node docNode = m_root.parent();
        for (int j = 1; j <= m; ++j) {
            const QString& step = steps[j];
            const QString select = step.contains(QLatin1Char('@')) ? QStringLiteral("//") + path
                                                                    : QStringLiteral("//") + path + QLatin1Char('/') + step;
            xml::Node looked = LastSelected(docNode, select);
            if (!looked.isNull() && j < m && !(j == m - 1 && m_newRowPending)) {
                result = looked;
            } else {
                xml::Node parent = (!m_current.isNull() && m_current.name() == path)
                                       ? m_current
                                       : LastSelected(docNode, QStringLiteral("//") + path);
                result = {};
                if (!parent.isNull()) {
                    if (step.startsWith(QLatin1Char('@'))) {
                        // An attribute step creates the attribute empty on its parent and returns
                        // the parent; writeCell then fills in the value.
                        if (parent.setAttribute(step.mid(1), QString())) result = parent;
                    } else {
                        result = parent.appendElement(step);
                    }
                }
            }
            path += QLatin1Char('/') + step;
        }
        return result;
    }

    const SubDocumentView& m_view;
    DeclarantFilter m_declarant;
    xml::Node m_root;
    xml::Node m_current;
    bool m_newRowPending = false;
    QString m_neighbours;
};

}  // namespace

// Out-of-range rows give "". Passwords return before every other step, so neither cleaning nor the
// length rule touches them. Box fields become "1"/"0" in settings mode and "Да"/"Нет" otherwise,
// where ticked means any text except "" and "0". Date, browse and dictionary fields keep their
// text as shown, and all other fields are cleaned.
QString SubDocumentFieldValue(const SubDocumentView& view, int fieldRow, int element, bool settingsMode,
                              bool* locked) {
    // Reset first so every return path leaves the flag defined.
    if (locked) *locked = false;
    const auto& rows = view.fieldRows();
    if (fieldRow < 0 || fieldRow >= int(rows.size())) return {};
    const SubFieldRow& row = rows[size_t(fieldRow)];
    const QString text = view.fieldText(element);
    if (row.kind == FieldKinds::kPassword) {
        // The placeholder is never enciphered in place of the stored secret.
        if (const std::optional<QString> kept = view.keptSecret(element)) return *kept;
        return EncryptPasswordValue(text);
    }
    if (IsLockableRequestField(row.key) && view.fieldLocked(element)) {
        if (locked) *locked = true;
        return {};
    }
    QString v;
    if (IsBoxKind(row.kind)) {
        const bool ticked = !text.isEmpty() && text != QStringLiteral("0");
        v = settingsMode ? (ticked ? QStringLiteral("1") : QStringLiteral("0"))
                         : (ticked ? QStringLiteral("Да") : QStringLiteral("Нет"));
    } else if (row.kind == FieldKinds::kDate || row.kind == FieldKinds::kBrowse || !row.dictionary.isEmpty()) {
        v = text;
    } else {
        v = CleanFieldText(text, false);
    }
    // A lone "-" stands for no value.
    if (v == QStringLiteral("-")) v.clear();
    // Only combo fields with a dictionary other than dVibrat turn the shown text into its code.
    if (!v.isEmpty() && row.kind == FieldKinds::kCombo && !row.dictionary.isEmpty() &&
        !row.dictionary.contains(QStringLiteral("dVibrat")))
        v = view.dictionaryCode(v, row.dictionary);
    if (!v.isEmpty() && row.kind == FieldKinds::kTextDate) v = ToXmlDate(v);
    if (!v.isEmpty() && !row.cadastralKind.isEmpty())
        v = CheckCadastralNumberField(v, row.cadastralKind.toInt(), QString(), -1, QString(), true, false, false);
    // The length rule applies last, after coding and date conversion, so it cuts the stored form
    // of the value.
    const int limit = LengthRuleNumber(row.lengthRule);
    if (limit >= 0 && limit < v.size()) v.truncate(limit);
    return v;
}

// True when the root has a child or an attribute; a missing root gives false.
bool BuiltFragment::rootHasContent() const {
    const xml::Node root = document.documentElement();
    return !root.isNull() && (root.hasChildNodes() || root.hasAttributes());
}

QString BuiltFragment::storedText() const {
    if (!rootHasContent()) return {};
    return RemovePlaceholderDeclarations(document.documentElement().xml());
}

// A fresh Builder for each call, so no state carries over from one build to the next.
BuiltFragment BuildSubDocumentFragment(const SubDocumentView& view, const DeclarantFilter& declarant,
                                       bool electronicFilled) {
    return Builder(view, declarant).run(electronicFilled);
}

// Walks the same rows as the build, but without the declarant filter or electronicFilled, and
// skips tables. Each instance's value is handed over even when it is empty. A field with several
// instances calls store once per instance under the same key.
void StoreSettingsFields(const SubDocumentView& view,
                         const std::function<void(const QString& key, const QString& value)>& store) {
    const auto& rows = view.fieldRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const SubFieldRow& row = rows[i];
        if (row.key.isEmpty() || row.key.startsWith(QStringLiteral("NotXML_")) ||
            row.kind == FieldKinds::kSeparator || row.kind == FieldKinds::kTable)
            continue;
        for (int g : view.addedInstances(int(i))) {
            QString value = SubDocumentFieldValue(view, int(i), ElementNumber(g, int(i)), true);
            // These two package fields are stored with every CR and LF removed.
            if (row.key == QStringLiteral("МПОКАТОПакет") || row.key == QStringLiteral("МПОКТМОПакет")) {
                value.remove(QLatin1Char('\n'));
                value.remove(QLatin1Char('\r'));
            }
            store(row.key, value);
        }
    }
}
