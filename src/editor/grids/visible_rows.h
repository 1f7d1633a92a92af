#pragma once

// The spin bar beside the tables: every change of its value shows one row
// more or one row fewer of the grid entered last, within 3 to 25 rows.
class VisibleRowSpin {
public:
    static constexpr int kStart = 16384;
    static constexpr int kFewest = 3;
    static constexpr int kMost = 25;

    // The grid's new lines value for a change of the bar to `value`; the bar's
    // value is remembered for the next change.
    int step(int lines, int value);
    // A change while no visible grid was entered: only the value is remembered.
    void remember(int value) { m_remembered = value; }

private:
    int m_remembered = 0;
};
