/*
 * Writes field values into the official XML document. НачальныйАдрес chooses the element under
 * which a field's path is resolved, and EditNode writes one value there. The remaining helpers
 * number instance elements, read node texts and map grid columns to definition rows. Paths are
 * tested by plain substring, so the order of the tests in НачальныйАдрес decides which branch a
 * path takes.
 */
#include "xmlexport/element_writing.h"

#include "app/utilities/xml_date.h"
#include "app/utilities/xml_path.h"
#include "definition/document_definition.h"

namespace {

// The n-th (1-based) node that an XPath selects from the document.
xml::Node nthSelected(const xml::Document& doc, const QString& xpath, int n)
{
    // An n below 1 selects nothing, and an n past the end gives a null node.
    if (n < 1)
        return {};
    const xml::NodeList nodes = doc.selectNodes(xpath);
    return size_t(n) <= nodes.size() ? nodes[size_t(n) - 1] : xml::Node();
}

// The date test of an element text: exactly ten characters, two of one
// separator; the shared date reader then decides. "" when it is no date.
QString tenCharacterDate(const QString& text)
{
    return text.size() == 10 ? ToXmlDate(text) : QString();
}

}  // namespace

xml::Node НачальныйАдрес(const QString& stroka, int kol, const xml::Document& xmld, int schemaVersion,
                         const QString& sectionKey)
{
    auto has = [&](const char* word) { return stroka.contains(QLatin1String(word)); };
    const QString person = QStringLiteral("KAISToGKN/Request_KAIS/Declarants/Declarant/Person");
    const QString organization = QStringLiteral("KAISToGKN/Request_KAIS/Declarants/Declarant/Organization");
    const QString governance = QStringLiteral("KAISToGKN/Request_KAIS/Declarants/Declarant/Governance");

    xml::Node base;
    // Declarant is tested before Parcels, Realty and Applied_Documents. Within it, Person comes
    // before Organization and Agent, so a path naming several of these takes the first match.
    if (schemaVersion < 3 && has("Declarant")) {
        if (has("Person")) {
            base = nthSelected(xmld, person, kol);
        } else if (has("Organization")) {
            base = nthSelected(xmld, organization, kol);
        } else if (has("Agent")) {
            xml::Node declarantKind;
            // An agent has no instance of its own. kol picks the kol-th Person, Organization or
            // Governance element named by sectionKey, and the agent is searched for from that
            // element's parent Declarant. Any other sectionKey leaves base null.
            if (sectionKey == QStringLiteral("Физлицо"))
                declarantKind = nthSelected(xmld, person, kol);
            else if (sectionKey == QStringLiteral("Юрлицо"))
                declarantKind = nthSelected(xmld, organization, kol);
            else if (sectionKey == QStringLiteral("ОрганВласти"))
                declarantKind = nthSelected(xmld, governance, kol);
            if (declarantKind)
                base = FindXmlNodeByPath(declarantKind.parent(),
                                         QStringLiteral("KAISToGKN/Request_KAIS/Declarants/Declarant/Agent"), 0);
        } else {
            // Every other declarant path is taken as a governance body.
            base = nthSelected(xmld, governance, kol);
        }
    } else if (schemaVersion < 3 && has("Parcels")) {
        base = nthSelected(xmld, QStringLiteral("KAISToGKN/Request_KAIS/Object/Parcels/Parcel"), kol);
    } else if (schemaVersion < 3 && has("Realty")) {
        base = nthSelected(xmld, QStringLiteral("KAISToGKN/Request_KAIS/Object/Realty/Realty_Object"), kol);
    } else if (schemaVersion < 3 && has("Applied_Documents")) {
        base = nthSelected(xmld, QStringLiteral("KAISToGKN/Request_KAIS/Applied_Documents/Applied_Document"), kol);
    } else if (schemaVersion >= 3 && has("Objects/Object")) {
        base = nthSelected(xmld, QStringLiteral("//Objects/Object"), kol);
    } else {
        // A path outside the instance sections gets the root itself, not the path's target.
        return xmld.documentElement();
    }
    // A missing instance gives a null node rather than the root, so its fields land nowhere.
    return base ? FindXmlNodeByPath(base, stroka, 0) : xml::Node();
}

xml::Node НачальныйАдрес(const QString& stroka, int kol, const xml::Document& xmld,
                         const DocumentDefinition& definition, int num)
{
    // A num outside the field rows gives an empty section key, which makes an agent path resolve
    // to a null node.
    const QString sectionKey =
        num >= 0 && size_t(num) < definition.Fields.size() ? definition.Fields[size_t(num)].SectionKey : QString();
    return НачальныйАдрес(stroka, kol, xmld, definition.SchemaVersionCode, sectionKey);
}

