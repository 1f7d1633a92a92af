#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class EditingGrid;
class Grid;
struct GridCommandHost;

// Copying a block of grid cells to the clipboard and pasting a block or one
// value back. The clipboard text of a block holds the cells of a row
// separated by TAB and the rows separated by CR LF, with nothing quoted and no
// separator after the last cell or row; the paste reads the same form.

// The system clipboard's text, behind a seam so that the commands can be
// tested without one.
class TextClipboard {
public:
    virtual ~TextClipboard() = default;
    virtual bool hasText() const = 0;
    virtual QString text() const = 0;
    // Empties the clipboard and puts the text on it.
    virtual void setText(const QString& text) = 0;
};

// A grid's selection with its edges ordered; with zeroAsOne the header row
// and the row-number column read as 1.
struct SelectionRect {
    int top = 0, left = 0, bottom = 0, right = 0;
    int rows() const { return bottom - top + 1; }
    int cols() const { return right - left + 1; }
    bool operator==(const SelectionRect&) const = default;
};
SelectionRect OrderedSelection(const Grid& grid, bool zeroAsOne);

// The clipboard text of the cells within the rectangle; zero-width columns
// are left out of a block of more than one column.
QString CellBlockText(const Grid& grid, const SelectionRect& rect);

// CopyGridSelection: the text the copy command puts on the clipboard for a
// grid. With more than one cell selected the user chooses the whole block or
// the current cell alone; with one cell, `oneCellText` (the selected text of
// the focused in-cell editor, or the current cell's text) is the result.
QString CopyGridSelectionText(const Grid& grid, const std::function<QString()>& oneCellText);

// A paste text is a block when it holds a line break (CR LF or LF) or a TAB.
bool IsCellBlock(const QString& text);

// A paste text cut into lines at CR LF and at LF (empty lines counted, but a
// line break at the very end starts no line) and the block's width, the cell
// count of the first line.
struct CellBlock {
    QStringList lines;
    int nRows = 0;
    int nCols = 1;
};
CellBlock ReadCellBlock(const QString& text);

// The columns a block pasted from `left` on fills, in order: the data
// columns that show (zero-width ones are passed over).
std::vector<int> PasteColumns(const Grid& grid, int left);

// PasteIntoGrid: the block paste at the grid's selection after the question
// that fits its shape; rows are added at the end as needed. True when the
// block was pasted. The host's suppression flag is held while cells are
// written; hideEditors runs on a refusal; renumber renews column 0 afterwards.
bool PasteIntoGrid(EditingGrid& grid, const QString& text, GridCommandHost& host);

// The caret paste into a text control: the paste text replaces the selected
// characters. Returns the new text; `caret` becomes the position after the
// inserted text.
QString InsertAtCaret(const QString& old, int& caret, int length, const QString& pasteText);

// One value pasted into a grid whose selection holds more than one cell:
// after "Вставить текст во все выделенные ячейки?" Yes the value is written
// into every selected cell (true); No writes nothing (false). The selection
// is ordered first and restored afterwards, the styles repainted.
enum class ValuePaste { WrittenToAll, Declined, OneCell };
ValuePaste PasteValueIntoSelection(EditingGrid& grid, const QString& value, GridCommandHost& host);
