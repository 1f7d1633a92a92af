/*
 * Checks the two tables of address type words, one for addresses and one for locations. Each has
 * an empty level 0 and levels 1 to 10, and each level is a flat list of abbreviation and full-name
 * pairs. The tests check per-level pair counts and totals, that each level's first abbreviation is
 * its default, and that entries are unique. A helper mirrors the readers' lookup to show which
 * words belong to which table.
 */
#include "definition/address_type_tables.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Abbreviation of a type word on a level as the readers take it: an
// abbreviation as itself, else the abbreviation of the first matching full
// name, comparing without regard to case.
QString abbreviationOf(const AddressTypeLevels& table, int level, const QString& word)
{
    // Even indexes hold abbreviations and odd indexes hold their full names. The `i + 1 < size`
    // bound skips a trailing unpaired entry.
    const QStringList& list = table[size_t(level)];
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        if (list[i].compare(word, Qt::CaseInsensitive) == 0)
            return list[i];
    // The full-name pass runs only after no abbreviation matched anywhere on the level, so an
    // abbreviation match always wins.
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        if (list[i + 1].compare(word, Qt::CaseInsensitive) == 0)
            return list[i];
    return {};
}

}  // namespace

TEST(AddressTypeTables, LevelSizesDefaultsAndUniqueness)
{
    // Expected pair counts for levels 1 to 10. The two tables differ only at level 6 (89 against
    // 102), so the totals are 197 and 210.
    const std::vector<int> address = {5, 17, 1, 1, 60, 89, 8, 8, 4, 4};
    const std::vector<int> location = {5, 17, 1, 1, 60, 102, 8, 8, 4, 4};
    const QStringList defaults = {"р-н", "г", "р-н", "с/с", "нп", "ул", "д", "корп", "строен", "кв"};
    // The tables are iterated through pointers so the total check further down can tell which one
    // it is looking at.
    for (const auto& [table, sizes] : {std::pair{&AddressTypeTable(), address}, {&LocationTypeTable(), location}}) {
        EXPECT_TRUE((*table)[0].isEmpty());
        int total = 0;
        for (int level = 1; level <= 10; ++level) {
            EXPECT_EQ(AddressTypePairCount(*table, level), sizes[size_t(level - 1)]) << level;
            // Index 0 of a level is its first abbreviation, which acts as the level's default.
            EXPECT_EQ((*table)[size_t(level)].value(0), defaults[level - 1]) << level;
            total += AddressTypePairCount(*table, level);
            // Full names must be unique within a level. Abbreviation and full name joined and
            // lower-cased must also be unique, so no pair repeats in another case.
            QSet<QString> fullNames, pairs;
            const QStringList& list = (*table)[size_t(level)];
            for (qsizetype i = 0; i + 1 < list.size(); i += 2) {
                EXPECT_FALSE(fullNames.contains(list[i + 1])) << level << " " << list[i + 1].toStdString();
                fullNames.insert(list[i + 1]);
                const QString pair = (list[i] + QLatin1Char('|') + list[i + 1]).toLower();
                EXPECT_FALSE(pairs.contains(pair)) << level << " " << pair.toStdString();
                pairs.insert(pair);
            }
        }
        EXPECT_EQ(total, table == &AddressTypeTable() ? 197 : 210);
    }
    EXPECT_EQ(AddressTypePairCount(AddressTypeTable(), 11), 0);
    // Levels 4 and 7 are identical in both tables.
    EXPECT_EQ(AddressTypeTable()[4], LocationTypeTable()[4]);
    EXPECT_EQ(AddressTypeTable()[7], LocationTypeTable()[7]);
}

TEST(AddressTypeTables, TypeWordsOfEachVocabulary)
{
    const auto& a = AddressTypeTable();
    const auto& l = LocationTypeTable();
    EXPECT_EQ(abbreviationOf(a, 1, QStringLiteral("Кожуун")), QStringLiteral("Кожуун"));
    EXPECT_EQ(abbreviationOf(l, 1, QStringLiteral("Кожуун")), QString());
    EXPECT_EQ(abbreviationOf(l, 1, QStringLiteral("п")), QStringLiteral("п"));
    EXPECT_EQ(abbreviationOf(a, 1, QStringLiteral("п")), QString());
    EXPECT_EQ(abbreviationOf(l, 5, QStringLiteral("Рабочий посёлок")), QStringLiteral("рп"));
    EXPECT_EQ(abbreviationOf(a, 5, QStringLiteral("Рабочий посёлок")), QString());
    // The case-insensitive compare does not treat ё and е as equal. So "Рабочий посёлок" matches
    // only in the location table and "рабочий поселок" only in the address table.
    EXPECT_EQ(abbreviationOf(a, 5, QStringLiteral("рабочий поселок")), QStringLiteral("рп"));
    for (const char* name : {"Поселок и(при) станция(и)", "Поселок и станция", "Поселок при станции"})
        EXPECT_EQ(abbreviationOf(a, 5, QString::fromUtf8(name)), QStringLiteral("п/ст")) << name;
    // The same two words swap roles between the tables: in one "с/п" is a full name under "с/пос",
    // in the other it is the abbreviation.
    EXPECT_EQ(abbreviationOf(a, 2, QStringLiteral("с/п")), QStringLiteral("с/пос"));
    EXPECT_EQ(abbreviationOf(l, 2, QStringLiteral("с/пос")), QStringLiteral("с/п"));
    EXPECT_EQ(abbreviationOf(l, 6, QStringLiteral("Дачное некомерческое партнёрство")), QStringLiteral("днп"));
    // Index 2*101 is the abbreviation of the last (102nd) pair at location level 6; index 2*88+1
    // is the full name of the last (89th) pair at address level 6.
    EXPECT_EQ(l[6].value(2 * 101), QStringLiteral("тоннель"));
    EXPECT_EQ(a[6].value(2 * 88 + 1), QStringLiteral("Зона"));
}
