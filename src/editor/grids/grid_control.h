#pragma once
#include <QTableWidget>

#include "editor/grids/grid.h"

// The grid widget of a table field. Row 0 is the horizontal header and column
// 0 the vertical header, so both stay in place while the data scrolls; the
// Grid interface hides that and counts them as ordinary rows and columns.
class GridControl : public QTableWidget, public Grid {
    Q_OBJECT
public:
    explicit GridControl(QWidget* parent = nullptr);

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

    bool fixedCellsActive() const { return m_fixedActive; }

private:
    void selectRange();
    QString m_corner;
    int m_row = 1, m_col = 0, m_rowSel = 1, m_colSel = 0;
    double m_rowNumberWidth = 0;
    bool m_fixedActive = true;
};
