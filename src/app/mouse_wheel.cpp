/*
 * Turns accumulated wheel distance into single steps and routes each step by the name of the
 * focused control. Grids move their current row, in-cell editors move the current grid, and other
 * controls not starting with "Cm" step the scroll bar after focusing the tab strip. WheelState
 * carries partial distance between calls, so every turn of one window must be given the same state
 * object.
 */
#include "app/mouse_wheel.h"

#include <cstdlib>

namespace {

// Editors that sit over a grid cell; a wheel step over one of them moves the current grid's row.
const QString kInCellEditors[] = {QStringLiteral("CmU2"), QStringLiteral("ICm1"), QStringLiteral("txtEdit"),
                                  QStringLiteral("CmT")};

bool isInCellEditor(const QString& name)
{
    for (const QString& editor : kInCellEditors)
        if (name == editor)
            return true;
    return false;
}

void stepGrid(WheelGrid* grid, int direction)
{
    // The current row stays within the data rows 1 .. rows - 1; a grid with
    // one data row does not move.
    if (!grid || grid->rows() <= 2)
        return;
    // Direction -1 moves down one row and 1 moves up one row, stopping at the first and last data
    // rows. With 5 rows the row stays within 1 to 4.
    const int row = grid->row();
    if (direction == -1) {
        if (row < grid->rows() - 1)
            grid->setRow(row + 1);
    } else if (row > 1) {
        grid->setRow(row - 1);
    }
}

void stepScrollBar(WheelTarget& target, int direction)
{
    // The tab strip gets the focus before scrolling, even when the value is already at its limit.
    target.focusTabStrip();
    const int value = target.scrollValue();
    if (direction == -1) {
        if (value < target.scrollMaximum())
            target.setScrollValue(value + 1);
    } else if (value > target.scrollMinimum()) {
        target.setScrollValue(value - 1);
    }
}

}  // namespace

bool MouseWheelProc(WheelTarget& target, WheelState& state, int deltaY)
{
    if (deltaY == 0)
        return false;
    // Remainders of the other direction are dropped when the turn reverses.
    if ((state.pending > 0 && deltaY < 0) || (state.pending < 0 && deltaY > 0))
        state.pending = 0;
    state.pending += deltaY;
    // Below one notch the distance is only stored. Three touchpad deltas of 40 step once, on the
    // third.
    if (std::abs(state.pending) < kWheelNotch)
        return true;
    state.direction = state.pending < 0 ? -1 : 1;
    // The whole pending distance is dropped, so a single delta of 360 still moves one step.
    state.pending = 0;

    const QString name = target.activeControlName();
    if (name.isEmpty())
        return true;
    // "FG" grids and the named editors are checked before the "Cm" test, because "CmU2" and "CmT"
    // also start with "Cm".
    if (name.startsWith(QLatin1String("FG")))
        stepGrid(target.activeGrid(), state.direction);
    else if (isInCellEditor(name))
        stepGrid(target.currentGrid(), state.direction);
    else if (!name.startsWith(QLatin1String("Cm")))
        stepScrollBar(target, state.direction);
    return true;
}
