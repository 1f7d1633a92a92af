/*
 * Drives real Qt controls through FieldEventRouter and records, in order, which FieldWorkers call
 * each user or program action reaches. Each control is named and registered with ControlRegistry
 * before connectControl, and the expected element numbers follow element = (set − 1) × 30000 +
 * index. Keys reach workers as Windows key codes, with shift states Shift 1, Ctrl 2 and Alt 4. A
 * second line edit, `other`, receives focus so that leaving a field can be observed.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "editor/fields/field_events.h"
#include "editor/windows/control_registry.h"

namespace {

// Records every worker call as "Worker element [key shift]".
class RecordingWorkers : public FieldWorkers {
public:
    // Every worker logs its element. Key workers log only Enter and Delete and report true only
    // for Enter.
    void HandleTextChange(int e) override { log("TextChange", e); }
    void NormalizeTextOnLeave(int e) override { log("TextLeave", e); }
    bool HandleTextKeyDown(int e, int k, int s) override { return key("TextKey", e, k, s); }
    void HandleMemoChange(int e) override { log("MemoChange", e); }
    void NormalizeMemoOnLeave(int e) override { log("MemoLeave", e); }
    void HandleComboClick(int e) override { log("ComboClick", e); }
    void HandleComboChange(int e) override { log("ComboChange", e); }
    void NormalizeComboOnLeave(int e) override { log("ComboLeave", e); }
    bool HandleComboKeyDown(int e, int k, int s) override { return key("ComboKey", e, k, s); }
    void HandleCheckClick(int e) override { log("CheckClick", e); }
    bool HandleCheckKeyDown(int e, int k, int s) override { return key("CheckKey", e, k, s); }
    void HandleDateChange(int e) override { log("DateChange", e); }
    bool HandleDateKeyDown(int e, int k, int s) override { return key("DateKey", e, k, s); }
    void RunFieldButton(int e) override { log("Button", e); }

    QStringList calls;

private:
    void log(const char* what, int e) { calls << QString("%1 %2").arg(what).arg(e); }
    bool key(const char* what, int e, int k, int s)
    {
        if (k == 13 || k == 46)  // only Enter and Delete are of interest here
            calls << QString("%1 %2 %3 %4").arg(what).arg(e).arg(k).arg(s);
        return k == 13;
    }
};

template <class W>
W* Member(QWidget* parent, const char* name, int index)
{
    // The widget is parented to the window, which owns and deletes it. Its registered name and
    // index are what the router turns into an element number.
    auto* w = new W(parent);
    w->setObjectName(name);
    ControlRegistry::markMember(w, name, index);
    return w;
}

class FieldEvents : public ::testing::Test {
protected:
    // The router only holds the workers, so `workers` is declared before `router` and is built
    // first.
    FieldEvents() : router(workers)
    {
        window.resize(400, 300);
        other = new QLineEdit(&window);
    }
    void show()
    {
        // Focus events reach widgets only in an active window, so the window is shown and
        // activated before any focus change.
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }
    void focus(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        // Processing events delivers the focus-out and focus-in before the test goes on.
        QApplication::processEvents();
    }

    RecordingWorkers workers;
    FieldEventRouter router;
    QWidget window;
    QLineEdit* other = nullptr;
};

}  // namespace

TEST_F(FieldEvents, TextBoxesReportTypingProgramWritesLeavingAndKeys)
{
    // Set 2 with index 5 gives (2 − 1) × 30000 + 5 = 30005.
    auto* text = Member<QLineEdit>(&window, "Text2", 5);  // set 2: element 30005
    auto* memo = Member<QPlainTextEdit>(&window, "TextM1", 7);
    router.connectControl(text);
    router.connectControl(memo);
    show();
    focus(text);
    QTest::keyClicks(text, "ab");
    // A text written by the program is reported like typing, which is why three TextChange calls
    // are expected.
    text->setText("set by the program");
    QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_Delete);
    focus(memo);
    // Return goes into the memo as a new line and reaches only MemoChange. Leaving the text box
    // earlier produced TextLeave.
    QTest::keyClick(memo, Qt::Key_Return);  // a new line, no key worker
    focus(other);
    EXPECT_EQ(workers.calls, (QStringList{"TextChange 30005", "TextChange 30005", "TextChange 30005",
                                          "TextKey 30005 13 1", "TextKey 30005 46 0", "TextLeave 30005",
                                          "MemoChange 7", "MemoLeave 7"}));
    EXPECT_EQ(memo->toPlainText(), "\n");
}

TEST_F(FieldEvents, ComboPicksAreClicksAndTypingIsChange)
{
    // Set 3 with index 1002 gives 2 × 30000 + 1002 = 61002.
    auto* combo = Member<QComboBox>(&window, "Cm3", 1002);  // element 61002
    combo->setEditable(true);
    combo->addItems({"Найти...", "один", "два"});
    combo->setCurrentIndex(-1);
    router.connectControl(combo);
    show();
    focus(combo);

    combo->setCurrentIndex(2);                   // the program selects: no event by itself
    EXPECT_TRUE(workers.calls.isEmpty());
    // Picking the item already shown still counts as a click.
    emit combo->activated(2);                    // the user picks the item already shown
    QTest::keyClicks(combo, "x");                // typing
    combo->setEditText("текст программы");        // a text set by the program
    // Ctrl alone gives shift state 2.
    QTest::keyClick(combo, Qt::Key_Return, Qt::ControlModifier);
    focus(other);
    EXPECT_EQ(workers.calls, (QStringList{"ComboClick 61002", "ComboChange 61002", "ComboChange 61002",
                                          "ComboKey 61002 13 2", "ComboLeave 61002"}));
}

TEST_F(FieldEvents, ComboKeyboardPickIsOneClickWithoutChange)
{
    auto* combo = Member<QComboBox>(&window, "Cm1", 3);
    combo->setEditable(true);
    combo->addItems({"один", "два"});
    router.connectControl(combo);
    show();
    focus(combo);
    // A keyboard pick is reported once as a click; the edit text it changes does not add a
    // ComboChange.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "два");
    EXPECT_EQ(workers.calls, QStringList{"ComboClick 3"});
}

TEST_F(FieldEvents, CheckBoxesDatesAndButtonsReportTheirOwnElement)
{
    // Set 10 with index 4 gives 9 × 30000 + 4 = 270004.
    auto* check = Member<QCheckBox>(&window, "Ch10", 4);   // set 10: element 270004
    auto* date = Member<QDateTimeEdit>(&window, "DT1", 8);
    auto* button = Member<QPushButton>(&window, "Cmd1", 9);
    for (QWidget* w : {static_cast<QWidget*>(check), static_cast<QWidget*>(date), static_cast<QWidget*>(button)})
        router.connectControl(w);
    show();
    focus(other);                              // the focus is elsewhere
    // A check box reports CheckClick even when the program sets it while focus is elsewhere, so
    // two CheckClick calls are expected.
    check->setChecked(true);                   // set by the program
    focus(check);
    QTest::keyClick(check, Qt::Key_Space);     // the user unticks it
    // Alt gives shift state 4, and the keypad Enter maps to 13 like Return.
    QTest::keyClick(check, Qt::Key_Enter, Qt::AltModifier);
    date->setDate(QDate(2020, 1, 2));
    focus(date);
    QTest::keyClick(date, Qt::Key_Return);
    button->click();
    EXPECT_EQ(workers.calls, (QStringList{"CheckClick 270004", "CheckClick 270004", "CheckKey 270004 13 4",
                                          "DateChange 8", "DateKey 8 13 0", "Button 9"}));
}

TEST(FieldEventKeys, WindowsKeyCodes)
{
    // These are the Windows virtual-key codes, for example 65 for A and 112 to 123 for F1 to F12.
    EXPECT_EQ(VbKeyCode(Qt::Key_A), 65);
    EXPECT_EQ(VbKeyCode(Qt::Key_5), 53);
    EXPECT_EQ(VbKeyCode(Qt::Key_F1), 112);
    EXPECT_EQ(VbKeyCode(Qt::Key_F12), 123);
    EXPECT_EQ(VbKeyCode(Qt::Key_Enter), 13);
    EXPECT_EQ(VbKeyCode(Qt::Key_Backspace), 8);
    EXPECT_EQ(VbKeyCode(Qt::Key_Delete), 46);
    EXPECT_EQ(VbKeyCode(Qt::Key_CapsLock), 20);
    // Shift 1 plus Ctrl 2 gives 3. A null control belongs to no element, so it gives -1.
    EXPECT_EQ(VbShiftState(Qt::ShiftModifier | Qt::ControlModifier), 3);
    EXPECT_EQ(FieldControlElement(nullptr), -1);
}

TEST_F(FieldEvents, LeavingIsOnlyAFocusChangeWithinTheWindow)
{
    auto* text = Member<QLineEdit>(&window, "Text1", 1);
    router.connectControl(text);
    // The window is never shown: focus-out events are sent directly. Popup and active-window
    // reasons are ignored, and only the Tab reason is reported as leaving.
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::TabFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(text, &out);
    }
    EXPECT_EQ(workers.calls, QStringList{"TextLeave 1"});
}
