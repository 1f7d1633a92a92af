#include "editor/windows/section_layout.h"

#include <algorithm>
#include <cmath>

#include "editor/windows/texts.h"

using namespace Layout;

WindowFrames ComputeWindowFrames(double innerWidth, double innerHeight, double gridScrollHeight)
{
    WindowFrames f;
    f.tabs = {kMargin, kMargin + 420, innerWidth - 2 * kMargin, innerHeight - (2 * kMargin + 400 + 345)};
    f.frame = {2 * kMargin, kMargin + 800, innerWidth - (2 * kMargin + 575), *f.tabs.height - (kMargin + 375)};
    const double frameRight = f.frame.left + *f.frame.width;
    f.scroll = {frameRight + 60, f.frame.top + 80, kScrollBarWidth, *f.frame.height - 80 - gridScrollHeight};
    f.gridScroll = {f.scroll.left, f.scroll.top + *f.scroll.height, kScrollBarWidth, std::nullopt};
    return f;
}

ColumnGeometry ComputeColumns(double w)
{
    ColumnGeometry c;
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
    return static_cast<long>(std::nearbyint(textWidth) / col) + 1;
}
}  // namespace

double ComputeRowHeight(const LayoutRow& row, const ColumnGeometry& cols, const TextMetrics& m, double previous)
{
    if (row.lines == 0)
        return previous;
    const double captionHeight =
        m.textHeight(row.caption) * WrappedLines(m.textWidth(row.caption), cols.captionWidth);
    double band = row.lines * kLineHeight;
    if (!row.hint.isEmpty()) {
        const double hintHeight = m.textHeight(row.hint) * WrappedLines(m.textWidth(row.hint), cols.inputWidth);
        band += hintHeight + kHintGap;
    }
    return band > captionHeight ? band : captionHeight;
}

ScrollRange ComputeScrollRange(const std::vector<double>& heights, double frameHeight)
{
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
void PlaceRow(RowPlacement& p, const LayoutRow& row, double y, double height, const ColumnGeometry& c, bool added)
{
    using namespace FieldKinds;
    const double inputHeight = row.lines * kLineHeight;
    p.caption.place = TwipRect{kMargin, y, c.captionWidth, height};
    p.caption.enabled = row.mode1 ? false : added;

    const QString& k = row.kind;
    if (k == kSeparator) {
        const bool bare = row.caption.trimmed().isEmpty();
        const double from = bare ? kMargin : c.inputLeft;
        const double length = bare ? c.fullWidth : c.captionWidth;
        p.input.place = TwipRect{from, y + kLineHeight / 2, length, std::nullopt};
    } else if (k == kTable) {
        p.input.place = TwipRect{kMargin, y, c.fullWidth, inputHeight};
        p.input.enabled = row.mode1 ? false : added;
        if (!row.mode1)
            p.gridHeaderActive = added;
    } else if (k == kCombo) {
        p.input.place = TwipRect{c.inputLeft, y, c.inputWidth, std::nullopt};
        p.input.locked = false;
        p.input.enabled = row.mode1 ? false : added;
    } else if (k == kDate || k == kTime) {
        p.input.place = TwipRect{c.inputLeft, y, std::min(c.inputWidth, kDateWidthLimit), inputHeight};
        p.input.enabled = row.mode1 ? false : added;
    } else if (k == kCheckYes || k == kCheckNo) {
        p.input.place = TwipRect{c.inputLeft, y, std::nullopt, std::nullopt};
        p.input.enabled = row.mode1 ? false : added;
    } else if (HasBrowseButton(k)) {
        p.input.place = TwipRect{c.inputLeft, y, c.inputWidth - kButtonWidth, inputHeight};
        p.button.place = TwipRect{c.inputLeft + c.inputWidth - kButtonWidth, y, kButtonWidth, inputHeight};
        p.input.enabled = added;
        p.button.enabled = added;
        p.input.locked = false;
    } else if (k == kCalculated || k == kTextHidden) {
        // value holders: never placed
    } else {
        p.input.place = TwipRect{c.inputLeft, y, c.inputWidth, inputHeight};
        if (row.mode1) {
            p.input.locked = true;
        } else {
            p.input.locked = false;
            p.input.enabled = added;
        }
    }
    if (!row.hint.isEmpty()) {
        p.hint.place = TwipRect{c.inputLeft, y + inputHeight + kHintGap, c.inputWidth,
                                height - inputHeight - kHintGap};
        p.hint.enabled = added;
    }
}

void SetVisibility(RowPlacement& p, const LayoutRow& row)
{
    using namespace FieldKinds;
    if (row.kind == kEdit || row.kind == kTextHidden)
        p.input.visible = false;
    else if (row.kind != kCalculated)
        p.input.visible = p.shown;
    p.caption.visible = p.shown;
    if (!row.hint.isEmpty())
        p.hint.visible = p.shown;
    if (HasBrowseButton(row.kind))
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
        p.element = (in.instance - 1) * 1000 + p.row;
        if (!in.added && in.instance > 1 && !in.layoutNonAdded) {
            p.skipped = true;
            result.rows.push_back(std::move(p));
            continue;
        }
        if (!in.processedIsSelected)
            shown = false;
        else if (p.row == in.scrollRow)
            shown = !in.hideOnly;
        if (shown) {
            PlaceRow(p, in.rows[i], y, in.rowHeights[i], in.columns, in.added);
            y += in.rowHeights[i] + kRowGap;
        }
        if (y > in.frameHeight)
            shown = false;
        if (shown)
            result.lastVisibleElement = p.element;
        p.shown = shown;
        SetVisibility(p, in.rows[i]);
        result.rows.push_back(std::move(p));
    }
    return result;
}
