#pragma once
#include <QString>

#include <functional>
#include <optional>

#include "editor/grids/grid.h"

// What grid editing needs of a table field's grid beyond Grid: the cell
// events, the current cell kept apart from the widget's own focus cell, the
// pictures and colours of style cells, row insertion and removal, and the
// cell rectangles the in-cell editors are laid over.

// A picture placed in a cell: picture `index` (1-based) of the style picture
// list `list` (1 point markers, 2 line styles, 3 colours); list 0 is none.
struct CellPicture {
    int list = 0;
    int index = 0;
    bool isNone() const { return list == 0 || index <= 0; }
    bool operator==(const CellPicture&) const = default;
};

// Picture alignment of pictures placed by the program: right, centred
// vertically.
inline constexpr int kPictureRightCenter = 7;

// The events a grid raises, each synchronously inside the change that causes
// it. A move of the current cell raises LeaveCell for the cell left (while
// Row and Col still name it), then EnterCell, RowColChange and SelChange
// after the move; a change of RowSel or ColSel alone raises SelChange.
struct GridEventHandlers {
    std::function<void()> leaveCell;
    std::function<void()> enterCell;
    std::function<void()> rowColChange;
    std::function<void()> selChange;
    std::function<void()> click;
    std::function<void()> scroll;
    // Key code by reference (0 consumes the key) and the modifier mask.
    std::function<void(int& keyCode, int shift)> keyDown;
};

// The current cell and the selection corner with the event order of the
// grids. Both the grid widget and the test grid keep their anchor in one of
// these; `rows`/`cols` give the bounds a value must fall within (a value
// outside is refused and changes nothing).
class GridCursor {
public:
    int row = 1, col = 1, rowSel = 1, colSel = 1;
    GridEventHandlers* events = nullptr;

    // Sets Row (or Col); the selection collapses onto the new cell.
    bool setRow(int value, int rows);
    bool setCol(int value, int cols);
    bool setRowSel(int value, int rows);
    bool setColSel(int value, int cols);
    // Keeps the values inside a grid that has shrunk, raising nothing.
    void clamp(int rows, int cols);
    // A move of the current cell to (row, col) at once, as a click makes it.
    void moveToCell(int row, int col);

private:
    void moveTo(int newRow, int newCol);
};

class EditingGrid : public Grid {
public:
    GridEventHandlers events;

    virtual CellPicture cellPicture(int row, int col) const = 0;
    virtual void setCellPicture(int row, int col, const CellPicture& picture, int alignment = kPictureRightCenter) = 0;
    virtual int cellPictureAlignment(int row, int col) const = 0;
    // Colours 0x00BBGGRR; 0 paints the cell in the grid's standard colours.
    virtual qint32 cellBackColor(int row, int col) const = 0;
    virtual void setCellBackColor(int row, int col, qint32 color) = 0;
    virtual qint32 cellForeColor(int row, int col) const = 0;
    virtual void setCellForeColor(int row, int col, qint32 color) = 0;
    // The grid's general background.
    virtual qint32 backColor() const = 0;

    // Inserts a row at `index` (1..rows; rows appends) whose cells from
    // column 0 on take the tab-separated parts of `item`.
    virtual void addItem(const QString& item, int index) = 0;
    // Removes data row `index`; false when refused: the last data row is never
    // removed, and an index outside the data rows changes nothing.
    virtual bool removeItem(int index) = 0;

    virtual bool redraw() const = 0;
    virtual void setRedraw(bool on) = 0;

    // Place and size of a cell within the grid, in twips.
    virtual double cellLeft(int row, int col) const = 0;
    virtual double cellTop(int row, int col) const = 0;
    virtual double cellWidth(int row, int col) const = 0;
    virtual double cellHeight(int row, int col) const = 0;
};

// Grid helpers.

// True when no data cell (rows 1.., columns 1..) holds text; true for no grid.
bool IsGridEmpty(const Grid* grid);
// True when every data cell is "" or "-".
bool IsGridBlank(const Grid& grid);
// True when every cell of the row after column 0 is "".
bool IsGridRowEmpty(const Grid& grid, int row);
// True when the row's cells in columns 1 .. min(90, cols-1) are "" or "-";
// true for no grid.
bool IsGridRowBlank(const Grid* grid, int row);
// Sets Row, Col, RowSel and ColSel in that order; a refused value leaves its
// property and the next ones are still set. Raises the grid's events.
void SetGridSelection(Grid& grid, int row, int col, int rowSel, int colSel);
// RenumberAllGrids passes over a grid whose last row already shows its own
// number in column 0.
bool RowNumbersNeedRenewing(const Grid& grid);
// GetCellIndex: the linear index Cols * row + col of a cell; nullopt when it
// does not fit in 32 bits.
std::optional<qint32> GetCellIndex(const Grid& grid, qint32 row, qint16 col);
// Makes the cell (row, col), clamped into the data area, the current cell:
// Row first, then Col. Suppresses nothing.
void Cells(Grid& grid, int row, int col);
