/*
 * Checks ParsePointMarker, which pulls a marker name and a radius out of typed text. Also checks
 * the fixed combo item lists for point markers, line styles and colours with their picture
 * numbers, and the lookup and fill helpers over those lists.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "app/utilities/style_lists.h"

namespace {

QString U(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(ParsePointMarker, NameAndRadius)
{
    struct Case {
        const char* text;
        const char* name;
        double radius;
    };
    const Case cases[] = {
        {"окружн. зал. 3 мм", "окружн. зал. 3 мм", 0},  // longer name removed before shorter ones
        {"точка 0,5", "точка", 0.5},
        {"R=2,5", "радиус", 2.5},
        {"", "", 0},
        {"-3", "радиус", 3},  // dashes dropped before the number is read
        {"треуг. вверх треуг. вниз", "треуг. вниз", 0},  // last name in list order wins
        {"  ТОЧКА  ", "точка", 0},
        {"КВАДРАТ 2 ММ 1.5", "квадрат 2 мм", 1.5},
        {"abc", "", 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that the radius is always written, as 0 when the text holds none.
        double radius = -1;
        EXPECT_EQ(ParsePointMarker(U(c.text), radius), U(c.name)) << c.text;
        EXPECT_DOUBLE_EQ(radius, c.radius) << c.text;
    }
}

TEST(StyleLists, ItemsAndPictures)
{
    const auto& points = PointMarkerItems();
    ASSERT_EQ(points.size(), 19);
    EXPECT_EQ(points.first().text, U("нет"));
    EXPECT_EQ(points.first().picture, 0);
    EXPECT_EQ(points[1].text, U("окружн. зал. 1 мм"));
    EXPECT_EQ(points[1].picture, 15);
    EXPECT_EQ(points.last().text, U("радиус..."));
    EXPECT_EQ(points.last().picture, 0);

    const auto& lines = LineStyleItems();
    ASSERT_EQ(lines.size(), 12);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(lines[i].picture, i) << i;
    EXPECT_EQ(lines.last().text, U("другая..."));

    const auto& colors = ColorItems();
    ASSERT_EQ(colors.size(), 8);
    EXPECT_EQ(colors.first().text, U("черный"));
    EXPECT_EQ(colors.last().text, U("палитра..."));

    // The lookup ignores case but not surrounding spaces. It gives 0 both for a missing name and
    // for an item that has no picture.
    EXPECT_EQ(FindComboItemPicture(colors, U("ЧЕРНЫЙ")), 1);
    EXPECT_EQ(FindComboItemPicture(colors, U("палитра...")), 0);
    EXPECT_EQ(FindComboItemPicture(colors, U(" черный")), 0);  // not trimmed
    EXPECT_EQ(FindComboItemPicture(points, U("Треуг. Зал. Вверх")), 17);

    QStringList filled;
    // The callback runs once for each item, 12 times for the line styles.
    FillStyleCombo(lines, [&](const QString& text, int) { filled << text; });
    EXPECT_EQ(filled.size(), 12);
}

}  // namespace
