/*
 * Checks PlanColumnWidths, which turns the window state into a WidthPlan: an action plus whether
 * shares go back to defaults. It also checks ApplyColumnShares, which carries out that action on a
 * GridColumns and its share list. Judging by the expected numbers, a share is a percentage of the
 * grid width.
 */
#include <gtest/gtest.h>

#include "editor/commands/column_widths.h"

namespace {

TEST(ColumnWidths, PlanByArguments)
{
    struct Case { bool minimised, ticked; double width; bool apply, keep; double ref, first; WidthAction action; bool reset; };
    // With no explicit width (-1), a rescale is planned only when ref is non-zero and differs from
    // first. A width of 0 plans nothing. An explicit width plans grid widths while ticked, and
    // default shares otherwise. Applying with keep set keeps the shares, and applying without it
    // resets them.
    const Case cases[] = {
        {true, true, -1, true, false, 0, 0, WidthAction::Nothing, false},
        {false, true, 9000, false, false, 0, 0, WidthAction::SetGridWidths, false},
        {false, false, 9000, false, false, 0, 0, WidthAction::ApplyShares, true},  // not ticked: defaults
        {false, true, -1, false, false, 0, 5000, WidthAction::Nothing, false},     // no resize going on
        {false, true, -1, false, false, 5000, 5000, WidthAction::Nothing, false},  // same width
        {false, true, -1, false, false, 5000, 10000, WidthAction::RescaleColumns, false},
        {false, true, 0, false, false, 0, 0, WidthAction::Nothing, false},
        {false, true, -1, true, true, 0, 0, WidthAction::ApplyShares, false},
        {false, true, -1, true, false, 0, 0, WidthAction::ApplyShares, true},
    };
    for (const auto& c : cases) {
        const WidthPlan plan = PlanColumnWidths(c.minimised, c.ticked, c.width, c.apply, c.keep, c.ref, c.first);
        EXPECT_EQ(plan.action, c.action) << c.width << " " << c.ref << " " << c.first;
        EXPECT_EQ(plan.resetSharesToDefaults, c.reset);
    }
}

TEST(ColumnWidths, RescaleAndApply)
{
    // Resize from 5000 to 10000: a column of 1000 stores 20 and becomes 2000;
    // a hidden column and an unmanaged one stay; a tiny one keeps its share.
    GridColumns grid{10000, {500, 1000, 0, 700, 20}, {-1, 0, 1, 2, 3}};
    // The share list is indexed through the last GridColumns vector. Share -1 marks a column whose
    // width is left alone.
    std::vector<int> shares = {10, 10, -1, 5};
    ApplyColumnShares(grid, shares, WidthAction::RescaleColumns, 5000);
    EXPECT_EQ(grid.columnWidths, std::vector<double>({1000, 2000, 0, 700, 20}));
    EXPECT_EQ(shares, std::vector<int>({20, 10, -1, 5}));

    // Shares then set widths from the grid width of 10000. Share 10 gives the hidden column 1000,
    // share 5 gives the tiny one 500, and share -1 leaves 700 as it was.
    ApplyColumnShares(grid, shares, WidthAction::ApplyShares, 0);
    EXPECT_EQ(grid.columnWidths, std::vector<double>({1000, 2000, 1000, 700, 500}));
}

}  // namespace