void EditNode(xml::Node& elem, const QString& txt, bool tEdit, const QString& attr, bool before, bool bAll)
{
    // Anything but an element is left untouched.
    if (!elem.isElement())
        return;
    if (tEdit) {
        // The root element has no element parent: a document holds one root,
        // so no copy of it can be inserted.
        xml::Node parent = elem.parent();
        xml::Node copy;
        if (parent.isElement())
            copy = before ? parent.insertCopyBefore(elem, elem) : parent.appendCopy(elem);
        if (copy)
            elem = copy;  // when the copy cannot be made the template takes the value
    }
    // A value of "-" counts as blank, the same as "".
    const bool blank = txt.isEmpty() || txt == QLatin1String("-");
    if (!attr.isEmpty()) {
        // With bAll a blank value is written as given, so the attribute becomes "" or "-"; without
        // bAll the attribute is removed.
        if (!blank || bAll)
            elem.setAttribute(attr, txt);
        else
            elem.removeAttribute(attr);
        return;
    }
    // With tEdit the copy already exists at this point, so a blank value leaves a copy that still
    // carries the template's text.
    if (blank && !bAll)
        return;
    const QString date = tenCharacterDate(txt);
    // A ten-character text that ToXmlDate rejects is written unchanged.
    elem.setText(date.isEmpty() ? txt : date);
}

int GetNodeOrdinal(const QString& name, const QString&, const xml::Node& node)
{
    // A node that is not an element counts as the first instance.
    if (!node.isElement())
        return 1;
    xml::Node reached = node;
    // Climbs to the nearest element named name. When none is found, reached stops at the topmost
    // element and no siblings are counted by name.
    while (reached.name() != name) {
        const xml::Node parent = reached.parent();
        if (!parent.isElement())
            break;
        reached = parent;
    }
    int ordinal = 1;
    if (reached.name() == name) {
        // Only preceding element siblings with the same name count.
        for (xml::Node s = reached.previousSibling(); s; s = s.previousSibling())
            if (s.isElement() && s.name() == name)
                ++ordinal;
    }
    const bool declarantKind = name == QLatin1String("Person") || name == QLatin1String("Organization") ||
                               name == QLatin1String("Governance");
    // Declarant kinds and agents are numbered across Declarant elements: each earlier sibling of
    // the enclosing Declarant whose first child has the kind's name adds one. Example: a Person in
    // the third Declarant, after Declarants starting with Person and Organization, gets 2. An
    // agent uses the name of its own Declarant's first child.
    if (declarantKind || name == QLatin1String("Agent")) {
        const xml::Node declarant = reached.parent();
        if (declarant.isElement()) {
            const QString kind = declarantKind ? name : declarant.firstChild().name();
            for (xml::Node s = declarant.previousSibling(); s; s = s.previousSibling()) {
                const xml::Node first = s.firstChild();
                if (first && first.name() == kind)
                    ++ordinal;
            }
        }
    }
    return ordinal;
}

QString GetNodeTextByIndex(const xml::Node& node, const QString& xpath, int index)
{
    // A null node or a negative index gives "".
    if (!node || index < 0)
        return {};
    const xml::NodeList nodes = node.selectNodes(xpath);
    return size_t(index) < nodes.size() ? nodes[size_t(index)].text() : QString();
}

int GetTableColumnDefIndex(const QString& fieldKey, const QStringList& columnTableKeys, int k)
{
    if (k < 1)
        return -1;
    int count = 0;
    for (int row = 0; row < columnTableKeys.size(); ++row) {
        // count grows only on matching keys, because && stops at the first false test. Example:
        // keys A, B, A with field A and k 2 give row 2.
        if (columnTableKeys[row] == fieldKey && ++count == k)
            return row;
    }
    return -1;
}

int GetTableColumnDefIndex(const DocumentDefinition& definition, int fieldRow, int k)
{
    if (fieldRow < 0 || size_t(fieldRow) >= definition.Fields.size())
        return -1;
    QStringList tableKeys;
    tableKeys.reserve(qsizetype(definition.Columns.size()));
    // Every column row is listed in definition order, so the result indexes definition.Columns
    // directly.
    for (const ColumnDefinition& column : definition.Columns)
        tableKeys << column.TableKey;
    return GetTableColumnDefIndex(definition.Fields[size_t(fieldRow)].FieldKey, tableKeys, k);
}

void SkipXmlWriterStep() {}
