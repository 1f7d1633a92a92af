/*
 * Tests the row commands on a FakeGrid. DeleteGridRows, InsertGridRows, InsertIntoColumn and
 * AppendGridRow are run with a GridCommandHost built by Host, while ScriptedAsker supplies queued
 * answers and records each question's text and style. The answers decide whether a command works
 * on whole rows or moves cells within the selected columns. A dialog host (make(true)) changes
 * what is kept or hidden. Each test then checks cell texts, colours, pictures, row count, cursor,
 * selection and the host's counters.
 */
#include <gtest/gtest.h>

#include "support/fake_grid.h"
#include "support/qt_printers.h"
#include "support/scripted_asker.h"

#include "editor/grids/row_commands.h"
#include "editor/grids/texts.h"

namespace {

using namespace GridTexts;

// A host whose renumbering writes row numbers and that records its calls.
struct Host {
    // suppress reaches the host through a pointer, so tests can see it raised during a command and
    // lowered afterwards.
    bool suppress = false;
    int commits = 0, hides = 0, editorClears = 0;
    // Stays true only if suppress was raised on every paintStyleCell call, or if no call came.
    bool suppressedDuringPaint = true;
    GridCommandHost make(bool dialog = false)
    {
        GridCommandHost h;
        h.suppress = &suppress;
        h.dialog = dialog;
        h.hideEditors = [this] { ++hides; };
        h.clearTextEditor = [this] { ++editorClears; };
        h.commit = [this](EditingGrid&) { ++commits; };
        // Renumbering writes 1, 2, ... into column 0, which the tests read back through rowTexts
        // and columnTexts(0).
        h.renumber = [](EditingGrid& g) { RenumberRows(g); };
        h.paintStyleCell = [this](EditingGrid&, int, int) { suppressedDuringPaint = suppressedDuringPaint && suppress; };
        return h;
    }
};

FakeGrid ThreeByThree()
{
    // fill adds three data rows, so rows() is 4 with row 0 counted, as the tests expect.
    FakeGrid g(1, 4);
    g.fill({{"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}});
    return g;
}

TEST(DeleteGridRows, WholeRowsDownToTheLastDataRow)
{
    // The selection spans all data rows and columns, so only the whole-rows question comes and Ok
    // confirms it. Deleting every data row leaves one numbered empty row with colour and picture
    // cleared, one commit, and suppress lowered again.
    ScriptedAsker asker({Msg::Ok});
    FakeGrid g = ThreeByThree();
    g.cell(1, 2).back = 255;
    g.cell(1, 2).picture = {2, 1};
    Host h;
    GridCommandHost host = h.make();
    SetGridSelection(g, 1, 1, 3, 3);
    EXPECT_TRUE(DeleteGridRows(g, host, false));
    EXPECT_EQ(asker.texts, QStringList{kDeleteWord + kSeveralRows + kDeleteRowsTail});
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.rowTexts(1), (QStringList{"1", "", "", ""}));
    EXPECT_EQ(g.cell(1, 2).back, 0);
    EXPECT_TRUE(g.cell(1, 2).picture.isNone());
    EXPECT_EQ(h.commits, 1);
    EXPECT_FALSE(h.suppress);
}

TEST(DeleteGridRows, OnlyRowWithOneCellQuestion)
{
    // With one data row and one selected cell, Yes to the one-cell question deletes the row as a
    // whole.
    ScriptedAsker asker({Msg::Yes});
    FakeGrid g(1, 3);
    g.fill({{"x", "y"}});
    Host h;
    GridCommandHost host = h.make();
    Cells(g, 1, 2);
    EXPECT_TRUE(DeleteGridRows(g, host, false));
    EXPECT_EQ(asker.texts, QStringList{kDeleteOneCell});
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.rowTexts(1), (QStringList{"1", "", ""}));
}

TEST(DeleteGridRows, BlockOfCellsMovesTextsAndPicturesUp)
{
    // No moves cells: columns 2 and 3 rise by one, the picture travels with its text from (3, 2)
    // to (2, 2) and gets right-centre alignment, the row count stays 4, and the cursor lands on
    // the block's top-left cell.
    ScriptedAsker asker({Msg::No});
    FakeGrid g = ThreeByThree();
    g.cell(3, 2).picture = {1, 7};
    g.cell(1, 2).back = 0xFF;
    Host h;
    GridCommandHost host = h.make();
    SetGridSelection(g, 1, 2, 1, 3);
    EXPECT_TRUE(DeleteGridRows(g, host, false));
    EXPECT_EQ(asker.texts, QStringList{kDeleteBlock});
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.columnTexts(1), (QStringList{"a1", "a2", "a3"}));
    EXPECT_EQ(g.columnTexts(2), (QStringList{"b2", "b3", ""}));
    EXPECT_EQ(g.columnTexts(3), (QStringList{"c2", "c3", ""}));
    EXPECT_EQ(g.cell(2, 2).picture, (CellPicture{1, 7}));
    EXPECT_EQ(g.cell(2, 2).alignment, kPictureRightCenter);
    EXPECT_EQ(g.cell(1, 2).back, 0xFF);  // colours stay with the position
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 2);
}

