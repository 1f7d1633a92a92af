/*
 * Checks the two house-matching helpers. MakeHouseKey turns house, building and structure texts
 * into a key in the notation house lists use. HouseListContains tests a key against a
 * comma-separated list of designations, numeric ranges and parity ranges marked Ч or Н.
 */
#include "address/house_matching.h"

#include "print_qt.h"

#include <gtest/gtest.h>

namespace {

// One key row: the house, building and structure texts, then the expected key.
struct KeyCase {
    const char* h;
    const char* b;
    const char* c;
    const char* key;
};

// A possession ("вл") becomes the prefix "влд" before its number. A building typed as a structure
// turns into "стр", and a garage cooperative type ("ГСК", in either case) is dropped.
const KeyCase kKeyCases[] = {
    {"12 д", "1 корп", "", "12к1"},
    {"12", "1", "2", "12к1стр2"},
    {"5 вл", "", "", "влд5"},
    {"", "5 вл", "", "влд5"},
    {"3", "5 вл", "", "3к5"},
    {"7", "2 строение", "", "7стр2"},
    {"7", "2 строение", "1 литера", "7стр2литер1"},
    {"7", "2 строение", "3 строен", "7к2стр3"},
    {"7", "", "3 корп", "7к3"},
    {"7", "", "4 сооружение", "7сооружение4"},
    {"7 сооружение", "", "", "сооружение7"},
    {"9 ГСК", "", "", "9"},
    {"9 гск", "", "", "9"},
    {"", "", "", ""},
};

struct ListCase {
    const char* list;
    const char* key;
    bool contains;
};

// A bare Ч or Н, without bounds, covers even or odd numbers up to 10000. A range matches by the
// key's leading number, so "12к1" lies in Ч(2-20). Plain designations match without regard to
// letter case.
const ListCase kListCases[] = {
    {"Ч(2-20)", "12", true},
    {"Ч(2-20)", "12к1", true},
    {"Ч(2-20)", "13", false},
    {"Ч(2-20)", "22", false},
    {"Н(1-11)", "11", true},
    {"Н(1-11)", "12", false},
    {"ч", "10000", true},
    {"Ч", "2", true},
    {"Ч", "10002", false},
    {"Н", "9999", true},
    {"Н", "4", false},
    {"1-999", "1000", true},   // an upper bound of 999 counts as 10000
    {"1-998", "1000", false},
    {"1-20", "0", false},
    {"1-20", "влд5", false},   // only keys starting with a digit fall in ranges
    {"влд5", "влд5", true},
    {"ВЛД5", "влд5", true},
    {"двлд5", "влд5", true},
    {"12а", "12А", true},
    {"5,7,12а", "7", true},
    {"5,7,12а", "8", false},
    {"", "1", false},
    {"12", "", false},
};

}  // namespace

TEST(HouseMatching, MakesKeysInTheListNotation)
{
    for (const auto& c : kKeyCases)
        EXPECT_EQ(MakeHouseKey(QString::fromUtf8(c.h), QString::fromUtf8(c.b), QString::fromUtf8(c.c)),
                  QString::fromUtf8(c.key))
            << c.h << "|" << c.b << "|" << c.c;
}

TEST(HouseMatching, ListsContainKeysByDesignationRangeAndParity)
{
    for (const auto& c : kListCases)
        EXPECT_EQ(HouseListContains(QString::fromUtf8(c.list), QString::fromUtf8(c.key)), c.contains)
            << c.list << " / " << c.key;
}
