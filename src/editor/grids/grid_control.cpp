#include "editor/grids/grid_control.h"

#include <QHeaderView>

#include <algorithm>

#include "app/twips.h"

GridControl::GridControl(QWidget* parent) : QTableWidget(parent)
{
    setRowCount(1);
    setColumnCount(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Rows as high as a text line, so that a grid of n lines shows about n rows.
    const int rowHeight = std::max(fontMetrics().height() + 4, TwipsToPixelsY(255, screen()));
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    horizontalHeader()->setMinimumHeight(rowHeight);
    RenumberRows(*this);
}

int GridControl::rows() const { return rowCount() + 1; }
void GridControl::setRows(int n)
{
    setRowCount(std::max(1, n - 1));
    m_row = std::clamp(m_row, 1, rows() - 1);
    m_rowSel = std::clamp(m_rowSel, 1, rows() - 1);
}
int GridControl::cols() const { return columnCount() + 1; }
void GridControl::setCols(int n)
{
    setColumnCount(std::max(0, n - 1));
    m_col = std::clamp(m_col, 0, cols() - 1);
    m_colSel = std::clamp(m_colSel, 0, cols() - 1);
}

int GridControl::row() const { return m_row; }
int GridControl::col() const { return m_col; }
int GridControl::rowSel() const { return m_rowSel; }
int GridControl::colSel() const { return m_colSel; }

void GridControl::setRow(int r)
{
    if (r < 1 || r >= rows())
        return;
    m_row = m_rowSel = r;
    selectRange();
}
void GridControl::setCol(int c)
{
    if (c < 0 || c >= cols())
        return;
    m_col = m_colSel = c;
    selectRange();
}
void GridControl::setRowSel(int r)
{
    if (r < 1 || r >= rows())
        return;
    m_rowSel = r;
    selectRange();
}
void GridControl::setColSel(int c)
{
    if (c < 0 || c >= cols())
        return;
    m_colSel = c;
    selectRange();
}

void GridControl::selectRange()
{
    if (m_col < 1 || columnCount() == 0)
        return;
    const QSignalBlocker block(this);
    setCurrentCell(m_row - 1, m_col - 1);
    clearSelection();
    const int c1 = std::max(1, std::min(m_col, m_colSel)), c2 = std::max(m_col, m_colSel);
    setRangeSelected(QTableWidgetSelectionRange(std::min(m_row, m_rowSel) - 1, c1 - 1,
                                                std::max(m_row, m_rowSel) - 1, c2 - 1),
                     true);
}

QString GridControl::textMatrix(int r, int c) const
{
    if (r < 0 || r >= rows() || c < 0 || c >= cols())
        return {};
    if (r == 0 && c == 0)
        return m_corner;
    if (r == 0) {
        const auto* h = horizontalHeaderItem(c - 1);
        return h ? h->text() : QString();
    }
    if (c == 0) {
        const auto* h = verticalHeaderItem(r - 1);
        return h ? h->text() : QString();
    }
    const auto* it = item(r - 1, c - 1);
    return it ? it->text() : QString();
}

void GridControl::setTextMatrix(int r, int c, const QString& text)
{
    if (r < 0 || r >= rows() || c < 0 || c >= cols())
        return;
    if (r == 0 && c == 0) {
        m_corner = text;
        return;
    }
    if (r == 0) {
        setHorizontalHeaderItem(c - 1, new QTableWidgetItem(text));
        return;
    }
    if (c == 0) {
        setVerticalHeaderItem(r - 1, new QTableWidgetItem(text));
        return;
    }
    if (auto* it = item(r - 1, c - 1))
        it->setText(text);
    else
        setItem(r - 1, c - 1, new QTableWidgetItem(text));
}

double GridControl::colWidth(int c) const
{
    if (c < 0 || c >= cols())
        return 0;
    if (c == 0)
        return m_rowNumberWidth;
    return PixelsToTwipsX(columnWidth(c - 1), screen());
}

void GridControl::setColWidth(int c, double twips)
{
    if (c < 0 || c >= cols() || twips < 0)
        return;
    if (c == 0) {
        m_rowNumberWidth = twips;
        verticalHeader()->setFixedWidth(std::max(1, TwipsToPixelsX(twips, screen())));
        return;
    }
    setColumnWidth(c - 1, TwipsToPixelsX(twips, screen()));
}

double GridControl::gridWidth() const { return PixelsToTwipsX(width(), screen()); }

void GridControl::clearCellPicture(int r, int c)
{
    if (r < 1 || r >= rows() || c < 1 || c >= cols())
        return;
    if (auto* it = item(r - 1, c - 1))
        it->setData(Qt::DecorationRole, QVariant());
}

void GridControl::setFixedCellsActive(bool active)
{
    m_fixedActive = active;
    const QColor colour = palette().color(active ? QPalette::ButtonText : QPalette::Dark);
    const QString css = QStringLiteral("QHeaderView::section { color: %1; }").arg(colour.name());
    horizontalHeader()->setStyleSheet(css);
    verticalHeader()->setStyleSheet(css);
}
