/*
 * Table-driven checks of the number helpers. LeadingNumber reads a number from the start of text,
 * DigitsToNumber joins every digit, and PlainNumberText writes a double without an exponent.
 * RoundToInteger and FormatTwoDecimals round typed text half away from zero, and
 * FilterNumericChars keeps or drops numbers by mode.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "app/utilities/number_helpers.h"

namespace {

struct NumberCase {
    const char* text;
    double value;
};

// Traced: &HFFFF has four hex digits, so it is taken as 16-bit and wraps to -1, while &H10000
// needs five digits and stays 65536. D works as an exponent letter like E, so 1D2 reads as 100.
const NumberCase kLeadingNumberCases[] = {
    {"", 0},
    {"abc", 0},
    {"-", 0},
    {".", 0},
    {"12", 12},
    {"  12 34 ", 1234},        // blanks anywhere are skipped
    {"\t1\n2", 12},            // so are tabs and line feeds
    {"1\r2", 1},               // but a CR ends the number
    {"-1.5", -1.5},
    {"+7", 7},
    {".5", 0.5},
    {"-.5", -0.5},
    {"1.", 1},
    {"1.2.3", 1.2},
    {"1,5", 1},                // a comma ends the number
    {"12abc", 12},
    {"1e3", 1000},
    {"1D2", 100},
    {"2.5E-1", 0.25},
    {"1e", 1},
    {"1e+", 1},
    {"&HFF", 255},
    {"&hff", 255},
    {"&HFFFF", -1},            // four hex digits: a signed 16-bit value
    {"&H8000", -32768},
    {"&H10000", 65536},        // five digits: 32-bit
    {"&HFFFFFFFF", -1},
    {"&H123456789", 0},        // too large for any integer
    {"&O17", 15},
    {"&O177777", -1},
    {"&HFFG", 255},
    {"&X1", 0},
    {"1e400", 0},              // not a finite number
};

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    for (const auto& c : kLeadingNumberCases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(DigitsToNumber, JoinsAllDigits)
{
    // Signs and separators are dropped, so -1,5 gives 15.
    const NumberCase cases[] = {
        {"", 0}, {"-", 0}, {"a1b2", 12}, {"-1,5", 15}, {"Участки 2", 2}, {"Участки (12)", 12}, {"Участки", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DigitsToNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

struct PlainCase {
    double value;
    const char* text;
};

TEST(PlainNumberText, PositionalWithFifteenSignificantDigits)
{
    // Rounding to 15 significant digits hides binary error, so 0.1 + 0.2 prints as 0.3 and 2/3
    // ends in 667. Large and small values such as 1e20 and 1e-5 are spelled out in full.
    const PlainCase cases[] = {
        {0, "0"},       {-0.0, "0"},        {7, "7"},          {-3, "-3"},
        {0.5, "0.5"},   {12.345, "12.345"}, {0.1 + 0.2, "0.3"}, {1e20, "100000000000000000000"},
        {1e-5, "0.00001"}, {123456789.125, "123456789.125"}, {2.0 / 3.0, "0.666666666666667"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainNumberText(c.value), QString::fromUtf8(c.text)) << c.value;
}

struct TextCase {
    const char* in;
    const char* out;
};

TEST(RoundToInteger, HalfAwayFromZeroByTheFirstDecimal)
{
    // Either a comma or a dot may mark decimals, and trailing text such as a unit is ignored. Text
    // that is not a number comes back as given, and so does 7,0.
    const TextCase cases[] = {
        {"7", "7"},       {"7,0", "7,0"},   {"7,4999", "7"}, {"7,5", "8"},     {"-0,5", "-1"},
        {"-7,5", "-8"},   {"12,5", "13"},   {"-2,5", "-3"},  {"-2,4", "-2"},   {"0,5", "1"},
        {"-0,4", "0"},    {"", ""},         {"-", "-"},      {"abc", "abc"},   {"7.5 м", "8"},
        {"1234,49999999999999", "1235"},  // the 15-digit text decides, as the stored values were read
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToInteger(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(FormatTwoDecimals, TwoDecimalsHalfAwayFromZero)
{
    // Unlike RoundToInteger, text that is not a number gives 0.00. 2.675 gives 2.68 even though
    // its binary value lies just below, and a negative value that rounds to zero loses its sign.
    const TextCase cases[] = {
        {"abc", "0.00"},  {"-", "0.00"},    {" 3 ", "3.00"},  {"-1,5", "-1.50"}, {"", "0.00"},
        {"12,345", "12.35"}, {"-12.345", "-12.35"}, {"2.675", "2.68"}, {"9.995", "10.00"},
        {"-0.001", "0.00"}, {"0,004", "0.00"}, {"1e3", "1000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatTwoDecimals(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

struct FilterCase {
    const char* in;
    int mode;
    const char* out;
};

TEST(FilterNumericChars, KeepsOrDropsNumbersByMode)
{
    // Empty text stays empty in every mode. Mode 2 keeps only the digits, and mode 7 passes the
    // text through unchanged.
    const FilterCase cases[] = {
        {"", 1, ""},
        {"", 2, ""},
        {"", 0, ""},
        {"ул. Ленина 12-14", 1, "ул. Ленина "},
        {"1.5", 1, ""},
        {"a-b 1", 1, "a-b "},
        {"(4) 1-2", 2, "412"},
        {"S=12,5 кв.м", 0, "12,5"},
        {"=.5", 3, ".5"},
        {".5", 0, ".5"},
        {"1;2:3-4", 7, "1;2:3-4"},
        {"1.,2", 0, "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterNumericChars(QString::fromUtf8(c.in), c.mode), QString::fromUtf8(c.out))
            << c.in << " mode " << c.mode;
}

}  // namespace
