#pragma once
#include <functional>

class EditingGrid;
class Grid;

// Inserting and deleting rows and cells of a table field's grid, appending a
// row, and inserting empty cells into one column. The window supplies what
// the commands touch outside the grid; the commands set the window's
// suppression flag around the cell changes that must not count as the
// user's, and always clear it before they return.
struct GridCommandHost {
    bool* suppress = nullptr;                        // SuppressGridEvents / SuppressGridEventsM
    std::function<void()> hideEditors;               // УбратьКомбо
    std::function<void(EditingGrid&, int row, int col)> paintStyleCell;  // repaint from the text
    std::function<void()> clearTextEditor;           // txtEdit's text ""
    std::function<void(EditingGrid&)> commit;       // CommitCellEdit of the grid
    std::function<void(EditingGrid&)> renumber;      // RenumberGrid / RenumberGridRows
    bool dialog = false;  // the settings and sub-record dialog's variant
};

// ВставитьСтроку: with oneRow (fgkre) one empty row above the selection and no
// question; otherwise the user chooses rows or cells. The dialog's variant
// (InsertGridRows) always asks and moves cells in both modes.
void InsertGridRows(EditingGrid& grid, GridCommandHost& host, bool oneRow);

// УдалитьСтроку / DeleteGridRows. forDeleteKey: the Delete key's path, which
// does nothing on one cell and offers to clear a selection that holds data.
// True when the grid was changed.
bool DeleteGridRows(EditingGrid& grid, GridCommandHost& host, bool forDeleteKey);

// ВставитьВСтолбец: k empty cells into column c from row r downward, growing
// the grid only by what the column's empty rows at the bottom do not cover.
void InsertIntoColumn(Grid& grid, int c, int r, int k);

// AppendGridRow: one empty row at the bottom, its first data cell current.
void AppendGridRow(EditingGrid& grid, GridCommandHost& host);
