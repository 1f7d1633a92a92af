#pragma once
#include <QString>

// A table field's grid as the editor addresses it: rows and columns counted
// with the fixed header row 0 and the fixed row-number column 0, a current
// cell (Row, Col) and the far corner of the selection (RowSel, ColSel).
// Widths are in twips. Grid editing works through this interface.
class Grid {
public:
    virtual ~Grid() = default;

    virtual int rows() const = 0;           // header row included
    virtual void setRows(int rows) = 0;     // at least 2: the header row and one data row
    virtual int cols() const = 0;           // row-number column included
    virtual void setCols(int cols) = 0;     // at least 1

    virtual int row() const = 0;
    virtual void setRow(int row) = 0;
    virtual int col() const = 0;
    virtual void setCol(int col) = 0;
    virtual int rowSel() const = 0;
    virtual void setRowSel(int row) = 0;
    virtual int colSel() const = 0;
    virtual void setColSel(int col) = 0;

    // Text of a cell; out-of-range cells read as "" and ignore writes.
    virtual QString textMatrix(int row, int col) const = 0;
    virtual void setTextMatrix(int row, int col, const QString& text) = 0;

    virtual double colWidth(int col) const = 0;           // twips
    virtual void setColWidth(int col, double twips) = 0;
    virtual double gridWidth() const = 0;                 // twips, the whole control

    // Removes a cell's picture (the grid commands put pictures in cells).
    virtual void clearCellPicture(int row, int col) = 0;
    // Fixed cells in the button-text colour (active) or grey.
    virtual void setFixedCellsActive(bool active) = 0;
};

// Row numbers 1..n in column 0 of every data row.
void RenumberRows(Grid& grid);
// True when no data cell (columns 1..) holds a value other than "" or "-".
bool HasNoData(const Grid& grid);
