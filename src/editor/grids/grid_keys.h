#pragma once
#include <QString>
#include <QStringList>
#include <vector>

struct ColumnDefinition;

// The keyboard of the grids and of the in-cell editors as a table of rules:
// what a key does in the focused control, given the current cell and, for the
// editors, the caret. Pure; the window carries the action out.

namespace Key {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, CapsLock = 20, Esc = 27, Left = 37, Up = 38,
                     Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112, F12 = 123;
}
namespace KeyShift {
inline constexpr int None = 0, Shift = 1, Ctrl = 2, Alt = 4;
}

enum class GridKeyAction {
    None,               // the control handles the key itself
    NextCell,           // Col+1, or column 1 of the next row from the last column
    PreviousCell,       // Col-1, or the last column of the row above from column 1
    RowAbove,
    RowBelow,
    AppendRow,          // Enter in the last cell
    DeleteSelection,    // УдалитьСтроку(True): several cells selected
    DeleteAsk,          // УдалитьСтроку(False): Shift+Delete on one cell
    InsertRows,         // ВставитьСтроку(False, none)
    ClearSubRecordRow,  // ask, then empty the row's sub-record cells
    EditSubRecord,      // click the toolbar button "keyRed"
    MoveToNextCell,     // MoveToNextGridCell with 9
};

struct KeyOutcome {
    GridKeyAction action = GridKeyAction::None;
    bool consumed = false;         // the key code is set to 0
    bool resetMaxLength = false;   // txtEdit's MaxLength back to 32767
    bool leaveEditor = false;      // focus the grid before moving
    bool operator==(const KeyOutcome&) const = default;
};

// The grid's current cell and selection.
struct GridPosition {
    int rows = 2, cols = 2, row = 1, col = 1, rowSel = 1, colSel = 1, fixedRows = 1;
    bool isLastCell() const { return row == rows - 1 && col == cols - 1; }
};

// The editor's caret.
struct Caret {
    int selStart = 0, selLength = 0, textLength = 0;
};

// OnGridKeyDown.
KeyOutcome GridKeyDown(int keyCode, int shift, const GridPosition& pos);
// KeyDown of txtEdit (textEditor true) or of a column combo CmT (false: no
// MaxLength step, no sub-record rules).
KeyOutcome EditorKeyDown(int keyCode, int shift, const GridPosition& pos, const Caret& caret, bool textEditor,
                         bool subRecordColumn);
// KeyDown of an image combo ICm1 and of CmU2 (through MoveToNextGridCell):
// Tab and Enter go to the next cell, without appending a row.
KeyOutcome ComboKeyDown(int keyCode);

// The cell a move leads to; the window sets Col first and then Row, and a
// row beyond the last is refused by the grid.
struct CellMove {
    int col = 0;
    int row = 0;  // the row asked for after the column
};
CellMove NextCellMove(const GridPosition& pos);
CellMove PreviousCellMove(const GridPosition& pos);

// Sub-record columns of a main-window table: the key list is the column keys
// of its kind-20 columns joined by blanks; a column is one when the list is
// not empty and its kind is 20 or its dictionary equals the whole list.
QString SubRecordKeyList(const std::vector<const ColumnDefinition*>& tableColumns);
bool IsSubRecordColumn(const ColumnDefinition& column, const QString& keyList);
// The dialog's rule: kind 20, or a dictionary that contains "NotXML_".
bool IsDialogSubRecordColumn(const ColumnDefinition& column);

// The key code a Qt key stands for (the codes above; letters and digits their
// upper-case character, other printable keys their character) and the
// modifier mask of Qt's modifiers.
int VirtualKeyCode(int qtKey, const QString& text);
int ShiftMask(int qtModifiers);
