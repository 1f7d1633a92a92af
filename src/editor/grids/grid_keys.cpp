/*
 * Turns key presses in a grid, its in-cell text editor and its combos into KeyOutcome values that
 * name an action and say whether the key is consumed, without touching any control. Qt key events
 * first pass through VirtualKeyCode and ShiftMask to become the codes and modifier mask that the
 * rule functions compare against. GridKeyDown, EditorKeyDown and ComboKeyDown read only the
 * GridPosition and, for the editor, the Caret. NextCellMove and PreviousCellMove then give the
 * column and row the window sets for the NextCell and PreviousCell actions. The sub-record helpers
 * decide which columns make EditorKeyDown hand typing over to the sub-record edit.
 */
#include "editor/grids/grid_keys.h"

#include "definition/definition_types.h"
#include "editor/grids/cell_rules.h"

KeyOutcome GridKeyDown(int keyCode, int shift, const GridPosition& pos)
{
    // Enter is not consumed here: the outcome names the action but leaves the key to the grid. On
    // the last cell (row rows-1, col cols-1) a row is appended instead of moving.
    if (keyCode == Key::Enter)
        return {pos.isLastCell() ? GridKeyAction::AppendRow : GridKeyAction::NextCell, false, false, false};
    if (keyCode == Key::Delete) {
        // A selection larger than one cell is deleted whatever the modifiers. A single cell needs
        // Shift alone, since a Shift|Ctrl mask (3) does not equal Shift (1). Plain Delete on one
        // cell returns the default outcome.
        if (pos.row != pos.rowSel || pos.col != pos.colSel)
            return {GridKeyAction::DeleteSelection, true, false, false};
        if (shift == KeyShift::Shift)
            return {GridKeyAction::DeleteAsk, true, false, false};
        return {};
    }
    if (keyCode == Key::Insert)
        return {GridKeyAction::InsertRows, true, false, false};
    return {};
}

KeyOutcome EditorKeyDown(int keyCode, int shift, const GridPosition& pos, const Caret& caret, bool textEditor,
                         bool subRecordColumn)
{
    // out stays the default (None, nothing consumed) on every path that leaves the key to the
    // editor.
    KeyOutcome out;
    switch (keyCode) {
    case Key::Enter:
        // Unlike the grid's Enter, the editor consumes the key and asks to leave the editor before
        // moving.
        return {pos.isLastCell() ? GridKeyAction::AppendRow : GridKeyAction::NextCell, true, false, true};
    case Key::Right:
        // Right moves on only when the caret sits at the end of the text. For example, selStart 3
        // in a 5-character text leaves the key to the editor.
        if (caret.selStart != caret.textLength)
            return out;
        // On the last cell the MaxLength reset still applies although no move happens. The
        // assignment below replaces out as a whole and carries the same flag.
        out.resetMaxLength = textEditor;
        if (!pos.isLastCell())
            out = {GridKeyAction::NextCell, true, textEditor, true};
        return out;
    case Key::Left:
        // Left moves back only with the caret at position 0 and nothing selected, and never from
        // the first data cell (1,1).
        if (caret.selStart != 0 || caret.selLength != 0)
            return out;
        out.resetMaxLength = textEditor;
        if (!(pos.col == 1 && pos.row == 1))
            out = {GridKeyAction::PreviousCell, true, textEditor, true};
        return out;
    case Key::Up:
        // Up works only below the fixed rows, so with fixedRows 1 it needs row 2 or more. Down
        // stops at row rows-1.
        if (pos.row > pos.fixedRows)
            return {GridKeyAction::RowAbove, true, false, true};
        return out;
    case Key::Down:
        if (pos.row < pos.rows - 1)
            return {GridKeyAction::RowBelow, true, false, true};
        return out;
    default:
        break;
    }
    // The remaining keys matter only in the text editor over a sub-record column. The combos and
    // other columns leave them to the control.
    if (!textEditor || !subRecordColumn)
        return out;
    // Delete and Backspace are left unconsumed while the window asks and clears the row's
    // sub-record cells.
    if (keyCode == Key::Delete || keyCode == Key::Backspace)
        return {GridKeyAction::ClearSubRecordRow, false, false, false};
    const bool functionKey = keyCode >= Key::F1 && keyCode <= Key::F12;
    // Any other key opens the sub-record editor instead of typing, except Esc, CapsLock, F1–F12
    // and a Ctrl-only mask. A Ctrl+Shift mask (3) is not equal to Ctrl, so it still opens the
    // editor.
    if (keyCode != Key::Esc && keyCode != Key::CapsLock && !functionKey && shift != KeyShift::Ctrl)
        return {GridKeyAction::EditSubRecord, false, false, false};
    return out;
}

