#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "document/document_model.h"

class Grid;

// Points of the contour tables (name, X, Y per row) and map coordinates.

// Form1.ТангенсУгла: the direction of the second point seen from the first,
// in radians from the X axis towards the Y axis, in [0, 6.28318530717958).
double ТангенсУгла(double x1, double y1, double x2, double y2);

struct PointRecord {
    double X = 0;
    double Y = 0;
    QString name;
};

// A table field whose rows are points, and its grid columns.
struct PointTableEntry {
    QString fieldKey;
    QString sectionKey;
    int xColumn = 0;
    int yColumn = 0;
    int nameColumn = 0;
};
// The point tables of the program: none is declared.
const std::vector<PointTableEntry>& PointTableList();

// What the point walks read of the main window.
struct PointTableView {
    QList<QPair<QString, QString>> tabs;  // tag (section key), caption, in tab order
    std::function<bool(const QString& sectionKey, int instance)> added;
    // The data cells of a table field of an instance; nothing without a grid
    // or when the key is no field.
    std::function<std::optional<GridContent>(const QString& fieldKey, int instance)> grid;
    QString protocolSectionName;
};

// Form1.ТочкиВТаблицахПрограммы: the points of every added instance's point
// tables; a list of one empty record when there are none.
std::vector<PointRecord> CollectPoints(const std::vector<PointTableEntry>& tables, const PointTableView& view);
// Form1.НомерТочкиБольш: one above the largest point number of the first
// filled grid of each point table.
int NextPointNumber(const std::vector<PointTableEntry>& tables, const PointTableView& view);
// The number a point name stands for ("н7" and "Н3" count 7 and 3).
int PointNameNumber(const QString& name);

// The outside GIS automation object.
class CoordinateSource {
public:
    virtual ~CoordinateSource() = default;
    virtual double tableInfo(const QString& table, int attribute) = 0;
};
// Form1.GetCoordLimit: "minX", "minY", "maxX", "maxY" (exactly) ask the
// object; any other text gives 0.99999 without asking.
double GetCoordLimit(CoordinateSource& mapinfo, const QString& tbName, const QString& coordLimits);

// Form1.Пустая: true when columns 2 to the last (4 with firstColumnsOnly) of
// the row are empty; true without a grid, false for a row beyond the grid.
bool Пустая(const Grid* grid, int row, bool firstColumnsOnly);

// Form1.SortContours: the selected first column is left as it is.
inline void SortContours(Grid&, const QString&) {}
