#include <gtest/gtest.h>

#include "editor/windows/section_layout.h"

namespace {
// Every character is 100 twips wide; every text is 200 twips high.
struct FixedMetrics : TextMetrics {
    double textWidth(const QString& t) const override { return 100.0 * t.size(); }
    double textHeight(const QString&) const override { return 200.0; }
};

LayoutRow Row(const QString& kind, int lines = 1, const QString& caption = {}, const QString& hint = {})
{
    return LayoutRow{caption, hint, kind, lines, false};
}
}  // namespace

TEST(SectionLayout, FramesAndColumnsFollowTheWindow)
{
    const auto f = ComputeWindowFrames(10000, 8000, 500);
    EXPECT_EQ(f.tabs, (TwipRect{100, 520, 9800, 7055}));
    EXPECT_EQ(f.frame, (TwipRect{200, 900, 9225, 6580}));
    EXPECT_EQ(f.scroll, (TwipRect{9485, 980, 275, 6000}));
    EXPECT_EQ(f.gridScroll.top, 6980);
    const auto c = ComputeColumns(8000);
    EXPECT_EQ(c.inputLeft, 4100);
    EXPECT_EQ(c.captionWidth, 3800);
    EXPECT_EQ(c.inputWidth, 3800);
    EXPECT_EQ(c.fullWidth, 7800);
}

TEST(SectionLayout, RowHeightsWrapCaptionsAndHints)
{
    FixedMetrics m;
    ColumnGeometry c;
    c.captionWidth = 1000;
    c.inputWidth = 1000;
    struct Case { LayoutRow row; double expected; };
    const Case cases[] = {
        {Row("Текст", 1, "abcd"), 315},                                   // 1 caption line of 200 < 315
        {Row("Текст", 1, "abcdefghij"), 400},                             // exactly the column: two lines
        {Row("Текст", 1, "abcdefghijklmnopqrstuvwxy"), 600},              // 2500 wide: three lines
        {Row("Текст", 2, "ab", "hint"), 2 * 315 + 200 + 50},              // band with one hint line
        {Row("Текст", 1, "ab", "0123456789ab"), 315 + 400 + 50},          // hint wraps to two lines
    };
    for (const auto& k : cases)
        EXPECT_EQ(ComputeRowHeight(k.row, c, m, -1), k.expected) << k.row.caption.toStdString();
    EXPECT_EQ(ComputeRowHeight(Row("Расчет", 0, "x"), c, m, 77), 77);
}

TEST(SectionLayout, NarrowColumnsDoNotDivideByZero)
{
    FixedMetrics m;
    const auto c = ComputeColumns(300);  // caption column -50 twips
    EXPECT_GT(ComputeRowHeight(Row("Текст", 1, "abc", "h"), c, m, 0), 0);
}

TEST(SectionLayout, ScrollRangeCountsFromTheBottom)
{
    // 300 + (500 + 100) * k fits a frame of 2000 for k = 2
    const auto r = ComputeScrollRange({500, 500, 500, 500, 500}, 2000);
    EXPECT_EQ(r.fitting, 2);
    EXPECT_EQ(r.max, 3);
    EXPECT_EQ(r.largeChange, 1);
    const auto all = ComputeScrollRange({100, 0, 100}, 5000);
    EXPECT_EQ(all.max, 0);
    EXPECT_EQ(all.fitting, 3);
    EXPECT_EQ(all.largeChange, 2);
}

namespace {
PlaceInput Input(std::vector<LayoutRow> rows, std::vector<double> heights)
{
    PlaceInput in;
    in.rows = std::move(rows);
    in.rowHeights = std::move(heights);
    in.firstRow = 10;
    in.instance = 1;
    in.processedIsSelected = true;
    in.scrollRow = 10;
    in.added = true;
    in.frameHeight = 2000;
    in.columns = ComputeColumns(8000);
    return in;
}
}  // namespace

