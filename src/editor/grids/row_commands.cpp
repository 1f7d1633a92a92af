/*
 * Carries out the row commands on an EditingGrid: inserting rows or cells at a selection, deleting
 * rows or cells, appending a row and shifting one column down. Each command reads the selection
 * once through SelectionFrom and asks AskRowCommandMode where a choice is needed. It then edits
 * the grid cell by cell. The GridCommandHost callbacks handle hiding editors, repainting style
 * cells, committing and renumbering, and any empty callback is skipped. Suppressed holds the
 * host's flag for one scope around cell writes. Renumbering follows the grid edits in each
 * command.
 */
#include "editor/grids/row_commands.h"

#include "app/asker.h"
#include "editor/grids/editing_grid.h"
#include "editor/grids/row_questions.h"
#include "editor/grids/texts.h"

namespace {

// Sets the suppression flag for its lifetime.
class Suppressed {
public:
    // A null flag pointer makes the guard do nothing. The destructor writes false rather than the
    // earlier value, so when an inner guard ends the flag is cleared even if an outer scope had
    // set it.
    explicit Suppressed(bool* flag) : m_flag(flag)
    {
        if (m_flag)
            *m_flag = true;
    }
    ~Suppressed()
    {
        if (m_flag)
            *m_flag = false;
    }
    Suppressed(const Suppressed&) = delete;
    Suppressed& operator=(const Suppressed&) = delete;

private:
    bool* m_flag;
};

void Call(const std::function<void()>& f)
{
    if (f)
        f();
}

// Empties a cell: text, picture and, in the main window, its colours.
void EmptyCell(EditingGrid& grid, const GridCommandHost& host, int r, int c)
{
    grid.setTextMatrix(r, c, QString());
    grid.setCellPicture(r, c, {}, 0);
    // Colours are left alone in the dialog's grids. Only the main window's cells are reset to
    // colour 0.
    if (!host.dialog) {
        grid.setCellForeColor(r, c, 0);
        grid.setCellBackColor(r, c, 0);
    }
}

void Renumber(EditingGrid& grid, GridCommandHost& host)
{
    if (host.renumber)
        host.renumber(grid);
}

// The dialog's insertion: cells move down by n in the affected columns.
void MoveCellsDown(EditingGrid& grid, GridCommandHost& host, const SelectionRect& sel, int first, int last)
{
    // The grid grows by the selection's height, then rows below the selection are copied from n
    // rows up, bottom to top. This way no source is overwritten before it is read. For example,
    // top 2 and bottom 3 in a 6-row grid give 8 rows: row 7 takes row 5, and row 4 takes row 2.
    const int n = sel.rowCount();
    grid.setRows(grid.rows() + n);
    for (int r = grid.rows() - 1; r > sel.bottom; --r)
        for (int c = first; c <= last; ++c) {
            // Only the copying writes are suppressed. The emptying loop below runs with the flag
            // clear.
            Suppressed s(host.suppress);
            grid.setTextMatrix(r, c, grid.textMatrix(r - n, c));
            grid.setCellPicture(r, c, grid.cellPicture(r - n, c), kPictureRightCenter);
        }
    for (int r = sel.top; r <= sel.bottom; ++r)
        for (int c = first; c <= last; ++c) {
            grid.setTextMatrix(r, c, QString());
            grid.setCellPicture(r, c, {}, 0);
        }
}

}  // namespace

void InsertGridRows(EditingGrid& grid, GridCommandHost& host, bool oneRow)
{
    const SelectionRect sel = SelectionFrom(grid.row(), grid.col(), grid.rowSel(), grid.colSel());
    RowCommandMode mode = RowCommandMode::Rows;
    int n = 1;
    // oneRow skips the question only in the main window, and then n stays 1 whatever the
    // selection's height.
    if (!oneRow || host.dialog) {
        mode = AskRowCommandMode(true, sel, grid.cols());
        n = sel.rowCount();
    }
    if (mode == RowCommandMode::Cancel)
        return;

    // The dialog moves cells in both modes: Rows covers every data column from 1 to cols-1, Cells
    // only the selected columns. Column 0 is then made current.
    if (host.dialog) {
        if (mode == RowCommandMode::Rows)
            MoveCellsDown(grid, host, sel, 1, grid.cols() - 1);
        else
            MoveCellsDown(grid, host, sel, sel.left, sel.right);
        grid.setCol(0);
    } else if (mode == RowCommandMode::Rows) {
        // n empty rows are added at sel.top, one addItem call each, before the editors are hidden.
        for (int i = 0; i < n; ++i)
            grid.addItem(QString(), sel.top);
        Call(host.hideEditors);
    } else {
        grid.setRows(grid.rows() + n);
        // Cells mode in the main window shifts only the selected columns. Moved cells lose their
        // picture and are repainted through paintStyleCell, so style columns show their text's
        // look again.
        for (int r = grid.rows() - 1; r > sel.bottom; --r)
            for (int c = sel.left; c <= sel.right; ++c) {
                Suppressed s(host.suppress);
                grid.setTextMatrix(r, c, grid.textMatrix(r - n, c));
                grid.setCellPicture(r, c, {}, 0);
                if (host.paintStyleCell)
                    host.paintStyleCell(grid, r, c);
            }
        for (int r = sel.top; r <= sel.bottom; ++r)
            for (int c = sel.left; c <= sel.right; ++c) {
                Suppressed s(host.suppress);
                Cells(grid, r, c);
                grid.setTextMatrix(r, c, QString());
                grid.setCellPicture(r, c, {}, 0);
            }
        grid.setCol(0);
    }
    // Renumbering comes before the reselection, which restores the rectangle read at the start.
    Renumber(grid, host);
    SetGridSelection(grid, sel.top, sel.left, sel.bottom, sel.right);
}

