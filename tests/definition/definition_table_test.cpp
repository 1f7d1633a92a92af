/*
 * Tests the splitting of apostrophe-terminated value text into equal columns, and the parsing of
 * the compiled definition texts into field and column rows. It checks row counts for each schema
 * version, that every text holds whole rows only, and how one field row fills its members.
 */
#include "definition/definition_table.h"
#include "definition/texts.h"

#include <gtest/gtest.h>

struct SplitCase {
    const char* text;
    int width;
    QList<QStringList> columns;
};

TEST(SplitDefinitionTable, SplitsValuesIntoColumnsByRow)
{
    // Each value ends at an apostrophe, and values are dealt into `width` columns row by row. For
    // "a'b'c'd'" with width 2, a and c go to column 0 and b and d to column 1. Empty text gives
    // `width` empty columns; width 0 gives no columns.
    const SplitCase cases[] = {
        {"a'b'c'd'", 2, {{"a", "c"}, {"b", "d"}}},
        {"a'''d'", 2, {{"a", ""}, {"", "d"}}},
        {" a ' b'", 1, {{" a ", " b"}}},
        {"", 3, {{}, {}, {}}},
        // values that do not fill a whole row are dropped, columns stay equal
        {"a'b'c'", 2, {{"a"}, {"b"}}},
        // text after the last apostrophe is not a value
        {"a'b'tail", 2, {{"a"}, {"b"}}},
        {"a'b'", 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitDefinitionTable(QString::fromUtf8(c.text), c.width), c.columns) << c.text;
}

TEST(SplitDefinitionTable, OneRowWithEmptyValuesGivesElevenSingleElementColumns)
{
    // The version 03 column text holds exactly one row of 11 values.
    const QList<QStringList> columns = SplitDefinitionTable(LoadDefinitionText(DefinitionTexts::kColumns03), 11);
    ASSERT_EQ(columns.size(), 11);
    for (const QStringList& column : columns)
        EXPECT_EQ(column.size(), 1);
    EXPECT_EQ(columns[6][0], QString());   // NumberFormat
    EXPECT_EQ(columns[10][0], QString());  // Required
    EXPECT_EQ(columns[8][0], QStringLiteral("dFXMLVibrat"));
}

TEST(DefinitionTables, CompiledTextsParseIntoTheirRowCounts)
{
    using namespace DefinitionTexts;
    EXPECT_EQ(ParseFieldTable(LoadDefinitionText(kFields02)).size(), 269u);
    EXPECT_EQ(ParseColumnTable(LoadDefinitionText(kColumns02)).size(), 17u);
    EXPECT_EQ(ParseFieldTable(LoadDefinitionText(kFields03)).size(), 123u);
    EXPECT_EQ(ParseColumnTable(LoadDefinitionText(kColumns03)).size(), 1u);
    EXPECT_EQ(ParseFieldTable(LoadDefinitionText(kFields05)).size(), 125u);
    EXPECT_EQ(ParseColumnTable(LoadDefinitionText(kColumns05)).size(), 2u);
    // every text holds whole rows only
    for (const auto& [path, width] : {std::pair{kFields02, 19}, {kColumns02, 11}, {kFields03, 19}, {kColumns03, 11},
                                      {kFields05, 19}, {kColumns05, 11}, {kDictionaries02, 4}, {kDictionaries0305, 4}}) {
        const QString text = LoadDefinitionText(path);
        ASSERT_FALSE(text.isEmpty()) << path.toStdString();
        EXPECT_TRUE(text.endsWith(QLatin1Char('\''))) << path.toStdString();
        EXPECT_EQ(text.count(QLatin1Char('\'')) % width, 0) << path.toStdString();
    }
}

TEST(DefinitionTables, FieldRowsKeepTextsAndSizeTheExtraArraysFromLines)
{
    // The row has exactly 19 values. The caption keeps its blanks, and the Lines value "3" also
    // fills LinesDefault and FieldRowHeight. The last six values, positions 13 to 18, fill
    // ImportPath[0] to ImportPath[5].
    const auto rows = ParseFieldTable(QStringLiteral("S'K' Cap 'H'Текст'3''1'P'1'50'''i13'''''i18'"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Caption, QStringLiteral(" Cap "));
    EXPECT_EQ(rows[0].Lines, QStringLiteral("3"));
    EXPECT_EQ(rows[0].LinesDefault, QStringLiteral("3"));
    EXPECT_EQ(rows[0].FieldRowHeight, 3.0f);
    EXPECT_EQ(rows[0].ImportPath[0], QStringLiteral("i13"));
    EXPECT_EQ(rows[0].ImportPath[5], QStringLiteral("i18"));
    EXPECT_TRUE(ParseFieldTable(QString()).empty());
}