TEST(SectionLayout, RowsFromTheScrollPositionUntilTheFrameIsFull)
{
    auto in = Input({Row("Текст"), Row("Текст"), Row("Текст"), Row("Текст"), Row("Текст")}, {500, 500, 500, 500, 500});
    in.scrollRow = 11;
    const auto r = PlaceSectionRows(in);
    ASSERT_EQ(r.rows.size(), 5u);
    EXPECT_FALSE(r.rows[0].shown);
    EXPECT_FALSE(r.rows[0].input.place);        // above the scroll position: hidden, not moved
    EXPECT_TRUE(r.rows[1].shown);
    EXPECT_EQ(r.rows[1].input.place->top, 300);
    EXPECT_TRUE(r.rows[2].shown);
    EXPECT_EQ(r.rows[2].input.place->top, 900);
    EXPECT_FALSE(r.rows[3].shown);              // 300 + 3 * 600 = 2100 passes the frame
    EXPECT_TRUE(r.rows[3].input.place);         // placed, then hidden
    EXPECT_FALSE(r.rows[4].shown);
    EXPECT_EQ(r.lastVisibleElement, 12);
    EXPECT_EQ(r.rows[3].input.visible, false);
}

TEST(SectionLayout, HideOnlyAndOtherSectionsShowNothing)
{
    for (bool hideOnly : {true, false}) {
        auto in = Input({Row("Текст"), Row("Комбо")}, {315, 315});
        in.hideOnly = hideOnly;
        in.processedIsSelected = hideOnly;  // hiding the selected section, or laying out another one
        const auto r = PlaceSectionRows(in);
        EXPECT_FALSE(r.lastVisibleElement);
        for (const auto& p : r.rows) {
            EXPECT_FALSE(p.shown);
            EXPECT_EQ(p.caption.visible, false);
        }
    }
}

TEST(SectionLayout, PlacesByKind)
{
    auto in = Input({Row("Дата"), Row("Таблица", 4), Row("Разделитель"), Row("Разделитель", 1, "Caption"),
                     Row("Обзор", 1, "c", "a hint"), Row("ТекстН"), Row("ГалочкаДа")},
                    {315, 1260, 315, 315, 600, 315, 315});
    in.frameHeight = 10000;
    in.columns = ComputeColumns(8000);
    const auto r = PlaceSectionRows(in);
    // date picker no wider than 1335
    EXPECT_EQ(r.rows[0].input.place->width, 1335);
    // grid spans the full width from 100
    EXPECT_EQ(r.rows[1].input.place, (TwipRect{100, 715, 7800, 1260}));
    EXPECT_EQ(r.rows[1].gridHeaderActive, true);
    // separator without caption over the full width, with caption in the right half
    EXPECT_EQ(r.rows[2].input.place->left, 100);
    EXPECT_EQ(*r.rows[2].input.place->width, 7800);
    EXPECT_EQ(r.rows[3].input.place->left, 4100);
    EXPECT_EQ(r.rows[3].input.place->left + *r.rows[3].input.place->width, 7900);
    // browse kinds: input and button share the input column; hint 50 below the input
    const auto& browse = r.rows[4];
    EXPECT_EQ(*browse.input.place->width, 3800 - 975);
    EXPECT_EQ(browse.button.place->left, 4100 + 3800 - 975);
    EXPECT_EQ(browse.hint.place->top, browse.input.place->top + 315 + 50);
    EXPECT_EQ(browse.button.visible, true);
    // hidden value holder: not placed, kept invisible
    EXPECT_FALSE(r.rows[5].input.place);
    EXPECT_EQ(r.rows[5].input.visible, false);
    EXPECT_EQ(r.rows[5].caption.visible, true);
    // check boxes keep their size
    EXPECT_FALSE(r.rows[6].input.place->width);
}

TEST(SectionLayout, InstancesNotAdded)
{
    auto mode1 = Row("Текст");
    mode1.mode1 = true;
    auto in = Input({Row("Текст"), mode1, Row("Таблица", 3)}, {315, 315, 945});
    in.added = false;
    auto r = PlaceSectionRows(in);
    EXPECT_EQ(r.rows[0].input.enabled, false);
    EXPECT_FALSE(r.rows[1].input.enabled);        // Mode 1 keeps its enabled state
    EXPECT_EQ(r.rows[1].input.locked, true);
    EXPECT_EQ(r.rows[2].gridHeaderActive, false); // grey fixed cells
    in.instance = 2;
    r = PlaceSectionRows(in);
    for (const auto& p : r.rows)
        EXPECT_TRUE(p.skipped);
    in.layoutNonAdded = true;
    r = PlaceSectionRows(in);
    EXPECT_FALSE(r.rows[0].skipped);
    EXPECT_EQ(r.rows[0].element, 1010);
}

