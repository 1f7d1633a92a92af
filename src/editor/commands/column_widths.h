#pragma once
#include <QString>

#include <vector>

// Table column widths of the main window: every managed column takes a share
// (percent) of its grid's width; a share of -1 marks a column left alone.

enum class WidthAction {
    Nothing,         // leave every grid as it is
    SetGridWidths,   // give every grid the new width, columns unchanged
    RescaleColumns,  // after a resize: keep each column's share of the grid
    ApplyShares,     // set every column from the stored shares
};

// A width share as the tables write it; -1 (left alone) when it is no number.
int WidthShare(const QString& text);

struct WidthPlan {
    WidthAction action = WidthAction::Nothing;
    bool resetSharesToDefaults = false;  // copy the compiled shares first
};

// width: the new width of all grids, or -1 for a rescale after a resize;
// applyStored: the caller asks for the stored shares (forced when the
// setting "keep widths" is not ticked); referenceWidth: the reference grid's
// width before the resize (0 outside a resize); firstTableWidth: its width now.
WidthPlan PlanColumnWidths(bool minimised, bool keepWidthsTicked, double width, bool applyStored,
                           bool keepStored, double referenceWidth, double firstTableWidth);

// One grid: its width and the widths of its columns 0.., with the
// table-column row of each column (column 0, the row numbers, has none).
struct GridColumns {
    double width = 0;
    std::vector<double> columnWidths;
    std::vector<int> columnRows;
};

// Rescales (shares measured against referenceWidth and stored) or applies the
// stored shares; column 0 becomes a tenth of the grid.
void ApplyColumnShares(GridColumns& grid, std::vector<int>& shares, WidthAction action, double referenceWidth);
