/*
 * Numbers each data row in column 0, and tests whether every data cell, trimmed, is empty or a
 * single dash.
 */
#include "editor/grids/grid.h"

void RenumberRows(Grid& grid)
{
    for (int r = 1; r < grid.rows(); ++r)
        grid.setTextMatrix(r, 0, QString::number(r));
}

bool HasNoData(const Grid& grid)
{
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 1; c < grid.cols(); ++c) {
            const QString t = grid.textMatrix(r, c).trimmed();
            if (!t.isEmpty() && t != QLatin1String("-"))
                return false;
        }
    return true;
}
