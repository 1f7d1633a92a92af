/*
 * Normalises a grid selection into a rectangle, turns it into the rows-or-cells choice of the row
 * commands through MsgBox questions, and tests whether cell text counts as data for the Delete
 * key.
 */
#include "editor/grids/row_questions.h"

#include <algorithm>

#include "app/asker.h"
#include "app/utilities/text_helpers.h"
#include "editor/grids/texts.h"

using namespace GridTexts;

SelectionRect SelectionFrom(int row, int col, int rowSel, int colSel)
{
    // The corners may come in either order. For example, row 5 with rowSel 2 gives top 2 and
    // bottom 5.
    return {std::min(row, rowSel), std::max(row, rowSel), std::min(col, colSel), std::max(col, colSel)};
}

RowCommandMode AskRowCommandMode(bool insertion, const SelectionRect& selection, int cols)
{
    bool asked = false;
    int answer = Msg::Cancel;
    // In a two-column grid a one-cell selection is also whole-width, so the second question
    // replaces the first answer. Only the last question asked decides.
    if (selection.isOneCell()) {
        answer = MsgBox(insertion ? kInsertOneCell : kDeleteOneCell, Msg::YesNoCancel | Msg::Question);
        asked = true;
    }
    if (selection.isWholeWidth(cols)) {
        const QString text = (insertion ? kInsertWord : kDeleteWord)
                             + (selection.top == selection.bottom ? kOneRow : kSeveralRows)
                             + (insertion ? kInsertRowsTail : kDeleteRowsTail);
        answer = MsgBox(text, Msg::OkCancel | Msg::Question);
        asked = true;
    }
    if (!asked)
        answer = MsgBox(insertion ? kInsertBlock : kDeleteBlock, Msg::YesNoCancel | Msg::Question);
    // Yes and Ok both mean whole rows, and No means cells. Cancel, or any other answer, cancels.
    if (answer == Msg::Yes || answer == Msg::Ok)
        return RowCommandMode::Rows;
    if (answer == Msg::No)
        return RowCommandMode::Cells;
    return RowCommandMode::Cancel;
}

bool CellHasDataForDelete(const QString& text)
{
    // The text is upper-cased before removal, so lower-case spellings are stripped too, and text
    // made only of the removed strings and blanks trims to empty.
    QString t = text.toUpper();
    t.remove(QStringLiteral("ЧЕРНЫЙ"));
    t.remove(QStringLiteral("НЕТ"));
    return !TrimBlanks(t).isEmpty();
}
