/*
 * Tests the GridControl widget itself. It starts with one header row, one data row and one column,
 * and it ignores reads and writes outside its cells. Its row and column count the header row and
 * row-number column as in FakeGrid, while the widget's own setCurrentCell uses coordinates shifted
 * by one. Moves invoke the callbacks in events, and events.keyDown sees every key before the
 * widget and can cancel it by zeroing the code.
 */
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
    // Renumbering writes only column 0 of the data rows and leaves the header and data cells as
    // they were.
    RenumberRows(g);
    EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("Номер"));
    EXPECT_EQ(g.textMatrix(3, 0), QStringLiteral("3"));
    EXPECT_EQ(g.textMatrix(2, 2), QStringLiteral("x"));
    // A read outside the grid gives a null QString, and the write that follows it is dropped.
    EXPECT_EQ(g.textMatrix(9, 9), QString());
    g.setTextMatrix(9, 9, "ignored");
    // Header captions and row numbers do not count as data, so turning the only data cell into "-"
    // leaves no data.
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
    // The anchor cell and the selection corner form a single rectangular range.
    EXPECT_EQ(g.selectedRanges().size(), 1);
    g.setRow(3);  // a new current cell collapses the selection
    EXPECT_EQ(g.rowSel(), 3);
    g.setRow(99);
    EXPECT_EQ(g.row(), 3);
    // A data column's width comes back within 20 twips of the value set, while column 0 keeps its
    // exact value.
    g.setColWidth(2, 1440);
    EXPECT_NEAR(g.colWidth(2), 1440, 20);
    g.setColWidth(0, 720);
    EXPECT_EQ(g.colWidth(0), 720);
}

#include <QTest>

#include "support/qt_printers.h"

TEST(GridControl, EventsPicturesColoursAndRows)
{
    GridControl g;
    g.setCols(3);
    g.setRows(4);
    QStringList log;
    g.events.leaveCell = [&] { log << QStringLiteral("leave %1,%2").arg(g.row()).arg(g.col()); };
    g.events.enterCell = [&] { log << QStringLiteral("enter %1,%2").arg(g.row()).arg(g.col()); };
    g.events.rowColChange = [&] { log << "rowcol"; };
    g.events.selChange = [&] { log << "sel"; };
    g.setCol(1);
    log.clear();
    g.setRow(3);
    EXPECT_EQ(log, (QStringList{"leave 1,1", "enter 3,1", "rowcol", "sel"}));
    log.clear();
    // Widget cell (0,1) is grid cell (1,2), because the header row and the row-number column take
    // the first index of each.
    g.setCurrentCell(0, 1);  // the widget's own move, as a click makes it
    EXPECT_EQ(log, (QStringList{"leave 3,1", "enter 1,2", "rowcol", "sel"}));
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 2);

    // A picture is stored together with a right-centre alignment, and clearing it leaves an empty
    // picture.
    g.setCellPicture(2, 1, {2, 4});
    EXPECT_EQ(g.cellPicture(2, 1), (CellPicture{2, 4}));
    EXPECT_EQ(g.cellPictureAlignment(2, 1), kPictureRightCenter);
    g.clearCellPicture(2, 1);
    EXPECT_TRUE(g.cellPicture(2, 1).isNone());
    g.setCellBackColor(2, 2, 0xFFFF);
    EXPECT_EQ(g.cellBackColor(2, 2), 0xFFFF);

    g.setTextMatrix(1, 1, "a");
    // Inserting at row 1 pushes the old row 1, with its "a", down to row 2 and grows the grid from
    // 4 to 5 rows.
    g.addItem(QString(), 1);
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.textMatrix(2, 1), QStringLiteral("a"));
    // Each removal drops one data row until a single data row is left, after which removal fails.
    EXPECT_TRUE(g.removeItem(1));
    EXPECT_TRUE(g.removeItem(1));
    EXPECT_TRUE(g.removeItem(1));
    EXPECT_FALSE(g.removeItem(1));  // the last data row stays
    EXPECT_EQ(g.rows(), 2);
}

TEST(GridControl, KeysGoToTheKeyHandlerFirst)
{
    GridControl g;
    g.setCols(3);
    g.setRows(3);
    g.setCol(1);
    int seen = 0;
    // The handler receives 45 for Insert and 40 for Down. Setting the code to 0 cancels the key,
    // so Insert does nothing while Down still moves from row 1 to row 2.
    g.events.keyDown = [&](int& code, int) {
        seen = code;
        if (code == 45)
            code = 0;
    };
    QTest::keyClick(&g, Qt::Key_Insert);
    EXPECT_EQ(seen, 45);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(seen, 40);
    EXPECT_EQ(g.row(), 2);

    // Shift with an arrow extends the selection; the anchor stays.
    QStringList log;
    g.events.enterCell = [&] { log << "enter"; };
    g.events.selChange = [&] { log << "sel"; };
    // Shift with Right moves only the selection corner, so no enter is raised, only sel.
    QTest::keyClick(&g, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.colSel(), 2);
    EXPECT_EQ(log, QStringList{"sel"});
    QTest::keyClick(&g, Qt::Key_Up, Qt::ShiftModifier);  // extends on from the corner
    EXPECT_EQ(g.rowSel(), 1);
    EXPECT_EQ(g.colSel(), 2);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.selectedRanges().size(), 1);
    QTest::keyClick(&g, Qt::Key_Down);  // a plain move collapses the selection
    EXPECT_EQ(g.rowSel(), g.row());
    EXPECT_EQ(g.colSel(), g.col());
}
