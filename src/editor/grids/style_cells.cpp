#include "editor/grids/style_cells.h"

#include "app/utilities/style_lists.h"
#include "editor/grids/cell_rules.h"
#include "editor/grids/editing_grid.h"

int StylePictureIndex(const QString& text, bool lineMode)
{
    // The combo lists hold "нет" first and the prompt item last; neither is a style.
    const QList<StyleItem>& items = lineMode ? LineStyleItems() : PointMarkerItems();
    const QString lower = text.toLower();
    for (qsizetype i = 1; i + 1 < items.size(); ++i)
        if (items[i].text.toLower() == lower)
            return items[i].picture;
    return -1;
}

void PaintStyleCell(EditingGrid& grid, int row, int col, bool* suppress)
{
    const bool before = suppress ? *suppress : false;
    if (suppress)
        *suppress = true;
    grid.setRow(row);
    grid.setCol(col);
    grid.clearCellPicture(row, col);
    const QString title = grid.textMatrix(0, col);
    const QString text = grid.textMatrix(row, col);
    if (title == kPointColorTitle || title == kLineColorTitle) {
        const CellColors colors = ColorCellColors(text);
        grid.setCellBackColor(row, col, colors.back);
        grid.setCellForeColor(row, col, colors.fore);
    } else if (title == kLineStyleTitle || title == kPointMarkerTitle) {
        const bool lineMode = title == kLineStyleTitle;
        const int k = StylePictureIndex(text, lineMode);
        if (k != -1)
            grid.setCellPicture(row, col, {lineMode ? 2 : 1, k}, kPictureRightCenter);
    }
    if (suppress)
        *suppress = before;
}

StyleComboPrompt StyleComboPromptOf(int comboIndex, int pickedIndex, int itemCount)
{
    if (itemCount <= 0 || pickedIndex != itemCount - 1)
        return StyleComboPrompt::None;
    switch (comboIndex) {
    case 1: return StyleComboPrompt::Radius;
    case 2: return StyleComboPrompt::Thickness;
    case 3: return StyleComboPrompt::Palette;
    default: return StyleComboPrompt::None;
    }
}