TEST(DeleteGridRows, BlockEndingOnTheLastRowIsOnlyEmptied)
{
    // The block reaches row 3, so nothing below it can move up; columns 1 and 2 are just emptied
    // from row 2, and column 3 is untouched.
    ScriptedAsker asker({Msg::No});
    FakeGrid g = ThreeByThree();
    Host h;
    GridCommandHost host = h.make();
    SetGridSelection(g, 2, 1, 3, 2);
    EXPECT_TRUE(DeleteGridRows(g, host, false));
    EXPECT_EQ(g.columnTexts(1), (QStringList{"a1", "", ""}));
    EXPECT_EQ(g.columnTexts(2), (QStringList{"b1", "", ""}));
    EXPECT_EQ(g.columnTexts(3), (QStringList{"c1", "c2", "c3"}));
}

TEST(DeleteGridRows, DeleteKeyPaths)
{
    // One host serves every block, so its counters add up across them; editorClears is reset
    // before the block that checks it.
    Host h;
    GridCommandHost host = h.make();
    {  // one cell: nothing
        ScriptedAsker asker;
        FakeGrid g = ThreeByThree();
        Cells(g, 2, 2);
        // On the Delete-key path a one-cell selection returns false without asking.
        EXPECT_FALSE(DeleteGridRows(g, host, true));
        EXPECT_TRUE(asker.texts.isEmpty());
    }
    {  // data: the clearing question; No keeps everything
        ScriptedAsker asker({Msg::No});
        FakeGrid g = ThreeByThree();
        SetGridSelection(g, 1, 1, 2, 2);
        EXPECT_FALSE(DeleteGridRows(g, host, true));
        // Cells holding data get the clearing question first, styled YesNo with an exclamation
        // icon.
        EXPECT_EQ(asker.texts, QStringList{kClearSelectedCells});
        EXPECT_EQ(asker.styles.first(), Msg::YesNo | Msg::Exclamation);
        EXPECT_EQ(g.columnTexts(1), (QStringList{"a1", "a2", "a3"}));
    }
    {  // Yes clears the selection under suppression, row count unchanged
        ScriptedAsker asker({Msg::Yes});
        FakeGrid g = ThreeByThree();
        g.cell(2, 2).fore = 5;
        g.logEvents();
        SetGridSelection(g, 1, 1, 2, 2);
        bool suppressedThroughout = true;
        // Each enterCell during the clearing ANDs in h.suppress, so a single unsuppressed call
        // fails the test.
        g.events.enterCell = [&] { suppressedThroughout = suppressedThroughout && h.suppress; };
        h.editorClears = 0;
        EXPECT_TRUE(DeleteGridRows(g, host, true));
        EXPECT_TRUE(suppressedThroughout);
        EXPECT_FALSE(h.suppress);
        EXPECT_EQ(g.columnTexts(1), (QStringList{"", "", "a3"}));
        EXPECT_EQ(g.columnTexts(2), (QStringList{"", "", "b3"}));
        EXPECT_EQ(g.cell(2, 2).fore, 0);
        EXPECT_EQ(g.rows(), 4);
        EXPECT_EQ(h.editorClears, 4);
        EXPECT_EQ(g.row(), 1);
        EXPECT_EQ(g.col(), 1);
    }
    {  // only "нет", "ЧЕРНЫЙ" and blanks: on to the deletion questions
        ScriptedAsker asker({Msg::Cancel});
        FakeGrid g(1, 3);
        g.fill({{"нет", " Черный "}, {"  ", ""}});
        SetGridSelection(g, 1, 1, 2, 2);
        // None and colour words count as empty, so no clearing question comes, and Cancel at the
        // rows question returns false.
        EXPECT_FALSE(DeleteGridRows(g, host, true));
        EXPECT_EQ(asker.texts, QStringList{kDeleteWord + kSeveralRows + kDeleteRowsTail});
    }
}

