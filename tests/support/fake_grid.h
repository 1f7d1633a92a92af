#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

#include "editor/grids/editing_grid.h"

// An in-memory grid for tests: the same events and refusals as the grid
// widget, cells with text, picture and colours, and a log of the events.
class FakeGrid : public EditingGrid {
public:
    struct Cell {
        QString text;
        CellPicture picture;
        int alignment = 0;
        qint32 back = 0, fore = 0;
    };

    // setCols runs before setRows so that each row setRows adds already has cols() cells. With the
    // defaults (2 rows, 1 column) the cursor lands on row 1 and column 0, because there is no data
    // column.
    FakeGrid(int rows = 2, int cols = 1)
    {
        m_cursor.events = &events;
        setCols(cols);
        setRows(rows);
        // Like a new grid: the first data cell is current.
        m_cursor.row = m_cursor.rowSel = this->rows() > 1 ? 1 : 0;
        m_cursor.col = m_cursor.colSel = this->cols() > 1 ? 1 : 0;
    }

    // Records every event in `log` ("leave r,c", "enter r,c", "rowcol", "sel").
    void logEvents()
    {
        // Each entry reads row() and col() when it fires, so a "leave" line shows the cell being
        // left and an "enter" line shows the cell being entered.
        events.leaveCell = [this] { log << QStringLiteral("leave %1,%2").arg(row()).arg(col()); };
        events.enterCell = [this] { log << QStringLiteral("enter %1,%2").arg(row()).arg(col()); };
        events.rowColChange = [this] { log << QStringLiteral("rowcol"); };
        events.selChange = [this] { log << QStringLiteral("sel"); };
    }
    QStringList log;

    // Fills rows from 1 on with the texts of columns 1.. ; column 0 numbered.
    void fill(const QList<QStringList>& data)
    {
        // Row 0 is kept as the header, so the grid gets one row per data row plus that one.
        setRows(static_cast<int>(data.size()) + 1);
        if (m_cursor.row == 0 && rows() > 1)
            m_cursor.row = m_cursor.rowSel = 1;
        if (m_cursor.col == 0 && cols() > 1)
            m_cursor.col = m_cursor.colSel = 1;
        for (int r = 0; r < data.size(); ++r) {
            m_cells[r + 1][0].text = QString::number(r + 1);
            // Texts beyond the last column are dropped: with 2 columns, fill({{"a","b"}}) puts "1"
            // in (1,0) and "a" in (1,1), and "b" is lost.
            for (int c = 0; c < data[r].size() && c + 1 < cols(); ++c)
                m_cells[r + 1][c + 1].text = data[r][c];
        }
    }
    QStringList rowTexts(int r) const
    {
        QStringList out;
        for (int c = 0; c < cols(); ++c)
            out << textMatrix(r, c);
        return out;
    }
    QStringList columnTexts(int c) const
    {
        QStringList out;
        for (int r = 1; r < rows(); ++r)
            out << textMatrix(r, c);
        return out;
    }
    Cell& cell(int r, int c) { return m_cells[r][c]; }

    int rows() const override { return static_cast<int>(m_cells.size()); }
    void setRows(int n) override
    {
        // The grid always keeps at least one row, so the header survives setRows(0).
        n = std::max(1, n);
        while (rows() > n)
            m_cells.removeLast();
        while (rows() < n)
            m_cells.append(QList<Cell>(cols()));
        m_cursor.clamp(rows(), cols());
    }
    int cols() const override { return m_cols; }
    void setCols(int n) override
    {
        m_cols = std::max(1, n);
        for (auto& r : m_cells)
            r.resize(m_cols);
        // Columns have a width, as the grid widget gives them; tests hide one by setting 0.
        m_widths.resize(m_cols, kDefaultColumnWidth);
        m_cursor.clamp(rows(), cols());
    }
    int row() const override { return m_cursor.row; }
    void setRow(int r) override { m_cursor.setRow(r, rows()); }
    int col() const override { return m_cursor.col; }
    void setCol(int c) override { m_cursor.setCol(c, cols()); }
    int rowSel() const override { return m_cursor.rowSel; }
    void setRowSel(int r) override { m_cursor.setRowSel(r, rows()); }
    int colSel() const override { return m_cursor.colSel; }
    void setColSel(int c) override { m_cursor.setColSel(c, cols()); }

