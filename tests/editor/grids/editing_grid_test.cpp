/*
 * Exercises the EditingGrid helpers through FakeGrid, which counts its header row and row-number
 * column in its size and starts on cell 1,1. Once logEvents is called, every raised event is
 * appended as text to log, so the tests can compare the order of leave, enter, rowcol and sel. The
 * free functions under test (Cells, the emptiness checks, SetGridSelection, RowNumbersNeedRenewing
 * and GetCellIndex) work only through the grid's public interface.
 */
#include <gtest/gtest.h>

#include "support/fake_grid.h"
#include "support/qt_printers.h"

namespace {

TEST(GridEvents, MovesRaiseLeaveEnterRowColSelInOrder)
{
    FakeGrid g(4, 3);
    g.logEvents();
    // A move raises leave on the old cell, enter on the new one, then rowcol and sel, in that
    // order.
    g.setRow(2);
    EXPECT_EQ(g.log, (QStringList{"leave 1,1", "enter 2,1", "rowcol", "sel"}));
    g.log.clear();
    g.setRow(2);  // no move, nothing raised
    g.setRow(7);  // refused
    EXPECT_TRUE(g.log.isEmpty());
    EXPECT_EQ(g.row(), 2);
    g.setRowSel(3);
    g.setColSel(2);
    EXPECT_EQ(g.log, (QStringList{"sel", "sel"}));
    g.log.clear();
    // Setting the current cell again collapses the selection onto it and raises only sel, with no
    // leave or enter.
    g.setCol(1);  // same cell: the selection collapses
    EXPECT_EQ(g.log, QStringList{"sel"});
    EXPECT_EQ(g.rowSel(), 2);
    EXPECT_EQ(g.colSel(), 1);
}

TEST(Cells, ClampsAndRaisesTheMoveEvents)
{
    struct Case {
        int row, col, wantRow, wantCol;
    };
    const Case cases[] = {{0, 0, 1, 1}, {-5, 3, 1, 2}, {99, 99, 3, 2}, {2, 1, 2, 1}};
    for (const Case& c : cases) {
        FakeGrid g(4, 3);
        g.setRow(2);
        g.setCol(2);
        // Cells clamps like ClampToDataArea before it moves. The event log below shows that it
        // sets the row and then the column, and each step raises the full event sequence.
        Cells(g, c.row, c.col);
        EXPECT_EQ(g.row(), c.wantRow) << c.row << "," << c.col;
        EXPECT_EQ(g.col(), c.wantCol) << c.row << "," << c.col;
    }
    FakeGrid g(4, 3);
    g.logEvents();
    Cells(g, 3, 2);
    EXPECT_EQ(g.log, (QStringList{"leave 1,1", "enter 3,1", "rowcol", "sel", "leave 3,1", "enter 3,2", "rowcol", "sel"}));
}

TEST(GridTests, EmptyBlankAndRowTests)
{
    FakeGrid g(2, 3);
    // fill writes data rows from row 1 and columns from 1, leaving the header and row numbers
    // alone. IsGridEmpty counts "-" as data, while IsGridBlank does not.
    g.fill({{"", "-"}});
    EXPECT_FALSE(IsGridEmpty(&g));  // "-" is data here
    EXPECT_TRUE(IsGridBlank(g));
    g.fill({{"", ""}});
    EXPECT_TRUE(IsGridEmpty(&g));  // column 0 ("1") is not looked at
    EXPECT_TRUE(IsGridRowEmpty(g, 1));
    // The pointer forms treat a null grid as empty and blank.
    EXPECT_TRUE(IsGridEmpty(nullptr));
    EXPECT_TRUE(IsGridRowBlank(nullptr, 1));

    // The blank-row check scans columns only up to 90, so text in column 100 goes unseen.
    FakeGrid wide(2, 121);
    wide.setTextMatrix(1, 100, "x");
    EXPECT_TRUE(IsGridRowBlank(&wide, 1));  // beyond the 90th column
    wide.setTextMatrix(1, 90, "x");
    EXPECT_FALSE(IsGridRowBlank(&wide, 1));

    // A grid with only its header row is both empty and blank.
    FakeGrid headerOnly(1, 3);
    EXPECT_TRUE(IsGridEmpty(&headerOnly));
    EXPECT_TRUE(IsGridBlank(headerOnly));
}

TEST(SetGridSelection, SetsAllFourAndSkipsRefusedValues)
{
    FakeGrid g(5, 4);
    SetGridSelection(g, 2, 1, 4, 3);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.rowSel(), 4);
    EXPECT_EQ(g.colSel(), 3);
    // Each of the four values is applied in turn and an out-of-range one is skipped on its own.
    // Here the row stays 2, and setting the column to 2 collapses the column selection to 2; the
    // refused colSel of 9 then leaves it at 2.
    SetGridSelection(g, 9, 2, 3, 9);  // Row and ColSel refused
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 2);
    EXPECT_EQ(g.rowSel(), 3);
    EXPECT_EQ(g.colSel(), 2);
}

TEST(GridHelpers, RowNumbersAndCellIndex)
{
    FakeGrid g(4, 4);
    g.setTextMatrix(1, 0, "1");
    g.setTextMatrix(2, 0, "5");
    g.setTextMatrix(3, 0, "3");
    // Only column 0 of the last row is compared with its row number: "3" in row 3 passes, even
    // though row 2 holds "5".
    EXPECT_FALSE(RowNumbersNeedRenewing(g));  // only the last row is looked at
    g.setTextMatrix(3, 0, "");
    EXPECT_TRUE(RowNumbersNeedRenewing(g));
    // With 4 columns, cell (2,3) has index 2*4+3 = 11; a row far outside the grid gives nullopt
    // instead of a number.
    EXPECT_EQ(GetCellIndex(g, 2, 3), 11);
    EXPECT_EQ(GetCellIndex(g, 1000000000, 0), std::nullopt);
}

}  // namespace