TEST(DeleteGridRows, DialogKeepsColours)
{
    // Same one-row deletion as OnlyRowWithOneCellQuestion, but the dialog host keeps the
    // background colour.
    ScriptedAsker asker({Msg::Yes});
    FakeGrid g(1, 3);
    g.fill({{"x", "y"}});
    g.cell(1, 1).back = 0x80C0FF;
    Host h;
    GridCommandHost host = h.make(true);
    EXPECT_TRUE(DeleteGridRows(g, host, false));
    EXPECT_EQ(g.rowTexts(1), (QStringList{"1", "", ""}));
    EXPECT_EQ(g.cell(1, 1).back, 0x80C0FF);
}

TEST(InsertGridRows, RowsAboveTheSelectionAndSelected)
{
    // Ok inserts two empty rows above row 2, one per selected row, renumbers column 0, moves the
    // selection onto the new rows and hides the editors once.
    ScriptedAsker asker({Msg::Ok});
    FakeGrid g = ThreeByThree();
    Host h;
    GridCommandHost host = h.make();
    SetGridSelection(g, 2, 1, 3, 3);
    InsertGridRows(g, host, false);
    EXPECT_EQ(asker.texts, QStringList{kInsertWord + kSeveralRows + kInsertRowsTail});
    EXPECT_EQ(g.columnTexts(1), (QStringList{"a1", "", "", "a2", "a3"}));
    EXPECT_EQ(g.columnTexts(0), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.rowSel(), 3);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.colSel(), 3);
    EXPECT_EQ(h.hides, 1);
}

TEST(InsertGridRows, OneRowWithoutQuestion)
{
    ScriptedAsker asker;
    FakeGrid g = ThreeByThree();
    Host h;
    GridCommandHost host = h.make();
    SetGridSelection(g, 2, 2, 3, 2);
    // On the Insert-key path no question comes, and one row is inserted above row 2 across all
    // columns, though two rows of column 2 are selected.
    InsertGridRows(g, host, true);
    EXPECT_TRUE(asker.texts.isEmpty());
    EXPECT_EQ(g.columnTexts(1), (QStringList{"a1", "", "a2", "a3"}));
}

