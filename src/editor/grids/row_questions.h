#pragma once
#include <QString>

// The questions of the row commands (inserting and deleting rows or cells)
// and the test that decides whether the Delete key asks to clear cells.
// Pure apart from the questions, which go through the current Asker.

// The selection rectangle of a grid, read once when a command starts.
struct SelectionRect {
    int top = 1, bottom = 1, left = 1, right = 1;
    int rowCount() const { return bottom - top + 1; }
    bool isOneCell() const { return top == bottom && left == right; }
    // As wide as the data columns of a grid with `cols` columns.
    bool isWholeWidth(int cols) const { return right - left + 1 == cols - 1; }
};
SelectionRect SelectionFrom(int row, int col, int rowSel, int colSel);

// Rows: whole rows are inserted or removed; Cells: only the selected columns
// move; Cancel: nothing is done.
enum class RowCommandMode { Rows, Cells, Cancel };

// Asks the one-cell, rows or block question for an insertion or a deletion and
// returns the mode that the last answer chooses.
RowCommandMode AskRowCommandMode(bool insertion, const SelectionRect& selection, int cols);

// A cell counts as data for the Delete key unless its text, upper-cased, with
// every "ЧЕРНЫЙ" and "НЕТ" removed and trimmed, is empty.
bool CellHasDataForDelete(const QString& text);
