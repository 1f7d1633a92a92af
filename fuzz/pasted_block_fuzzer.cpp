// A paste into a grid of the clipboard's text (UTF-8): a cell block at the
// selection after the question that fits its shape, or one value into every
// selected cell, as both editors paste. The grid's columns include the style
// columns whose cells are painted from their text.
//
// Input: grid rows (a large grid when the first bit says so) and columns,
// the current cell and the selection corner, the dialog's variant, the caret
// of a one-value paste, answers to the questions; then the text.
#include <algorithm>

#include "document/document_model.h"
#include "editor/grids/cell_clipboard.h"
#include "editor/grids/row_commands.h"
#include "editor/grids/style_cells.h"
#include "support/fake_grid.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t shape = input.byte();
    const int low = input.byte(), high = input.byte();
    const int rows = shape & 1 ? 2 + (low | high << 8) % kMaxGridRows : 2 + low % 64;
    const int cols = 1 + input.byte() % 24;
    const int row = input.byte(), col = input.byte(), rowSel = input.byte(), colSel = input.byte();
    const bool dialog = shape & 2;
    int caret = input.byte();
    fuzz::InputAsker asker(input.bytes(3));
    QString text = input.restUtf8();
    if (!dialog)
        text.remove(QChar(30));  // the main window drops them, the dialog keeps them

    FakeGrid grid(rows, cols);
    const QString titles[] = {kPointMarkerTitle, kLineStyleTitle, kPointColorTitle, kLineColorTitle};
    for (int c = 1; c < cols; ++c)
        grid.setTextMatrix(0, c, c % 3 == 0 ? titles[(c / 3) % 4] : QString::number(c));
    grid.setRow(std::min(row, rows - 1));
    grid.setCol(std::min(col, cols - 1));
    grid.setRowSel(std::min(rowSel, rows - 1));
    grid.setColSel(std::min(colSel, cols - 1));

    bool suppress = false;
    GridCommandHost host;
    host.suppress = &suppress;
    host.dialog = dialog;
    host.hideEditors = [] {};
    host.paintStyleCell = [&suppress](EditingGrid& g, int r, int c) { PaintStyleCell(g, r, c, &suppress); };
    host.renumber = [](EditingGrid& g) { RenumberRows(g); };
    if (IsCellBlock(text)) {
        PasteIntoGrid(grid, text, host);
    } else if (PasteValueIntoSelection(grid, text, host) == ValuePaste::OneCell) {
        grid.setTextMatrix(grid.row(), grid.col(),
                           InsertAtCaret(grid.textMatrix(grid.row(), grid.col()), caret, 1, text));
    }
    return 0;
}
