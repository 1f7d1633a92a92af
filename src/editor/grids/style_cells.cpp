/*
 * Shows the style columns of point and line grids as pictures and colours. A cell whose row-0
 * title is a colour title gets colours from ColorCellColors; a cell under a line-style or marker
 * title gets a picture found in the style item lists. PaintStyleCell wraps ShowCellStyle while
 * holding the suppression flag and leaves the cell current. PaintImportedStyles writes the
 * PointStyles and LineStyles records into the grids gridOf returns, at fixed column positions.
 * StyleComboPromptOf tells when the last item of a style combo was picked.
 */
#include "editor/grids/style_cells.h"

#include "app/utilities/style_lists.h"
#include "editor/grids/cell_rules.h"
#include "editor/grids/editing_grid.h"

int StylePictureIndex(const QString& text, bool lineMode)
{
    // The combo lists hold "нет" first and the prompt item last; neither is a style.
    const QList<StyleItem>& items = lineMode ? LineStyleItems() : PointMarkerItems();
    const QString lower = text.toLower();
    // Both sides are lower-cased and the first match wins. A list of fewer than three items yields
    // -1 for any text.
    for (qsizetype i = 1; i + 1 < items.size(); ++i)
        if (items[i].text.toLower() == lower)
            return items[i].picture;
    return -1;
}

bool IsStyleColumnTitle(const QString& title)
{
    return title == kPointColorTitle || title == kLineColorTitle || title == kLineStyleTitle
           || title == kPointMarkerTitle;
}

void ShowCellStyle(EditingGrid& grid, int row, int col)
{
    // The old picture is cleared first, so text that no longer names a style leaves the cell
    // without one. Colours are set only under the colour titles and are not reset otherwise.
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
}

void PaintStyleCell(EditingGrid& grid, int row, int col, bool* suppress)
{
    // Unlike Suppressed in the row commands, this restores the flag's earlier value, so it can run
    // inside a suppressed command. The current cell is moved to (row, col) and left there.
    const bool before = suppress ? *suppress : false;
    if (suppress)
        *suppress = true;
    grid.setRow(row);
    grid.setCol(col);
    ShowCellStyle(grid, row, col);
    if (suppress)
        *suppress = before;
}

StyleComboPrompt StyleComboPromptOf(int comboIndex, int pickedIndex, int itemCount)
{
    // Only picking the last item prompts. For example, with 4 items and combo 2, index 3 gives
    // Thickness and index 2 gives None. Combos other than 1–3 never prompt.
    if (itemCount <= 0 || pickedIndex != itemCount - 1)
        return StyleComboPrompt::None;
    switch (comboIndex) {
    case 1: return StyleComboPrompt::Radius;
    case 2: return StyleComboPrompt::Thickness;
    case 3: return StyleComboPrompt::Palette;
    default: return StyleComboPrompt::None;
    }
}

namespace {

const QList<StyleItem>& ItemsOfList(int k)
{
    // List 1 gives point markers, 2 line styles, and anything else colours. The list number also
    // serves as the cell's picture set.
    return k == 1 ? PointMarkerItems() : k == 2 ? LineStyleItems() : ColorItems();
}

// One imported style cell: text, the picture of the combo item that names it
// and, for a colour, the cell's colours.
void WriteImportedCell(EditingGrid& grid, qint32 row, int col, const QString& value, int list)
{
    grid.setRow(row);
    grid.setCol(col);
    grid.setTextMatrix(row, col, value);
    const int picture = FindComboItemPicture(ItemsOfList(list), value);
    // A picture index of 0 or below gives an empty picture.
    grid.setCellPicture(row, col, picture > 0 ? CellPicture{list, picture} : CellPicture{}, kPictureRightCenter);
    // Only colour lists (3) set the cell's back and fore colours.
    if (list == 3) {
        const CellColors colors = ColorCellColors(value);
        grid.setCellBackColor(row, col, colors.back);
        grid.setCellForeColor(row, col, colors.fore);
    }
}

QString Mark(bool on)
{
    // A set flag shows as "+", a clear one as empty text.
    return on ? QStringLiteral("+") : QString();
}

}  // namespace

void PaintImportedStyles(const std::function<EditingGrid*(const QString& fieldKey)>& gridOf, bool* suppress,
                         const std::function<void()>& hideEditors)
{
    if (hideEditors)
        hideEditors();
    // hold(false) restores the flag's value on entry after each record, so a caller's suppression
    // survives.
    const bool before = suppress ? *suppress : false;
    auto hold = [&](bool on) {
        if (suppress)
            *suppress = on ? true : before;
    };
    for (const PointStyleRecord& r : PointStyles) {
        // Records with paint off, or whose field has no grid, are skipped.
        EditingGrid* grid = r.paint && gridOf ? gridOf(r.fieldKey) : nullptr;
        if (!grid)
            continue;
        hold(true);
        // Point records fill columns 5–10: marker, point colour, line style and line colour, then
        // the second and first marks.
        WriteImportedCell(*grid, r.row, 5, r.pointMarker, 1);
        WriteImportedCell(*grid, r.row, 6, r.pointColor, 3);
        WriteImportedCell(*grid, r.row, 7, r.lineStyle, 2);
        WriteImportedCell(*grid, r.row, 8, r.lineColor, 3);
        grid->setTextMatrix(r.row, 9, Mark(r.secondMark));
        grid->setTextMatrix(r.row, 10, Mark(r.firstMark));
        hold(false);
    }
    for (const LineStyleRecord& r : LineStyles) {
        EditingGrid* grid = r.paint && gridOf ? gridOf(r.fieldKey) : nullptr;
        if (!grid)
            continue;
        hold(true);
        // Line records fill columns 3–5: line style, line colour, then the mark.
        WriteImportedCell(*grid, r.row, 3, r.lineStyle, 2);
        WriteImportedCell(*grid, r.row, 4, r.lineColor, 3);
        grid->setTextMatrix(r.row, 5, Mark(r.mark));
        hold(false);
    }
}
