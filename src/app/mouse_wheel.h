#pragma once
#include <QString>

// The mouse wheel in the settings and sub-record dialog: over a grid (or one
// of its in-cell editors) the wheel moves the grid's current row; elsewhere it
// gives the focus to the tab strip and steps the section screen's scroll bar;
// in a combo box it does nothing. Every wheel turn in the window is consumed.
// The window is reached through the small interfaces below.

class WheelGrid {
public:
    virtual ~WheelGrid() = default;
    // Row count, the fixed header row 0 included.
    virtual int rows() const = 0;
    virtual int row() const = 0;
    virtual void setRow(int row) = 0;
};

class WheelTarget {
public:
    virtual ~WheelTarget() = default;
    // Name of the control that has the focus, "" when none.
    virtual QString activeControlName() const = 0;
    // The focused control as a grid (names beginning with "FG"), or nullptr.
    virtual WheelGrid* activeGrid() = 0;
    // The window's current grid, that its in-cell editors belong to, or nullptr.
    virtual WheelGrid* currentGrid() = 0;
    virtual void focusTabStrip() = 0;
    // The vertical scroll bar of the section screen.
    virtual int scrollValue() const = 0;
    virtual int scrollMinimum() const = 0;
    virtual int scrollMaximum() const = 0;
    virtual void setScrollValue(int value) = 0;
};

// State kept per hooked window.
struct WheelState {
    int direction = 0;  // last turn: -1 towards the user (down), 1 away (up)
    int pending = 0;    // wheel distance not yet turned into a step
};

// One notch of a standard wheel.
inline constexpr int kWheelNotch = 120;

// Handles one wheel turn of deltaY (positive away from the user). Returns
// true when the turn is consumed (every vertical turn), false for a turn
// without vertical distance, which goes on to the control. The direction is
// the sign of the distance; small distances (touchpads) add up to one notch
// before anything moves, and a turn of several notches moves one step.
bool MouseWheelProc(WheelTarget& target, WheelState& state, int deltaY);
