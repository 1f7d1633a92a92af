/*
 * Connects each field control of a window to the matching worker of a FieldWorkers object, turning
 * Qt signals and events into the change, click, leave and key events the workers take.
 * connectControl sorts a control by its Qt class and connects that family's signals. For every
 * family except buttons and unrecognised objects, it also installs the router as an event filter.
 * eventFilter then sends focus-outs to the Normalize workers, and sends key presses, turned into
 * Windows key codes and a shift state, to the KeyDown workers. Combo boxes and multi-line boxes
 * keep their last-seen state in dynamic properties on the control itself, and their handlers
 * compare against those properties.
 */
#include "editor/fields/field_events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "editor/windows/control_registry.h"

namespace {

// The selected item a combo box had when its edit text last changed.
constexpr const char* kLastIndexProperty = "fieldLastIndex";
// A combo box's edit text as last seen, and the text it had before the
// selected item last replaced it.
constexpr const char* kShownTextProperty = "fieldShownText";
constexpr const char* kTextBeforePickProperty = "fieldTextBeforePick";
// The text a multi-line box had at its last change.
constexpr const char* kLastTextProperty = "fieldLastText";

enum class Kind { None, Text, Memo, Combo, Check, Date, Button };

// The first matching class decides the family. Any object outside the six families is None, and
// connectControl then leaves it unconnected.
Kind KindOf(const QObject* o)
{
    if (qobject_cast<const QLineEdit*>(o))
        return Kind::Text;
    if (qobject_cast<const QPlainTextEdit*>(o))
        return Kind::Memo;
    if (qobject_cast<const QComboBox*>(o))
        return Kind::Combo;
    if (qobject_cast<const QCheckBox*>(o))
        return Kind::Check;
    if (qobject_cast<const QDateTimeEdit*>(o))
        return Kind::Date;
    if (qobject_cast<const QPushButton*>(o))
        return Kind::Button;
    return Kind::None;
}

}  // namespace

int FieldControlElement(const QObject* control)
{
    return ControlRegistry::elementOf(control);
}

QString ComboTextBeforePick(const QComboBox* combo)
{
    // Empty for a null combo. It is also empty before any pick, because the property is then unset
    // and an invalid QVariant converts to an empty string.
    return combo ? combo->property(kTextBeforePickProperty).toString() : QString();
}

int VbKeyCode(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;  // same codes as the capital letters
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    // Qt's F-keys are consecutive, so F5 gives 112 + 4 = 116, the Windows code for F5.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Keys not listed here, punctuation among them, give 0.
    default: return 0;
    }
}

