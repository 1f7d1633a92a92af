/*
 * Reads point geometry from grid text: the slope angle of a segment and the row search of
 * ОдинаковыеТочки, which compares cell texts as strings, not as numbers.
 */
#include "editor/grids/point_search.h"

#include "editor/commands/point_tables.h"
#include "editor/grids/editing_grid.h"

namespace {
constexpr double kPi = 3.14159265358979;
}

double SegmentSlopeAngle(const Segment& s)
{
    // The value from ТангенсУгла, treated as radians, is shifted down by π/2 before folding and
    // conversion to degrees.
    double a = ТангенсУгла(s.X1, s.Y1, s.X2, s.Y2) - kPi / 2;
    // Values strictly between π/2 and 3π/2 are folded back by π. For example, 2.0 rad becomes
    // about -1.14 rad, roughly -65.4°.
    if (a > kPi / 2 && a < 1.5 * kPi)
        a -= kPi;
    return a / kPi * 180;
}

int ОдинаковыеТочки(const Grid& fg, int X, int Y, int rw, bool graph, bool ut)
{
    // Without a match, the default is the last grid row. In graph mode the default is the starting
    // row itself, which advances as group rows are passed.
    int result = graph ? rw : fg.rows() - 1;
    if (fg.rows() < 2)
        return result;
    auto same = [&](int i, int c) { return fg.textMatrix(i, c) == fg.textMatrix(rw, c); };
    for (int i = rw + 1; i <= fg.rows() - 1; ++i) {
        if (graph) {
            // In graph mode the scan stops at the first row whose column-1 text differs or that is
            // blank, returning the last group row seen so far.
            if (!same(i, 1) || IsGridRowBlank(&fg, i))
                return result;
            result = i;
        }
        // With ut set, the cells in columns X+2 and Y+2 must match as well.
        if (same(i, X) && same(i, Y) && (!ut || (same(i, X + 2) && same(i, Y + 2))))
            return i;
    }
    return result;
}