TEST(InsertGridRows, BlockOfCellsPushesColumnsDown)
{
    // No pushes columns 2 and 3 down by the two selected rows, and the grid grows to 6 rows
    // because b3 and c3 sat on the last row. Column 1 gains empty rows at the bottom, and style
    // cells are painted only under suppression.
    ScriptedAsker asker({Msg::No});
    FakeGrid g = ThreeByThree();
    Host h;
    GridCommandHost host = h.make();
    SetGridSelection(g, 1, 2, 2, 3);
    InsertGridRows(g, host, false);
    EXPECT_EQ(asker.texts, QStringList{kInsertBlock});
    EXPECT_EQ(g.rows(), 6);
    EXPECT_EQ(g.columnTexts(1), (QStringList{"a1", "a2", "a3", "", ""}));
    EXPECT_EQ(g.columnTexts(2), (QStringList{"", "", "b1", "b2", "b3"}));
    EXPECT_EQ(g.columnTexts(3), (QStringList{"", "", "c1", "c2", "c3"}));
    EXPECT_TRUE(h.suppressedDuringPaint);
    EXPECT_FALSE(h.suppress);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.rowSel(), 2);
    EXPECT_EQ(g.col(), 2);
    EXPECT_EQ(g.colSel(), 3);
}

TEST(InsertGridRows, CancelChangesNothingAndOneColumnAsksTwice)
{
    // With one data column, Yes to the one-cell question is followed by the rows question, whose
    // Cancel leaves the grid unchanged.
    ScriptedAsker asker({Msg::Yes, Msg::Cancel});
    FakeGrid g(1, 2);
    g.fill({{"x"}});
    Host h;
    GridCommandHost host = h.make();
    InsertGridRows(g, host, false);
    EXPECT_EQ(asker.texts, (QStringList{kInsertOneCell, kInsertWord + kOneRow + kInsertRowsTail}));
    EXPECT_EQ(g.rows(), 2);
}

TEST(InsertGridRows, DialogMovesCellsInRowsMode)
{
    // In the dialog, Yes inserts a whole row above row 2 and moves the picture with its cell from
    // (2, 1) to (3, 1); the editors are not hidden.
    ScriptedAsker asker({Msg::Yes});
    FakeGrid g = ThreeByThree();
    g.cell(2, 1).picture = {1, 3};
    Host h;
    GridCommandHost host = h.make(true);
    SetGridSelection(g, 2, 2, 2, 2);
    InsertGridRows(g, host, false);
    EXPECT_EQ(g.columnTexts(1), (QStringList{"a1", "", "a2", "a3"}));
    EXPECT_EQ(g.columnTexts(3), (QStringList{"c1", "", "c2", "c3"}));
    EXPECT_EQ(g.cell(3, 1).picture, (CellPicture{1, 3}));
    EXPECT_EQ(h.hides, 0);
}

TEST(InsertIntoColumn, GrowsOnlyWhenTheColumnLacksRoom)
{
    // Column 1 ends with two empty cells, so opening two cells at its top fits without growing.
    // The next single insert finds a2 on the last row and adds a grid row, leaving column 2's
    // texts in place.
    FakeGrid g(1, 3);
    g.fill({{"a1", "b1"}, {"a2", ""}, {"", ""}, {"", ""}});
    InsertIntoColumn(g, 1, 1, 2);
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.columnTexts(1), (QStringList{"", "", "a1", "a2"}));
    InsertIntoColumn(g, 1, 1, 1);
    EXPECT_EQ(g.rows(), 6);
    EXPECT_EQ(g.columnTexts(1), (QStringList{"", "", "", "a1", "a2"}));
    EXPECT_EQ(g.columnTexts(2), (QStringList{"b1", "", "", "", ""}));
}

TEST(AppendGridRow, NumbersTheNewRowAndMakesItsFirstCellCurrent)
{
    // Appending from the last cell (3, 3) adds row 4 numbered "4" and moves both cursor and
    // selection corner to its first data cell.
    FakeGrid g = ThreeByThree();
    g.logEvents();
    Host h;
    GridCommandHost host = h.make();
    Cells(g, 3, 3);
    AppendGridRow(g, host);
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.rowTexts(4), (QStringList{"4", "", "", ""}));
    EXPECT_EQ(g.row(), 4);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.rowSel(), 4);
    EXPECT_EQ(g.colSel(), 1);
    EXPECT_TRUE(g.log.contains("rowcol"));  // the moves count as the user's change
}

}  // namespace
