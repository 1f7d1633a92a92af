#include "xmlexport/element_writing.h"

#include <QDate>

namespace {

QByteArray utf8(const QString& text) { return text.toUtf8(); }
QString qtext(const pugi::char_t* text) { return QString::fromUtf8(text); }

// The n-th (1-based) node that an XPath selects from the document.
pugi::xml_node nthSelected(const pugi::xml_document& doc, const char* xpath, int n)
{
    if (n < 1)
        return {};
    try {
        const pugi::xpath_node_set nodes = doc.select_nodes(xpath);
        if (size_t(n) > nodes.size())
            return {};
        return nodes[size_t(n) - 1].node();
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

// A typed date of exactly ten characters with two separators of one kind, as
// yyyy-MM-dd; "" when the text is no date.
QString tenCharacterDate(const QString& text)
{
    if (text.size() != 10)
        return {};
    for (const QChar separator : QStringLiteral(".,/- ")) {
        if (text.count(separator) != 2)
            continue;
        QStringList parts = text.split(separator);
        for (QString& part : parts)
            part = part.trimmed();  // the date reader passes over blanks around a number
        bool ok[3] = {};
        const int a = parts[0].toInt(&ok[0]);
        const int b = parts[1].toInt(&ok[1]);
        const int c = parts[2].toInt(&ok[2]);
        bool digits = true;
        for (const QString& part : parts)
            for (const QChar ch : part)
                digits = digits && ch.isDigit() && ch.unicode() < 128;
        if (!(ok[0] && ok[1] && ok[2]) || !digits || parts[1].size() > 2)
            continue;
        QDate date;
        if (parts[0].size() == 4 && parts[2].size() <= 2)
            date = QDate(a, b, c);  // year first, as ISO dates are typed
        else if (parts[2].size() == 4 && parts[0].size() <= 2)
            date = QDate(c, b, a);  // day, month, year
        if (date.isValid())
            return date.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return {};
}

// The text of a node and all its descendants, as the DOM's text property.
QString allText(pugi::xml_node node)
{
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        return qtext(node.value());
    QString text;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        text += allText(child);
    return text;
}

void setElementText(pugi::xml_node elem, const QString& text)
{
    // Like the DOM's text property: the element's content becomes one text node.
    while (elem.first_child())
        elem.remove_child(elem.first_child());
    elem.append_child(pugi::node_pcdata).set_value(utf8(text).constData());
}

pugi::xml_node findInTree(pugi::xml_node node, const QString& elementPath, const QByteArray& attribute)
{
    if (node.type() != pugi::node_element)
        return {};
    if (ElementPath(node) == elementPath && (attribute.isEmpty() || node.attribute(attribute.constData())))
        return node;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (pugi::xml_node found = findInTree(child, elementPath, attribute))
            return found;
    }
    return {};
}

}  // namespace

QString ElementPath(pugi::xml_node node)
{
    if (node.type() != pugi::node_element)
        return {};
    QStringList steps;
    for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent())
        steps.prepend(qtext(n.name()));
    return steps.join(QLatin1Char('/'));
}

pugi::xml_node FindElementByPath(pugi::xml_node start, const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString last = path.mid(slash + 1);
    if (last.startsWith(QLatin1Char('@')))
        return findInTree(start, slash < 0 ? QString() : path.left(slash), utf8(last.mid(1)));
    return findInTree(start, path, QByteArray());
}

pugi::xml_node НачальныйАдрес(const QString& stroka, int kol, const pugi::xml_document& xmld, int schemaVersion,
                              const QString& sectionKey)
{
    auto has = [&](const char* word) { return stroka.contains(QLatin1String(word)); };
    static const char kPerson[] = "KAISToGKN/Request_KAIS/Declarants/Declarant/Person";
    static const char kOrganization[] = "KAISToGKN/Request_KAIS/Declarants/Declarant/Organization";
    static const char kGovernance[] = "KAISToGKN/Request_KAIS/Declarants/Declarant/Governance";

    pugi::xml_node base;
    if (schemaVersion < 3 && has("Declarant")) {
        if (has("Person")) {
            base = nthSelected(xmld, kPerson, kol);
        } else if (has("Organization")) {
            base = nthSelected(xmld, kOrganization, kol);
        } else if (has("Agent")) {
            pugi::xml_node declarantKind;
            if (sectionKey == QStringLiteral("Физлицо"))
                declarantKind = nthSelected(xmld, kPerson, kol);
            else if (sectionKey == QStringLiteral("Юрлицо"))
                declarantKind = nthSelected(xmld, kOrganization, kol);
            else if (sectionKey == QStringLiteral("ОрганВласти"))
                declarantKind = nthSelected(xmld, kGovernance, kol);
            if (declarantKind)
                base = FindElementByPath(declarantKind.parent(),
                                         QStringLiteral("KAISToGKN/Request_KAIS/Declarants/Declarant/Agent"));
        } else {
            base = nthSelected(xmld, kGovernance, kol);
        }
    } else if (schemaVersion < 3 && has("Parcels")) {
        base = nthSelected(xmld, "KAISToGKN/Request_KAIS/Object/Parcels/Parcel", kol);
    } else if (schemaVersion < 3 && has("Realty")) {
        base = nthSelected(xmld, "KAISToGKN/Request_KAIS/Object/Realty/Realty_Object", kol);
    } else if (schemaVersion < 3 && has("Applied_Documents")) {
        base = nthSelected(xmld, "KAISToGKN/Request_KAIS/Applied_Documents/Applied_Document", kol);
    } else if (schemaVersion >= 3 && has("Objects/Object")) {
        base = nthSelected(xmld, "//Objects/Object", kol);
    } else {
        return xmld.document_element();
    }
    return base ? FindElementByPath(base, stroka) : pugi::xml_node();
}

void EditNode(pugi::xml_node& elem, const QString& txt, bool tEdit, const QString& attr, bool before, bool bAll)
{
    if (elem.type() != pugi::node_element)
        return;
    if (tEdit) {
        // The root element has no element parent: a document holds one root,
        // so no copy of it can be inserted.
        pugi::xml_node parent = elem.parent();
        pugi::xml_node copy;
        if (parent.type() == pugi::node_element)
            copy = before ? parent.insert_copy_before(elem, elem) : parent.append_copy(elem);
        if (copy)
            elem = copy;  // when the copy cannot be made the template takes the value
    }
    const bool blank = txt.isEmpty() || txt == QLatin1String("-");
    if (!attr.isEmpty()) {
        const QByteArray name = utf8(attr);
        if (!blank || bAll) {
            pugi::xml_attribute a = elem.attribute(name.constData());
            if (!a)
                a = elem.append_attribute(name.constData());
            a.set_value(utf8(txt).constData());
        } else {
            elem.remove_attribute(name.constData());
        }
        return;
    }
    if (blank && !bAll)
        return;
    const QString date = tenCharacterDate(txt);
    setElementText(elem, date.isEmpty() ? txt : date);
}

int GetNodeOrdinal(const QString& name, const QString&, pugi::xml_node node)
{
    if (node.type() != pugi::node_element)
        return 1;
    const QByteArray wanted = utf8(name);
    auto named = [&](pugi::xml_node n) { return n && qstrcmp(n.name(), wanted.constData()) == 0; };

    pugi::xml_node reached = node;
    while (!named(reached)) {
        const pugi::xml_node parent = reached.parent();
        if (!parent || parent.type() != pugi::node_element)
            break;
        reached = parent;
    }
    int ordinal = 1;
    if (named(reached)) {
        for (pugi::xml_node s = reached.previous_sibling(); s; s = s.previous_sibling())
            if (s.type() == pugi::node_element && named(s))
                ++ordinal;
    }
    const bool declarantKind = name == QLatin1String("Person") || name == QLatin1String("Organization") ||
                               name == QLatin1String("Governance");
    if (declarantKind || name == QLatin1String("Agent")) {
        const pugi::xml_node declarant = reached.parent();
        const QByteArray kind = declarantKind ? wanted : QByteArray(declarant.first_child().name());
        if (declarant.type() == pugi::node_element) {
            for (pugi::xml_node s = declarant.previous_sibling(); s; s = s.previous_sibling()) {
                const pugi::xml_node first = s.first_child();
                if (first && qstrcmp(first.name(), kind.constData()) == 0)
                    ++ordinal;
            }
        }
    }
    return ordinal;
}

QString GetNodeTextByIndex(pugi::xml_node node, const QString& xpath, int index)
{
    if (!node || index < 0)
        return {};
    try {
        const pugi::xpath_node_set nodes = node.select_nodes(utf8(xpath).constData());
        if (size_t(index) >= nodes.size())
            return {};
        const pugi::xpath_node item = nodes[size_t(index)];
        if (item.attribute())
            return qtext(item.attribute().value());
        return allText(item.node());
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

int GetTableColumnDefIndex(const QString& fieldKey, const QStringList& columnTableKeys, int k)
{
    if (k < 1)
        return -1;
    int count = 0;
    for (int row = 0; row < columnTableKeys.size(); ++row) {
        if (columnTableKeys[row] == fieldKey && ++count == k)
            return row;
    }
    return -1;
}

void SkipXmlWriterStep() {}
