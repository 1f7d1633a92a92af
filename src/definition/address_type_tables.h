#pragma once
#include <QStringList>

#include <array>

// The two vocabularies of address element types. Slot 0 is empty; slot k
// (1 to 10: District, City, UrbanDistrict, SovietVillage, Locality, Street,
// Level1, Level2, Level3, Apartment) holds the level's types as pairs: the
// abbreviation at even positions, its full name right after it. The first
// pair is the level's default type. Order matters: readers take the first match.
using AddressTypeLevels = std::array<QStringList, 11>;

// For the sixteen-part address value and the schema-02 address element (197 pairs).
const AddressTypeLevels& AddressTypeTable();
// For the location XML of the address editor (210 pairs; "ё" in "посёлок").
const AddressTypeLevels& LocationTypeTable();

// Number of pairs of a level; 0 for a level outside 1 to 10.
int AddressTypePairCount(const AddressTypeLevels& table, int level);
