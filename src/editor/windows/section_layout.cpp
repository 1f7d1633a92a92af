/*
 * Computes, without touching any widget, the twip rectangles and states of the section screen: the
 * window and dialog frames, the column split, row heights, the scroll range and the placement of
 * each row. The calls build on one another. The frames give the frame size, ComputeColumns splits
 * its width, and ComputeRowHeight gives each row's band. ComputeScrollRange sizes the scroll bar
 * from those bands, and PlaceSectionRows stacks the rows from the scroll row down. An optional
 * left unset in a result means the control keeps that property as it is.
 */
#include "editor/windows/section_layout.h"

#include <algorithm>
#include <cmath>

#include "editor/windows/texts.h"

using namespace Layout;

namespace {
// Tab strip, field frame and scroll bars below a top offset; the tab strip
// and the frame give up tabsLess and frameLess more of their heights.
WindowFrames Frames(double innerWidth, double innerHeight, double top, double tabsLess, double frameLess,
                    double gridScrollHeight)
{
    WindowFrames f;
    // The tab strip starts 420 below the top. Its height is the inner height less twice the top,
    // less 745, less tabsLess. Example: an inner height of 8000 with top 100 gives 8000 - 200 -
    // 745 = 7055.
    f.tabs = {kMargin, top + 420, innerWidth - 2 * kMargin, innerHeight - 2 * top - 400 - 345 - tabsLess};
    // The frame is inset by two margins and is 575 narrower to leave room for the scroll bar. Its
    // height comes from the tab strip's height, so the tab strip must be set first.
    f.frame = {2 * kMargin, top + 800, innerWidth - (2 * kMargin + 575), *f.tabs.height - top - 375 - frameLess};
    const double frameRight = f.frame.left + *f.frame.width;
    // The row scroll bar sits 60 right of the frame and 80 below its top. It leaves
    // gridScrollHeight at the bottom, where the grid-rows bar sits directly under it.
    f.scroll = {frameRight + 60, f.frame.top + 80, kScrollBarWidth, *f.frame.height - 80 - gridScrollHeight};
    f.gridScroll = {f.scroll.left, f.scroll.top + *f.scroll.height, kScrollBarWidth, std::nullopt};
    return f;
}
}  // namespace

WindowFrames ComputeWindowFrames(double innerWidth, double innerHeight, double gridScrollHeight)
{
    return Frames(innerWidth, innerHeight, kMargin, 0, 0, gridScrollHeight);
}

DialogFrames ComputeDialogFrames(const DialogFrameInput& in)
{
    // Settings mode uses a negative top, which raises the tab strip to 120 and the frame to 500.
    const double top = in.settingsMode ? -300 : 100;
    DialogFrames f;
    if (in.panelOn) {
        // With the panel on, the tab strip gives up the panel's height whether or not settings
        // mode is on, and the frame gives up nothing extra.
        static_cast<WindowFrames&>(f) = Frames(in.innerWidth, in.innerHeight, top, in.panelHeight, 0,
                                               in.gridScrollHeight);
        // The panel sits 80 under the tab strip at the strip's full width; its text is indented 50
        // and is 250 narrower.
        f.panel = TwipRect{f.tabs.left, f.tabs.top + *f.tabs.height + 80, *f.tabs.width, std::nullopt};
        f.panelText = TwipRect{f.panel->left + 50, 0, *f.tabs.width - 250, std::nullopt};
    } else {
        const double tabsLess = in.settingsMode ? 500 : 0;
        const double frameLess = in.settingsMode ? 400 : 0;
        static_cast<WindowFrames&>(f) = Frames(in.innerWidth, in.innerHeight, top, tabsLess, frameLess,
                                               in.gridScrollHeight);
    }
    if (in.settingsMode) {
        // The buttons sit 150 below the tab strip, right-aligned and 150 apart: Help at the right
        // edge, then Cancel, then OK. Example: with the strip's right edge at 9000 and width 1100,
        // Help is at 7900, Cancel at 6650 and OK at 5400.
        const double buttonsTop = f.tabs.top + *f.tabs.height + 150;
        const double helpLeft = f.tabs.left + *f.tabs.width - in.buttonWidth;
        const double cancelLeft = helpLeft - in.buttonWidth - 150;
        f.help = TwipRect{helpLeft, buttonsTop, std::nullopt, std::nullopt};
        f.cancel = TwipRect{cancelLeft, buttonsTop, std::nullopt, std::nullopt};
        f.ok = TwipRect{cancelLeft - in.buttonWidth - 150, buttonsTop, std::nullopt, std::nullopt};
    }
    return f;
}

