#pragma once
#include "editor/grids/grid.h"

class DocumentDefinition;
class EditedDocument;

// The grid of a table field of the window's document, for an instance whose
// controls are not on show: the data rows and cells are the document's (a
// write goes there), the header row holds the column captions and column 0
// the row numbers. The current cell and the selection are its own.
class DocumentGrid final : public Grid {
public:
    DocumentGrid(EditedDocument& document, const DocumentDefinition& definition, int element);

    int rows() const override;
    void setRows(int rows) override;
    int cols() const override;
    void setCols(int) override {}
    int row() const override { return m_row; }
    void setRow(int row) override { m_row = row; }
    int col() const override { return m_col; }
    void setCol(int col) override { m_col = col; }
    int rowSel() const override { return m_rowSel; }
    void setRowSel(int row) override { m_rowSel = row; }
    int colSel() const override { return m_colSel; }
    void setColSel(int col) override { m_colSel = col; }
    QString textMatrix(int row, int col) const override;
    void setTextMatrix(int row, int col, const QString& text) override;
    double colWidth(int) const override { return 0; }
    void setColWidth(int, double) override {}
    double gridWidth() const override { return 0; }
    void clearCellPicture(int, int) override {}
    void setFixedCellsActive(bool) override {}

private:
    EditedDocument& m_document;
    const DocumentDefinition& m_def;
    int m_element;
    int m_row = 1, m_col = 1, m_rowSel = 1, m_colSel = 1;
};
