/*
 * Adapts a QWidget to the PlacementWindow interface so that RestoreFormPlacement can move it, and
 * converts between widget geometry in pixels and FormPlacement values in twips. Work areas come
 * from the available geometry of the primary screen or, when there are several screens, of the
 * screen nearest the window's frame centre. Placements are read from and written to the Settings
 * section of AppSettings under the given prefix.
 */
#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/settings_keys.h"
#include "app/twips.h"
#include "platform/app_settings.h"

namespace {

WorkAreaRect workAreaTwips(const QScreen* screen)
{
    if (!screen)
        return WorkAreaRect{0, 0, 0, 0};
    const QRect a = screen->availableGeometry();
    // Right and bottom are left + width and top + height, one past the last pixel, unlike
    // QRect::right().
    const WorkAreaRect pixels{a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
    return RectPixelsToTwips(pixels, TwipsPerPixelX(screen), TwipsPerPixelY(screen));
}

int distanceTo(const QRect& r, const QPoint& p)
{
    // The distance is the horizontal gap plus the vertical gap, and 0 inside the rect. Example: a
    // rect spanning x 0 to 1919 and a point at x 2000 give 81.
    const int dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const int dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    return dx + dy;
}

const QScreen* nearestScreen(const QPoint& point)
{
    const QScreen* best = QGuiApplication::primaryScreen();
    int bestDistance = best ? distanceTo(best->geometry(), point) : 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const int d = distanceTo(screen->geometry(), point);
        // Only a strictly smaller distance replaces the current best, so the primary screen wins
        // ties; with no primary screen, the first screen is taken.
        if (!best || d < bestDistance) {
            best = screen;
            bestDistance = d;
        }
    }
    return best;
}

// Size is the inner size and position that of the frame, so that a stored
// placement restores to the same window whatever the frame measures.
class WidgetPlacement final : public PlacementWindow {
public:
    explicit WidgetPlacement(QWidget* form) : m_form(form) {}

    WorkAreaRect primaryWorkArea() const override { return workAreaTwips(QGuiApplication::primaryScreen()); }

    WorkAreaRect currentWorkArea() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (QGuiApplication::screens().size() > 1)
            screen = nearestScreen(m_form->frameGeometry().center());
        return workAreaTwips(screen);
    }

    void apply(const FormPlacement& p) override
    {
        const QRect r = TwipsRect(p.Left, p.Top, p.Width, p.Height);
        // The minimised and maximised flags are cleared first so that move and resize set the
        // normal geometry; maximising afterwards keeps that geometry to return to.
        m_form->setWindowState(m_form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        if (CanPlaceTopLevelWindows())
            m_form->move(r.topLeft());
        m_form->resize(r.size());
        if (p.State == FormState::Maximised)
            m_form->setWindowState(m_form->windowState() | Qt::WindowMaximized);
    }

    FormPlacement reported() const override
    {
        // A maximised window fills its work area once shown; before that Qt
        // still reports the normal geometry.
        if (m_form->windowState() & Qt::WindowMaximized) {
            const WorkAreaRect a = currentWorkArea();
            return {double(a.Left), double(a.Top), double(a.Right - a.Left), double(a.Bottom - a.Top),
                    FormState::Maximised};
        }
        FormPlacement p = CurrentFormPlacement(m_form);
        if (!CanPlaceTopLevelWindows()) {
            // Nothing to check of a position the program cannot choose.
            const WorkAreaRect a = currentWorkArea();
            p.Left = a.Left;
            p.Top = a.Top;
        }
        return p;
    }

private:
    QWidget* m_form;
};

}  // namespace

bool CanPlaceTopLevelWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

FormPlacement CurrentFormPlacement(const QWidget* form)
{
    FormPlacement p;
    const QPoint pos = form->pos();
    p.Left = PixelsToTwipsX(pos.x());
    p.Top = PixelsToTwipsY(pos.y());
    p.Width = PixelsToTwipsX(form->width());
    p.Height = PixelsToTwipsY(form->height());
    const Qt::WindowStates state = form->windowState();
    // Minimised is tested first, so a window flagged both minimised and maximised is reported as
    // Minimised.
    p.State = (state & Qt::WindowMinimized)   ? FormState::Minimised
              : (state & Qt::WindowMaximized) ? FormState::Maximised
                                              : FormState::Normal;
    return p;
}

void RestoreFormPlacement(QWidget* form, const QString& prefix)
{
    if (!form)
        return;
    WidgetPlacement window(form);
    const AppSettings& settings = AppSettings::instance();
    // Stored values are looked up by key through the lambda, which reads only the Settings
    // section.
    RestoreFormPlacement(window, [&settings](const QString& key) { return settings.find(SettingsSection::Settings, key); },
                         prefix);
}

void SaveFormPlacement(const QWidget* form, const QString& prefix, bool stateAlwaysNormal)
{
    if (!form)
        return;
    // A null form stores nothing; otherwise each key and text from FormPlacementTexts is written
    // as its own setting.
    for (const auto& [key, text] : FormPlacementTexts(prefix, CurrentFormPlacement(form), stateAlwaysNormal))
        SaveAppSetting(SettingsSection::Settings, key, text);
}
