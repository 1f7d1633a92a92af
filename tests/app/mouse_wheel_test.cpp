/*
 * Drives MouseWheelProc against a fake window and checks what one wheel turn moves: for controls
 * named FG the active grid's row, for in-cell editors and combos the current grid's row, and for
 * section-screen controls the scroll bar plus a focus jump to the tab strip. A plain combo or no
 * active control gets nothing. WheelState carries a partial turn from one call to the next, so
 * each sequence needs its own state. Real QWheelEvents are then routed through HookMouseWheel and
 * UnhookMouseWheel, and a last case reaches an editable combo's line edit.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "app/mouse_wheel.h"
#include "app/window_services.h"

namespace {

// A grid with a row count and a current row; setRow only stores, so any move seen is what
// MouseWheelProc chose. The cases treat rows 1 to rows-1 as data rows.
class FakeGrid final : public WheelGrid {
public:
    FakeGrid(int rows, int row) : m_rows(rows), m_row(row) {}
    int rows() const override { return m_rows; }
    int row() const override { return m_row; }
    void setRow(int row) override { m_row = row; }

private:
    int m_rows, m_row;
};

// Records what MouseWheelProc asks of the window: the active control, the grids it can reach,
// whether the tab strip got focus, and the scroll value it sets. Setting hasCurrentGrid to false
// makes currentGrid return null.
class FakeWindow final : public WheelTarget {
public:
    QString active;
    FakeGrid activeGridRows{5, 1};
    FakeGrid current{5, 1};
    bool hasCurrentGrid = true;
    bool tabStripFocused = false;
    // A scroll range of 0 to 3, which the section-screen cases step inside.
    int value = 0, minimum = 0, maximum = 3;

    QString activeControlName() const override { return active; }
    WheelGrid* activeGrid() override { return &activeGridRows; }
    WheelGrid* currentGrid() override { return hasCurrentGrid ? &current : nullptr; }
    void focusTabStrip() override { tabStripFocused = true; }
    int scrollValue() const override { return value; }
    int scrollMinimum() const override { return minimum; }
    int scrollMaximum() const override { return maximum; }
    void setScrollValue(int v) override { value = v; }
};

// One notch of wheel travel; a negative delta moves down.
constexpr int kDown = -120, kUp = 120;

// expectedRow is checked on the active grid for FG names and on the current grid for every other
// name.
struct WheelCase {
    const char* what;
    const char* active;
    int rows, row;       // the grid the turn should move
    int value;           // scroll bar value, min 0, max 3
    int delta;
    int expectedRow, expectedValue;
    bool expectedTabFocus;
};
// Traced: the FG2 case turns 2 * kUp = 240 and still moves only from 3 to 2, so one call moves at
// most one row. With rows = 2, row 1 is the only data row, so neither direction can move.
const WheelCase kWheel[] = {
    {"grid: down moves to the next row", "FG1", 5, 2, 0, kDown, 3, 0, false},
    {"grid: down on the last data row stays", "FG1", 5, 4, 0, kDown, 4, 0, false},
    {"grid: up on row 1 stays", "FG1", 5, 1, 0, kUp, 1, 0, false},
    {"grid: up moves to the row before", "FG2", 5, 3, 0, 2 * kUp, 2, 0, false},
    {"grid with one data row never moves", "FG1", 2, 1, 0, kDown, 1, 0, false},
    {"in-cell editor moves the current grid", "txtEdit", 6, 2, 0, kDown, 3, 0, false},
    {"in-cell combo CmU2 moves the current grid", "CmU2", 6, 5, 0, kUp, 4, 0, false},
    {"section screen: down steps the scroll bar", "Text3", 5, 1, 1, kDown, 1, 2, true},
    {"section screen: at the maximum only the focus moves", "Text3", 5, 1, 3, kDown, 1, 3, true},
    {"section screen: up at the minimum stays", "Ch1", 5, 1, 0, kUp, 1, 0, true},
    {"combo box: nothing", "Cm2", 5, 2, 1, kDown, 2, 1, false},
    {"no active control: nothing", "", 5, 2, 1, kDown, 2, 1, false},
};

TEST(MouseWheel, MovesTheGridRowOrTheSectionScreen)
{
    for (const auto& c : kWheel) {
        // Each case gets a fresh window and state, so no partial turn leaks from one row to the
        // next.
        FakeWindow window;
        window.active = QString::fromLatin1(c.active);
        window.activeGridRows = FakeGrid(c.rows, c.row);
        window.current = FakeGrid(c.rows, c.row);
        window.value = c.value;
        WheelState state;
        // Every case expects the turn to be consumed, even where nothing moves.
        EXPECT_TRUE(MouseWheelProc(window, state, c.delta)) << c.what;
        const FakeGrid& moved = window.active.startsWith(QLatin1String("FG")) ? window.activeGridRows : window.current;
        EXPECT_EQ(moved.row(), c.expectedRow) << c.what;
        EXPECT_EQ(window.value, c.expectedValue) << c.what;
        EXPECT_EQ(window.tabStripFocused, c.expectedTabFocus) << c.what;
    }
}

TEST(MouseWheel, SmallTurnsAddUpToOneNotch)
{
    FakeWindow window;
    window.active = QStringLiteral("FG1");
    WheelState state;
    // A touchpad's small steps move one row per notch's worth.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(MouseWheelProc(window, state, -40));
    // Three -40 steps add up to -120, one notch, so the row goes from 1 to 2.
    EXPECT_EQ(window.activeGridRows.row(), 2);
    EXPECT_TRUE(MouseWheelProc(window, state, -40));
    // The fourth -40 is only a third of a notch, so the row holds.
    EXPECT_EQ(window.activeGridRows.row(), 2);
    // A reversal starts counting afresh.
    EXPECT_TRUE(MouseWheelProc(window, state, 100));
    EXPECT_TRUE(MouseWheelProc(window, state, 20));
    // +100 after a downward remainder starts from zero instead of cancelling that remainder; +20
    // then makes 120 and moves the row up from 2 to 1.
    EXPECT_EQ(window.activeGridRows.row(), 1);
    // A turn without vertical distance goes on to the control.
    EXPECT_FALSE(MouseWheelProc(window, state, 0));
    // Missing current grid: consumed, nothing moves.
    window.active = QStringLiteral("ICm1");
    window.hasCurrentGrid = false;
    EXPECT_TRUE(MouseWheelProc(window, state, kDown));
}

// Sends a vertical turn to receiver as an angle delta and reports whether anyone accepted it. The
// flag is cleared first, so the result reflects only this dispatch.
bool sendWheel(QWidget* receiver, int deltaY)
{
    const QPointF pos(5, 5);
    QWheelEvent event(pos, receiver->mapToGlobal(pos), QPoint(), QPoint(0, deltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QApplication::sendEvent(receiver, &event);
    return event.isAccepted();
}

TEST(MouseWheel, EachHookedWindowKeepsItsOwnHook)
{
    QWidget outer;
    auto* outerControl = new QWidget(&outer);
    FakeWindow outerTarget;
    outerTarget.active = QStringLiteral("FG1");
    // From here until it is unhooked, wheel turns inside outer are handled through outerTarget.
    HookMouseWheel(&outer, &outerTarget);

    {
        // A nested dialog hooks itself and unhooks when it closes.
        QWidget nested;
        auto* nestedControl = new QWidget(&nested);
        FakeWindow nestedTarget;
        nestedTarget.active = QStringLiteral("FG1");
        HookMouseWheel(&nested, &nestedTarget);
        // The turn lands on a child control, yet the nested window's target moves its grid.
        sendWheel(nestedControl, kDown);
        EXPECT_EQ(nestedTarget.activeGridRows.row(), 2);
        EXPECT_EQ(outerTarget.activeGridRows.row(), 1) << "the owner's grid stays";
        UnhookMouseWheel(&nested);
        EXPECT_FALSE(IsMouseWheelHooked(&nested));
        sendWheel(nestedControl, kDown);
        // The row stays at 2 because the turn no longer reaches nestedTarget.
        EXPECT_EQ(nestedTarget.activeGridRows.row(), 2) << "unhooked: the wheel reaches the control";
    }

    sendWheel(outerControl, kDown);
    EXPECT_EQ(outerTarget.activeGridRows.row(), 2) << "the owner's wheel still works";
    UnhookMouseWheel(&outer);
}

TEST(WindowServices, TheComboEditFieldIsReachedForUndo)
{
    QComboBox editable;
    editable.setEditable(true);
    // For an editable combo this gives the combo's line edit. setText clears the edit's undo
    // history, so one undo removes only the inserted b and leaves a.
    QLineEdit* edit = GetComboListHandle(&editable);
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("a"));
    edit->insert(QStringLiteral("b"));
    edit->undo();
    EXPECT_EQ(editable.currentText(), QStringLiteral("a"));

    QComboBox fixed;
    // A non-editable combo has no edit field, and a null combo gives null rather than failing.
    EXPECT_EQ(GetComboListHandle(&fixed), nullptr);
    EXPECT_EQ(GetComboListHandle(nullptr), nullptr);
}

}  // namespace
