/*
 * Reads the contour point tables through a PointTableView. Each tab whose tag equals an entry's
 * section key and whose instance is added yields one grid. CollectPoints turns the grid rows into
 * named X/Y points, and NextPointNumber finds the highest point number in them. The file also
 * computes the direction from one point to another, asks a coordinate source for a table's bounds,
 * and tests a grid row for emptiness. An empty `added` or `grid` callback makes every tab be
 * skipped.
 */
#include "editor/commands/point_tables.h"

#include <cmath>

#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"
#include "document/snapshot_document.h"
#include "editor/grids/grid.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.570796326794895;
constexpr double kTwoPi = 6.28318530717958;

// A lone "-" stands for an empty cell.
bool Blank(const QString& text) { return text.isEmpty() || text == QStringLiteral("-"); }

int TabInstance(const QString& caption)
{
    // A caption whose digit value lies outside 1 to kMaxInstances counts as instance 1.
    const double n = DigitsToNumber(caption);
    return n >= 1 && n <= kMaxInstances ? int(n) : 1;
}

// The grid of each tab of the entry's section whose instance is added.
template <typename Visit>
void ForEachGrid(const PointTableEntry& entry, const PointTableView& view, Visit visit)
{
    // The visitor returns false to stop the walk before the remaining tabs.
    for (const auto& [tag, caption] : view.tabs) {
        if (tag != entry.sectionKey)
            continue;
        const int instance = TabInstance(caption);
        if (!view.added || !view.added(entry.sectionKey, instance) || !view.grid)
            continue;
        if (const auto grid = view.grid(entry.fieldKey, instance))
            if (!visit(*grid))
                return;
    }
}

// A decimal comma is turned into a point before the leading number is read, so comma and point
// decimals read alike.
double CoordinateValue(const QString& text) { return LeadingNumber(QString(text).replace(u',', u'.')); }

}  // namespace

double ТангенсУгла(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // A vertical line (x1 == x2) gets a base of pi/2. Otherwise the base is the acute angle
    // |atan(dy/dx)|, and the quadrant tests below turn it into a full-circle direction. Example:
    // from (0,0) to (-1,1) the base is pi/4, and since dx<0 and dy>=0 the result is 3pi/4. Equal
    // points give pi/2.
    const double base = x1 != x2 ? std::fabs(std::atan(dy / dx)) : kHalfPi;
    if (dx < 0 && dy >= 0)
        return kPi - base;
    if (dx <= 0 && dy < 0)
        return kPi + base;
    if (dx > 0 && dy < 0)
        return kTwoPi - base;
    return base;
}

const std::vector<PointTableEntry>& PointTableList()
{
    // The list is static and empty: CollectPoints given it returns one empty record, and
    // NextPointNumber returns 1.
    static const std::vector<PointTableEntry> tables;
    return tables;
}

std::vector<PointRecord> CollectPoints(const std::vector<PointTableEntry>& tables, const PointTableView& view)
{
    std::vector<PointRecord> points;
    for (const PointTableEntry& entry : tables) {
        const QString tag = entry.sectionKey;
        ForEachGrid(entry, view, [&](const GridContent& grid) {
            if (IsGridContentEmpty(grid))
                return true;
            for (int r = 1; r <= grid.rowCount(); ++r) {
                // Cells are cleaned before the blank test, so a row is skipped when X, Y or the
                // name is empty or "-" after cleaning.
                const QString x = CleanFieldText(grid.cell(r, entry.xColumn), false);
                const QString y = CleanFieldText(grid.cell(r, entry.yColumn), false);
                const QString name = CleanFieldText(grid.cell(r, entry.nameColumn), false);
                if (Blank(x) || Blank(y) || Blank(name))
                    continue;
                // Plain numbers are points of the section under check only.
                if (FilterNumericChars(name, 1).isEmpty() && tag != view.protocolSectionName)
                    continue;
                points.push_back({CoordinateValue(x), CoordinateValue(y), name});
            }
            return true;
        });
    }
    // Callers always get at least one record. With no points, the list holds a single record with
    // zero coordinates and an empty name.
    if (points.empty())
        points.emplace_back();
    return points;
}

int PointNameNumber(const QString& name)
{
    double n = LeadingNumber(name);
    // When the leading number is 0 and the name starts with н or Н, the number is read again from
    // the second character, so "н7" counts 7. Rounding to the nearest integer makes 6.6 count 7.
    if ((name.startsWith(u'н') || name.startsWith(u'Н')) && n == 0)
        n = LeadingNumber(QStringView(name).mid(1));
    return int(std::nearbyint(n));
}

int NextPointNumber(const std::vector<PointTableEntry>& tables, const PointTableView& view)
{
    int max = 0;
    for (const PointTableEntry& entry : tables)
        ForEachGrid(entry, view, [&](const GridContent& grid) {
            // An empty grid contributes no rows. Names are taken raw here, not cleaned as in
            // CollectPoints.
            const int rows = IsGridContentEmpty(grid) ? 0 : grid.rowCount();
            for (int r = 1; r <= rows; ++r)
                if (const QString name = grid.cell(r, entry.nameColumn); !name.isEmpty())
                    max = std::max(max, PointNameNumber(name));
            return false;  // only the first grid of the section counts
        });
    // With no named rows anywhere, the result is 1.
    return max + 1;
}

double GetCoordLimit(CoordinateSource& mapinfo, const QString& tbName, const QString& coordLimits)
{
    static const QList<QString> names = {QStringLiteral("minX"), QStringLiteral("minY"), QStringLiteral("maxX"),
                                         QStringLiteral("maxY")};
    // Only the four exact names map to attributes 25 to 28, in the order minX, minY, maxX, maxY;
    // for example "maxX" asks attribute 27.
    const int index = int(names.indexOf(coordLimits));
    return index < 0 ? 0.99999 : mapinfo.tableInfo(tbName, 25 + index);
}

bool Пустая(const Grid* grid, int row, bool firstColumnsOnly)
{
    if (!grid)
        return true;
    // A negative or too large row counts as not empty, while a missing grid counts as empty.
    if (row >= grid->rows() || row < 0)
        return false;
    const int last = firstColumnsOnly ? 4 : grid->cols() - 1;
    // Columns 0 and 1 are never checked. The bound c < cols keeps a grid narrower than five
    // columns in range when firstColumnsOnly asks for up to column 4.
    for (int c = 2; c <= last && c < grid->cols(); ++c)
        if (!grid->textMatrix(row, c).isEmpty())
            return false;
    return true;
}
