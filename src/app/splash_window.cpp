/*
 * Builds the start-up splash dialog from twip geometry, fills its texts in Form_Load, and closes
 * it on a key, a click on the bare frame or the one-second timer. Every closing path goes through
 * unload, which stops the timer, sets m_unloaded and finishes the dialog only while it is visible.
 * showModal runs its own event loop, which finished quits. It skips that loop when m_unloaded is
 * already set by the time show returns, so a close that happened during showing cannot leave it
 * waiting. The timer is started at the end of the constructor, so the second counts from
 * construction, not from showing.
 */
#include "app/splash_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "app/process_names.h"
#include "app/texts.h"
#include "app/twips.h"

namespace {

const QColor kProductColour(40, 96, 95);
const QColor kVersionColour(64, 64, 64);
const QColor kRuleColour(128, 64, 0);

QFont arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Only the WindowText role changes, the role a QLabel draws its text with; the background roles
// keep the dialog's palette.
void setColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A simple contour drawing that stands for the product logo.
QPixmap logoPicture(const QSize& size)
{
    // The five vertices are fractions of the given size, so the drawing scales with the label; at
    // 95 by 95 pixels the first vertex is (14.25, 66.5).
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kProductColour, 3));
    const double w = size.width(), h = size.height();
    const QPointF contour[] = {{0.15 * w, 0.70 * h}, {0.30 * w, 0.20 * h}, {0.70 * w, 0.15 * h},
                               {0.85 * w, 0.55 * h}, {0.55 * w, 0.85 * h}};
    painter.drawPolygon(contour, 5);
    // The brush is set only after the polygon is drawn, so the outline stays unfilled while the
    // vertex dots are filled.
    painter.setBrush(kRuleColour);
    for (const QPointF& p : contour)
        painter.drawEllipse(p, 3, 3);
    return picture;
}

}  // namespace

void SplashFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // Clicks on the labels and the picture reach the frame too; they do not count.
    const QPoint pos = event->position().toPoint();
    // childAt is null only over the bare frame, and the contains test drops a release after the
    // mouse was dragged out of the frame.
    if (rect().contains(pos) && !childAt(pos) && onClick)
        onClick();
    QFrame::mouseReleaseEvent(event);
}

frmSplash::frmSplash(QWidget* parent) : QDialog(parent)
{
    // No caption, no control box, not in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Without auto-fill the white Window colour would not be painted behind a frameless dialog.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // 7380 by 4245 twips is 492 by 283 pixels at 96 dpi; the size cannot be changed by the user.
    setFixedSize(TwipsRect(0, 0, 7380, 4245).size());

    Frame1 = new SplashFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(TwipsRect(150, 60, 7080, 4050));
    // The lambda keeps this; the frame is a child of the dialog, so it cannot call after the
    // dialog is gone.
    Frame1->onClick = [this] { Frame1_Click(); };

    lblProductName = new QLabel(ShellText::SplashProductName, Frame1);
    lblProductName->setFont(arial(20.25, true));
    setColour(lblProductName, kProductColour);
    // The position comes from twips, the size from the text through adjustSize, which must follow
    // setting the text.
    lblProductName->move(TwipsRect(2400, 1200, 0, 0).topLeft());
    lblProductName->adjustSize();

    // Text, final font and geometry of this label are set in Form_Load.
    Label1 = new QLabel(Frame1);
    Label1->setFont(arial(20.25, true));
    Label1->setWordWrap(true);
    setColour(Label1, kProductColour);

    lblVersion = new QLabel(Frame1);
    lblVersion->setFont(arial(14.25, true));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setColour(lblVersion, kVersionColour);
    // Only the position is set here; the width depends on the version text, which Form_Load sets.
    lblVersion->move(TwipsRect(5520, 2520, 0, 0).topLeft());

    Рамка1 = new QFrame(Frame1);
    Рамка1->setFrameShape(QFrame::Box);
    Рамка1->setGeometry(TwipsRect(360, 2520, 3615, 855));
    Метка1 = new QLabel(Рамка1);
    Метка1->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    Метка1->setAlignment(Qt::AlignCenter);
    Метка1->setWordWrap(true);
    Метка1->setGeometry(TwipsRect(120, 240, 3375, 495));

    lblDescription = new QLabel(Frame1);
    lblDescription->setFont(arial(9.75, false));
    lblDescription->setAlignment(Qt::AlignCenter);
    lblDescription->setGeometry(TwipsRect(120, 240, 6855, 255));

    imgLogo = new QLabel(Frame1);
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setGeometry(TwipsRect(360, 840, 1425, 1425));
    // The picture takes the contents rectangle so it fits inside the label's box border.
    imgLogo->setPixmap(logoPicture(imgLogo->contentsRect().size()));

    Line1 = new QFrame(Frame1);
    Line1->setAutoFillBackground(true);
    QPalette rule = Line1->palette();
    rule.setColor(QPalette::Window, kRuleColour);
    Line1->setPalette(rule);
    // A height of 0 twips gives no pixels, so the rule is given one pixel explicitly; its width of
    // 4320 twips is 288 pixels at 96 dpi.
    const QRect line = TwipsRect(2400, 1080, 6720 - 2400, 0);
    Line1->setGeometry(line.left(), line.top(), line.width(), 1);

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), size());
        // The available geometry leaves out panels such as a task bar; with no primary screen the
        // window keeps its default place.
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }

    Часы1.setInterval(1000);
    Часы1.setTimerType(Qt::PreciseTimer);
    // Single-shot, so the timer fires at most once; unload also stops it after a key or a click.
    Часы1.setSingleShot(true);
    connect(&Часы1, &QTimer::timeout, this, [this] { Часы1_Timer(); });

    // The texts are filled before the timer starts, so the time to fill them does not shorten the
    // second.
    Form_Load();
    Часы1.start();
}

