#include "address/schema02_address.h"

#include "address/address_value.h"
#include "address/region_codes.h"
#include "address/xml_util.h"

namespace {

bool IsEmptyPart(const QString& part)
{
    const QString t = part.trimmed();
    return t.isEmpty() || t == QStringLiteral("-");
}

pugi::xml_node ChildAt(const pugi::xml_node& element, int position)
{
    int i = 0;
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && i++ == position)
            return c;
    return {};
}

void RemoveChildAt(pugi::xml_node& element, int position)
{
    if (pugi::xml_node c = ChildAt(element, position))
        element.remove_child(c);
}

// Writes one value the way the element writer does without forcing empty
// values: "" or "-" leaves an element text unwritten and removes an attribute.
void WriteValue(pugi::xml_node node, const QString& value, const char* attribute = nullptr)
{
    if (!node)
        return;
    const bool empty = value.isEmpty() || value == QStringLiteral("-");
    if (attribute) {
        if (empty)
            node.remove_attribute(attribute);
        else if (pugi::xml_attribute a = node.attribute(attribute))
            a.set_value(value.toUtf8().constData());
        else
            node.append_attribute(attribute).set_value(value.toUtf8().constData());
        return;
    }
    if (!empty)
        XmlSetText(node, value);
}

// Writes a trimmed part into the child, or removes the child for an empty part.
void WriteOrRemove(pugi::xml_node& element, int position, const QString& part)
{
    if (IsEmptyPart(part))
        RemoveChildAt(element, position);
    else
        WriteValue(ChildAt(element, position), part.trimmed());
}

QString Part(const QStringList& parts, int i)
{
    return i < parts.size() ? parts[i].trimmed() : QString();
}

// Splits "rest lastword" at the last blank.
std::pair<QString, QString> SplitLastWord(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(' '));
    return {words.mid(0, words.size() - 1).join(QLatin1Char(' ')).trimmed(), words.last()};
}

}  // namespace

bool FillXmlAddressElement(pugi::xml_node& element, const QStringList& parts, bool removeEmpty,
                           const TypeTable& tableA)
{
    const qsizetype count = parts.size();
    if (count < 15) {
        // An address in the older free form goes whole into the Other child.
        for (int i = 13; i >= 0; --i)
            RemoveChildAt(element, i);
        WriteValue(element.first_child(), parts.join(QLatin1Char(',')));
    } else {
        if (count == kDialogPartCount) {
            if (ChildAt(element, 16))
                WriteOrRemove(element, 16, parts[16]);
        } else if (const pugi::xml_node c = ChildAt(element, 16);
                   c && qstrcmp(c.name(), "Name_consolidation") == 0) {
            element.remove_child(c);
        }
        if (count == 15) {
            RemoveChildAt(element, 14);
            WriteOrRemove(element, 14, parts[14]);
        } else {
            WriteOrRemove(element, 15, parts[14]);
            WriteOrRemove(element, 14, parts[15]);
        }

        // Parts in the order of the children.
        static const int kOrder[] = {0, 1, 2, 3, 4, 5, 12, 13, 6, 7, 8, 9, 11, 10, 14};
        QStringList p;
        for (int i : kOrder)
            p.append(Part(parts, i));

        // House, building, construction, flat: Type and Value.
        for (int i = 13; i >= 10; --i) {
            const int level = i - 3;
            if (IsEmptyPart(p[i])) {
                RemoveChildAt(element, i);
                continue;
            }
            const pugi::xml_node child = ChildAt(element, i);
            QString value = p[i];
            QString type = DefaultTypeAbbrev(tableA, level).toLower();
            if (value.contains(QLatin1Char(' '))) {
                const auto [rest, last] = SplitLastWord(value);
                const QString lastLower = last.toLower();
                for (const TypePair& pair : TypeTableLevel(tableA, level))
                    if (pair.abbrev.toLower() == lastLower) {
                        type = pair.abbrev;
                        value = rest;
                        break;
                    }
            }
            WriteValue(child, type, "Type");
            WriteValue(child, value, "Value");
        }

        // Street up to district: Type and Name.
        for (int i = 9; i >= 4; --i) {
            if (IsEmptyPart(p[i])) {
                RemoveChildAt(element, i);
                continue;
            }
            const auto [name, type] = SplitLastWord(NormalizeAddressElement(p[i], i - 3, tableA));
            const pugi::xml_node child = ChildAt(element, i);
            WriteValue(child, type.toLower(), "Type");
            WriteValue(child, name, "Name");
        }

        QString region = p[3];
        WriteValue(ChildAt(element, 3), RegionCod(region));
        std::swap(p[0], p[1]);  // OKATO first, KLADR second
        for (int i = 2; i >= 0; --i)
            WriteOrRemove(element, i, p[i]);
    }

    if (element.first_child())
        return true;
    if (!removeEmpty)
        return false;
    if (pugi::xml_node parent = element.parent(); parent && parent.parent())
        parent.parent().remove_child(parent);
    return true;
}
