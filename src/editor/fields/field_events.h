#pragma once
#include <QObject>

class QComboBox;
class QWidget;

// The workers of a window's field controls, one per control family and
// event, each given the field's element number (Form1 and the settings
// dialog implement them).
class FieldWorkers {
public:
    virtual ~FieldWorkers() = default;
    virtual void HandleTextChange(int element) = 0;
    virtual void NormalizeTextOnLeave(int element) = 0;
    // True when the key was used (it then goes no further).
    virtual bool HandleTextKeyDown(int element, int keyCode, int shift) = 0;
    virtual void HandleMemoChange(int element) = 0;
    virtual void NormalizeMemoOnLeave(int element) = 0;
    virtual void HandleComboClick(int element) = 0;
    virtual void HandleComboChange(int element) = 0;
    virtual void NormalizeComboOnLeave(int element) = 0;
    virtual bool HandleComboKeyDown(int element, int keyCode, int shift) = 0;
    virtual void HandleCheckClick(int element) = 0;
    virtual bool HandleCheckKeyDown(int element, int keyCode, int shift) = 0;
    virtual void HandleDateChange(int element) = 0;
    virtual bool HandleDateKeyDown(int element, int keyCode, int shift) = 0;
    virtual void RunFieldButton(int element) = 0;
};

// How the Qt signals of the field controls stand for the events the workers
// were written against. Decided here once:
// - Text / TextM: Change = every change of the text, typed or set by the
//   program (textChanged), as a program write raised Change at once.
// - Cm: Click = the user's pick of a list item (activated), also of the item
//   already shown; a selection made by the program calls the click worker
//   itself. Change = every change of the edit text except one that comes
//   from a change of the selected item (typing, or a text set by the program).
// - Ch: Click = every change of the check state (toggled), the user's or
//   the program's, charged to the box's own element.
// - DT: Change = every change of the date or time (dateTimeChanged).
// - Cmd: Click = clicked.
// - LostFocus = a focus-out within the window: not a popup opening (the
//   combo's list, a context menu) nor another window becoming active (a
//   message box, another program, the window closing); KeyDown = a key press, given as its Windows key code and
//   shift state (1 Shift, 2 Ctrl, 4 Alt). Multi-line boxes take no keys.
// The element number is read from the control (its name and index) at every
// event, never captured at connection time.
class FieldEventRouter : public QObject {
public:
    explicit FieldEventRouter(FieldWorkers& workers, QObject* parent = nullptr);

    // Connects one field control (QLineEdit, QPlainTextEdit, QComboBox,
    // QCheckBox, QDateTimeEdit or QPushButton named after its family).
    void connectControl(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FieldWorkers& m_workers;
};

// The Windows virtual-key code of a Qt key (0 for keys without one), and
// the shift state of keyboard modifiers.
int VbKeyCode(int qtKey);
int VbShiftState(Qt::KeyboardModifiers modifiers);

// The element number a field control carries (its name ends in the set
// number, its index is a property); -1 for any other object.
int FieldControlElement(const QObject* control);

// The text a connected combo box showed before its selected item last
// replaced it (what was there before the user picked "Найти...").
QString ComboTextBeforePick(const QComboBox* combo);
