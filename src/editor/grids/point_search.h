#pragma once

class Grid;

// Coordinates of points in a table: the slope of a segment and the search
// for a later row that repeats a point.

struct Segment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The angle of the line through the segment's points, in degrees from -90 to
// 90.
double SegmentSlopeAngle(const Segment& segment);

// ОдинаковыеТочки: the first row after `rw` whose X and Y texts (and with
// `ut` also the texts two columns to the right of each) equal those of `rw`.
// Without a match: the last row of the grid, or with `graph` the last row of
// the group of `rw` (rows with the same text in column 1, ended by a blank
// row).
int ОдинаковыеТочки(const Grid& fg, int X, int Y, int rw, bool graph, bool ut);
