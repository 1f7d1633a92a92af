#include <gtest/gtest.h>

#include "editor/grids/grid_control.h"

TEST(GridControl, FixedRowAndColumnCountAsCells)
{
    GridControl g;
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cols(), 1);
    g.setCols(3);
    g.setRows(4);
    g.setTextMatrix(0, 1, "Номер");
    g.setTextMatrix(2, 2, "x");
    RenumberRows(g);
    EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("Номер"));
    EXPECT_EQ(g.textMatrix(3, 0), QStringLiteral("3"));
    EXPECT_EQ(g.textMatrix(2, 2), QStringLiteral("x"));
    EXPECT_EQ(g.textMatrix(9, 9), QString());
    g.setTextMatrix(9, 9, "ignored");
    EXPECT_FALSE(HasNoData(g));
    g.setTextMatrix(2, 2, "-");
    EXPECT_TRUE(HasNoData(g));
    g.setRows(1);  // never below one data row
    EXPECT_EQ(g.rows(), 2);
}

TEST(GridControl, CurrentCellSelectionAndWidths)
{
    GridControl g;
    g.setCols(4);
    g.setRows(6);
    g.setRow(2);
    g.setCol(1);
    g.setRowSel(4);
    g.setColSel(3);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.colSel(), 3);
    EXPECT_EQ(g.selectedRanges().size(), 1);
    g.setRow(3);  // a new current cell collapses the selection
    EXPECT_EQ(g.rowSel(), 3);
    g.setRow(99);
    EXPECT_EQ(g.row(), 3);
    g.setColWidth(2, 1440);
    EXPECT_NEAR(g.colWidth(2), 1440, 20);
    g.setColWidth(0, 720);
    EXPECT_EQ(g.colWidth(0), 720);
}
