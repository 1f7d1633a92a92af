/*
 * Table-driven tests for the grid's key handling. Each case feeds a key code, modifier flags and a
 * GridPosition into GridKeyDown, EditorKeyDown or ComboKeyDown, and then compares the returned
 * KeyOutcome with the expected one. EditorKeyDown also takes a Caret and the editor kind. Further
 * tests check how NextCellMove and PreviousCellMove wrap between rows, and how SubRecordKeyList,
 * IsSubRecordColumn and IsDialogSubRecordColumn pick sub-record columns from ColumnDefinition
 * fields.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "definition/definition_types.h"
#include "editor/grids/grid_keys.h"

// Found by the test framework next to KeyOutcome, so that a failure shows the outcomes.
static std::ostream& operator<<(std::ostream& os, const KeyOutcome& o)
{
    // Writes the action as an integer and the three flags by name, so a failed EXPECT_EQ prints
    // both outcomes in readable form.
    return os << "{action " << static_cast<int>(o.action) << ", consumed " << o.consumed << ", maxlen "
              << o.resetMaxLength << ", leave " << o.leaveEditor << "}";
}

namespace {

using A = GridKeyAction;

// A grid of 3 data rows and 3 data columns (rows 0..3, cols 0..3).
GridPosition At(int row, int col, int rowSel = -1, int colSel = -1)
{
    GridPosition p;
    p.rows = 4;
    p.cols = 4;
    p.row = row;
    p.col = col;
    // A negative selection corner means the selection ends at the cursor, so At(r, c) is a
    // one-cell selection and At(1, 1, 2, 1) spans rows 1 to 2 in column 1.
    p.rowSel = rowSel < 0 ? row : rowSel;
    p.colSel = colSel < 0 ? col : colSel;
    return p;
}

TEST(GridKeyDown, KeyTableOfTheGrid)
{
    struct Case {
        int key, shift;
        GridPosition pos;
        KeyOutcome expected;
    };
    // Enter moves on even from the last column, as at (2, 3), and appends only with Ctrl in the
    // last cell. Delete acts on a multi-cell selection, or asks with Shift on one cell. A default
    // outcome ({}) leaves the key to the grid.
    const Case cases[] = {
        {Key::Enter, 0, At(1, 1), {A::NextCell, false, false, false}},
        {Key::Enter, 0, At(2, 3), {A::NextCell, false, false, false}},
        {Key::Enter, KeyShift::Ctrl, At(3, 3), {A::AppendRow, false, false, false}},
        {Key::Delete, 0, At(1, 1), {}},                                        // one cell: the grid's own
        {Key::Delete, 0, At(1, 1, 2, 1), {A::DeleteSelection, true, false, false}},
        {Key::Delete, KeyShift::Shift, At(1, 1, 1, 3), {A::DeleteSelection, true, false, false}},
        {Key::Delete, KeyShift::Ctrl, At(1, 1, 2, 2), {A::DeleteSelection, true, false, false}},
        {Key::Delete, KeyShift::Shift, At(2, 2), {A::DeleteAsk, true, false, false}},
        {Key::Delete, KeyShift::Ctrl, At(2, 2), {}},
        {Key::Insert, KeyShift::Alt, At(2, 2), {A::InsertRows, true, false, false}},
        {Key::Insert, KeyShift::Ctrl | KeyShift::Shift, At(2, 2), {A::InsertRows, true, false, false}},
        {Key::Right, 0, At(2, 2), {}},
        {Key::Tab, 0, At(2, 2), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridKeyDown(c.key, c.shift, c.pos), c.expected) << "key " << c.key << " shift " << c.shift;
}

TEST(EditorKeyDown, KeyTableOfTheTextEditorAndColumnCombo)
{
    struct Case {
        int key, shift;
        GridPosition pos;
        Caret caret;
        bool textEditor, subRecord;
        KeyOutcome expected;
    };
    // Right leaves the editor with atEnd or empty but not with middle or allSelected, and Left
    // leaves with empty but not with allSelected.
    const Caret empty{0, 0, 0};
    const Caret atEnd{5, 0, 5};
    const Caret allSelected{0, 5, 5};
    const Caret middle{2, 0, 5};
    // Right and Left wrap to the next or previous cell, but at the last or first data cell they
    // return None unconsumed. resetMaxLength is set only for the text editor, and Up and Down
    // change rows only from the column combo. In sub-record columns of the text editor, Delete and
    // Ctrl+Backspace clear the row, and keys pressed plain or with Shift, Ctrl+Shift or Alt open
    // the sub-record. Ctrl alone, function keys, Esc and CapsLock are left alone.
    const Case cases[] = {
        {Key::Enter, 0, At(1, 1), middle, true, false, {A::NextCell, true, false, true}},
        {Key::Enter, 0, At(3, 3), middle, true, false, {A::AppendRow, true, false, true}},
        {Key::Enter, 0, At(3, 3), middle, false, false, {A::AppendRow, true, false, true}},
        {Key::Right, 0, At(1, 1), atEnd, true, false, {A::NextCell, true, true, true}},
        {Key::Right, KeyShift::Shift, At(1, 1), atEnd, true, false, {A::NextCell, true, true, true}},
        {Key::Right, 0, At(1, 1), atEnd, false, false, {A::NextCell, true, false, true}},
        {Key::Right, 0, At(3, 3), atEnd, true, false, {A::None, false, true, false}},  // last cell
        {Key::Right, 0, At(1, 1), middle, true, false, {}},
        {Key::Right, 0, At(1, 1), allSelected, true, false, {}},
        {Key::Right, 0, At(1, 1), empty, true, false, {A::NextCell, true, true, true}},
        {Key::Left, 0, At(2, 2), empty, true, false, {A::PreviousCell, true, true, true}},
        {Key::Left, 0, At(2, 2), allSelected, true, false, {}},  // the selection must go first
        {Key::Left, 0, At(1, 1), empty, true, false, {A::None, false, true, false}},
        {Key::Left, 0, At(1, 2), empty, false, false, {A::PreviousCell, true, false, true}},
        {Key::Up, 0, At(1, 2), middle, true, false, {}},
        {Key::Up, KeyShift::Ctrl, At(2, 2), middle, false, false, {A::RowAbove, true, false, true}},
        {Key::Down, 0, At(3, 2), middle, true, false, {}},
        {Key::Down, 0, At(2, 2), middle, false, false, {A::RowBelow, true, false, true}},
        // sub-record columns
        {Key::Delete, 0, At(2, 2), middle, true, true, {A::ClearSubRecordRow, false, false, false}},
        {Key::Backspace, KeyShift::Ctrl, At(2, 2), middle, true, true, {A::ClearSubRecordRow, false, false, false}},
        {Key::Delete, 0, At(2, 2), middle, true, false, {}},
        {'A', 0, At(2, 2), middle, true, true, {A::EditSubRecord, false, false, false}},
        {16, KeyShift::Shift, At(2, 2), middle, true, true, {A::EditSubRecord, false, false, false}},
        {'A', KeyShift::Ctrl | KeyShift::Shift, At(2, 2), middle, true, true, {A::EditSubRecord, false, false, false}},
        {36, KeyShift::Alt, At(2, 2), middle, true, true, {A::EditSubRecord, false, false, false}},  // Home with Alt
        {'A', KeyShift::Ctrl, At(2, 2), middle, true, true, {}},
        {Key::F1, 0, At(2, 2), middle, true, true, {}},
        {Key::F12, 0, At(2, 2), middle, true, true, {}},
        {Key::Esc, 0, At(2, 2), middle, true, true, {}},
        {Key::CapsLock, 0, At(2, 2), middle, true, true, {}},
        {'A', 0, At(2, 2), middle, false, true, {}},  // the column combo has no such rule
        {Key::Esc, 0, At(2, 2), middle, true, false, {}},
    };
    // textEditor is added to the message because several rows differ only in that flag.
    for (const Case& c : cases)
        EXPECT_EQ(EditorKeyDown(c.key, c.shift, c.pos, c.caret, c.textEditor, c.subRecord), c.expected)
            << "key " << c.key << " shift " << c.shift << " text " << c.textEditor;
}

TEST(ComboKeyDown, TabAndEnterMoveWithoutAppending)
{
    // ComboKeyDown takes no position, so Enter cannot append a row; Tab and Enter give the same
    // consumed move.
    EXPECT_EQ(ComboKeyDown(Key::Tab), (KeyOutcome{A::MoveToNextCell, true, false, false}));
    EXPECT_EQ(ComboKeyDown(Key::Enter), (KeyOutcome{A::MoveToNextCell, true, false, false}));
    EXPECT_EQ(ComboKeyDown(Key::Down), KeyOutcome{});
}

TEST(CellMoves, NextAndPrevious)
{
    // From the last data column the next move wraps to column 1 of the next row, (1, 3) to (2, 1);
    // from column 1 the previous move wraps to column 3 of the row above, (2, 1) to (1, 3).
    EXPECT_EQ(NextCellMove(At(1, 3)).col, 1);
    EXPECT_EQ(NextCellMove(At(1, 3)).row, 2);
    EXPECT_EQ(NextCellMove(At(1, 2)).col, 3);
    EXPECT_EQ(NextCellMove(At(1, 2)).row, 1);
    EXPECT_EQ(PreviousCellMove(At(2, 1)).col, 3);
    EXPECT_EQ(PreviousCellMove(At(2, 1)).row, 1);
    EXPECT_EQ(PreviousCellMove(At(2, 3)).col, 2);
}

TEST(SubRecordColumns, MainWindowAndDialogRules)
{
    ColumnDefinition text, sub1, sub2, shows, other;
    sub1.ColumnKind = "20";
    sub1.ColumnKey = "Document";
    sub2.ColumnKind = "20";
    sub2.ColumnKey = "Address";
    shows.Dictionary = "Document Address";
    other.Dictionary = "Document";
    // Only sub1 and sub2 have kind "20", so the list joins their keys in column order with a
    // space.
    const QString keys = SubRecordKeyList({&text, &sub1, &shows, &sub2, &other});
    EXPECT_EQ(keys, QStringLiteral("Document Address"));
    // A column counts when its kind is "20" or its Dictionary equals the whole key list; other
    // names only one of the keys, and text has neither.
    EXPECT_TRUE(IsSubRecordColumn(sub1, keys));
    EXPECT_TRUE(IsSubRecordColumn(shows, keys));
    EXPECT_FALSE(IsSubRecordColumn(other, keys));
    EXPECT_FALSE(IsSubRecordColumn(text, keys));
    EXPECT_EQ(SubRecordKeyList({&text, &other}), QString());
    EXPECT_FALSE(IsSubRecordColumn(text, QString()));  // empty list: no column is one, whatever dictionaries hold

    ColumnDefinition printed;
    // The dialog rule needs no key list: a Dictionary of "NotXML_Doc" or kind "20" qualifies,
    // while other's plain dictionary does not.
    printed.Dictionary = "NotXML_Doc";
    EXPECT_TRUE(IsDialogSubRecordColumn(printed));
    EXPECT_TRUE(IsDialogSubRecordColumn(sub1));
    EXPECT_FALSE(IsDialogSubRecordColumn(other));
}

}  // namespace
