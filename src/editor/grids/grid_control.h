#pragma once
#include <QTableWidget>

#include "editor/grids/editing_grid.h"

// A change of a grid's data: the text of a data cell (row and column from
// 1), the number of rows, a row inserted before `row` or row `row` removed.
struct GridDataChange {
    enum Kind { Cell, Rows, Insert, Remove };
    Kind kind = Cell;
    int row = 0;
    int col = 0;
};

// The grid widget of a table field. Row 0 is the horizontal header and column
// 0 the vertical header, so both stay in place while the data scrolls; the
// Grid interface hides that and counts them as ordinary rows and columns.
//
// The current cell (Row, Col) and the selection corner (RowSel, ColSel) are
// kept here, apart from the widget's own current cell: a click moves both,
// Shift with an arrow key or a drag moves only the selection corner. Every
// change raises the grid's events synchronously, in the grid's order.
class GridControl : public QTableWidget, public EditingGrid {
    Q_OBJECT
public:
    explicit GridControl(QWidget* parent = nullptr);
    ~GridControl() override;

    // Told of every change of the data, by the user or the program, after it
    // is made (the window keeps its document's grid in step with it).
    std::function<void(const GridDataChange&)> dataChanged;

    int rows() const override;
    void setRows(int rows) override;
    int cols() const override;
    void setCols(int cols) override;
    int row() const override;
    void setRow(int row) override;
    int col() const override;
    void setCol(int col) override;
    int rowSel() const override;
    void setRowSel(int row) override;
    int colSel() const override;
    void setColSel(int col) override;
    QString textMatrix(int row, int col) const override;
    void setTextMatrix(int row, int col, const QString& text) override;
    double colWidth(int col) const override;
    void setColWidth(int col, double twips) override;
    double gridWidth() const override;
    void clearCellPicture(int row, int col) override;
    void setFixedCellsActive(bool active) override;

    CellPicture cellPicture(int row, int col) const override;
    void setCellPicture(int row, int col, const CellPicture& picture, int alignment = kPictureRightCenter) override;
    int cellPictureAlignment(int row, int col) const override;
    qint32 cellBackColor(int row, int col) const override;
    void setCellBackColor(int row, int col, qint32 color) override;
    qint32 cellForeColor(int row, int col) const override;
    void setCellForeColor(int row, int col, qint32 color) override;
    qint32 backColor() const override;
    void addItem(const QString& item, int index) override;
    bool removeItem(int index) override;
    bool redraw() const override;
    void setRedraw(bool on) override;
    double cellLeft(int row, int col) const override;
    double cellTop(int row, int col) const override;
    double cellWidth(int row, int col) const override;
    double cellHeight(int row, int col) const override;

    bool fixedCellsActive() const { return m_fixedActive; }
    // Every data cell emptied of its text, picture and colours.
    void clearData();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void selectRange();
    void keepInView(int row, int col);
    void onCurrentCellChanged(int row, int col);
    void onSelectionChanged();
    bool extending() const;
    QTableWidgetItem* cellItem(int row, int col);
    const QTableWidgetItem* cellItem(int row, int col) const;
    void report(GridDataChange::Kind kind, int row, int col = 0);
    QString m_corner;
    GridCursor m_cursor;
    double m_rowNumberWidth = 0;
    bool m_fixedActive = true;
    bool m_syncing = false;
    // The view scrolls a cell the program makes current into sight: no
    // scrolling by the user, so the cell editors stay.
    bool m_keepingInView = false;
    bool m_dragging = false;
    bool m_shiftKey = false;
};