TEST(SectionLayout, DialogFramesBySettingsModeAndPanel)
{
    DialogFrameInput in;
    in.innerWidth = 10000;
    in.innerHeight = 8000;
    in.gridScrollHeight = 500;
    // Sub-record mode, panel off: the main window's frame.
    auto f = ComputeDialogFrames(in);
    EXPECT_EQ(f.tabs, (TwipRect{100, 520, 9800, 7055}));
    EXPECT_EQ(f.frame, (TwipRect{200, 900, 9225, 6580}));
    EXPECT_FALSE(f.panel);
    EXPECT_FALSE(f.ok);
    // Settings mode: top offset -300, tab strip 500 and frame a further 400 shorter,
    // the buttons right-aligned 150 below the tab strip.
    in.settingsMode = true;
    f = ComputeDialogFrames(in);
    EXPECT_EQ(f.tabs, (TwipRect{100, 120, 9800, 8000 + 600 - 745 - 500}));
    EXPECT_EQ(f.frame, (TwipRect{200, 500, 9225, *f.tabs.height + 300 - 375 - 400}));
    EXPECT_EQ(f.scroll, (TwipRect{9485, 580, 275, *f.frame.height - 80 - 500}));
    const double below = f.tabs.top + *f.tabs.height + 150;
    EXPECT_EQ(f.help, (TwipRect{100 + 9800 - 1100, below, std::nullopt, std::nullopt}));
    EXPECT_EQ(f.cancel->left, f.help->left - 1100 - 150);
    EXPECT_EQ(f.ok->left, f.cancel->left - 1100 - 150);
    // Panel on: the panel's height comes off the tab strip, no settings deductions;
    // the panel lies 80 below the tab strip across its width.
    in.panelOn = true;
    in.panelHeight = 1000;
    f = ComputeDialogFrames(in);
    EXPECT_EQ(*f.tabs.height, 8000 + 600 - 745 - 1000);
    EXPECT_EQ(*f.frame.height, *f.tabs.height + 300 - 375);
    ASSERT_TRUE(f.panel);
    EXPECT_EQ(f.panel->top, f.tabs.top + *f.tabs.height + 80);
    EXPECT_EQ(f.panel->width, f.tabs.width);
    EXPECT_EQ(f.panelText->left, f.panel->left + 50);
    EXPECT_EQ(*f.panelText->width, 9800 - 250);
}

TEST(SectionLayout, DialogStatesOfDisplayFieldsChoicesAndGrids)
{
    auto display = Row("Текст");
    display.mode1 = true;
    auto grid = Row("Таблица", 3);
    grid.mode1 = true;
    auto combo = Row("Комбо");
    combo.mode1 = true;
    auto in = Input({display, Row("Выбор"), grid, combo, Row("Пароль")}, {315, 315, 945, 315, 315});
    in.frameHeight = 10000;
    in.columns = ComputeColumns(8000);
    in.dialogRules = true;
    auto r = PlaceSectionRows(in);
    // A display-only text box: locked but enabled; its caption disabled.
    EXPECT_EQ(r.rows[0].input.locked, true);
    EXPECT_EQ(r.rows[0].input.enabled, true);
    EXPECT_EQ(r.rows[0].caption.enabled, false);
    // A choice: locked and disabled text box, disabled button beside it.
    EXPECT_EQ(r.rows[1].input.locked, true);
    EXPECT_EQ(r.rows[1].input.enabled, false);
    EXPECT_EQ(r.rows[1].button.enabled, false);
    EXPECT_EQ(*r.rows[1].input.place->width, 3800 - 975);
    EXPECT_EQ(r.rows[1].button.visible, true);
    // The dialog's grids follow the instance, whatever their mode.
    EXPECT_EQ(r.rows[2].input.enabled, true);
    EXPECT_EQ(r.rows[2].gridHeaderActive, true);
    // A display-only combo box is disabled.
    EXPECT_EQ(r.rows[3].input.enabled, false);
    EXPECT_EQ(r.rows[4].input.locked, false);
    // The main window's rules for the same rows.
    in.dialogRules = false;
    r = PlaceSectionRows(in);
    EXPECT_FALSE(r.rows[0].input.enabled);
    EXPECT_EQ(r.rows[2].input.enabled, false);
    EXPECT_FALSE(r.rows[1].button.visible);
}
