/*
 * Adapts one table field of EditedDocument to the Grid interface. Row 0 and column 0 are computed
 * from the definition and the row count, data cells are read from and written to the document, and
 * the cursor and selection are kept locally.
 */
#include "editor/windows/document_grid.h"

#include "definition/document_definition.h"
#include "document/edited_document.h"

DocumentGrid::DocumentGrid(EditedDocument& document, const DocumentDefinition& definition, int element)
    : m_document(document), m_def(definition), m_element(element)
{
}

int DocumentGrid::rows() const
{
    const GridContent* cells = m_document.grid(m_element);
    // At least one data row is always reported, even with no grid content. For example, an absent
    // grid or 0 rows gives 2, and 3 rows gives 4.
    return 1 + std::max(1, cells ? cells->rowCount() : 1);
}

// The header row is not stored in the document, hence the minus one.
void DocumentGrid::setRows(int rows) { m_document.setRowCount(m_element, rows - 1); }

// There is one column per column row the definition lists for this table field, plus the
// row-number column.
int DocumentGrid::cols() const { return 1 + int(m_def.GridColumnRows(ElementFieldRow(m_element)).size()); }

QString DocumentGrid::textMatrix(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return {};
    if (row == 0) {
        const std::vector<int> columns = m_def.GridColumnRows(ElementFieldRow(m_element));
        // Column col maps to entry col-1 of the column rows, which indexes the definition's
        // Columns for the caption.
        return col == 0 ? QString() : m_def.Columns[size_t(columns[size_t(col - 1)])].Caption;
    }
    if (col == 0)
        return QString::number(row);
    const GridContent* cells = m_document.grid(m_element);
    return cells ? cells->cell(row, col) : QString();
}

void DocumentGrid::setTextMatrix(int row, int col, const QString& text)
{
    // Writes to the header row, the number column or outside the grid are dropped.
    if (row >= 1 && row < rows() && col >= 1 && col < cols())
        m_document.setCell(m_element, row, col, text);
}
