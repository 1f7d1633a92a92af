#pragma once
#include <QString>

// Inserting a symbol text into the focused control of an editor window.

// The text with the symbol in place of the selection (selStart, selLength),
// and the caret just after the symbol. Positions outside the text are
// clamped to it.
struct TextInsertion {
    QString text;
    int caret = 0;
};
TextInsertion InsertAtSelection(const QString& text, int selStart, int selLength, const QString& symbol);

// A grid selection from its current cell to its far corner, ordered.
struct CellBlock {
    int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
    int cellCount() const { return (lastRow - firstRow + 1) * (lastCol - firstCol + 1); }
    bool operator==(const CellBlock&) const = default;
};
CellBlock OrderedBlock(int row, int col, int rowSel, int colSel);

// How the symbol command treats the focused control, by its name in capitals.
// Ignored: a name too short to tell (nothing happens, no status); None: a
// control that takes no symbol.
enum class SymbolTarget { Ignored, None, Text, DatePicker, Grid, GridBeingEdited };
SymbolTarget SymbolTargetOf(const QString& controlName);

namespace SymbolTexts {
inline const QString Inserted = QStringLiteral("Вставка успешно выполнена.");
inline const QString NotInserted = QStringLiteral("Вставка не выполнена.");
inline const QString BlockQuestion = QStringLiteral("Вставить символ в выделенные ячейки?");
}  // namespace SymbolTexts
