/*
 * Moves blocks of grid cells to and from clipboard text. Copying orders the selection and joins
 * cells with TAB and rows with CR LF. Pasting splits the text with ReadCellBlock and maps block
 * columns onto the visible columns that PasteColumns lists. It then asks a question that fits the
 * block's shape and writes the cells, repeating the block to tile a larger selection. PasteScope
 * holds the host's suppression flag and switches the grid's redraw off for a whole paste, and its
 * destructor restores both on every return path.
 */
#include "editor/grids/cell_clipboard.h"

#include <QRegularExpression>

#include <algorithm>

#include "app/asker.h"
#include "editor/grids/editing_grid.h"
#include "editor/grids/row_commands.h"
#include "editor/grids/texts.h"

namespace {

const QString kTab = QStringLiteral("\t");
const QString kCrLf = QStringLiteral("\r\n");

// Holds the window's suppression flag for the time of a paste and gives it
// back as it was; the grid's redraw is on again whatever the path.
class PasteScope {
public:
    // m_flag is null when the host offers no suppression flag, and then only the redraw is
    // handled.
    PasteScope(EditingGrid& grid, GridCommandHost& host) : m_grid(grid), m_flag(host.suppress)
    {
        if (m_flag) {
            // The old value is saved so that a nested scope restores what was there rather than
            // false.
            m_before = *m_flag;
            *m_flag = true;
        }
        m_grid.setRedraw(false);
    }
    ~PasteScope()
    {
        m_grid.setRedraw(true);
        if (m_flag)
            *m_flag = m_before;
    }

private:
    EditingGrid& m_grid;
    bool* m_flag;
    bool m_before = false;
};

void Paint(GridCommandHost& host, EditingGrid& grid, int row, int col)
{
    if (host.paintStyleCell)
        host.paintStyleCell(grid, row, col);
}

}  // namespace

SelectionRect OrderedSelection(const Grid& grid, bool zeroAsOne)
{
    // With zeroAsOne, a click on the header row or the row-number column is read as row or column
    // 1. For example, row 0 with rowSel 4 gives rows 1 to 4.
    auto read = [zeroAsOne](int v) { return zeroAsOne && v == 0 ? 1 : v; };
    const int row = read(grid.row()), rowSel = read(grid.rowSel());
    const int col = read(grid.col()), colSel = read(grid.colSel());
    return {std::min(row, rowSel), std::min(col, colSel), std::max(row, rowSel), std::max(col, colSel)};
}

QString CellBlockText(const Grid& grid, const SelectionRect& rect)
{
    // Zero-width columns stay out of a block, as the paste passes them over:
    // a block copied from a table goes back into the columns it came from.
    std::vector<int> columns;
    // A single column is kept even when its width is 0, so copying one hidden column still yields
    // its text.
    for (int c = rect.left; c <= rect.right; ++c)
        if (rect.left == rect.right || grid.colWidth(c) > 0)
            columns.push_back(c);
    QStringList rows;
    for (int r = rect.top; r <= rect.bottom; ++r) {
        QStringList cells;
        for (int c : columns)
            cells << grid.textMatrix(r, c);
        rows << cells.join(kTab);
    }
    return rows.join(kCrLf);
}

QString CopyGridSelectionText(const Grid& grid, const std::function<QString()>& oneCellText)
{
    const int row = grid.row(), col = grid.col();
    if (grid.colSel() == col && grid.rowSel() == row)
        return oneCellText ? oneCellText() : grid.textMatrix(row, col);
    const int answer = MsgBox(ClipboardTexts::kCopyAllSelected, Msg::YesNo | Msg::Question);
    if (answer != Msg::Yes)
        return CellBlockText(grid, {row, col, row, col});
    return CellBlockText(grid, OrderedSelection(grid, false));
}

bool IsCellBlock(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\t'));
}

CellBlock ReadCellBlock(const QString& text)
{
    CellBlock block;
    // Programs of other systems end their lines in LF alone; the line break
    // after the last row, which spreadsheets add, starts no row of its own.
    static const QRegularExpression kLineBreak(QStringLiteral("\r?\n"));
    block.lines = text.split(kLineBreak);
    // A trailing line break is dropped, so "a\tb\r\n" gives one row. Empty text still gives one
    // empty row, with nRows 1 and nCols 1.
    if (block.lines.size() > 1 && block.lines.last().isEmpty())
        block.lines.removeLast();
    block.nRows = static_cast<int>(block.lines.size());
    // The width comes from the first line alone, and cells past nCols in later lines are not
    // pasted.
    block.nCols = static_cast<int>(block.lines.first().count(QLatin1Char('\t'))) + 1;
    return block;
}

std::vector<int> PasteColumns(const Grid& grid, int left)
{
    std::vector<int> columns;
    // Starts at column 1 at least, so the row-number column is never written.
    for (int c = std::max(left, 1); c < grid.cols(); ++c)
        if (grid.colWidth(c) > 0)
            columns.push_back(c);
    return columns;
}

