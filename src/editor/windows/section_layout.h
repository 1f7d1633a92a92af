#pragma once
#include <QString>

#include <optional>
#include <vector>

// Geometry of the main window's section screen, in twips (1/1440 inch).
// Pure: computes where the frame, the scroll bars and the controls of one
// section instance go; Form1 applies the result to its widgets in one place.

// Width and height of a text in the window's font, in twips.
struct TextMetrics {
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text) const = 0;
    virtual ~TextMetrics() = default;
};

struct TwipRect {
    double left = 0, top = 0;
    std::optional<double> width, height;  // nullopt: keep the control's size
    bool operator==(const TwipRect&) const = default;
};

namespace Layout {
inline constexpr double kMargin = 100;
inline constexpr double kFirstRowTop = 300;
inline constexpr double kLineHeight = 315;
inline constexpr double kRowGap = 100;
inline constexpr double kHintGap = 50;
inline constexpr double kCaptionShare = 0.5;
inline constexpr double kButtonWidth = 975;
inline constexpr double kDateWidthLimit = 1335;
inline constexpr double kScrollBarWidth = 275;
}  // namespace Layout

struct WindowFrames {
    TwipRect tabs, frame, scroll, gridScroll;
};
// Tab strip, field frame and the two scroll bars for a client area of
// innerWidth x innerHeight; the grid-rows bar keeps its height.
WindowFrames ComputeWindowFrames(double innerWidth, double innerHeight, double gridScrollHeight);

// The same for the settings and sub-record dialog: its top offset and the
// room for its three buttons depend on the settings mode, and the toolbar
// button keyPod puts the information panel under the tab strip.
struct DialogFrameInput {
    double innerWidth = 0, innerHeight = 0;
    double gridScrollHeight = 0;
    bool settingsMode = false;
    bool panelOn = false;
    double panelHeight = 0;
    double buttonWidth = 1100;   // each of OK, Отмена, Помощь
};
struct DialogFrames : WindowFrames {
    std::optional<TwipRect> panel, panelText;  // while the panel is on
    std::optional<TwipRect> ok, cancel, help;  // in settings mode
};
DialogFrames ComputeDialogFrames(const DialogFrameInput& in);

struct ColumnGeometry {
    double inputLeft = 0, captionWidth = 0, inputWidth = 0, fullWidth = 0;
};
ColumnGeometry ComputeColumns(double frameWidth);

// What the layout needs of one field row.
struct LayoutRow {
    QString caption, hint, kind;
    int lines = 1;        // current height in text lines; 0 = takes no height
    bool mode1 = false;   // the Mode column reads as the number 1
};

// Height of the band of one row; a row of 0 lines keeps `previous`.
double ComputeRowHeight(const LayoutRow& row, const ColumnGeometry& cols, const TextMetrics& metrics,
                        double previous);

struct ScrollRange {
    int max = 0;
    int largeChange = 1;
    int fitting = 0;
};
// Scroll range of a section from its row heights, counted from the last row up.
ScrollRange ComputeScrollRange(const std::vector<double>& rowHeights, double frameHeight);

// Where and how one row of the processed instance is placed.
struct PartState {
    std::optional<TwipRect> place;
    std::optional<bool> enabled, locked, visible;
};
struct RowPlacement {
    int row = 0;          // field row in the table
    int element = 0;
    bool skipped = false; // the instance is not added and not shown at all
    bool shown = false;
    PartState caption, input, button, hint;
    std::optional<bool> gridHeaderActive;  // fixed cells in button-text colour (true) or grey
};

struct PlaceInput {
    // The settings and sub-record dialog's rules of enabled and locked states
    // (and its kind Выбор) in place of the main window's.
    bool dialogRules = false;
    std::vector<LayoutRow> rows;        // rows of the processed section, in table order
    std::vector<double> rowHeights;     // their band heights (same size)
    int firstRow = 0;                   // field row of rows[0]
    int instance = 1;
    bool processedIsSelected = false;
    int scrollRow = 0;                  // field row at the scroll position of the selected section
    bool hideOnly = false;
    bool added = false;
    bool layoutNonAdded = false;
    double frameHeight = 0;
    ColumnGeometry columns;
};
struct PlaceResult {
    std::vector<RowPlacement> rows;
    std::optional<int> lastVisibleElement;
};
PlaceResult PlaceSectionRows(const PlaceInput& in);

// Kinds that have a field button beside a text box.
bool HasBrowseButton(const QString& kind);