ColumnGeometry ComputeColumns(double w)
{
    ColumnGeometry c;
    // Example with w 6000: the caption is 2800 wide, and the input starts at 3100 and is 2800
    // wide.
    c.inputLeft = w * kCaptionShare + kMargin;
    c.captionWidth = w * kCaptionShare - 2 * kMargin;
    c.inputWidth = (1 - kCaptionShare) * w - 2 * kMargin;
    c.fullWidth = w - 2 * kMargin;
    return c;
}

namespace {
// Lines of a text wrapped in a column: the rounded text width divided by the
// rounded column width, plus one. A column that rounds to nothing or less
// counts as one twip wide, so a very narrow window cannot divide by zero.
long WrappedLines(double textWidth, double columnWidth)
{
    const double col = std::max(1.0, std::nearbyint(columnWidth));
    // The division truncates toward zero, and one line is always added. A 2500-wide text in a 1000
    // column gives 3 lines; an exact 2000 also gives 3.
    return static_cast<long>(std::nearbyint(textWidth) / col) + 1;
}
}  // namespace

double ComputeRowHeight(const LayoutRow& row, const ColumnGeometry& cols, const TextMetrics& m, double previous)
{
    if (row.lines == 0)
        return previous;
    const double captionHeight =
        m.textHeight(row.caption) * WrappedLines(m.textWidth(row.caption), cols.captionWidth);
    // The band is the input's lines plus, when there is a hint, the wrapped hint and the hint gap.
    // The row takes the larger of the band and the wrapped caption.
    double band = row.lines * kLineHeight;
    if (!row.hint.isEmpty()) {
        const double hintHeight = m.textHeight(row.hint) * WrappedLines(m.textWidth(row.hint), cols.inputWidth);
        band += hintHeight + kHintGap;
    }
    return band > captionHeight ? band : captionHeight;
}

ScrollRange ComputeScrollRange(const std::vector<double>& heights, double frameHeight)
{
    // Counts, from the last row upward, how many rows fit in the frame below kFirstRowTop. Rows of
    // zero height add nothing but still count as fitting. Example: heights {500, 500, 500} in a
    // 1500 frame give 900, then 1500 (both fit), then 2100 (does not fit). So fitting is 2, max is
    // 1 and largeChange is 1.
    double sum = kFirstRowTop;
    int fitting = 0;
    for (auto it = heights.rbegin(); it != heights.rend(); ++it) {
        if (*it != 0)
            sum += *it + kRowGap;
        if (frameHeight >= sum)
            ++fitting;
        else
            break;
    }
    ScrollRange r;
    r.fitting = fitting;
    r.max = static_cast<int>(heights.size()) - fitting;
    r.largeChange = fitting > 1 ? fitting - 1 : 1;
    return r;
}

bool HasBrowseButton(const QString& kind)
{
    using namespace FieldKinds;
    return kind == kBrowse || kind == kFont || kind == kColor || kind == kEdit || kind == kEditOkato;
}

