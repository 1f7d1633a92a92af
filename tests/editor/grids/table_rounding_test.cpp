/*
 * Checks RoundedCellText, which rewrites a cell's text by its column's format pattern under the
 * main-window or the dialog rule. It also checks RoundTableCells, which applies that rewrite to
 * every data cell of a grid-like matrix through a per-column format callback. Matrix stands in for
 * the grid and counts its writes, so the test can show that unchanged cells are never written
 * back.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include "support/qt_printers.h"

#include "editor/grids/table_rounding.h"

namespace {

struct RoundCase {
    const char* format;
    const char* before;
    const char* after;
};

TEST(RoundedCellText, MainWindowFormats)
{
    // Under the main-window rule, "00" and "0" give two decimals and one decimal, rounding half
    // away from zero in decimal terms: "-1.005" becomes "-1.01". "-2" gives a whole number after
    // dropping spaces, leading zeros and trailing letters, so "12abc" becomes "12". "-1" only
    // turns a comma into a point and keeps spaces. An empty pattern leaves the text alone. A zero
    // value keeps its own decimals, as in "0.0", and text with no leading number is kept as it is.
    const RoundCase cases[] = {
        {"00", "12,3", "12.30"},    {"00", "12.30", "12.30"},  {"00", "7", "7.00"},
        {"00", "0,0", "0.0"},       {"00", "abc", "abc"},      {"00", "", ""},
        {"00", "12.5", "12.50"},    {"00", "-1.005", "-1.01"}, {"0", "2.25", "2.3"},
        {"00", "1 000,5", "1000.50"},
        {"-2", "2,5", "3"},         {"-2", "2.45", "2"},       {"-2", "-2.5", "-3"},
        {"-2", "0.4", "0"},         {"-2", "0.5", "1"},        {"-2", "0", "0"},
        {"-2", "0.0", "0.0"},       {"-2", "12.0", "12"},      {"-2", "007", "7"},
        {"-2", "1 000", "1000"},    {"-2", "12abc", "12"},     {"-2", "2.99", "3"},
        {"-1", "3,14", "3.14"},     {"-1", "1 000", "1 000"},
        {"", "3,14", "3,14"},       {"", "12.345", "12.345"},
        // Dash cells become "-" in every column, whatever its format.
        {"", " - ", "-"},           {"", "--", "-"},           {"", "- -", "-"},
        {"", "a - b", "a - b"},     {"00", "-", "-"},          {"-2", "- -", "-"},
    };
    for (const RoundCase& c : cases)
        EXPECT_EQ(RoundedCellText(QString::fromUtf8(c.before), QString::fromUtf8(c.format), RoundingRule::MainWindow),
                  QString::fromUtf8(c.after))
            << c.format << " / " << c.before;
}

TEST(RoundedCellText, DialogWritesTwoDecimalsForAnyPattern)
{
    // Every pattern other than "-2" gives two decimals here, even "x" and "000"; "-2" still rounds
    // to a whole number.
    const RoundCase cases[] = {
        {"0", "12,3", "12.30"}, {"000", "7", "7.00"}, {"x", "1.005", "1.01"}, {"-2", "2.5", "3"}, {"00", "abc", "abc"},
    };
    for (const RoundCase& c : cases)
        EXPECT_EQ(RoundedCellText(QString::fromUtf8(c.before), QString::fromUtf8(c.format), RoundingRule::Dialog),
                  QString::fromUtf8(c.after))
            << c.format << " / " << c.before;
}

// A cell matrix with a write log, standing in for a grid.
struct Matrix {
    QList<QStringList> cells;
    int writes = 0;
    int rows() const { return static_cast<int>(cells.size()); }
    int cols() const { return cells.isEmpty() ? 0 : static_cast<int>(cells[0].size()); }
    QString textMatrix(int r, int c) const { return cells[r][c]; }
    void setTextMatrix(int r, int c, const QString& t)
    {
        cells[r][c] = t;
        ++writes;
    }
};

TEST(RoundTableCells, LeavesHeaderAndRowNumbersAndWritesOnlyChanges)
{
    // Row 0 and column 0 are skipped. Of the remaining cells only "12,5" and "- -" change, so
    // writes ends at 2.
    Matrix m;
    m.cells = {
        {"", "12,5", "--"},
        {"1,5", "12,5", "- -"},
        {"2", "7.00", "x"},
    };
    const QStringList formats = {"", "00", ""};
    RoundTableCells(m, [&](int c) { return formats[c]; }, RoundingRule::MainWindow);
    EXPECT_EQ(m.cells[0], (QStringList{"", "12,5", "--"}));  // header row untouched
    EXPECT_EQ(m.cells[1], (QStringList{"1,5", "12.50", "-"}));  // column 0 untouched
    EXPECT_EQ(m.cells[2], (QStringList{"2", "7.00", "x"}));
    EXPECT_EQ(m.writes, 2);
}

}  // namespace
