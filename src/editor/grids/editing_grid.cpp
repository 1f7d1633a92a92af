/*
 * Tracks a grid's current cell and the far corner of its selection, and raises the cursor events
 * as they change. A move through moveTo raises leave, then enter, rowColChange and selChange. The
 * setters reject out-of-range values without raising anything. Free helpers test rows for
 * emptiness, set a whole selection, clamp the current cell into the data area and turn a cell into
 * a flat index.
 */
#include "editor/grids/editing_grid.h"

#include <algorithm>
#include <limits>

#include "editor/grids/cell_rules.h"

namespace {

void Raise(const std::function<void()>& handler)
{
    // An unset handler is skipped.
    if (handler)
        handler();
}

bool DataCellsAre(const Grid& grid, int row, int lastCol, bool blankAllowed)
{
    for (int c = 1; c <= lastCol; ++c) {
        const QString t = grid.textMatrix(row, c);
        // "-" counts as blank only in the blank checks, and column 0 is never tested.
        if (!t.isEmpty() && !(blankAllowed && t == QLatin1String("-")))
            return false;
    }
    return true;
}

}  // namespace

void GridCursor::moveTo(int newRow, int newCol)
{
    // leaveCell runs while the old position still holds, and the other handlers see the new one.
    if (events)
        Raise(events->leaveCell);
    row = rowSel = newRow;
    col = colSel = newCol;
    if (events) {
        Raise(events->enterCell);
        Raise(events->rowColChange);
        Raise(events->selChange);
    }
}

void GridCursor::moveToCell(int newRow, int newCol)
{
    // Staying in the same cell raises no leave or enter. At most it raises selChange, and only
    // when the selection shrinks.
    if (newRow == row && newCol == col) {
        // The cell stays; only a wider selection collapses.
        if (rowSel != row || colSel != col) {
            rowSel = row;
            colSel = col;
            if (events)
                Raise(events->selChange);
        }
        return;
    }
    moveTo(newRow, newCol);
}

bool GridCursor::setRow(int value, int rows)
{
    // An out-of-range value changes nothing, raises nothing and returns false.
    if (value < 0 || value >= rows)
        return false;
    moveToCell(value, col);
    return true;
}

bool GridCursor::setCol(int value, int cols)
{
    if (value < 0 || value >= cols)
        return false;
    moveToCell(row, value);
    return true;
}

bool GridCursor::setRowSel(int value, int rows)
{
    if (value < 0 || value >= rows)
        return false;
    // selChange is raised only when the value actually changes.
    if (value != rowSel) {
        rowSel = value;
        if (events)
            Raise(events->selChange);
    }
    return true;
}

bool GridCursor::setColSel(int value, int cols)
{
    if (value < 0 || value >= cols)
        return false;
    if (value != colSel) {
        colSel = value;
        if (events)
            Raise(events->selChange);
    }
    return true;
}

void GridCursor::clamp(int rows, int cols)
{
    // With a count of 0, the upper bound becomes 0, so every coordinate becomes 0.
    const auto fit = [](int v, int count) { return std::clamp(v, 0, std::max(0, count - 1)); };
    row = fit(row, rows);
    rowSel = fit(rowSel, rows);
    col = fit(col, cols);
    colSel = fit(colSel, cols);
}

bool IsGridEmpty(const Grid* grid)
{
    if (!grid)
        return true;
    // Row 0 is the header and is never checked.
    for (int r = 1; r < grid->rows(); ++r)
        if (!DataCellsAre(*grid, r, grid->cols() - 1, false))
            return false;
    return true;
}

bool IsGridBlank(const Grid& grid)
{
    for (int r = 1; r < grid.rows(); ++r)
        if (!DataCellsAre(grid, r, grid.cols() - 1, true))
            return false;
    return true;
}

bool IsGridRowEmpty(const Grid& grid, int row)
{
    return DataCellsAre(grid, row, grid.cols() - 1, false);
}

bool IsGridRowBlank(const Grid* grid, int row)
{
    if (!grid)
        return true;
    // Only columns 1 to 90 are checked, however wide the grid is.
    return DataCellsAre(*grid, row, std::min(90, grid->cols() - 1), true);
}

void SetGridSelection(Grid& grid, int row, int col, int rowSel, int colSel)
{
    // The current cell is set before the selection end. If setting the cell collapses the
    // selection, as GridCursor's moves do, the reverse order would lose the selection.
    grid.setRow(row);
    grid.setCol(col);
    grid.setRowSel(rowSel);
    grid.setColSel(colSel);
}

void Cells(Grid& grid, int row, int col)
{
    const CellPosition p = ClampToDataArea(grid.rows(), grid.cols(), row, col);
    grid.setRow(p.row);
    grid.setCol(p.col);
}

bool RowNumbersNeedRenewing(const Grid& grid)
{
    // The numbering is stale when the last row's column 0 does not hold its own index. With 5
    // rows, row 4 must read "4".
    const int last = grid.rows() - 1;
    return grid.textMatrix(last, 0) != QString::number(last);
}

std::optional<qint32> GetCellIndex(const Grid& grid, qint32 row, qint16 col)
{
    // The product is computed in 64 bits, so an index outside qint32 gives nullopt instead of
    // wrapping.
    const qint64 index = static_cast<qint64>(grid.cols()) * row + col;
    if (index < std::numeric_limits<qint32>::min() || index > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(index);
}