    QString textMatrix(int r, int c) const override { return in(r, c) ? m_cells[r][c].text : QString(); }
    void setTextMatrix(int r, int c, const QString& t) override
    {
        if (in(r, c))
            m_cells[r][c].text = t;
    }
    double colWidth(int c) const override { return c >= 0 && c < m_cols ? m_widths[c] : 0; }
    void setColWidth(int c, double w) override
    {
        if (c >= 0 && c < m_cols)
            m_widths[c] = w;
    }
    double gridWidth() const override { return 10000; }
    void clearCellPicture(int r, int c) override { setCellPicture(r, c, {}, 0); }
    void setFixedCellsActive(bool) override {}

    CellPicture cellPicture(int r, int c) const override { return in(r, c) ? m_cells[r][c].picture : CellPicture{}; }
    void setCellPicture(int r, int c, const CellPicture& p, int alignment) override
    {
        if (in(r, c)) {
            m_cells[r][c].picture = p;
            m_cells[r][c].alignment = alignment;
        }
    }
    int cellPictureAlignment(int r, int c) const override { return in(r, c) ? m_cells[r][c].alignment : 0; }
    qint32 cellBackColor(int r, int c) const override { return in(r, c) ? m_cells[r][c].back : 0; }
    void setCellBackColor(int r, int c, qint32 v) override
    {
        if (in(r, c))
            m_cells[r][c].back = v;
    }
    qint32 cellForeColor(int r, int c) const override { return in(r, c) ? m_cells[r][c].fore : 0; }
    void setCellForeColor(int r, int c, qint32 v) override
    {
        if (in(r, c))
            m_cells[r][c].fore = v;
    }
    qint32 backColor() const override { return 0xFFFFFF; }

    void addItem(const QString& item, int index) override
    {
        // index may equal rows(), which appends the row. The cursor is not clamped here because
        // adding a row cannot put it out of range.
        if (index < 1 || index > rows())
            return;
        QList<Cell> row(cols());
        const QStringList parts = item.split(QLatin1Char('\t'));
        for (int c = 0; c < parts.size() && c < cols(); ++c)
            row[c].text = parts[c];
        m_cells.insert(index, row);
    }
    bool removeItem(int index) override
    {
        // Refuses the header row, rows out of range, and removing the last data row. With 3 rows,
        // removeItem(1) leaves 2, and a second call returns false.
        if (index < 1 || index >= rows() || rows() <= 2)
            return false;
        m_cells.removeAt(index);
        m_cursor.clamp(rows(), cols());
        return true;
    }
    bool redraw() const override { return m_redraw; }
    void setRedraw(bool on) override { m_redraw = on; }
    double cellLeft(int, int c) const override
    {
        double x = 0;
        // Sums the widths of the columns before c. With widths 1000, 0 and 1000, column 2 starts
        // at 1000, so a hidden column takes up no space.
        for (int i = 0; i < c && i < m_cols; ++i)
            x += m_widths[i];
        return x;
    }
    // Every row is 240 high, so row 3 has its top at 720.
    double cellTop(int r, int) const override { return r * 240.0; }
    double cellWidth(int, int c) const override { return colWidth(c); }
    double cellHeight(int, int) const override { return 240; }

private:
    // The one bounds check behind every cell accessor, so that reads outside the grid give
    // defaults and writes outside it do nothing.
    bool in(int r, int c) const { return r >= 0 && r < rows() && c >= 0 && c < m_cols; }
    QList<QList<Cell>> m_cells;
    static constexpr double kDefaultColumnWidth = 1000;
    QList<double> m_widths;
    int m_cols = 1;
    bool m_redraw = true;
    GridCursor m_cursor;
};
