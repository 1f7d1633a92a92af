#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Address element types by level: 0 region (no types), 1 district, 2 city,
// 3 urban district, 4 village council, 5 locality, 6 street, 7 house,
// 8 building, 9 construction, 10 flat. Each level is a list of pairs
// (abbreviation, full name); pair 0 is the level's default type.
struct TypePair {
    QString abbrev;
    QString fullName;
};
using TypeLevel = QList<TypePair>;
using TypeTable = std::array<TypeLevel, 11>;

inline constexpr int kAddressLevelCount = 11;

// The program's two tables, built once from the document definition's lists:
// set A (address values, schema-02 XML) and set B (Location XML).
const TypeTable& AddressTypes();
const TypeTable& LocationTypes();

// Builds a level from a flat list "abbrev, full name, abbrev, full name, ...";
// a trailing odd item is dropped.
TypeLevel TypeLevelFromFlatList(const QStringList& flat);

// The level's pairs, or an empty list for a level outside 0..10.
const TypeLevel& TypeTableLevel(const TypeTable& table, int level);

// The level's default abbreviation (pair 0), or "" when the level has none.
QString DefaultTypeAbbrev(const TypeTable& table, int level);

// Abbreviation for a type word of the level (letter case ignored): a text equal
// to an abbreviation comes back unchanged; one equal to a full name gives the
// abbreviation of that pair as the table writes it; otherwise "".
// Serves both sets (GetAddressTypeAbbrev over set A, GetLocationTypeAbbrev over B).
QString GetTypeAbbrev(const QString& text, int level, const TypeTable& table);

inline QString GetAddressTypeAbbrev(const QString& text, int level)
{
    return GetTypeAbbrev(text, level, AddressTypes());
}
inline QString GetLocationTypeAbbrev(const QString& text, int level)
{
    return GetTypeAbbrev(text, level, LocationTypes());
}

// Makes the element text end in a type abbreviation of the level (set A):
// a recognised trailing type word or phrase is replaced by its abbreviation,
// otherwise the level's default type is appended.
QString NormalizeAddressElement(const QString& text, int level, const TypeTable& tableA = AddressTypes());

// The same over set B, but the user is asked before a default type is added;
// a refusal returns "Error!".
QString NormalizeLocationElement(const QString& text, int level, const TypeTable& tableB = LocationTypes());

// Label of a level in the questions of NormalizeLocationElement ("" for 0).
QString LocationLevelLabel(int level);

// "Советская ул" -> "ул Советская " (cut == false) or "Советская " (cut == true);
// a text without a blank comes back unchanged.
QString MoveLastWordToFront(const QString& text, bool cut);
