/*
 * Checks the style helpers of the editor's point and line grids: looking up a picture by entry
 * name, painting a style cell by its column title, the prompts at the end of style lists, segment
 * slope angles, the search for a repeated point, the one-row stepping of the visible-row spinner
 * and the painting of imported style records. Most tests run a table of cases against a FakeGrid
 * whose row 0 holds the column titles. PaintStyleCell and PaintImportedStyles both take a suppress
 * flag, which must be true only while they move the current cell. The imported-style test fills
 * the global PointStyles and LineStyles lists and empties them again before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/fake_grid.h"
#include "support/qt_printers.h"

#include "editor/grids/point_search.h"
#include "editor/grids/style_cells.h"
#include "editor/grids/visible_rows.h"

namespace {

// Matching ignores case, so "ТОЧКА" gives 7, but a leading space does not match. Entries ending in
// "..." and entries with no picture give -1. The flag picks the line list over the point list,
// which is why "стрелка вправо" gives 10 only when it is true.
TEST(StylePictureIndexTest, NamesOfEachList)
{
    struct Case {
        QString text;
        bool lineMode;
        int picture;
    } cases[] = {
        {"ТОЧКА", false, 7},           {" точка", false, -1},       {"сплошная", false, -1},
        {"стрелка вправо", true, 10},  {"окружн. зал. 1 мм", false, 15}, {"треуг. зал. вверх", false, 17},
        {"нет", true, -1},             {"радиус...", false, -1},    {"другая...", true, -1},
        {"0,5", true, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StylePictureIndex(c.text, c.lineMode), c.picture) << c.text.toStdString();
}

// The title in row 0 of the cell's column decides what is painted. Colour columns set the back
// colour from the colour name, with white or black text over it. Type columns set a picture. Any
// other title leaves the picture empty and both colours 0.
TEST(PaintStyleCellTest, PicturesAndColoursByTitle)
{
    struct Case {
        QString title, text;
        CellPicture picture;
        qint32 back, fore;
    } cases[] = {
        {"Цвет линии", "", {}, 1, 0xFFFFFF},
        {"Цвет точки", "ЖёЛтЫй", {}, 1, 0xFFFFFF},  // not a colour name: black, kept as 1
        {"Цвет точки", "жЕлтый", {}, 0xFFFF, 0},
        {"Цвет линии", "зеленый", {}, 0xFF00, 0xFFFFFF},
        {"Тип точки", "станция", {1, 8}, 0, 0},
        {"Тип точки", "12", {}, 0, 0},
        {"Тип линии", "Пунктирная", {2, 2}, 0, 0},
        {"Другое", "станция", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + " " + c.text.toStdString());
        FakeGrid g(4, 4);
        g.setTextMatrix(0, 2, c.title);
        g.setTextMatrix(3, 2, c.text);
        // A picture is set beforehand so each case shows that painting clears any picture the new
        // text does not call for.
        g.setCellPicture(3, 2, {1, 5}, 1);  // an old picture goes
        bool suppress = false;
        // The handler fails if the grid fires cell entry while suppress is false. PaintStyleCell
        // must therefore set the flag before it moves to the cell, and clear it afterwards, which
        // the next check confirms.
        g.events.enterCell = [&] { EXPECT_TRUE(suppress); };
        PaintStyleCell(g, 3, 2, &suppress);
        EXPECT_FALSE(suppress);
        EXPECT_EQ(g.cellPicture(3, 2), c.picture);
        // Style columns other than colours keep the grid's standard colours (0).
        EXPECT_EQ(g.cellBackColor(3, 2), c.back);
        EXPECT_EQ(g.cellForeColor(3, 2), c.fore);
        EXPECT_EQ(g.textMatrix(3, 2), c.text);
        // After painting, the current cell is the painted one: row 3, column 2.
        EXPECT_EQ(g.row(), 3);
        EXPECT_EQ(g.col(), 2);
    }
}

// The arguments are the list number, the chosen index and the item count. Only index count-1
// prompts, so (3, 6, 8) stays None. The case (3, -1, 0) also gives None even though -1 equals 0 -
// 1, so an empty list never prompts.
TEST(StyleComboPromptTest, OnlyTheLastItemPrompts)
{
    EXPECT_EQ(StyleComboPromptOf(1, 18, 19), StyleComboPrompt::Radius);
    EXPECT_EQ(StyleComboPromptOf(2, 11, 12), StyleComboPrompt::Thickness);
    EXPECT_EQ(StyleComboPromptOf(3, 7, 8), StyleComboPrompt::Palette);
    EXPECT_EQ(StyleComboPromptOf(3, 6, 8), StyleComboPrompt::None);
    EXPECT_EQ(StyleComboPromptOf(3, -1, 0), StyleComboPrompt::None);
}

// The cases fit minus the arctangent of dx/dy, in degrees. For example, (3, 4) gives -atan(0.75) =
// -36.87 and (1, -1) gives 45. A horizontal run gives -90 or 90 by the sign of dx, and a
// zero-length segment gives 0.
TEST(SegmentSlopeAngleTest, DirectionsFromOrigin)
{
    struct Case {
        double x, y, angle;
    } cases[] = {
        {0, 0, 0}, {1, 0, -90}, {-1, 0, 90}, {0, 1, 0}, {0, -1, 0},
        {1, 1, -45}, {-1, 1, 45}, {-1, -1, -45}, {1, -1, 45}, {3, 4, -36.8698976},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SegmentSlopeAngle({0, 0, c.x, c.y}), c.angle, 1e-6) << c.x << "," << c.y;
        // The reverse gives the same angle off the X axis.
        if (c.y != 0) {
            EXPECT_NEAR(SegmentSlopeAngle({c.x, c.y, 0, 0}), c.angle, 1e-6);
        }
    }
}

// Column 1 group, columns 2/3 X and Y, columns 4/5 the second pair.
FakeGrid PointGrid()
{
    FakeGrid g(1, 6);
    g.fill({{"1", "10", "20", "a", "b"},
            {"1", "11", "21", "", ""},
            {"1", "10", "20", "x", "b"},
            {"1", "12", "22", "", ""},
            {"1", "10", "20", "a", "b"},
            {"2", "10", "20", "a", "b"},
            {"2", "13", "23", "", ""},
            {"-", "-", "", "", ""},
            {"2", "10.0", "20", "a", "b"}});
    return g;
}

// Columns 2 and 3 are passed as X and Y. Without graph, the whole grid is searched, and a row with
// no later repeat gives the last row, 9. With graph, the search ends with the group: rows 1 to 5
// for group 1, and rows 6 to 7 for group 2, where the "-" row stops it. With ut, columns 4 and 5
// are compared as well, so for row 1 the search passes over row 3 ("x") and returns row 5.
TEST(RepeatedPointTest, FindsNextRepeatWithinGroupOrGrid)
{
    FakeGrid g = PointGrid();
    struct Case {
        int rw;
        bool graph, ut;
        int result;
    } cases[] = {
        {1, false, false, 3}, {1, false, true, 5},  {1, true, true, 5},  {2, false, false, 9},
        {2, true, false, 5},  {5, true, false, 5},  {6, true, false, 7}, {7, false, false, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ОдинаковыеТочки(g, 2, 3, c.rw, c.graph, c.ut), c.result)
            << c.rw << " graph " << c.graph << " ut " << c.ut;

    // With only the title row present, graph returns the start row 3 unchanged, and the whole-grid
    // search returns 0, the last row index.
    FakeGrid header(1, 4);
    EXPECT_EQ(ОдинаковыеТочки(header, 2, 3, 3, true, false), 3);
    EXPECT_EQ(ОдинаковыеТочки(header, 2, 3, 3, false, false), 0);
}

// The second argument is compared with the value remembered from the previous call, which is 16384
// before the first call. A lower value gives the current row minus one and a higher value gives
// plus one, however far the value jumped. The result is kept within 3 to 25: 30 with a fall gives
// 25, and 3 with a fall stays 3. remember(100) sets the value the next call compares with, so 99
// takes 10 down to 9.
TEST(VisibleRowSpinTest, OneRowPerChangeWithinBounds)
{
    VisibleRowSpin spin;
    EXPECT_EQ(spin.step(10, 16383), 9);  // first change compares with 16384
    EXPECT_EQ(spin.step(9, 16390), 10);  // a jump is still one row
    EXPECT_EQ(spin.step(3, 16389), 3);
    EXPECT_EQ(spin.step(25, 16400), 25);
    EXPECT_EQ(spin.step(30, 16300), 25);
    EXPECT_EQ(spin.step(2, 16301), 3);
    spin.remember(100);
    EXPECT_EQ(spin.step(10, 99), 9);
}

}  // namespace

namespace {

// Only records whose flag is true and whose key maps to a grid are painted. The "P" record for row
// 2 fills columns 5 to 10 with its texts and a "+". The row 1 record, marked false, leaves its row
// empty. "X" maps to no grid (nullptr), so it is skipped. The hide callback runs once for the
// whole call.
TEST(PaintImportedStylesTest, RecordsToBePaintedGoIntoTheirRows)
{
    FakeGrid points(4, 11), lines(3, 6);
    PointStyles = {{"P", 2, true, "станция", "желтый", "пунктирная", "", true, false},
                   {"P", 1, false, "точка", "", "", "", true, true},
                   {"X", 1, true, "точка", "", "", "", true, true}};
    LineStyles = {{"L", 1, true, "двойная", "синий", true}};
    bool suppress = false;
    int hides = 0;
    points.events.enterCell = [&] { EXPECT_TRUE(suppress); };
    PaintImportedStyles(
        [&](const QString& key) -> EditingGrid* {
            return key == "P" ? &points : key == "L" ? &lines : nullptr;
        },
        &suppress, [&] { ++hides; });
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(suppress);
    EXPECT_EQ(points.rowTexts(2).mid(5), (QStringList{"станция", "желтый", "пунктирная", "", "", "+"}));
    EXPECT_EQ(points.cellPicture(2, 5), (CellPicture{1, 8}));
    EXPECT_EQ(points.cellPicture(2, 6), (CellPicture{3, 6}));
    EXPECT_EQ(points.cellBackColor(2, 6), 0xFFFF);
    EXPECT_EQ(points.cellBackColor(2, 8), 1);
    EXPECT_EQ(points.rowTexts(1).mid(5), (QStringList{"", "", "", "", "", ""}));  // not to be painted
    EXPECT_EQ(lines.rowTexts(1).mid(3), (QStringList{"двойная", "синий", "+"}));
    EXPECT_EQ(lines.cellPicture(1, 3), (CellPicture{2, 3}));
    // PointStyles and LineStyles are globals, so they are emptied here to let later tests start
    // without these records.
    PointStyles.clear();
    LineStyles.clear();
}

}  // namespace
