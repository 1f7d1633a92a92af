/*
 * Pins ColorNameToValue, which turns a colour name or a number typed as text into a stored colour
 * value, and ContrastColor, which picks black or white text for a given background.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "app/utilities/colors.h"

namespace {

TEST(ColorNameToValue, NamesAndNumbers)
{
    // Names match case-insensitively after trimming, and extra words give 0. Digits are read as a
    // number: 2.5 is cut to 2, and 1e300, which is too large, gives 0.
    const std::pair<const char*, qint32> cases[] = {
        {"", 0},           {"черный", 0},          {" красный ", 255},  {"ГОЛУБОЙ", 16763904},
        {"зеленый", 65280}, {"т.зеленый", 26112},  {"желтый", 65535},   {"Синий", 8323072},
        {"123", 123},      {"синий цвет", 0},      {"  16777215", 16777215},
        {"2.5", 2},        {"1e300", 0},
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(ColorNameToValue(QString::fromUtf8(name)), value) << name;
}

TEST(ContrastColor, BlackOnBrightWhiteOnDark)
{
    // The 0x808080 and 0x7F7F7F pair marks where black turns to white: grey of 128s gives black,
    // one step darker gives white.
    const std::pair<qint32, qint32> cases[] = {
        {0xFFCC00, 0},         // blue 255, green 204, red 0
        {0x7F0000, 0xFFFFFF},  // dark blue
        {0x808080, 0},         // grey of 128s
        {0x7F7F7F, 0xFFFFFF},
        {0, 0xFFFFFF},
        {0xFFFFFF, 0},
        {0x0000FF, 0xFFFFFF},  // red alone
        {0x00FFFF, 0},         // yellow
        {-1, 0xFFFFFF},        // nonsense stored value: no byte counts as bright
    };
    for (const auto& [color, expected] : cases)
        EXPECT_EQ(ContrastColor(color), expected) << std::hex << color;
}

}  // namespace
