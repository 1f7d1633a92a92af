/*
 * Helpers for the symbol command: splicing a symbol into a text selection, ordering the corners of
 * a grid selection, and classifying the focused control by its name. Nothing here touches widgets.
 */
#include "editor/commands/symbol_insertion.h"

#include <algorithm>

TextInsertion InsertAtSelection(const QString& text, int selStart, int selLength, const QString& symbol)
{
    const int size = int(text.size());
    const int s = std::clamp(selStart, 0, size);
    // A negative length counts as 0, and the end stays within the text. Example: "abcd" with start
    // 1, length 2 and symbol "X" gives "aXd" with the caret at 2.
    const int end = std::clamp(s + std::max(selLength, 0), s, size);
    return {text.left(s) + symbol + text.mid(end), s + int(symbol.size())};
}

CellBlock OrderedBlock(int row, int col, int rowSel, int colSel)
{
    return {std::min(row, rowSel), std::min(col, colSel), std::max(row, rowSel), std::max(col, colSel)};
}

SymbolTarget SymbolTargetOf(const QString& controlName)
{
    // Names under three characters are ignored before any match, and the exact name "ICM1" is
    // tested before the prefixes.
    const QString n = controlName.toUpper();
    if (n.size() < 3)
        return SymbolTarget::Ignored;
    if (n == QLatin1String("ICM1"))
        return SymbolTarget::GridBeingEdited;
    if (n.startsWith(QLatin1String("TEXT")) || n.startsWith(QLatin1String("CM")) || n == QLatin1String("TXTEDIT"))
        return SymbolTarget::Text;
    if (n.startsWith(QLatin1String("DT")))
        return SymbolTarget::DatePicker;
    if (n.startsWith(QLatin1String("FG")))
        return SymbolTarget::Grid;
    return SymbolTarget::None;
}