bool DeleteGridRows(EditingGrid& grid, GridCommandHost& host, bool forDeleteKey)
{
    const SelectionRect sel = SelectionFrom(grid.row(), grid.col(), grid.rowSel(), grid.colSel());
    if (forDeleteKey) {
        if (sel.isOneCell())
            return false;
        bool data = false;
        // The scan stops at the first cell that counts as data. A selection holding only blanks,
        // or only the strings CellHasDataForDelete strips, falls through to the rows-or-cells
        // question.
        for (int c = sel.left; c <= sel.right && !data; ++c)
            for (int r = sel.top; r <= sel.bottom && !data; ++r)
                data = CellHasDataForDelete(grid.textMatrix(r, c));
        if (data) {
            // Answering No leaves the grid unchanged and returns false. Yes empties every selected
            // cell under one suppression guard and returns true without asking the rows-or-cells
            // question.
            if (MsgBox(GridTexts::kClearSelectedCells, Msg::YesNo | Msg::Exclamation) == Msg::No)
                return false;
            Suppressed s(host.suppress);
            for (int c = sel.left; c <= sel.right; ++c)
                for (int r = sel.top; r <= sel.bottom; ++r) {
                    Cells(grid, r, c);
                    EmptyCell(grid, host, r, c);
                    Call(host.clearTextEditor);
                }
            Cells(grid, sel.top, sel.left);
            return true;
        }
    }

    const RowCommandMode mode = AskRowCommandMode(false, sel, grid.cols());
    if (mode == RowCommandMode::Cancel)
        return false;
    Call(host.hideEditors);
    const int n = sel.rowCount();

    if (mode == RowCommandMode::Rows) {
        // sel.top is removed n times. A refused removal is recorded only when at most two rows
        // remain and the selection starts at row 1.
        bool lastRowRefused = false;
        if (grid.rows() >= 2)
            for (int i = 0; i < n; ++i)
                if (!grid.removeItem(sel.top) && grid.rows() <= 2 && sel.top == 1)
                    lastRowRefused = true;
        if (lastRowRefused) {
            // The grid keeps its last data row: it is emptied instead.
            for (int c = 1; c < grid.cols(); ++c) {
                Cells(grid, 1, c);
                Call(host.hideEditors);
                EmptyCell(grid, host, 1, c);
            }
        }
    } else {
        const int rows = grid.rows();
        // Cells mode moves every row below the selection up by n within the selected columns, top
        // to bottom so each source is read before it is overwritten. For example, with 8 rows, top
        // 2 and n 2, rows 2–5 take rows 4–7, then rows 6 and 7 are emptied.
        for (int r = sel.top; r <= rows - 1 - n; ++r)
            for (int c = sel.left; c <= sel.right; ++c) {
                Suppressed s(host.suppress);
                Cells(grid, r + n, c);
                const QString text = grid.textMatrix(r + n, c);
                const CellPicture picture = grid.cellPicture(r + n, c);
                Cells(grid, r, c);
                grid.setTextMatrix(r, c, text);
                grid.setCellPicture(r, c, picture, kPictureRightCenter);
            }
        for (int r = rows - n; r <= rows - 1; ++r)
            for (int c = sel.left; c <= sel.right; ++c) {
                Suppressed s(host.suppress);
                Cells(grid, r, c);
                EmptyCell(grid, host, r, c);
            }
    }

    // A grid left with fewer than two rows gets a row back. The current row is restored only if
    // sel.top still exists.
    if (grid.rows() < 2)
        grid.setRows(grid.rows() + 1);
    grid.setCol(sel.left);
    if (sel.top < grid.rows())
        grid.setRow(sel.top);
    // The commit runs before renumbering, and each is skipped when the host leaves it empty.
    if (host.commit)
        host.commit(grid);
    Renumber(grid, host);
    return true;
}

void InsertIntoColumn(Grid& grid, int c, int r, int k)
{
    // An out-of-range column or a non-positive count does nothing.
    if (c < 0 || c >= grid.cols() || k <= 0)
        return;
    // last is the lowest row with text in column c, or 0 if there is none. For example, with 10
    // rows and last 6, free is 3, so k 5 adds 2 rows.
    int last = 0;
    for (int row = grid.rows() - 1; row >= 1; --row)
        if (!grid.textMatrix(row, c).isEmpty()) {
            last = row;
            break;
        }
    const int free = grid.rows() - 1 - last;
    if (free < k)
        grid.setRows(grid.rows() + k - free);
    // Cells from row r down shift by k, bottom to top. The row - k >= 0 test stops reads above row
    // 0; any rows it skips lie in r..r+k-1 and are blanked next.
    for (int row = grid.rows() - 1; row >= r && row - k >= 0; --row)
        grid.setTextMatrix(row, c, grid.textMatrix(row - k, c));
    for (int row = r; row < r + k; ++row)
        grid.setTextMatrix(row, c, QString());
}

void AppendGridRow(EditingGrid& grid, GridCommandHost& host)
{
    // The new bottom row's data cells have their pictures cleared. Then the dialog makes column 0
    // current and the main window column 1, and after renumbering the selection becomes the new
    // row's column 1.
    grid.setRows(grid.rows() + 1);
    const int last = grid.rows() - 1;
    const int lastCol = grid.cols() - 1;
    for (int c = 1; c <= lastCol; ++c) {
        Cells(grid, last, c);
        grid.setCellPicture(last, c, {}, 0);
    }
    grid.setCol(host.dialog ? 0 : 1);
    Renumber(grid, host);
    SetGridSelection(grid, last, 1, last, 1);
}