KeyOutcome ComboKeyDown(int keyCode)
{
    // Every other key, the arrows included, is left to the combo.
    if (keyCode == Key::Tab || keyCode == Key::Enter)
        return {GridKeyAction::MoveToNextCell, true, false, false};
    return {};
}

CellMove NextCellMove(const GridPosition& pos)
{
    // From the last column the move wraps to column 1 of the next row. For example, cols 5, col 4,
    // row 2 gives column 1, row 3.
    if (pos.col == pos.cols - 1)
        return {1, pos.row + 1};
    return {pos.col + 1, pos.row};
}

CellMove PreviousCellMove(const GridPosition& pos)
{
    // From column 1 the move wraps to the last column of the row above. For example, cols 5, row 3
    // gives column 4, row 2. Column 0 is never a target.
    if (pos.col == 1)
        return {pos.cols - 1, pos.row - 1};
    return {pos.col - 1, pos.row};
}

QString SubRecordKeyList(const std::vector<const ColumnDefinition*>& tableColumns)
{
    // Null entries are skipped. With no kind-20 column the result is an empty string, which
    // IsSubRecordColumn treats as no sub-record columns at all.
    QStringList keys;
    for (const ColumnDefinition* c : tableColumns)
        if (c && GridColumnKind(*c) == 20)
            keys << c->ColumnKey;
    return keys.join(QLatin1Char(' '));
}

bool IsSubRecordColumn(const ColumnDefinition& column, const QString& keyList)
{
    // The empty-list check comes first, so even a kind-20 column is not a sub-record column when
    // the table's list is empty.
    return !keyList.isEmpty() && (GridColumnKind(column) == 20 || column.Dictionary == keyList);
}

bool IsDialogSubRecordColumn(const ColumnDefinition& column)
{
    // Unlike IsSubRecordColumn, this rule needs no key list: a substring match on the dictionary
    // is enough.
    return GridColumnKind(column) == 20 || column.Dictionary.contains(QStringLiteral("NotXML_"));
}

int VirtualKeyCode(int qtKey, const QString& text)
{
    // Named keys map to the Key constants. A few navigation and modifier keys map to fixed codes
    // that have no constant.
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Escape: return Key::Esc;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_CapsLock: return Key::CapsLock;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    // F1–F12 are consecutive in both Qt and Key, so the offset carries over. For example, F5 gives
    // 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return Key::F1 + (qtKey - Qt::Key_F1);
    // Qt's letter and digit key values already equal their upper-case ASCII codes, so they pass
    // through unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // Other keys take the upper-cased first character of the typed text. With no text, the low 16
    // bits of the Qt key are used.
    if (!text.isEmpty())
        return text.at(0).toUpper().unicode();
    return qtKey & 0xFFFF;
}

int ShiftMask(int qtModifiers)
{
    // Each Qt modifier adds its KeyShift bit, so Shift+Ctrl gives 3 and Shift+Ctrl+Alt gives 7.
    int mask = 0;
    if (qtModifiers & Qt::ShiftModifier)
        mask |= KeyShift::Shift;
    if (qtModifiers & Qt::ControlModifier)
        mask |= KeyShift::Ctrl;
    if (qtModifiers & Qt::AltModifier)
        mask |= KeyShift::Alt;
    return mask;
}
