/*
 * Checks how an address element gets its type word. NormalizeAddressElement and GetTypeAbbrev run
 * against fixture set A. NormalizeLocationElement runs against set B, with a scripted asker
 * answering its questions. Each normalizer takes the element text, a level and a type table: a
 * recognised type in the trailing word or words becomes that table's abbreviation, and with no
 * recognised type the level's default is appended. The location variant first asks the user, and a
 * refusal yields AddressTexts::kError. The last test applies the same rules to the program's
 * built-in tables.
 */
#include "address/address_types.h"
#include "address/texts.h"
#include "support/scripted_asker.h"
#include "type_fixture.h"

#include "print_qt.h"

#include <gtest/gtest.h>

namespace {

// One row: the raw element text, its address level, and the text expected after normalizing over
// set A.
struct NormalizeCase {
    const char* text;
    int level;
    const char* expected;
};

// Rows with no type get the level's default: "Ленина" at level 6 becomes "Ленина ул", "12" at
// level 7 becomes "12 д". Full names match in any letter case ("Переулок" becomes "пер").
const NormalizeCase kNormalizeCases[] = {
    {"Ленина", 6, "Ленина ул"},
    {"Ленина улица", 6, "Ленина ул"},
    {"Ленина УЛ", 6, "Ленина УЛ"},               // an abbreviation stays as typed
    {"ул Ленина", 6, "ул Ленина ул"},            // the type must come last
    {"", 6, ""},
    {"   ", 6, "   "},                           // blanks come back unchanged
    {"  Ленина   Переулок ", 6, "Ленина  пер"},  // one squeezing pass, then replacement
    {"Верхний с/п", 2, "Верхний с/пос"},
    {"Малая Населенный пункт", 5, "Малая нп"},   // two trailing words
    {"Новая ж/д станция", 5, "Новая ж/д_ст"},
    {"Станция Железнодорожная станция", 5, "Станция ж/д_ст"},
    {"Улица Улица", 6, "ул ул"},                 // every occurrence is replaced
    {"12 д", 7, "12 д"},
    {"12 Дом", 7, "12 д"},
    {"12", 7, "12 д"},
    {"3 стр 2", 7, "3 стр 2 д"},                 // houses: only the last word counts
    {"Кировская обл", 0, "Кировская обл"},       // level 0 has no types
};

}  // namespace

// The streamed text and level name the failing row, because one test covers every case.
TEST(AddressTypes, NormalizeAddressElementOverSetA)
{
    const TypeTable a = FixtureTableA();
    for (const auto& c : kNormalizeCases)
        EXPECT_EQ(NormalizeAddressElement(QString::fromUtf8(c.text), c.level, a), QString::fromUtf8(c.expected))
            << c.text << " @" << c.level;
}

// An abbreviation is returned as typed, with its case kept. A full name maps to the table's
// abbreviation. Level 0, which has no types, and level 42, which lies outside the table, both give
// an empty string.
TEST(AddressTypes, TypeAbbrevPrefersAbbreviationsAndKeepsTheirCase)
{
    const TypeTable a = FixtureTableA();
    EXPECT_EQ(GetTypeAbbrev(QStringLiteral("УЛ"), 6, a), QStringLiteral("УЛ"));
    EXPECT_EQ(GetTypeAbbrev(QStringLiteral("переулок"), 6, a), QStringLiteral("пер"));
    EXPECT_EQ(GetTypeAbbrev(QStringLiteral("с/п"), 2, a), QStringLiteral("с/пос"));
    EXPECT_EQ(GetTypeAbbrev(QStringLiteral("ул"), 0, a), QString());
    EXPECT_EQ(GetTypeAbbrev(QStringLiteral("ул"), 42, a), QString());
    EXPECT_EQ(DefaultTypeAbbrev(a, 9), QStringLiteral("строен"));
}

