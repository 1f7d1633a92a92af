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
#include "editor/windows/form1.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"
#include "app/twips.h"

namespace {
// Text sizes in the window's font, in twips.
class FontMetricsTwips : public TextMetrics {
public:
    FontMetricsTwips(const QWidget* w) : m_widget(w) {}
    double textWidth(const QString& t) const override
    {
        return PixelsToTwipsX(QFontMetricsF(m_widget->font()).horizontalAdvance(t), m_widget->screen());
    }
    double textHeight(const QString&) const override
    {
        return PixelsToTwipsY(QFontMetricsF(m_widget->font()).height(), m_widget->screen());
    }

private:
    const QWidget* m_widget;
};

// Design height of the grid-rows bar beside the field frame.
constexpr double kGridScrollHeight = 600;
}  // namespace

Form1::Form1(DocumentDefinition& definition, Form1Services services, QWidget* parent)
    : QMainWindow(parent), m_def(definition), m_services(std::move(services))
{
    setObjectName(QStringLiteral("Form1"));
    m_metrics = std::make_unique<FontMetricsTwips>(this);
    buildWindow();
    qApp->installEventFilter(this);
}

Form1::~Form1() { qApp->removeEventFilter(this); }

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
    VSFg->resize(VSFg->width(), TwipsToPixelsY(kGridScrollHeight, screen()));
    VSFg->setRange(-1, 1);
    m_statusPanel = new QLabel(this);
    statusBar()->addWidget(m_statusPanel, 1);
    statusBar()->setObjectName(QStringLiteral("SB1"));
    buildToolbar();

    QObject::connect(TS1, &QTabBar::currentChanged, this, [this](int) {
        if (!m_loadFinished && !TS1->property("loading").toBool())
            return;
        TS1_Click();
    });
    TS1->setProperty("loading", false);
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
    for (const auto& b : ToolbarButtons()) {
        if (b.style == ToolbarButtonDef::Style::Separator) {
            Toolbar1->addSeparator();
            continue;
        }
        const QString key = QString::fromUtf8(b.key);
        auto* action = new QAction(QString::fromUtf8(b.tooltip), this);
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(b.tooltip));
        action->setCheckable(b.style == ToolbarButtonDef::Style::Check);
        action->setChecked(b.pressed);
        m_buttons.insert(key, action);
        const auto& items = ToolbarMenuItems(key);
        if (!items.empty()) {
            auto* menu = new QMenu(this);
            menu->setObjectName(key + QStringLiteral("Menu"));
            int position = 0;
            for (const auto& item : items) {
                ++position;
                const QString caption = QString::fromUtf8(item.caption);
                QAction* a = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
                a->setObjectName(QString::fromUtf8(item.key));
                a->setVisible(!item.hidden);
            }
            QObject::connect(menu, &QMenu::triggered, this, [this, key, menu](QAction* a) {
                Toolbar1_ButtonMenuClick(key, int(menu->actions().indexOf(a)) + 1, a->objectName());
            });
            action->setMenu(menu);
            m_menus.insert(key, menu);
        }
        Toolbar1->addAction(action);
        if (auto* tb = toolButton(key)) {
            tb->setObjectName(key);
            tb->setFocusPolicy(Qt::NoFocus);
            if (!items.empty())
                tb->setPopupMode(QToolButton::MenuButtonPopup);
        }
        action->setVisible(!b.hidden);
        QObject::connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
    // Pictures: standard icons in place of the original's image list.
    auto icon = [this](QStyle::StandardPixmap p) { return style()->standardIcon(p); };
    const QHash<QString, QStyle::StandardPixmap> pictures = {
        {QStringLiteral("New"), QStyle::SP_FileIcon},
        {QStringLiteral("Open"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("Save"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("keyChange"), QStyle::SP_BrowserReload},
        {QStringLiteral("keyV"), QStyle::SP_ArrowUp},
        {QStringLiteral("keyEDS1"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("keyZip"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("keyMail"), QStyle::SP_DriveNetIcon},
        {QStringLiteral("Print"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("keyView"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("Copy"), QStyle::SP_FileLinkIcon},
        {QStringLiteral("Paste"), QStyle::SP_DialogResetButton},
        {QStringLiteral("Undo"), QStyle::SP_ArrowBack},
        {QStringLiteral("RAdd"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("RDel"), QStyle::SP_TrashIcon},
        {QStringLiteral("RowAdd"), QStyle::SP_ArrowDown},
        {QStringLiteral("RowDel"), QStyle::SP_DialogDiscardButton},
        {QStringLiteral("Calculate"), QStyle::SP_MediaPlay},
        {QStringLiteral("keyCopyFrom"), QStyle::SP_FileDialogBack},
        {QStringLiteral("keyCopyXML"), QStyle::SP_FileDialogToParent},
        {QStringLiteral("keySim"), QStyle::SP_TitleBarContextHelpButton},
        {QStringLiteral("keyRed"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("keyParameters"), QStyle::SP_FileDialogListView},
        {QStringLiteral("keySendMail"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("Help"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("keyPod"), QStyle::SP_TitleBarNormalButton},
        {QStringLiteral("keyPortal"), QStyle::SP_ComputerIcon},
    };
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        if (QAction* a = m_buttons.value(it.key()))
            a->setIcon(icon(it.value()));

    // The document-name box on the toolbar.
    FrameFile = new QWidget(Toolbar1);
    FrameFile->setObjectName(QStringLiteral("FrameFile"));
    auto* row = new QHBoxLayout(FrameFile);
    row->setContentsMargins(TwipsToPixelsX(120, screen()), 0, 0, 0);
    LabelFile = new QLabel(Form1Texts::kFileLabel, FrameFile);
    LabelFile->setObjectName(QStringLiteral("LabelFile"));
    TextFile = new QLineEdit(FrameFile);
    TextFile->setObjectName(QStringLiteral("TextFile"));
    TextFile->setMaxLength(250);
    TextFile->setToolTip(Form1Texts::kFileTip);
    TextFile->setMinimumWidth(TwipsToPixelsX(3000, screen()));
    row->addWidget(LabelFile);
    row->addWidget(TextFile, 1);
    Toolbar1->addWidget(FrameFile);
    FrameFile->setVisible(false);

    // The version menu, popped up by keyChange.
    Версия = new QMenu(this);
    Версия->setObjectName(QStringLiteral("Версия"));
}

QToolButton* Form1::toolButton(const QString& key) const
{
    QAction* a = m_buttons.value(key);
    return a ? qobject_cast<QToolButton*>(Toolbar1->widgetForAction(a)) : nullptr;
}

// The client area in twips; the layout rules count the toolbar and the status
// bar inside it, as the original's form did.
double Form1::innerWidth() const { return PixelsToTwipsX(width(), screen()); }
double Form1::innerHeight() const { return PixelsToTwipsY(height(), screen()); }

QRect Form1::toPixels(const TwipRect& r, const QWidget* w) const
{
    const int width = r.width ? std::max(0, TwipsToPixelsX(*r.width, screen())) : w->width();
    const int height = r.height ? std::max(0, TwipsToPixelsY(*r.height, screen())) : w->height();
    return QRect(TwipsToPixelsX(r.left, screen()), TwipsToPixelsY(r.top, screen()), width, height);
}

void Form1::setStatusText(const QString& text) { m_statusPanel->setText(text); }
QString Form1::statusText() const { return m_statusPanel->text(); }

void Form1::ЗаголовокОкна() { setWindowTitle(MainWindowTitle(TextFile->text(), DocumentModified)); }

void Form1::closeEvent(QCloseEvent* event)
{
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// Key preview: the window sees every key before the focused control.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() != this)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    static const QHash<int, int> kCodes = {
        {Qt::Key_Insert, KeyCodes::Insert}, {Qt::Key_Delete, KeyCodes::Delete}, {Qt::Key_C, KeyCodes::C},
        {Qt::Key_N, KeyCodes::N},           {Qt::Key_O, KeyCodes::O},           {Qt::Key_P, KeyCodes::P},
        {Qt::Key_S, KeyCodes::S},           {Qt::Key_V, KeyCodes::V},           {Qt::Key_F1, KeyCodes::F1},
        {Qt::Key_F5, KeyCodes::F5},         {Qt::Key_F9, KeyCodes::F9},         {Qt::Key_F12, KeyCodes::F12},
    };
    const int code = kCodes.value(key->key(), 0);
    if (code == 0)
        return false;
    int shift = 0;
    if (key->modifiers() & Qt::ShiftModifier) shift |= kShiftMask;
    if (key->modifiers() & Qt::ControlModifier) shift |= kCtrlMask;
    if (key->modifiers() & Qt::AltModifier) shift |= kAltMask;
    return Form_KeyDown(code, shift, QApplication::focusWidget());
}
