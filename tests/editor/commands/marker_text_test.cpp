/*
 * Checks the helpers for markers written in angle brackets: adding and removing brackets, testing
 * for them, and turning markers into braces. It also checks row lookup by repeated key and the
 * address step widths.
 */
#include <gtest/gtest.h>

#include "editor/commands/marker_text.h"

TEST(MarkerText, BracketsAndBraces)
{
    EXPECT_EQ(AddMarkerBrackets(QStringLiteral("pi")), QStringLiteral("<pi>"));
    struct Case { const char* in; const char* out; };
    // Brackets are removed only when both ends are present.
    for (const auto& c : {Case{"<pi>", "pi"}, Case{"<>", ""}, Case{"<a", "<a"}, Case{"x", "x"}, Case{"<x>", "x"}})
        EXPECT_EQ(RemoveMarkerBrackets(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    // Whitespace around the text is ignored, but the whole remainder must be one bracketed marker.
    EXPECT_TRUE(HasMarkerBrackets(QStringLiteral(" <pi>\r\n  ")));
    EXPECT_FALSE(HasMarkerBrackets(QStringLiteral("a<pi>")));
    EXPECT_FALSE(HasMarkerBrackets(QStringLiteral("<")));
    // Only some markers become braces: here <omega> stays as it is.
    EXPECT_EQ(MarkersToBraces(QStringLiteral("2<sqrt>3<pi><omega>")), QStringLiteral("2{sqrt}3{pi}<omega>"));
}

TEST(MarkerText, ColumnRowsAndAddressSteps)
{
    const QStringList keys = {"A", "T", "T", "B", "T", "T", "T"};
    // The result is the index of the n-th "T", counting from 1. The fifth "T" sits at index 6, and
    // a count of 0 or past the last "T" gives -1.
    EXPECT_EQ(TableColumnRow(keys, "T", 1), 1);
    EXPECT_EQ(TableColumnRow(keys, "T", 5), 6);
    EXPECT_EQ(TableColumnRow(keys, "T", 6), -1);
    EXPECT_EQ(TableColumnRow(keys, "T", 0), -1);
    EXPECT_EQ(AddressStepRight(QStringLiteral("ЗУАдресОН1")), 2);
    EXPECT_EQ(AddressStepRight(QStringLiteral("ЗУНомер")), 1);
    EXPECT_EQ(AddressStepLeft(QStringLiteral("xАдресXML")), 1);
    EXPECT_EQ(AddressStepLeft(QString()), 0);
}