// Set B writes the settlement type as "с/п", while set A writes it as "с/пос", so the same input
// converts differently per table.
TEST(AddressTypes, NormalizeLocationElementAsksBeforeAddingTheDefault)
{
    const TypeTable b = FixtureTableB();
    {
        // No answers are queued, so an empty text list proves that neither call asked anything: a
        // known type needs no question.
        ScriptedAsker asker;
        EXPECT_EQ(NormalizeLocationElement(QStringLiteral("Верхний с/п"), 2, b), QStringLiteral("Верхний с/п"));
        EXPECT_EQ(NormalizeLocationElement(QStringLiteral("Верхний с/пос"), 2, b), QStringLiteral("Верхний с/п"));
        EXPECT_TRUE(asker.texts.isEmpty());
    }
    {
        // After a Yes, the default street type is appended. The question names the full name
        // "Улица" next to the abbreviation it will add.
        ScriptedAsker asker({Msg::Yes});
        EXPECT_EQ(NormalizeLocationElement(QStringLiteral("Ленина"), 6, b), QStringLiteral("Ленина ул"));
        ASSERT_EQ(asker.texts.size(), 1);
        EXPECT_EQ(asker.texts[0], AddressTexts::kTypeMissing.arg(QStringLiteral("Улица"), QStringLiteral("ул")));
        EXPECT_EQ(asker.styles[0], Msg::YesNo | Msg::Question);
    }
    {
        // Set B writes "Населённый пункт": the form with "е" is no type there.
        ScriptedAsker asker({Msg::No});
        // After a No, the whole result becomes kError rather than the unchanged text.
        EXPECT_EQ(NormalizeLocationElement(QStringLiteral("Малая Населенный пункт"), 5, b), AddressTexts::kError);
        ASSERT_EQ(asker.texts.size(), 1);
        EXPECT_EQ(asker.texts[0],
                  AddressTexts::kTypeMissingOrWrong.arg(QStringLiteral("Населенный пункт"), QStringLiteral("нп")));
    }
}

// A single word comes back unchanged. With two words, the last moves to the front and the blank
// from the split stays at the end. With the flag true, the last word is dropped instead of moved.
TEST(AddressTypes, MoveLastWordToFront)
{
    EXPECT_EQ(MoveLastWordToFront(QStringLiteral("Москва"), false), QStringLiteral("Москва"));
    EXPECT_EQ(MoveLastWordToFront(QStringLiteral("Советская ул"), false), QStringLiteral("ул Советская "));
    EXPECT_EQ(MoveLastWordToFront(QStringLiteral("Советская ул"), true), QStringLiteral("Советская "));
}

// The flat list alternates abbreviation and full name. The unpaired trailing "к" is dropped, which
// leaves one pair.
TEST(AddressTypes, FlatListsBecomePairs)
{
    const TypeLevel level =
        TypeLevelFromFlatList({QStringLiteral("кв"), QStringLiteral("Квартира"), QStringLiteral("к")});
    ASSERT_EQ(level.size(), 1);
    EXPECT_EQ(level[0].abbrev, QStringLiteral("кв"));
    EXPECT_EQ(level[0].fullName, QStringLiteral("Квартира"));
}

// Sums the pairs over every level of the two built-in tables, so any change to the definition
// shows in the counts. Address types follow set A's rules and location types follow set B's.
TEST(AddressTypes, ProgramTablesComeFromTheDefinition)
{
    int pairsA = 0;
    int pairsB = 0;
    for (int level = 0; level < kAddressLevelCount; ++level) {
        pairsA += static_cast<int>(TypeTableLevel(AddressTypes(), level).size());
        pairsB += static_cast<int>(TypeTableLevel(LocationTypes(), level).size());
    }
    EXPECT_EQ(pairsA, 197);
    EXPECT_EQ(pairsB, 210);
    // The rules of the two sets on the real tables.
    EXPECT_EQ(GetLocationTypeAbbrev(QStringLiteral("с/пос"), 2), QStringLiteral("с/п"));
    EXPECT_EQ(GetAddressTypeAbbrev(QStringLiteral("с/п"), 2), QStringLiteral("с/пос"));
    EXPECT_EQ(GetLocationTypeAbbrev(QStringLiteral("Посёлок"), 5), QStringLiteral("п"));
    EXPECT_EQ(NormalizeAddressElement(QStringLiteral("Верхний с/п"), 2), QStringLiteral("Верхний с/пос"));
    EXPECT_EQ(NormalizeLocationElement(QStringLiteral("Верхний с/пос"), 2), QStringLiteral("Верхний с/п"));
    EXPECT_EQ(NormalizeAddressElement(QStringLiteral("Малая Населенный пункт"), 5), QStringLiteral("Малая нп"));
    EXPECT_EQ(NormalizeAddressElement(QStringLiteral("Садовая Гаражно-строительный кооператив"), 6),
              QStringLiteral("Садовая гск"));
}
