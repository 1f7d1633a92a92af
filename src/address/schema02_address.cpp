/*
 * Writes an apostrophe-split address into the fixed-position children of a schema-02 address
 * element, filling Type, Name and Value or the element text, and removing children whose part is
 * empty. ChildAt reads positions from the current child list, so each removal shifts later
 * children down. For that reason every step works from the highest position towards 0.
 */
#include "address/schema02_address.h"

#include "address/address_value.h"
#include "address/region_codes.h"
#include "xmlexport/element_writing.h"

namespace {

bool IsEmptyPart(const QString& part)
{
    const QString t = part.trimmed();
    return t.isEmpty() || t == QStringLiteral("-");
}

xml::Node ChildAt(const xml::Node& element, int position)
{
    const xml::NodeList children = element.childElements();
    return position >= 0 && position < static_cast<int>(children.size()) ? children[static_cast<size_t>(position)]
                                                                          : xml::Node();
}

void RemoveChildAt(xml::Node& element, int position)
{
    if (const xml::Node c = ChildAt(element, position))
        element.removeChild(c);
}

// Writes one value through the element writer, without forcing empty values:
// "" or "-" leaves an element text unwritten and removes an attribute.
void WriteValue(xml::Node node, const QString& value, const QString& attribute = QString())
{
    EditNode(node, value, false, attribute, false, false);
}

// Writes a trimmed part into the child, or removes the child for an empty part.
void WriteOrRemove(xml::Node& element, int position, const QString& part)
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
    // Without a blank the rest is "" and the whole text is the last word; "Ленина ул" gives
    // "Ленина" and "ул".
    return {words.mid(0, words.size() - 1).join(QLatin1Char(' ')).trimmed(), words.last()};
}

}  // namespace

bool FillXmlAddressElement(xml::Node& element, const QStringList& parts, bool removeEmpty,
                           const TypeTable& tableA)
{
    const qsizetype count = parts.size();
    if (count < 15) {
        // An address in the older free form goes whole into the Other child.
        for (int i = 13; i >= 0; --i)
            RemoveChildAt(element, i);
        // Removing children 0..13 moves the old child 14 (Other) to position 0, which then
        // receives all parts joined by commas.
        WriteValue(ChildAt(element, 0), parts.join(QLatin1Char(',')));
    } else {
        if (count == kDialogPartCount) {
            // A value with the dialog's part count writes part 16 only into an existing child 16;
            // any other count drops a child 16 named Name_consolidation.
            if (ChildAt(element, 16))
                WriteOrRemove(element, 16, parts[16]);
        } else if (const xml::Node c = ChildAt(element, 16); c && c.nameIs(u"Name_consolidation")) {
            element.removeChild(c);
        }
        if (count == 15) {
            // With 15 parts the Other child is removed, so position 14 then holds Note, which
            // receives part 14.
            RemoveChildAt(element, 14);
            WriteOrRemove(element, 14, parts[14]);
        } else {
            // Position 15 is written first because removing it cannot shift position 14; part 14
            // goes to Note and part 15 to Other.
            WriteOrRemove(element, 15, parts[14]);
            WriteOrRemove(element, 14, parts[15]);
        }

        // Parts in the order of the children.
        static const int kOrder[] = {0, 1, 2, 3, 4, 5, 12, 13, 6, 7, 8, 9, 11, 10, 14};
        QStringList p;
        // p[i] is the part for child i; e.g. child 6 takes part 12 and child 10 takes part 8.
        for (int i : kOrder)
            p.append(Part(parts, i));

        // House, building, construction, flat: Type and Value.
        for (int i = 13; i >= 10; --i) {
            // Children 10..13 map to levels 7..10.
            const int level = i - 3;
            if (IsEmptyPart(p[i])) {
                RemoveChildAt(element, i);
                continue;
            }
            const xml::Node child = ChildAt(element, i);
            QString value = p[i];
            QString type = DefaultTypeAbbrev(tableA, level).toLower();
            if (value.contains(QLatin1Char(' '))) {
                const auto [rest, last] = SplitLastWord(value);
                const QString lastLower = last.toLower();
                // A last word equal to one of the level's abbreviations, in any letter case,
                // becomes the type as the table writes it and is cut off the value; otherwise the
                // whole value keeps the lower-cased default type.
                for (const TypePair& pair : TypeTableLevel(tableA, level))
                    if (pair.abbrev.toLower() == lastLower) {
                        type = pair.abbrev;
                        value = rest;
                        break;
                    }
            }
            WriteValue(child, type, QStringLiteral("Type"));
            WriteValue(child, value, QStringLiteral("Value"));
        }

        // Street up to district: Type and Name.
        for (int i = 9; i >= 4; --i) {
            if (IsEmptyPart(p[i])) {
                RemoveChildAt(element, i);
                continue;
            }
            // Children 4..9 map to levels 1..6; the last word of the normalized text is written
            // lower-cased as Type.
            const auto [name, type] = SplitLastWord(NormalizeAddressElement(p[i], i - 3, tableA));
            const xml::Node child = ChildAt(element, i);
            WriteValue(child, type.toLower(), QStringLiteral("Type"));
            WriteValue(child, name, QStringLiteral("Name"));
        }

        QString region = p[3];
        // The region child is always written, never removed: "99" for an empty region, "98" for an
        // unrecognised one.
        WriteValue(ChildAt(element, 3), RegionCod(region));
        std::swap(p[0], p[1]);  // OKATO first, KLADR second
        // Part 1 thus goes to child 0 and part 0 to child 1.
        for (int i = 2; i >= 0; --i)
            WriteOrRemove(element, i, p[i]);
    }

    if (element.hasChildNodes())
        return true;
    if (!removeEmpty)
        return false;
    // The element goes together with its parent, which is removed from the grandparent; when the
    // parent is not an element nothing is removed, yet true is returned.
    if (const xml::Node parent = element.parent(); parent.isElement())
        parent.parent().removeChild(parent);
    return true;
}