bool PasteIntoGrid(EditingGrid& grid, const QString& text, GridCommandHost& host)
{
    PasteScope scope(grid, host);
    const SelectionRect sel = OrderedSelection(grid, true);
    SetGridSelection(grid, sel.top, sel.left, sel.bottom, sel.right);

    // A block fills the columns that show: hidden ones (a sub-record's
    // fragment among them) keep their text and take no cell of the block.
    const std::vector<int> columns = PasteColumns(grid, sel.left);
    const int available = static_cast<int>(columns.size());
    // Counts only the visible columns inside the selection, since hidden ones take no block cell.
    const int selCols = static_cast<int>(std::count_if(columns.begin(), columns.end(), [&](int c) { return c <= sel.right; }));
    const CellBlock block = ReadCellBlock(text);
    int nRows = block.nRows, nCols = block.nCols;
    // The block is repeated as many whole times as it fits. A 6-row selection and a 2-row block
    // give repR 3, while a 5-row selection gives 2 and its last row stays untouched.
    int repR = sel.rows() > nRows ? sel.rows() / nRows : 1;
    int repC = selCols > nCols ? selCols / nCols : 1;

    bool paste = false;
    // If the selection holds the block, the user confirms. Otherwise Yes pastes the block at full
    // size, No cuts the block to the selection, and Cancel pastes nothing.
    if (sel.rows() >= nRows && selCols >= nCols) {
        paste = MsgBox(ClipboardTexts::kPasteIntoSelection, Msg::YesNo | Msg::Question) == Msg::Yes;
    } else {
        const int answer = MsgBox(ClipboardTexts::kWidenSelection, Msg::YesNoCancel | Msg::Question);
        if (answer == Msg::Yes) {
            paste = true;
            if (nCols > available) {
                paste = MsgBox(ClipboardTexts::kTooFewColumns, Msg::YesNo | Msg::Question) == Msg::Yes;
                // The width is cut to the visible columns, and the paste goes on only if the user
                // accepts that.
                nCols = available;
            }
        } else if (answer == Msg::No) {
            paste = true;
            nRows = sel.rows();
            nCols = selCols;
            repR = repC = 1;
        }
    }
    // Every index h*nCols+m stays below repC*nCols, which is at most the number of visible
    // columns. nCols is 0 when no column shows.
    if (!paste || nCols < 1 || nCols > available) {
        if (host.hideEditors)
            host.hideEditors();
        return false;
    }
    for (int i = 0; i < repR; ++i)
        for (int h = 0; h < repC; ++h)
            for (int k = 0; k < nRows; ++k) {
                // After No, nRows can exceed the block's lines, and a missing line reads as empty
                // text.
                const QStringList cells =
                    (k < block.lines.size() ? block.lines[k] : QString()).split(QLatin1Char('\t'));
                const int rr = sel.top + i * nRows + k;
                // rr grows by one per row from sel.top, so at most one row is appended at a time,
                // only at the end.
                if (grid.rows() == rr)
                    grid.setRows(rr + 1);
                for (int m = 0; m < nCols; ++m) {
                    const int cc = columns[size_t(h * nCols + m)];
                    // A line with fewer cells leaves the rest of the row's text as it was, but
                    // those cells are still repainted.
                    if (m < cells.size()) {
                        QString value = cells[m];
                        // Line breaks cannot stay inside a cell value, so they are removed.
                        value.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
                        grid.setTextMatrix(rr, cc, value);
                    }
                    Paint(host, grid, rr, cc);
                }
            }

    // The current cell is moved to the block's top-left visible cell before the selection end is
    // set, so the block stays selected.
    Cells(grid, sel.top, columns.front());
    if (host.renumber)
        host.renumber(grid);
    // For example, top 2, nRows 2 and repR 3 give a selection ending at row 7.
    grid.setRowSel(sel.top + nRows * repR - 1);
    grid.setColSel(columns[size_t(nCols * repC - 1)]);
    return true;
}

QString InsertAtCaret(const QString& old, int& caret, int length, const QString& pasteText)
{
    // An out-of-range caret is pulled into the text, so a caret of 10 in "abc" becomes 3. The
    // length is cut to the characters after it.
    caret = std::clamp(caret, 0, static_cast<int>(old.size()));
    length = std::clamp(length, 0, static_cast<int>(old.size()) - caret);
    QString result = old.left(caret) + pasteText + old.mid(caret + length);
    caret += static_cast<int>(pasteText.size());
    return result;
}

ValuePaste PasteValueIntoSelection(EditingGrid& grid, const QString& value, GridCommandHost& host)
{
    PasteScope scope(grid, host);
    const SelectionRect sel = OrderedSelection(grid, false);
    SetGridSelection(grid, sel.top, sel.left, sel.bottom, sel.right);
    // A single cell is left for the caller's ordinary edit.
    if (sel.rows() == 1 && sel.cols() == 1)
        return ValuePaste::OneCell;
    if (MsgBox(ClipboardTexts::kPasteIntoAll, Msg::YesNo | Msg::Question) != Msg::Yes)
        return ValuePaste::Declined;
    // The in-cell editors are hidden so that none shows a value that is about to be overwritten.
    if (host.hideEditors)
        host.hideEditors();
    for (int r = sel.top; r <= sel.bottom; ++r)
        for (int c = sel.left; c <= sel.right; ++c) {
            grid.setTextMatrix(r, c, value);
            Paint(host, grid, r, c);
        }
    // Set again after the writes so the selection ends as it began.
    SetGridSelection(grid, sel.top, sel.left, sel.bottom, sel.right);
    return ValuePaste::WrittenToAll;
}
