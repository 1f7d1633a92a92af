// Form1: construction of the window, its toolbar and status bar, the twip
// conversions and the Qt event handlers that lead to the window's own handlers.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "editor/commands/window_title.h"
#include "editor/windows/command_tables.h"
#include "editor/windows/toolbar_builder.h"
#include "editor/windows/form1.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"
#include "app/twips.h"

namespace {
// Design height of the grid-rows bar beside the field frame.
constexpr double kGridScrollHeight = 600;
}  // namespace

// The document member is built over SectionInstances and the definition's calculated values before
// the body runs. m_metrics is set before buildWindow, which ends in createScreen, so the screen is
// built with the window's own text metrics.
Form1::Form1(DocumentDefinition& definition, Form1Services services, QWidget* parent)
    : QMainWindow(parent),
      m_def(definition),
      m_services(std::move(services)),
      m_document(SectionInstances, definition.CalculatedValues),
      m_binding(std::make_unique<QObject>())
{
    setObjectName(QStringLiteral("Form1"));
    m_metrics = WidgetTextMetrics(this);
    buildWindow();
    // The filter sits on the whole application, so it sees key presses for every window;
    // eventFilter passes on those whose widget belongs to another window.
    qApp->installEventFilter(this);
}

Form1::~Form1()
{
    // The controls outlive the document: what they report on the way out is
    // no change.
    m_binding.reset();
    // With both callbacks emptied, a change reported while the child controls are torn down after
    // this body reaches no handler.
    m_document.changed = {};
    m_document.cellChanged = {};
    if (qApp)  // a window destroyed after the application (static storage) has nothing to unhook
        qApp->removeEventFilter(this);
}

void Form1::buildWindow()
{
    resize(1100, 800);
    m_client = new QWidget(this);
    setCentralWidget(m_client);
    TS1 = new QTabBar(m_client);
    TS1->setObjectName(QStringLiteral("TS1"));
    TS1->setExpanding(false);
    TS1->setDrawBase(true);
    Frame1 = new QGroupBox(Form1Texts::kFrameCaption, m_client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    VS1 = new QScrollBar(Qt::Vertical, m_client);
    VS1->setObjectName(QStringLiteral("VS1"));
    VSFg = new QScrollBar(Qt::Vertical, m_client);
    VSFg->setObjectName(QStringLiteral("VSFg"));
    // 600 twips are turned into pixels for this window's screen. At 96 dots per inch, with 1440
    // twips per inch, one pixel is 15 twips, so the bar is 40 pixels high.
    VSFg->resize(VSFg->width(), TwipsToPixelsY(kGridScrollHeight, screen()));
    // The range -1 to 1 leaves three values, so each arrow click moves the value one step off 0 in
    // its direction.
    VSFg->setRange(-1, 1);
    m_statusPanel = new QLabel(this);
    // Stretch 1 lets the label take the whole width of the status bar.
    statusBar()->addWidget(m_statusPanel, 1);
    statusBar()->setObjectName(QStringLiteral("SB1"));
    buildToolbar();
    createScreen();

    // This runs after createScreen, so tabs added while the screen is built do not reach TS1_Click
    // through this connection. Before the load has finished, a change gets through only while the
    // tab bar's "loading" property is true. After the load, every change gets through.
    QObject::connect(TS1, &QTabBar::currentChanged, this, [this](int) {
        if (!m_loadFinished && !TS1->property("loading").toBool())
            return;
        TS1_Click();
    });
    // The property starts out false, so tab changes made before the load finishes are dropped
    // unless the property is set to true first.
    TS1->setProperty("loading", false);
    // valueChanged also fires for setValue called by the program, so VS1_Change runs for those
    // moves too.
    QObject::connect(VS1, &QScrollBar::valueChanged, this, [this](int) { VS1_Change(); });
}

void Form1::buildToolbar()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setFocusPolicy(Qt::NoFocus);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setIconSize(QSize(20, 20));
    // Each button click passes its key to Toolbar1_ButtonClick, and each drop-down item passes the
    // button key, its position and the item key to Toolbar1_ButtonMenuClick. The returned actions
    // and menus are kept by key for button() and toolButton().
    const ToolbarParts parts = BuildToolbarButtons(
        Toolbar1, this, ToolbarButtons(), ToolbarMenuItems, [this](const QString& key) { Toolbar1_ButtonClick(key); },
        [this](const QString& key, int position, const QString& item) { Toolbar1_ButtonMenuClick(key, position, item); });
    m_buttons = parts.buttons;
    m_menus = parts.menus;

    // The document-name box on the toolbar.
    FrameFile = new QWidget(Toolbar1);
    FrameFile->setObjectName(QStringLiteral("FrameFile"));
    auto* row = new QHBoxLayout(FrameFile);
    // A left margin of 120 twips, 8 pixels at 96 dots per inch.
    row->setContentsMargins(TwipsToPixelsX(120, screen()), 0, 0, 0);
    LabelFile = new QLabel(Form1Texts::kFileLabel, FrameFile);
    LabelFile->setObjectName(QStringLiteral("LabelFile"));
    TextFile = new QLineEdit(FrameFile);
    TextFile->setObjectName(QStringLiteral("TextFile"));
    TextFile->setMaxLength(250);
    TextFile->setToolTip(Form1Texts::kFileTip);
    // 3000 twips, 200 pixels at 96 dots per inch, is the least width; the stretch of 1 below lets
    // the edit take the rest of the row.
    TextFile->setMinimumWidth(TwipsToPixelsX(3000, screen()));
    row->addWidget(LabelFile);
    row->addWidget(TextFile, 1);
    Toolbar1->addWidget(FrameFile);
    // The box starts hidden, and nothing in this file shows it.
    FrameFile->setVisible(false);

    // The version menu, popped up by keyChange.
    Версия = new QMenu(this);
    Версия->setObjectName(QStringLiteral("Версия"));
}

