#pragma once
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// Saved window placement: five keys of section "Settings", prefix + "Left",
// "Top", "Width", "Height" (twips, single-precision text) and "State"
// (0 normal, 1 minimised, 2 maximised). Prefixes: "Main" (main window),
// "MainM" (settings and sub-record dialog, every instance), "frmClsf"
// (dictionary search), "SH" (schema viewer). This file holds the rules; the
// window side is in window_placement.h.

// A rectangle as work areas are reported: Right and Bottom lie just past it.
struct WorkAreaRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const WorkAreaRect&) const = default;
};

namespace FormState {
inline constexpr int Normal = 0, Minimised = 1, Maximised = 2;
}

struct FormPlacement {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    int State = FormState::Normal;
    bool operator==(const FormPlacement&) const = default;
};

// Where a window goes when its stored placement cannot be used.
inline constexpr FormPlacement kFallbackFormPlacement{1000, 1000, 10000, 7000, FormState::Normal};
// How far a window may overhang its work area on each side, in twips.
inline constexpr int kWorkAreaTolerance = 120;

// True when every edge of r lies within the area widened by the tolerance,
// bounds included. Both in twips.
bool IsRectInWorkArea(const WorkAreaRect& r, const WorkAreaRect& area);
// Multiplies by the twips per pixel; each product to the nearest integer,
// an exact half to the even neighbour.
WorkAreaRect RectPixelsToTwips(const WorkAreaRect& rect, double twipsPerPixelX, double twipsPerPixelY);
// 10 % in from the left and top of the area, 80 % of its size, normal.
FormPlacement DefaultFormPlacement(const WorkAreaRect& area);

// A stored text of section "Settings", nothing when the key is absent.
using StoredSetting = std::function<std::optional<QString>(const QString& key)>;

// The placement the store holds for prefix, absent keys taken from the
// defaults of the primary work area; a stored minimised state becomes normal.
// Nothing when a stored value is no number, a size is negative or the state
// is none of 0, 1, 2.
std::optional<FormPlacement> ReadFormPlacement(const StoredSetting& stored, const QString& prefix,
                                               const WorkAreaRect& primaryArea);

// The window being placed, in twips.
class PlacementWindow {
public:
    virtual ~PlacementWindow() = default;
    virtual WorkAreaRect primaryWorkArea() const = 0;
    // Work area of the monitor the window is now on (nearest to it).
    virtual WorkAreaRect currentWorkArea() const = 0;
    virtual void apply(const FormPlacement& placement) = 0;
    // Position and size as the window now reports them (a maximised window
    // reports its maximised geometry).
    virtual FormPlacement reported() const = 0;
};

// Puts a window back where the store says, keeping it on a visible work
// area: a window that does not lie within the work area of its monitor gets
// that monitor's defaults; a bad stored value gives kFallbackFormPlacement.
void RestoreFormPlacement(PlacementWindow& window, const StoredSetting& stored, const QString& prefix);

// The keys and texts that store a window's placement: position and size
// unless the window is minimised, and always the state ("0" when
// stateAlwaysNormal, as the dictionary search stores it).
QList<QPair<QString, QString>> FormPlacementTexts(const QString& prefix, const FormPlacement& current,
                                                  bool stateAlwaysNormal = false);
