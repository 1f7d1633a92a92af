/*
 * Plans and applies grid column widths as percentage shares of each grid's width. PlanColumnWidths
 * chooses one WidthAction from the window state and the request. ApplyColumnShares then carries it
 * out on one grid, and during a rescale it also writes the measured shares back into the shares
 * vector.
 */
#include "editor/commands/column_widths.h"

#include <cmath>

int WidthShare(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Blank text and anything else that does not parse as an integer becomes -1, the marker for a
    // column left alone.
    return ok ? value : -1;
}

WidthPlan PlanColumnWidths(bool minimised, bool keepWidthsTicked, double width, bool applyStored,
                           bool keepStored, double referenceWidth, double firstTableWidth)
{
    WidthPlan plan;
    if (minimised)
        return plan;
    // When "keep widths" is not ticked, the stored shares are applied whatever the caller asked
    // for.
    if (!keepWidthsTicked)
        applyStored = true;
    if (!applyStored) {
        if (width == -1) {
            // A rescale needs both widths to be positive and different. An unchanged reference
            // width means there is nothing to do.
            if (referenceWidth <= 0 || firstTableWidth <= 0 || firstTableWidth == referenceWidth)
                return plan;
            plan.action = WidthAction::RescaleColumns;
        } else if (width == 0) {
            return plan;
        } else {
            plan.action = WidthAction::SetGridWidths;
        }
        return plan;
    }
    plan.resetSharesToDefaults = !keepStored;
    plan.action = WidthAction::ApplyShares;
    return plan;
}

void ApplyColumnShares(GridColumns& grid, std::vector<int>& shares, WidthAction action, double referenceWidth)
{
    const int columns = int(std::min(grid.columnWidths.size(), grid.columnRows.size()));
    // Column 0 and columns with no usable table-column row or with a share of -1 or below are
    // skipped.
    for (int v = 1; v < columns; ++v) {
        const int c = grid.columnRows[v];
        if (c < 0 || c >= int(shares.size()) || shares[c] <= -1)
            continue;
        double& columnWidth = grid.columnWidths[v];
        if (action == WidthAction::RescaleColumns && referenceWidth > 0 && columnWidth > 0) {
            // Example: a 150-wide column against a 600 reference gives share 25; on an 800-wide
            // grid it becomes 200.
            const int share = int(std::nearbyint(columnWidth * 100.0 / referenceWidth));
            if (share > 0) {
                shares[c] = share;
                columnWidth = std::nearbyint(share * grid.width / 100.0);
            }
        } else if (action == WidthAction::ApplyShares) {
            columnWidth = std::nearbyint(shares[c] * grid.width / 100.0);
        }
    }
    // The row-number column is set for every action, even Nothing: 80 for an 800-wide grid.
    if (!grid.columnWidths.empty())
        grid.columnWidths[0] = grid.width / 10.0;
}