QToolButton* Form1::toolButton(const QString& key) const
{
    // The result is null for an unknown key, for an action that has no widget on Toolbar1, and for
    // a widget that is not a QToolButton.
    QAction* a = m_buttons.value(key);
    return a ? qobject_cast<QToolButton*>(Toolbar1->widgetForAction(a)) : nullptr;
}

// The client area in twips; the layout rules count the toolbar and the status
// bar inside it, as the original's form did.
double Form1::innerWidth() const { return PixelsToTwipsX(width(), screen()); }
double Form1::innerHeight() const { return PixelsToTwipsY(height(), screen()); }

QRect Form1::toPixels(const TwipRect& r, const QWidget* w) const
{
    // A missing width or height keeps the widget's current size on that axis, and a negative
    // converted size is clamped to 0. For example, width 1500 and no height give 100 pixels by the
    // current height at 96 dots per inch. Left and top are converted without a clamp.
    const int width = r.width ? std::max(0, TwipsToPixelsX(*r.width, screen())) : w->width();
    const int height = r.height ? std::max(0, TwipsToPixelsY(*r.height, screen())) : w->height();
    return QRect(TwipsToPixelsX(r.left, screen()), TwipsToPixelsY(r.top, screen()), width, height);
}

void Form1::setStatusText(const QString& text) { m_statusPanel->setText(text); }
QString Form1::statusText() const { return m_statusPanel->text(); }

// The title is built from the document name in TextFile and the DocumentModified flag.
void Form1::ЗаголовокОкна() { setWindowTitle(MainWindowTitle(TextFile->text(), DocumentModified)); }

void Form1::closeEvent(QCloseEvent* event)
{
    // When Form_QueryUnload refuses, the ignored event keeps the window open, and Form_Unload does
    // not run.
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, so the main window's layout has taken the new size before
    // Form_Resize reads it.
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange arrives both when the window gains activation and when it loses it;
    // isActiveWindow keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// Key preview: the window sees every key before the focused control.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto* w = static_cast<QWidget*>(watched);
    // Key presses in other windows, such as an open dialog, go past this window's key handling.
    if (w->window() != this)
        return QMainWindow::eventFilter(watched, event);
    int code = 0, shift = 0;
    // A key that TranslateKey cannot turn into a code and shift returns false, so it reaches its
    // control as usual.
    if (!TranslateKey(static_cast<QKeyEvent*>(event), code, shift))
        return false;
    // A true result from Form_KeyDown stops the event before the focused control sees it.
    return Form_KeyDown(code, shift, QApplication::focusWidget());
}
