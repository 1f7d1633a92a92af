/*
 * Moves a grid's visible line count one step in the direction the bar moved, clamped to 3 to 25.
 */
#include "editor/grids/visible_rows.h"

#include <algorithm>

int VisibleRowSpin::step(int lines, int value)
{
    if (m_remembered == 0)
        m_remembered = kStart;
    const long long changed = value < m_remembered ? static_cast<long long>(lines) - 1 : static_cast<long long>(lines) + 1;
    m_remembered = value;
    return static_cast<int>(std::clamp<long long>(changed, kFewest, kMost));
}
