/*
 * Gives each window its own wheel hook: a child QObject named kHookName that filters every event
 * of the application and passes the vertical wheel delta of events aimed at widgets in that window
 * to MouseWheelProc, with a WheelState kept per hook. Hooking, unhooking and the query all find
 * the hook through hookOf, and hooking reuses an existing hook, so through these functions a
 * window carries at most one.
 */
#include "app/window_services.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QWheelEvent>

#include "app/mouse_wheel.h"

namespace {

const QString kHookName = QStringLiteral("rekontur-mouse-wheel-hook");

// Watches the wheel events of the application and takes those meant for its
// window or a control inside it. A child of the window, so it goes with it.
class MouseWheelHook final : public QObject {
public:
    MouseWheelHook(QWidget* window, WheelTarget* target) : QObject(window), m_window(window), m_target(target)
    {
        setObjectName(kHookName);
        // Installed on the application, the filter sees events of every window, which is why
        // eventFilter compares the widget's window.
        qApp->installEventFilter(this);
    }

    void setTarget(WheelTarget* target) { m_target = target; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType() || !m_target)
            return false;
        if (static_cast<QWidget*>(watched)->window() != m_window)
            return false;
        const int deltaY = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // A true result consumes the event; false lets the control under the mouse receive it as
        // usual.
        return MouseWheelProc(*m_target, m_state, deltaY);
    }

private:
    QWidget* m_window;
    WheelTarget* m_target;
    WheelState m_state;
};

MouseWheelHook* hookOf(const QWidget* window)
{
    return window ? dynamic_cast<MouseWheelHook*>(window->findChild<QObject*>(kHookName, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

}  // namespace

void HookMouseWheel(QWidget* window, WheelTarget* target)
{
    if (!window)
        return;
    if (MouseWheelHook* hook = hookOf(window))
        hook->setTarget(target);
    else
        new MouseWheelHook(window, target);
}

void UnhookMouseWheel(QWidget* window)
{
    // Deleting a null pointer does nothing; a destroyed filter object leaves the application's
    // filter list.
    delete hookOf(window);
}

bool IsMouseWheelHooked(const QWidget* window)
{
    return hookOf(window) != nullptr;
}

QLineEdit* GetComboListHandle(QComboBox* combo)
{
    return combo ? combo->lineEdit() : nullptr;
}
