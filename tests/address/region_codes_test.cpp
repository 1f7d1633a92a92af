/*
 * Checks two ways of turning a region text into a code. RegionCod gives the two-digit export code
 * and lowercases its argument in place. RegionCod2 gives "code!text" for dialog input and asks the
 * user through the current asker about empty or unknown regions. ScriptedAsker supplies the
 * answers in order and records the questions asked.
 */
#include "address/region_codes.h"
#include "address/texts.h"
#include "support/scripted_asker.h"

#include "print_qt.h"

#include <gtest/gtest.h>

namespace {

struct RegionCase {
    const char* text;
    const char* code;
};

// Crimea and Sevastopol both give 98 here. A numeric text returns itself, "-" and the empty text
// give 99, and an upper-case name still matches.
const RegionCase kExportCases[] = {
    {"Сахалинская обл", "65"},       {"Республика Саха (Якутия)", "14"}, {"Томская обл", "70"},
    {"Омская обл", "55"},            {"Республика Алтай", "04"},        {"Алтайский край", "22"},
    {"Московская обл", "50"},        {"Москва", "77"},                  {"Ямало-Ненецкий АО", "89"},
    {"Ненецкий АО", "83"},           {"Республика Коми", "11"},         {"Пермский край", "59"},
    {"Коми-Пермяцкий АО", "81"},     {"Санкт-Петербург", "78"},         {"Республика Крым", "98"},
    {"Севастополь", "98"},           {"43", "43"},                      {"-", "99"},
    {"", "99"},                      {"ТАЙМЫРСКИЙ АО", "84"},
};

// Unlike the export table, Crimea and Sevastopol get different codes (91 and 92), and a bare
// number is echoed after the "!".
const RegionCase kDialogCases[] = {
    {"Сахалинская область", "65!Сахалинская область"},
    {"Республика Саха (Якутия)", "14!Республика Саха (Якутия)"},
    {"Ямало-Ненецкий автономный округ", "89!Ямало-Ненецкий автономный округ"},
    {"Томская область", "70!Томская область"},
    {"Омская область", "55!Омская область"},
    {"Республика Алтай", "04!Республика Алтай"},
    {"Алтайский край", "22!Алтайский край"},
    {"Республика Крым", "91!Республика Крым"},
    {"г. Севастополь", "92!г. Севастополь"},
    {"77", "77!77"},
};

}  // namespace

TEST(RegionCodes, TablesHoldTheirPairs)
{
    // Counting the pieces between apostrophes fixes each table's size: 192 pieces for the export
    // table and 182 for the address table.
    EXPECT_EQ(ExportRegionCodes.split(QLatin1Char('\'')).size(), 2 * 96);
    EXPECT_EQ(AddressRegionCodes.split(QLatin1Char('\'')).size(), 2 * 91);
}

TEST(RegionCodes, ExportCodeOfRegionText)
{
    for (const auto& c : kExportCases) {
        QString text = QString::fromUtf8(c.text);
        // RegionCod takes the text by reference, and this checks that it comes back lowercased.
        EXPECT_EQ(RegionCod(text), QString::fromUtf8(c.code)) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.text).toLower());
    }
}

TEST(RegionCodes, DialogCodeOfRegionText)
{
    ScriptedAsker asker;
    for (const auto& c : kDialogCases)
        EXPECT_EQ(RegionCod2(QString::fromUtf8(c.text)), QString::fromUtf8(c.code)) << c.text;
    // Known regions must be resolved without asking anything.
    EXPECT_TRUE(asker.texts.isEmpty());
}

TEST(RegionCodes, DialogAsksAboutMissingAndUnknownRegions)
{
    // The four answers are used in order. Yes for "-" gives 99, and No for the empty text gives
    // the error text. Yes for the unknown region files it under 98, and No on the second try gives
    // the error.
    ScriptedAsker asker({Msg::Yes, Msg::No, Msg::Yes, Msg::No});
    EXPECT_EQ(RegionCod2(QStringLiteral("-")), QStringLiteral("99"));
    EXPECT_EQ(RegionCod2(QString()), AddressTexts::kError);
    EXPECT_EQ(RegionCod2(QStringLiteral("Страна Чудес")), QStringLiteral("98!Страна Чудес"));
    EXPECT_EQ(RegionCod2(QStringLiteral("Страна Чудес")), AddressTexts::kError);
    EXPECT_EQ(asker.texts, QStringList({AddressTexts::kRegionMissing, AddressTexts::kRegionMissing,
                                        AddressTexts::kRegionUnknown, AddressTexts::kRegionUnknown}));
}
