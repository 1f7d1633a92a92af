/*
 * Turns the default-rows file into keyed blocks and copies one block's rows into a table grid.
 * ParseDefaultRows produces the blocks, and ApplyDefaultRows grows one GridContent and fills it,
 * leaving cells past the grid's columns or rows unset.
 */
#include "document/default_rows.h"

#include "document/document_model.h"

QString DefaultRowsFileName(int schemaVersion)
{
    return schemaVersion < 3 ? QStringLiteral("tabl.txt") : QStringLiteral("tabl03.txt");
}

std::vector<DefaultRowsBlock> ParseDefaultRows(const QString& text)
{
    std::vector<DefaultRowsBlock> blocks;
    if (text.isEmpty() || text == QStringLiteral("\r\n") || text == QStringLiteral("\n"))
        return blocks;
    // Text before the first "|" belongs to no block and is dropped.
    const QStringList pieces = text.split(u'|');
    for (qsizetype p = 1; p < pieces.size(); ++p) {
        const QStringList lines = SplitTextLines(pieces[p]);
        if (lines.isEmpty())
            continue;
        DefaultRowsBlock block;
        block.key = lines[0];
        if (lines.size() > 1) {
            block.hasRowsLine = true;
            for (const QString& row : lines[1].split(u'*'))
                block.rows.append(row.split(QStringLiteral("//")).mid(1));
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

void ApplyDefaultRows(GridContent& grid, const DefaultRowsBlock& block)
{
    if (!block.hasRowsLine)
        return;
    // The grid is taken to hold one row already, so a 1-row grid and a 3-row block end with 3
    // rows. resizeRows caps the count, and the loop stops at the rows the grid really has.
    grid.resizeRows(grid.rowCount() + int(block.rows.size()) - 1);
    for (int r = 1; r <= int(block.rows.size()) && r <= grid.rowCount(); ++r) {
        const QStringList& cells = block.rows[r - 1];
        for (int c = 1; c <= int(cells.size()) && c <= grid.columns; ++c)
            grid.setCell(r, c, cells[c - 1]);
    }
}
