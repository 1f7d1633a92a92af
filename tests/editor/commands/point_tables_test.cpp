/*
 * Checks the point-table helpers. They compute a direction angle by quadrant and read numbers out
 * of point names. They find the next free point number, collect named points with their
 * coordinates, read coordinate limits and test whether a grid row is empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editor/commands/point_tables.h"
#include "editor/grids/grid_control.h"

TEST(PointTables, DirectionAngleByQuadrant)
{
    // q is the angle of the diagonal, a quarter of π.
    const double q = std::atan(1.0);
    struct Case {
        double x, y, angle;
    };
    // The angle runs from 0 to 2π, counterclockwise from the x axis. With x equal to 0, the sign
    // of y chooses π/2 or 3π/2, and the origin gives π/2.
    const Case cases[] = {
        {1, 1, q},
        {-1, 1, 3.14159265358979 - q},
        {-1, -1, 3.14159265358979 + q},
        {1, -1, 6.28318530717958 - q},
        {0, -5, 3.14159265358979 + 1.570796326794895},
        {0, 5, 1.570796326794895},
        {-3, 0, 3.14159265358979},
        {0, 0, 1.570796326794895},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ТангенсУгла(0, 0, c.x, c.y), c.angle) << c.x << "," << c.y;
}

TEST(PointTables, PointNumbersAndNextFreeNumber)
{
    struct Case {
        const char* name;
        int number;
    };
    // A leading н or Н and any trailing letters are ignored, and a name without digits gives 0. In
    // these cases 4.5 gives 4 and 5.5 gives 6, so halves go to the even number.
    const Case cases[] = {{"1", 1}, {"н7", 7}, {"Н3", 3}, {"12а", 12}, {"н", 0}, {"4.5", 4}, {"5.5", 6}, {"x", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PointNameNumber(QString::fromUtf8(c.name)), c.number) << c.name;

    const std::vector<PointTableEntry> tables = {{QStringLiteral("ЗУТочки"), QStringLiteral("Участки"), 2, 3, 1}};
    PointTableView view;
    view.tabs = {{QStringLiteral("Участки"), QStringLiteral("Объекты")}, {QStringLiteral("Участки"), QStringLiteral("Объекты (2)")}};
    view.added = [](const QString&, int) { return true; };
    view.grid = [](const QString&, int instance) -> std::optional<GridContent> {
        if (instance == 2)
            return GridContent{3, {{"99", "1", "1"}}};  // a later tab of the section does not count
        return GridContent{3, {{"1", "", ""}, {"2", "", ""}, {"н7", "", ""}, {"12а", "", ""}, {"Н3", "", ""}}};
    };
    // The largest number on the first tab is 12, from "12а", so the next one is 13. With no tables
    // the numbering starts at 1.
    EXPECT_EQ(NextPointNumber(tables, view), 13);
    EXPECT_EQ(NextPointNumber(PointTableList(), view), 1);
}

TEST(PointTables, CollectsNamedPointsAndNumberedOnesOfTheSectionUnderCheck)
{
    const std::vector<PointTableEntry> tables = {{QStringLiteral("ЗУТочки"), QStringLiteral("Участки"), 2, 3, 1}};
    PointTableView view;
    view.tabs = {{QStringLiteral("Участки"), QStringLiteral("Объекты")}, {QStringLiteral("Титульный"), QStringLiteral("Т")}};
    view.added = [](const QString&, int) { return true; };
    view.grid = [](const QString&, int) -> std::optional<GridContent> {
        // "10,5" checks that a decimal comma is read. The row with "-" as a coordinate is left
        // out.
        return GridContent{3, {{"н1", "10,5", "20"}, {"2", "1", "2"}, {"н3", "-", "5"}}};
    };
    std::vector<PointRecord> points = CollectPoints(tables, view);
    // Without a section under check, only the н-named row is kept.
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].name, QStringLiteral("н1"));
    EXPECT_DOUBLE_EQ(points[0].X, 10.5);
    EXPECT_DOUBLE_EQ(points[0].Y, 20);

    view.protocolSectionName = QStringLiteral("Участки");
    // Once Участки is the section under check, the plain numbered row "2" joins the н-named row.
    EXPECT_EQ(CollectPoints(tables, view).size(), 2u);
    points = CollectPoints(PointTableList(), view);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(points[0].name.isEmpty());
}

TEST(PointTables, CoordinateLimitsAndEmptyRows)
{
    struct Map : CoordinateSource {
        double tableInfo(const QString&, int attribute) override
        {
            asked.push_back(attribute);
            // Returns ten times the attribute, so the limit shows which attribute was asked for.
            return attribute * 10.0;
        }
        std::vector<int> asked;
    } map;
    EXPECT_EQ(GetCoordLimit(map, QStringLiteral("t"), QStringLiteral("minX")), 250);
    EXPECT_EQ(GetCoordLimit(map, QStringLiteral("t"), QStringLiteral("maxY")), 280);
    // An unknown limit name, matched case-sensitively here, gives 0.99999 and asks the map
    // nothing.
    EXPECT_EQ(GetCoordLimit(map, QStringLiteral("t"), QStringLiteral("MinX")), 0.99999);
    EXPECT_EQ(map.asked, (std::vector<int>{25, 28}));

    GridControl grid;
    grid.setCols(7);
    grid.setRows(3);
    grid.setTextMatrix(1, 1, QStringLiteral("name only"));
    // Row 1 holds only a name, and row 2 holds a value in column 5.
    grid.setTextMatrix(2, 5, QStringLiteral("x"));
    EXPECT_TRUE(Пустая(nullptr, 1, false));
    EXPECT_TRUE(Пустая(&grid, 1, false));
    EXPECT_FALSE(Пустая(&grid, 2, false));
    // With the flag set, row 2 counts as empty despite column 5. Row 3 lies past the three rows
    // and is not counted as empty.
    EXPECT_TRUE(Пустая(&grid, 2, true));
    EXPECT_FALSE(Пустая(&grid, 3, false));
}