void frmSplash::Form_Load()
{
    lblVersion->setText(ShellText::SplashVersionPrefix + ProgramVersionText());
    lblVersion->adjustSize();
    // Right-aligned: a text too long for its place grows to the left, up to
    // the right end of the rule.
    const int rightEnd = TwipsRect(6720, 0, 0, 0).left();
    // At 96 dpi the right end is 448 pixels and the label starts at 368; a 100-pixel wide text has
    // right() 467, so it moves to x 348.
    if (lblVersion->geometry().right() > rightEnd)
        lblVersion->move(rightEnd - lblVersion->width(), lblVersion->y());

    Label1->setText(ShellText::SplashProduct);
    // This replaces the 20.25 point font the constructor gave the label.
    Label1->setFont(arial(22, true));
    const QRect label = TwipsRect(2400, 1780, 4500, 0);
    // The height comes from sizeHint, so it must follow setting the text and the font.
    Label1->setGeometry(label.left(), label.top(), label.width(), Label1->sizeHint().height());

    Метка1->setText(ShellText::SplashAudience);
    lblDescription->setText(ShellText::SplashDescription);
}

QString frmSplash::versionText() const
{
    return lblVersion->text();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // A modifier key alone goes to QDialog and does not close the window; every other key, Escape
    // included, closes it through unload as accepted.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        QDialog::keyPressEvent(event);
        return;
    default:
        Form_KeyPress();
    }
}

void frmSplash::Form_KeyPress() { unload(); }
void frmSplash::Frame1_Click() { unload(); }
void frmSplash::Часы1_Timer() { unload(); }

void frmSplash::unload()
{
    // Stopping the timer keeps a tick from calling unload again after a key or a click has already
    // closed the window.
    Часы1.stop();
    m_unloaded = true;
    // Before show the window is not visible and done is skipped; showModal then sees m_unloaded
    // and does not enter its loop. done emits finished, which quits that loop.
    if (isVisible())
        done(QDialog::Accepted);
}

void frmSplash::showModal()
{
    // Not QDialog::exec: a key or a timer handled while the window is being
    // shown could close it before exec's loop runs, which then never ends.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    // Application modality blocks input to the other windows while the local loop runs.
    setWindowModality(Qt::ApplicationModal);
    show();
    // Set when a key or the timer closed the window during show.
    if (!m_unloaded)
        loop.exec(QEventLoop::DialogExec);
}