namespace {
void PlaceRow(RowPlacement& p, const LayoutRow& row, double y, double height, const ColumnGeometry& c, bool added,
              bool dialog)
{
    using namespace FieldKinds;
    const double inputHeight = row.lines * kLineHeight;
    p.caption.place = TwipRect{kMargin, y, c.captionWidth, height};
    p.caption.enabled = row.mode1 ? false : added;

    const QString& k = row.kind;
    if (k == kSeparator) {
        // A separator with a blank caption spans the full width from the margin. With a caption,
        // it starts at the input column and is as wide as the caption column. In both cases it
        // sits half a line down.
        const bool bare = row.caption.trimmed().isEmpty();
        const double from = bare ? kMargin : c.inputLeft;
        const double length = bare ? c.fullWidth : c.captionWidth;
        p.input.place = TwipRect{from, y + kLineHeight / 2, length, std::nullopt};
    } else if (k == kTable) {
        p.input.place = TwipRect{kMargin, y, c.fullWidth, inputHeight};
        // The dialog does not look at the mode of its grids.
        p.input.enabled = row.mode1 && !dialog ? false : added;
        if (!row.mode1 || dialog)
            p.gridHeaderActive = added;
    } else if (k == kCombo) {
        p.input.place = TwipRect{c.inputLeft, y, c.inputWidth, std::nullopt};
        // Only the main window unlocks combos; in the dialog the lock is left unset.
        if (!dialog)
            p.input.locked = false;
        p.input.enabled = row.mode1 ? false : added;
    } else if (k == kDate || k == kTime) {
        p.input.place = TwipRect{c.inputLeft, y, std::min(c.inputWidth, kDateWidthLimit), inputHeight};
        p.input.enabled = row.mode1 ? false : added;
    } else if (k == kCheckYes || k == kCheckNo) {
        p.input.place = TwipRect{c.inputLeft, y, std::nullopt, std::nullopt};
        p.input.enabled = row.mode1 ? false : added;
    } else if (dialog && k == kChoice) {
        // A choice is made with its button alone, and only where the field's
        // own events allow it.
        p.input.place = TwipRect{c.inputLeft, y, c.inputWidth - kButtonWidth, inputHeight};
        p.button.place = TwipRect{c.inputLeft + c.inputWidth - kButtonWidth, y, kButtonWidth, inputHeight};
        p.input.locked = true;
        p.input.enabled = false;
        p.button.enabled = false;
    } else if (HasBrowseButton(k)) {
        p.input.place = TwipRect{c.inputLeft, y, c.inputWidth - kButtonWidth, inputHeight};
        p.button.place = TwipRect{c.inputLeft + c.inputWidth - kButtonWidth, y, kButtonWidth, inputHeight};
        p.input.enabled = added;
        p.button.enabled = added;
        if (!dialog)
            p.input.locked = false;
    } else if (k == kCalculated || k == kTextHidden) {
        // value holders: never placed
    } else {
        // Every other kind is a text box as wide as the input column, including a choice field in
        // the main window.
        p.input.place = TwipRect{c.inputLeft, y, c.inputWidth, inputHeight};
        // In the dialog, mode1 locks the box but keeps it enabled while added. In the main window,
        // mode1 locks the box and leaves enabled unset.
        if (dialog) {
            p.input.locked = row.mode1;
            p.input.enabled = added;
        } else if (row.mode1) {
            p.input.locked = true;
        } else {
            p.input.locked = false;
            p.input.enabled = added;
        }
    }
    if (!row.hint.isEmpty()) {
        // The hint sits under the input and fills the rest of the band.
        p.hint.place = TwipRect{c.inputLeft, y + inputHeight + kHintGap, c.inputWidth,
                                height - inputHeight - kHintGap};
        p.hint.enabled = added;
    }
}

void SetVisibility(RowPlacement& p, const LayoutRow& row, bool dialog)
{
    using namespace FieldKinds;
    // Edit and hidden-text inputs are always hidden; calculated inputs keep their visibility
    // unset.
    if (row.kind == kEdit || row.kind == kTextHidden)
        p.input.visible = false;
    else if (row.kind != kCalculated)
        p.input.visible = p.shown;
    p.caption.visible = p.shown;
    if (!row.hint.isEmpty())
        p.hint.visible = p.shown;
    // Buttons follow shown only for the kinds to which PlaceRow gives a button.
    if (HasBrowseButton(row.kind) || (dialog && row.kind == FieldKinds::kChoice))
        p.button.visible = p.shown;
}
}  // namespace

PlaceResult PlaceSectionRows(const PlaceInput& in)
{
    PlaceResult result;
    double y = kFirstRowTop;
    bool shown = false;
    const size_t n = std::min(in.rows.size(), in.rowHeights.size());
    for (size_t i = 0; i < n; ++i) {
        RowPlacement p;
        p.row = in.firstRow + static_cast<int>(i);
        // Elements are numbered in blocks of 1000 per instance: instance 3, row 12 gives 2012.
        p.element = (in.instance - 1) * 1000 + p.row;
        // A non-added instance beyond the first is skipped unless layoutNonAdded is set. It then
        // gets no placement or visibility, and y does not move.
        if (!in.added && in.instance > 1 && !in.layoutNonAdded) {
            p.skipped = true;
            result.rows.push_back(std::move(p));
            continue;
        }
        // shown turns on at the scroll row and then stays on, so rows above it are neither placed
        // nor shown. hideOnly keeps every row off.
        if (!in.processedIsSelected)
            shown = false;
        else if (p.row == in.scrollRow)
            shown = !in.hideOnly;
        if (shown) {
            PlaceRow(p, in.rows[i], y, in.rowHeights[i], in.columns, in.added, in.dialogRules);
            y += in.rowHeights[i] + kRowGap;
        }
        // The row whose band crosses the frame's bottom is placed but marked not shown, and every
        // later row stays hidden.
        if (y > in.frameHeight)
            shown = false;
        // lastVisibleElement is the last row that fit within the frame; it stays unset when no row
        // is shown.
        if (shown)
            result.lastVisibleElement = p.element;
        p.shown = shown;
        SetVisibility(p, in.rows[i], in.dialogRules);
        result.rows.push_back(std::move(p));
    }
    return result;
}
