/*
 * Rules for saving and restoring window placement in twips. ReadFormPlacement turns stored setting
 * texts into a FormPlacement over the defaults of the primary work area. RestoreFormPlacement
 * applies it through a PlacementWindow, then checks the window's reported rectangle against the
 * work area of its monitor. FormPlacementTexts produces the key and text pairs to store, with
 * positions and sizes kept at single precision through ParseSettingNumber and SettingNumberText.
 */
#include "app/form_placement.h"

#include <cmath>

#include "platform/app_settings.h"

namespace {

// Nearest integer, an exact half to the even neighbour.
int roundEven(double value)
{
    // std::nearbyint follows the current rounding mode, which by default rounds to nearest-even:
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// Placement values are single-precision numbers.
constexpr int kSinglePrecisionDigits = 7;

bool within(int value, int low, int high)
{
    // For an area running from 0 to 1000, values from -120 to 1120 are accepted.
    return low - kWorkAreaTolerance <= value && value <= high + kWorkAreaTolerance;
}

}  // namespace

bool IsRectInWorkArea(const WorkAreaRect& r, const WorkAreaRect& area)
{
    // Each edge is tested on its own against the widened area, so all four coordinates must pass.
    return within(r.Left, area.Left, area.Right) && within(r.Top, area.Top, area.Bottom)
        && within(r.Right, area.Left, area.Right) && within(r.Bottom, area.Top, area.Bottom);
}

WorkAreaRect RectPixelsToTwips(const WorkAreaRect& rect, double twipsPerPixelX, double twipsPerPixelY)
{
    return {roundEven(rect.Left * twipsPerPixelX), roundEven(rect.Top * twipsPerPixelY),
            roundEven(rect.Right * twipsPerPixelX), roundEven(rect.Bottom * twipsPerPixelY)};
}

FormPlacement DefaultFormPlacement(const WorkAreaRect& area)
{
    // A signed extent sets the offset, while sizes use its absolute value. An area of 0, 0, 10000,
    // 8000 gives 1000, 800, 8000, 6400.
    const double width = area.Right - area.Left;
    const double height = area.Bottom - area.Top;
    return {area.Left + 0.1 * width, area.Top + 0.1 * height, 0.8 * std::abs(width), 0.8 * std::abs(height),
            FormState::Normal};
}

std::optional<FormPlacement> ReadFormPlacement(const StoredSetting& stored, const QString& prefix,
                                               const WorkAreaRect& primaryArea)
{
    // Defaults are filled first so that each absent key keeps its default.
    FormPlacement p = DefaultFormPlacement(primaryArea);
    struct Field { const char* suffix; double* value; };
    const Field fields[] = {{"Left", &p.Left}, {"Top", &p.Top}, {"Width", &p.Width}, {"Height", &p.Height}};
    for (const Field& f : fields) {
        const std::optional<QString> text = stored(prefix + QLatin1String(f.suffix));
        if (!text)
            continue;
        const std::optional<double> number = ParseSettingNumber(*text);
        // One unreadable or infinite value discards the whole placement, not just that field.
        if (!number || !std::isfinite(*number))
            return std::nullopt;
        // Stored as single precision.
        *f.value = static_cast<float>(*number);
    }
    // Checked after all four fields, so a negative stored width or height rejects the placement
    // even if later keys are fine.
    if (p.Width < 0 || p.Height < 0)
        return std::nullopt;
    if (const std::optional<QString> text = stored(prefix + QStringLiteral("State"))) {
        const std::optional<double> number = ParseSettingNumber(*text);
        if (!number || !std::isfinite(*number))
            return std::nullopt;
        // The state is rounded before the comparison, so "1.6" reads as 2 (maximised) and "0.5" as
        // 0.
        const double state = std::nearbyint(*number);
        if (state != FormState::Normal && state != FormState::Minimised && state != FormState::Maximised)
            return std::nullopt;
        p.State = static_cast<int>(state);
    }
    // A window never starts minimised.
    if (p.State == FormState::Minimised)
        p.State = FormState::Normal;
    return p;
}

void RestoreFormPlacement(PlacementWindow& window, const StoredSetting& stored, const QString& prefix)
{
    // The primary work area only supplies defaults for absent keys. The visibility check below
    // uses the monitor the window ends up on.
    const std::optional<FormPlacement> placement = ReadFormPlacement(stored, prefix, window.primaryWorkArea());
    if (!placement) {
        window.apply(kFallbackFormPlacement);
        return;
    }
    window.apply(*placement);
    // The check runs after apply because the window's monitor and actual geometry are known only
    // once it has been placed.
    const WorkAreaRect area = window.currentWorkArea();
    const FormPlacement now = window.reported();
    // The reported placement is converted to edges: Left 1000.4 and Width 8000 give 1000 and 9000.
    const WorkAreaRect r{roundEven(now.Left), roundEven(now.Top), roundEven(now.Left + now.Width),
                         roundEven(now.Top + now.Height)};
    if (!IsRectInWorkArea(r, area))
        window.apply(DefaultFormPlacement(area));
}

QList<QPair<QString, QString>> FormPlacementTexts(const QString& prefix, const FormPlacement& current,
                                                  bool stateAlwaysNormal)
{
    QList<QPair<QString, QString>> texts;
    // Position and size of a minimised window are left out of the returned texts.
    if (current.State != FormState::Minimised) {
        texts.append({prefix + QStringLiteral("Left"), SettingNumberText(current.Left, kSinglePrecisionDigits)});
        texts.append({prefix + QStringLiteral("Top"), SettingNumberText(current.Top, kSinglePrecisionDigits)});
        texts.append({prefix + QStringLiteral("Width"), SettingNumberText(current.Width, kSinglePrecisionDigits)});
        texts.append({prefix + QStringLiteral("Height"), SettingNumberText(current.Height, kSinglePrecisionDigits)});
    }
    // The state is written in every case; for a minimised window it is "1" unless
    // stateAlwaysNormal is set, and reading turns 1 back into normal.
    texts.append({prefix + QStringLiteral("State"),
                  QString::number(stateAlwaysNormal ? FormState::Normal : current.State)});
    return texts;
}