int VbShiftState(Qt::KeyboardModifiers modifiers)
{
    // The bits add up: Ctrl+Shift gives 1 | 2 = 3, so a test for the value 2 alone matches Ctrl
    // with no other modifier.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

FieldEventRouter::FieldEventRouter(FieldWorkers& workers, QObject* parent) : QObject(parent), m_workers(workers) {}

void FieldEventRouter::connectControl(QWidget* control)
{
    // A guarded pointer reads as null once the control is destroyed, so the memo and combo
    // handlers can return instead of touching a deleted widget.
    const QPointer<QWidget> c(control);
    // The element is looked up at each call, not captured now, so a control's current name and
    // index always decide it.
    const auto element = [c] { return FieldControlElement(c.data()); };
    switch (KindOf(control)) {
    case Kind::Text:
        connect(static_cast<QLineEdit*>(control), &QLineEdit::textChanged, this,
                [this, element] { m_workers.HandleTextChange(element()); });
        break;
    case Kind::Memo: {
        // The document also reports changes of format alone: only a new
        // text is a change.
        auto* memo = static_cast<QPlainTextEdit*>(control);
        // Seeded with the current text so that a format-only change right after connection is not
        // taken for an edit.
        memo->setProperty(kLastTextProperty, memo->toPlainText());
        connect(memo, &QPlainTextEdit::textChanged, this, [this, element, c] {
            auto* box = static_cast<QPlainTextEdit*>(c.data());
            if (!box)
                return;
            const QString text = box->toPlainText();
            if (box->property(kLastTextProperty).toString() == text)
                return;
            box->setProperty(kLastTextProperty, text);
            // The stored text is updated before the worker runs, so a repeated signal for the same
            // text during the worker is dropped.
            m_workers.HandleMemoChange(element());
        });
        break;
    }
    case Kind::Combo: {
        auto* combo = static_cast<QComboBox*>(control);
        // Seeded so that the first edit-text change is compared with the index the box had when it
        // was connected.
        combo->setProperty(kLastIndexProperty, combo->currentIndex());
        connect(combo, &QComboBox::activated, this, [this, element] { m_workers.HandleComboClick(element()); });
        // The selected item is already the new one when the edit text follows
        // it, so a changed index tells a pick from typing.
        combo->setProperty(kShownTextProperty, combo->currentText());
        connect(combo, &QComboBox::editTextChanged, this, [this, element, c](const QString& text) {
            auto* box = static_cast<QComboBox*>(c.data());
            if (!box)
                return;
            const int index = box->currentIndex();
            // Example: with item 2 shown, picking item 5 leaves currentIndex at 5 while the stored
            // value is still 2, so this counts as a pick; typing afterwards keeps both at 5 and
            // counts as a change.
            const bool fromSelection = box->property(kLastIndexProperty).toInt() != index;
            box->setProperty(kLastIndexProperty, index);
            if (fromSelection)
                box->setProperty(kTextBeforePickProperty, box->property(kShownTextProperty));
            box->setProperty(kShownTextProperty, text);
            // Picks reach the workers only through activated (HandleComboClick), never as a
            // change.
            if (!fromSelection)
                m_workers.HandleComboChange(element());
        });
        // Also records index changes that no edit-text change reports, so the comparison above
        // starts from the item actually selected.
        connect(combo, &QComboBox::currentIndexChanged, this, [c](int index) {
            if (c)
                c->setProperty(kLastIndexProperty, index);
        });
        break;
    }
    case Kind::Check:
        connect(static_cast<QCheckBox*>(control), &QCheckBox::toggled, this,
                [this, element] { m_workers.HandleCheckClick(element()); });
        break;
    case Kind::Date:
        connect(static_cast<QDateTimeEdit*>(control), &QDateTimeEdit::dateTimeChanged, this,
                [this, element] { m_workers.HandleDateChange(element()); });
        break;
    case Kind::Button:
        connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this,
                [this, element] { m_workers.RunFieldButton(element()); });
        // Buttons and unknown objects stop here without an event filter, so only the other
        // families reach the focus and key handling below.
        return;
    case Kind::None:
        return;
    }
    control->installEventFilter(this);
}

bool FieldEventRouter::eventFilter(QObject* watched, QEvent* event)
{
    const Kind family = KindOf(watched);
    if (event->type() == QEvent::FocusOut) {
        // Opening a popup, or another window becoming active (a message box,
        // another program, the window closing), is no leaving of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        // Check boxes and date edits have no leave worker; their focus-out just passes through.
        const int e = FieldControlElement(watched);
        if (family == Kind::Text)
            m_workers.NormalizeTextOnLeave(e);
        else if (family == Kind::Memo)
            m_workers.NormalizeMemoOnLeave(e);
        else if (family == Kind::Combo)
            m_workers.NormalizeComboOnLeave(e);
        // The focus-out is never swallowed: the control still handles it.
        return false;
    }
    // Every event other than a focus-out or a key press goes on untouched.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = VbKeyCode(key->key());
    const int shift = VbShiftState(key->modifiers());
    const int e = FieldControlElement(watched);
    // Multi-line boxes have no case and pass every key on. For the other families, the worker's
    // return value decides whether the key is consumed.
    switch (family) {
    case Kind::Text: return m_workers.HandleTextKeyDown(e, code, shift);
    case Kind::Combo: return m_workers.HandleComboKeyDown(e, code, shift);
    case Kind::Check: return m_workers.HandleCheckKeyDown(e, code, shift);
    case Kind::Date: return m_workers.HandleDateKeyDown(e, code, shift);
    default: return false;
    }
}
