/*
 * Checks how a window's position is stored and restored, in twips. IsRectInWorkArea lets a window
 * overhang its work area by up to 120 on each side. ReadFormPlacement reads prefixed keys through
 * a StoredSetting lookup and refuses the whole placement if any value is bad. RestoreFormPlacement
 * talks to the window only through PlacementWindow, which FakeWindow implements as two monitors
 * side by side. FormPlacementTexts turns a placement back into key and value texts.
 */
#include <QHash>
#include <QLocale>

#include <gtest/gtest.h>

#include "app/form_placement.h"

namespace {

// At 15 twips per pixel this is an 800 × 600 pixel screen (see the first conversion below).
const WorkAreaRect kArea{0, 0, 12000, 9000};

struct InAreaCase { WorkAreaRect r; bool inside; const char* what; };
// 120 out on any side is accepted, and 121 is refused.
const InAreaCase kInArea[] = {
    {{1200, 900, 10800, 8100}, true, "well inside"},
    {{-120, -120, 12120, 9120}, true, "overhang of 120 on every side"},
    {{-121, 0, 12000, 9000}, false, "left 121 out"},
    {{0, -121, 12000, 9000}, false, "top 121 out"},
    {{0, 0, 12121, 9000}, false, "right 121 out"},
    {{0, 0, 12000, 9121}, false, "bottom 121 out"},
    {{13000, 0, 14000, 1000}, false, "on a monitor to the right"},
    {{-9000, 0, -1000, 5000}, false, "on a monitor to the left"},
};

TEST(FormPlacement, AWindowMayOverhangItsWorkAreaBy120Twips)
{
    for (const auto& c : kInArea)
        EXPECT_EQ(IsRectInWorkArea(c.r, kArea), c.inside) << c.what;
}

TEST(FormPlacement, PixelsBecomeTwipsWithHalvesToEven)
{
    EXPECT_EQ(RectPixelsToTwips({0, 0, 800, 600}, 15, 15), (WorkAreaRect{0, 0, 12000, 9000}));
    // 1.5 -> 2, 2.5 -> 2, 3.5 -> 4
    EXPECT_EQ(RectPixelsToTwips({1, 5, 7, 3}, 1.5, 0.5), (WorkAreaRect{2, 2, 10, 2}));
}

using Stored = QHash<QString, QString>;

// Missing keys give nullopt, which tells "absent" (use defaults) apart from an empty text
// (refused).
StoredSetting reader(const Stored& stored)
{
    return [stored](const QString& key) -> std::optional<QString> {
        if (!stored.contains(key))
            return std::nullopt;
        return stored.value(key);
    };
}

struct ReadCase { Stored stored; std::optional<FormPlacement> placement; const char* what; };

TEST(FormPlacement, StoredValuesAreReadOrRefused)
{
    // The defaults are 10 % margins and 80 % size: 1200 = 12000 × 0.1 and 9600 = 12000 × 0.8. A
    // stored minimised state becomes normal, and a single bad value refuses everything.
    const ReadCase cases[] = {
        {{}, FormPlacement{1200, 900, 9600, 7200, 0}, "first start: the middle 80 %"},
        {{{"MainLeft", "100"}, {"MainTop", "200"}, {"MainWidth", "3000"}, {"MainHeight", "4000"}, {"MainState", "2"}},
         FormPlacement{100, 200, 3000, 4000, 2}, "all stored"},
        {{{"MainState", "1"}}, FormPlacement{1200, 900, 9600, 7200, 0}, "minimised becomes normal"},
        {{{"MainWidth", "abc"}}, std::nullopt, "not a number"},
        {{{"MainHeight", "-5"}}, std::nullopt, "negative size"},
        {{{"MainState", "5"}}, std::nullopt, "unknown state"},
        {{{"MainLeft", ""}}, std::nullopt, "empty text"},
        {{{"frmClsfLeft", "5"}}, FormPlacement{1200, 900, 9600, 7200, 0}, "another prefix is not read"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadFormPlacement(reader(c.stored), QStringLiteral("Main"), kArea), c.placement) << c.what;
}

// A window on a desktop of two monitors side by side.
class FakeWindow final : public PlacementWindow {
public:
    WorkAreaRect primary{0, 0, 12000, 9000};
    // The second monitor sits directly to the right of the primary one.
    WorkAreaRect second{12000, 0, 24000, 9000};
    bool secondConnected = false;
    QList<FormPlacement> applied;

    WorkAreaRect primaryWorkArea() const override { return primary; }
    // A window belongs to the second monitor when its horizontal centre is on it and that monitor
    // is connected. This reads the last applied placement, so apply must have been called first.
    WorkAreaRect currentWorkArea() const override
    {
        const FormPlacement& p = applied.last();
        return secondConnected && p.Left + p.Width / 2 >= second.Left ? second : primary;
    }
    void apply(const FormPlacement& placement) override { applied.append(placement); }
    FormPlacement reported() const override
    {
        const FormPlacement& p = applied.last();
        if (p.State != FormState::Maximised)
            return p;
        // Maximised windows overhang their work area by their border.
        const WorkAreaRect a = currentWorkArea();
        // Reports the work area grown by 60 on each side, within the 120 tolerance.
        return {a.Left - 60.0, a.Top - 60.0, a.Right - a.Left + 120.0, a.Bottom - a.Top + 120.0, 2};
    }
};

TEST(FormPlacement, RestoreKeepsTheWindowOnAVisibleWorkArea)
{
    const FormPlacement primaryDefaults{1200, 900, 9600, 7200, 0};
    struct Case { Stored stored; bool secondConnected; FormPlacement final; const char* what; };
    // A maximised window keeps its stored normal bounds. A window stored on a disconnected monitor
    // gets the primary defaults, and an unreadable value gives kFallbackFormPlacement.
    const Case cases[] = {
        {{}, false, primaryDefaults, "first start"},
        {{{"MainLeft", "15000"}, {"MainTop", "1000"}, {"MainWidth", "6000"}, {"MainHeight", "5000"}}, true,
         {15000, 1000, 6000, 5000, 0}, "on the second monitor while it is connected"},
        {{{"MainLeft", "15000"}, {"MainTop", "1000"}, {"MainWidth", "6000"}, {"MainHeight", "5000"}}, false,
         primaryDefaults, "second monitor gone: defaults of the nearest"},
        {{{"MainLeft", "-120"}, {"MainTop", "-120"}, {"MainWidth", "12240"}, {"MainHeight", "9240"}}, false,
         {-120, -120, 12240, 9240, 0}, "overhang of 120 accepted"},
        {{{"MainLeft", "-121"}, {"MainTop", "0"}, {"MainWidth", "6000"}, {"MainHeight", "5000"}}, false,
         primaryDefaults, "overhang of 121 gives the defaults"},
        {{{"MainLeft", "100"}, {"MainTop", "100"}, {"MainWidth", "5000"}, {"MainHeight", "4000"}, {"MainState", "2"}},
         false, {100, 100, 5000, 4000, 2}, "maximised is checked by its maximised geometry"},
        {{{"MainLeft", "100"}, {"MainTop", "100"}, {"MainWidth", "5000"}, {"MainHeight", "4000"}, {"MainState", "1"}},
         false, {100, 100, 5000, 4000, 0}, "minimised opens normal where it was"},
        {{{"MainWidth", "abc"}}, false, kFallbackFormPlacement, "bad value: 1000, 1000, 10000 x 7000"},
    };
    for (const auto& c : cases) {
        FakeWindow window;
        window.secondConnected = c.secondConnected;
        RestoreFormPlacement(window, reader(c.stored), QStringLiteral("Main"));
        // ASSERT stops the whole test, because calling last() on an empty list would be undefined.
        ASSERT_FALSE(window.applied.isEmpty()) << c.what;
        EXPECT_EQ(window.applied.last(), c.final) << c.what;
    }
}

TEST(FormPlacement, AMinimisedWindowStoresOnlyItsState)
{
    // The C locale makes the decimal separator "."; the saved default is restored at the end.
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    using Texts = QList<QPair<QString, QString>>;
    EXPECT_EQ(FormPlacementTexts(QStringLiteral("Main"), {1200, 900, 9600.5, 7200, 2}),
              (Texts{{"MainLeft", "1200"}, {"MainTop", "900"}, {"MainWidth", "9600.5"}, {"MainHeight", "7200"},
                     {"MainState", "2"}}));
    // A minimised window (state 1) writes only its state, so the stored bounds from when it was
    // last normal survive.
    EXPECT_EQ(FormPlacementTexts(QStringLiteral("Main"), {1, 2, 3, 4, 1}), (Texts{{"MainState", "1"}}));
    // Fractional twips (screens that are not 96 dpi) keep single precision.
    EXPECT_EQ(FormPlacementTexts(QStringLiteral("SH"), {1309.0909090909, 0, 0, 0, 0}).first().second,
              QStringLiteral("1309.091"));
    // The dictionary search stores the normal state whatever its state.
    EXPECT_EQ(FormPlacementTexts(QStringLiteral("frmClsf"), {1, 2, 3, 4, 2}, true).last(),
              (QPair<QString, QString>{"frmClsfState", "0"}));
    QLocale::setDefault(before);
}

}  // namespace
