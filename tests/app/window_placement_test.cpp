/*
 * Checks RestoreFormPlacement and SaveFormPlacement, which keep a window's position, size and
 * state in the Settings section. The values are stored in twips under a per-window prefix followed
 * by Left, Top, Width, Height and State.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/settings_keys.h"
#include "app/twips.h"
#include "app/window_placement.h"
#include "platform/app_settings.h"

namespace {

// Writes the values in suffix order and stops at the shorter list, so a test can store only some
// of the keys.
void store(const QString& prefix, const QStringList& values)
{
    const QStringList suffixes = {"Left", "Top", "Width", "Height", "State"};
    for (int i = 0; i < values.size() && i < suffixes.size(); ++i)
        SaveAppSetting(SettingsSection::Settings, prefix + suffixes[i], values[i]);
}

TEST(WindowPlacement, AWindowIsPutBackWhereItWasStored)
{
    // At 15 twips per pixel, 1500 and 750 twips are 100 and 50 pixels, and 6000 by 4500 is 400 by
    // 300. The assert stops the test if the screen differs.
    ASSERT_DOUBLE_EQ(TwipsPerPixelX(), 15.0);  // offscreen screen at 96 dpi
    store(QStringLiteral("SH"), {"1500", "750", "6000", "4500", "0"});
    QWidget window;
    RestoreFormPlacement(&window, QStringLiteral("SH"));
    EXPECT_EQ(window.pos(), QPoint(100, 50));
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_FALSE(window.isMaximized());
}

TEST(WindowPlacement, ABadStoredValueGivesTheFallbackPlace)
{
    store(QStringLiteral("frmClsf"), {"1500", "750", "abc", "4500", "0"});
    QWidget window;
    RestoreFormPlacement(&window, QStringLiteral("frmClsf"));
    // One unreadable number discards the whole stored place, not just the width.
    EXPECT_EQ(window.geometry(), TwipsRect(1000, 1000, 10000, 7000));
}

TEST(WindowPlacement, AWindowOffEveryScreenGetsTheDefaults)
{
    // 90000 twips is 6000 pixels, which is off the test screen. The window therefore gets a tenth
    // of the available area as its margin and eight tenths as its size.
    store(QStringLiteral("MainM"), {"90000", "750", "6000", "4500", "0"});
    QWidget window;
    RestoreFormPlacement(&window, QStringLiteral("MainM"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.pos(), QPoint(area.left() + area.width() / 10, area.top() + area.height() / 10));
    EXPECT_EQ(window.size(), QSize(area.width() * 8 / 10, area.height() * 8 / 10));
}

TEST(WindowPlacement, StoringAndRestoringGiveTheSameWindow)
{
    QWidget first;
    first.move(30, 40);
    first.resize(321, 234);
    SaveFormPlacement(&first, QStringLiteral("Main"));
    EXPECT_EQ(GetAppSetting(SettingsSection::Settings, QStringLiteral("MainState")), QStringLiteral("0"));
    QWidget second;
    RestoreFormPlacement(&second, QStringLiteral("Main"));
    EXPECT_EQ(second.geometry(), first.geometry());

    // Closing while minimised keeps the earlier position and size.
    first.move(60, 70);
    first.setWindowState(Qt::WindowMinimized);
    SaveFormPlacement(&first, QStringLiteral("Main"));
    EXPECT_EQ(GetAppSetting(SettingsSection::Settings, QStringLiteral("MainState")), QStringLiteral("1"));
    QWidget third;
    RestoreFormPlacement(&third, QStringLiteral("Main"));
    EXPECT_EQ(third.pos(), QPoint(30, 40));
    EXPECT_FALSE(third.windowState() & Qt::WindowMinimized);
}

}  // namespace
