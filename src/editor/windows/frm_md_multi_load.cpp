// frmMDMulti: the window, loading, the three dialog buttons, closing.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "app/files.h"
#include "app/program_folder.h"
#include "app/settings_keys.h"
#include "app/shared_state.h"
#include "app/twips.h"
#include "app/utilities/text_helpers.h"
#include "app/window_placement.h"
#include "editor/commands/dialog_declarant.h"
#include "app/window_services.h"
#include "definition/document_definition.h"
#include "editor/windows/command_tables.h"
#include "editor/windows/form1.h"
#include "editor/windows/frm_md_multi.h"
#include "editor/windows/texts.h"
#include "editor/windows/toolbar_builder.h"
#include "platform/app_settings.h"

using namespace DialogTexts;

namespace {
// Design size of the window and of its dialog buttons, in twips.
constexpr double kDesignWidth = 9630, kDesignHeight = 6270;
// The three dialog buttons sit at left 0, 1200 and 2400 twips, so a width of 1100 leaves a
// 100-twip gap between neighbours.
constexpr double kButtonWidth = 1100, kButtonHeight = 315;
constexpr double kGridScrollHeight = 600;
constexpr double kPanelHeight = 1200;

// What the loader takes of the owner: the display field's key and caption
// when the fragment lives in a field, the sub-record columns of the owner's
// grid when it lives in a grid row. Returns the owner's grid, if any.
template <typename FirstColumn, typename GridOf>
QWidget* DescribeOwner(SecondEditorOwnerRows& owner, const std::vector<FieldDefinition>& fields,
                       const std::vector<ColumnDefinition>& columns, int qMain, int kMain, FirstColumn firstColumn,
                       GridOf gridOf)
{
    // Field case: the owner's element kMain is mapped to a field row, and only a row inside the
    // field table fills the key and caption. There is no grid, so null is returned.
    if (!owner.inGridRow) {
        const int row = ElementFieldRow(kMain);
        if (row >= 0 && row < int(fields.size())) {
            owner.fieldKey = fields[size_t(row)].FieldKey;
            owner.fieldCaption = fields[size_t(row)].Caption;
        }
        return nullptr;
    }
    // Grid-row case: qMain must index the owner's field table. Otherwise no columns are set and no
    // grid is returned.
    if (qMain < 0 || qMain >= int(fields.size()))
        return nullptr;
    const QString table = fields[size_t(qMain)].FieldKey;
    // The first-column lookup comes from the caller because the main window and an owning dialog
    // find a table's first column in different ways.
    owner.columns = SubRecordColumnsOfTable(columns, firstColumn(table), table);
    return gridOf();
}
}  // namespace

// The window widgets must exist before createScreen, which hands Frame1 and TS1 to the section
// screen. The install service runs once both are ready.
frmMDMulti::frmMDMulti(Form1* mainWindow, DialogServices services, QWidget* parent)
    : QDialog(parent), m_main(mainWindow), m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmMDMulti"));
    setModal(true);
    // Not shown in the task bar: a dialog of its owner.
    setWindowFlag(Qt::Dialog);
    m_metrics = WidgetTextMetrics(this);
    buildWindow();
    createScreen();
    if (m_services.install)
        m_services.install(*this);
    // The application-wide filter is removed again in the destructor.
    qApp->installEventFilter(this);
}

frmMDMulti::~frmMDMulti()
{
    // qApp can already be gone when the dialog is destroyed at shutdown.
    if (qApp)
        qApp->removeEventFilter(this);
}

void frmMDMulti::buildWindow()
{
    resize(TwipsToPixelsX(kDesignWidth), TwipsToPixelsY(kDesignHeight));
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setFocusPolicy(Qt::NoFocus);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setIconSize(QSize(20, 20));
    // The builder returns a key-to-action map and the drop-down menus. Button and menu clicks are
    // routed by key to the two toolbar handlers.
    const ToolbarParts parts = BuildToolbarButtons(
        Toolbar1, this, DialogToolbarButtons(), DialogToolbarMenuItems,
        [this](const QString& key) { Toolbar1_ButtonClick(key); },
        [this](const QString& key, int, const QString& item) { Toolbar1_ButtonMenuClick(key, item); });
    m_buttons = parts.buttons;
    m_menus = parts.menus;
    // What has no work in the dialog (export, archive, printing, viewing,
    // the copy from another tab, the open and save items) is disabled rather
    // than doing nothing.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        if (DialogButtonCommand(it.key()) == DialogCommand::None && !it.value()->isSeparator())
            it.value()->setEnabled(false);
    // Menu items are looked up by object name, so an item whose name maps to no dialog command is
    // disabled.
    for (QMenu* menu : std::as_const(m_menus))
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && DialogMenuItemCommand(item->objectName()) == DialogCommand::None)
                item->setEnabled(false);
    // Filled by BuildDeclarantMenu when the definition asks for the declarant menu.
    ОПФ = new QMenu(this);
    ОПФ->setObjectName(QStringLiteral("ОПФ"));

    SB1 = new QStatusBar(this);
    SB1->setObjectName(QStringLiteral("SB1"));
    SB1->setSizeGripEnabled(false);
    m_statusPanel = new QLabel(SB1);
    SB1->addWidget(m_statusPanel, 1);

    TS1 = new QTabBar(this);
    TS1->setObjectName(QStringLiteral("TS1"));
    TS1->setExpanding(false);
    TS1->setDrawBase(true);
    Frame1 = new QGroupBox(Form1Texts::kFrameCaption, this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    VS1 = new QScrollBar(Qt::Vertical, this);
    VS1->setObjectName(QStringLiteral("VS1"));
    VSFg = new QScrollBar(Qt::Vertical, this);
    VSFg->setObjectName(QStringLiteral("VSFg"));
    VSFg->resize(VSFg->width(), TwipsToPixelsY(kGridScrollHeight));
    VSFg->setRange(-1, 1);
    Frm2 = new QGroupBox(kPanelCaption, this);
    Frm2->setObjectName(QStringLiteral("Frm2"));
    Frm2->resize(Frm2->width(), TwipsToPixelsY(kPanelHeight));
    // Kept hidden until LayoutSection shows it, which happens when the frame computation yields a
    // panel.
    Frm2->hide();
    Text11 = new QLineEdit(Frm2);
    Text11->setObjectName(QStringLiteral("Text11"));
    Text11->setReadOnly(true);
    // The text box starts 300 twips into the panel and is twice a button's height (630 twips).
    // LayoutSection later keeps this top.
    Text11->setGeometry(0, TwipsToPixelsY(300), Text11->width(), TwipsToPixelsY(kButtonHeight * 2));

    // Auto-default is off, so Enter does not press these buttons. They stay hidden until Form_Load
    // shows them in settings mode.
    auto dialogButton = [this](const QString& name, const QString& caption, double left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setGeometry(TwipsRect(left, 0, kButtonWidth, kButtonHeight));
        b->hide();
        return b;
    };
    OKButton = dialogButton(QStringLiteral("OKButton"), kOkCaption, 0);
    CancelButton = dialogButton(QStringLiteral("CancelButton"), kCancelCaption, 1200);
    Комманда2 = dialogButton(QStringLiteral("Комманда2"), kHelpCaption, 2400);
    QObject::connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    QObject::connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    QObject::connect(Комманда2, &QPushButton::clicked, this, [this] { Комманда2_Click(); });

    // Before a tab changes, the position of the tab being left is kept.
    QObject::connect(TS1, &QTabBar::tabBarClicked, this, [this](int) { TS1_BeforeClick(); });
    // A change of tab lays out only once loading is done. Form_Load sets the flag briefly itself
    // to have its initial tab selection handled.
    QObject::connect(TS1, &QTabBar::currentChanged, this, [this](int) {
        if (m_formLoaded)
            TS1_Click();
    });
    QObject::connect(VS1, &QScrollBar::valueChanged, this, [this](int) { VS1_Change(); });
}

QToolButton* frmMDMulti::toolButton(const QString& key) const
{
    // Null for an unknown key or when the action's widget is not a tool button.
    QAction* a = m_buttons.value(key);
    return a ? qobject_cast<QToolButton*>(Toolbar1->widgetForAction(a)) : nullptr;
}

bool frmMDMulti::ShowSettings(Form1* mainWindow, QWidget* parent)
{
    // DialogAccepted is shared state written when the dialog closes, so it is reset before each
    // opening.
    DialogAccepted = false;
    auto dialog = std::make_unique<frmMDMulti>(mainWindow, SecondEditorServices(), parent);
    dialog->rejim = -1;
    dialog->sRVers = QStringLiteral("Настройки");
    dialog->formname = QStringLiteral("Настройки");
    // If loading unloaded the dialog (an unknown kind), exec is skipped and false is returned. The
    // dialog is deleted when the function returns.
    dialog->Form_Load();
    if (!dialog->m_unloaded)
        dialog->exec();
    return DialogAccepted;
}

void frmMDMulti::Form_Load()
{
    DialogText.clear();
    RestoreFormPlacement(this, kPlacementPrefix);
    // Normal mode shows the toolbar and status bar; settings mode shows the help, Cancel and OK
    // buttons instead.
    Toolbar1->setVisible(!settingsMode());
    SB1->setVisible(!settingsMode());
    for (QPushButton* b : {Комманда2, CancelButton, OKButton})
        b->setVisible(settingsMode());
    // Out of sight until the layout places them.
    for (QWidget* w : {static_cast<QWidget*>(TS1), static_cast<QWidget*>(Frame1), static_cast<QWidget*>(VS1),
                       static_cast<QWidget*>(VSFg), static_cast<QWidget*>(Frm2), static_cast<QWidget*>(OKButton),
                       static_cast<QWidget*>(CancelButton), static_cast<QWidget*>(Комманда2)})
        w->move(TwipsToPixelsX(-10000, screen()), w->y());
    // The line-width setting is read from the user section, with the second editor's default when
    // it is absent.
    sTxtLineW = GetAppSetting(SettingsSection::User, SettingsKey::TxtLineW, SettingsDefault::TxtLineWSecondEditor);
    // Cleared before the title is set, so a fresh load shows no " *".
    NoSaveM = false;
    ЗаголовокОкна();
    // Sub-document field events stay suppressed for the whole load and are released on both exits.
    SuppressSubDocFieldEvents = true;
    // True means the dialog has already been unloaded, so the load stops here without acceptance.
    if (LoadFieldTables()) {
        DialogAccepted = false;
        SuppressSubDocFieldEvents = false;
        return;
    }
    // Reading the values: a fresh screen, built once, then filled.
    ResetDocument();
    BuildSectionControls(false, 0);
    if (m_services.fillFields)
        m_services.fillFields(*this);
    // With more than one tab, the second tab is selected through currentChanged, which needs
    // m_formLoaded set for that moment. Otherwise the current tab is laid out directly.
    if (setFocusOnLogin && TS1->count() > 1) {
        m_formLoaded = true;
        TS1->setCurrentIndex(1);
        m_formLoaded = false;
    } else {
        TS1_Click();
    }
    SuppressSubDocFieldEvents = false;
    // From here on, tab changes and resizes trigger layout.
    m_formLoaded = true;
    HookMouseWheel(this, this);
}

// Returns true when the dialog had to be unloaded and false when the definition was loaded.
bool frmMDMulti::LoadFieldTables()
{
    SecondEditorOwnerRows owner;
    if (!settingsMode()) {
        // rowMain of -1 means the fragment lives in a field rather than in a grid row.
        owner.inGridRow = rowMain != -1;
        // The owner is found by comparing window titles with runs of spaces squeezed. The main
        // window is tried first, then the first other frmMDMulti top-level window with that title.
        const QString wanted = SqueezeSpaces(isOwner);
        if (m_main && SqueezeSpaces(m_main->windowTitle()) == wanted) {
            m_ownerIsMain = true;
            DocumentDefinition& d = m_main->definition();
            owner.owner = SecondEditorOwnerRows::Owner::MainWindow;
            OwnerGrid = DescribeOwner(owner, d.Fields, d.Columns, qMain, kMain,
                                      [&d](const QString& table) { return d.FirstColumnRowOrZero(table, false); },
                                      [this] { return m_main->Элемент(kMain, 0).control; });
        } else {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* other = dynamic_cast<frmMDMulti*>(w);
                if (other && other != this && SqueezeSpaces(other->windowTitle()) == wanted) {
                    OwnerDialog = other;
                    break;
                }
            }
            // When no window matches, the owner description stays default and OwnerGrid is left as
            // it was.
            if (OwnerDialog) {
                const SecondEditorDefinition& d = OwnerDialog->definition();
                owner.owner = SecondEditorOwnerRows::Owner::Dialog;
                OwnerGrid = DescribeOwner(
                    owner, d.Fields, d.Columns, qMain, kMain,
                    [&d](const QString& table) { return d.НомерНачальныйТаблицы(table).value_or(0); },
                    [this] { return OwnerDialog->Элемент(kMain, 0).control; });
            }
        }
    }
    const QStringList settingsLines =
        ReadTableSettingsLines(JoinPath(ProgramFolder(), SecondEditorTableSettingsFileName()));
    std::optional<SecondEditorDefinition> def =
        LoadSecondEditorTables(source, {settingsMode(), sRVers}, owner, settingsLines);
    // A missing definition is an unknown kind.
    if (!def) {
        // An unknown kind: the dialog goes before it is shown.
        m_unloaded = true;
        Form_Unload();
        return true;
    }
    m_def = std::move(*def);
    // Unknown keys are ignored.
    auto show = [this](const char* key, bool visible) {
        if (QAction* a = button(QString::fromUtf8(key)))
            a->setVisible(visible);
    };
    show("keyRed", m_def.ShowEditButton);
    // The separator and the declarant button are only ever shown here, never hidden.
    if (m_def.ShowDeclarantSeparator)
        show("keySepDecl", true);
    if (m_def.ShowDeclarantMenu) {
        show("keyDeclarant", true);
        BuildDeclarantMenu();
    }
    return false;
}

void frmMDMulti::ЗаголовокОкна() { setWindowTitle(formname + (NoSaveM ? QStringLiteral(" *") : QString())); }

void frmMDMulti::OKButton_Click()
{
    // The dialog closes only when the save service reports success. Without that service, OK does
    // nothing.
    if (m_services.saveSubDocument && m_services.saveSubDocument(*this, true))
        closeDialog();
}

void frmMDMulti::CancelButton_Click()
{
    // m_closing keeps Form_QueryUnload from turning storedIntoOwner into an acceptance.
    DialogAccepted = false;
    m_closing = true;
    closeDialog();
}

void frmMDMulti::Комманда2_Click()
{
    if (m_services.openUserManual)
        m_services.openUserManual();
    else
        OpenUserManual(m_main ? m_main->definition().SchemaVersionCode : 5);
}

bool frmMDMulti::closeDialog()
{
    // An already unloaded dialog is not closed a second time; that counts as closed.
    if (m_unloaded)
        return true;
    return close();
}

bool frmMDMulti::Form_QueryUnload()
{
    // Settings mode never asks about unsaved changes.
    if (settingsMode())
        NoSaveM = false;
    if (NoSaveM) {
        // An answer of 2 refuses the close. Without the ask service the answer is 0 and closing
        // goes on.
        const int answer = m_services.askSaveSubDocument ? m_services.askSaveSubDocument(*this) : 0;
        return answer != 2;
    }
    // Closing tells the opener whether this opening stored anything; a cancel
    // or changes given up are not taken for an acceptance.
    if (!m_closing)
        DialogAccepted = storedIntoOwner;
    return true;
}

void frmMDMulti::Form_Unload()
{
    // Runs both from LoadFieldTables and from closeEvent. It stores the placement, drops the owner
    // dialog and unhooks the wheel.
    m_unloaded = true;
    SaveFormPlacement(this, kPlacementPrefix);
    OwnerDialog = nullptr;
    UnhookMouseWheel(this);
}

void frmMDMulti::closeEvent(QCloseEvent* event)
{
    if (!Form_QueryUnload()) {
        // A refused close clears the cancel mark, so a later close again takes storedIntoOwner as
        // the result.
        m_closing = false;
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
    // Ends the modal show; QDialog's own close handling would reject again.
    done(QDialog::Rejected);
}

void frmMDMulti::reject()
{
    // Esc and the close box go through the close question; Qt's own reject
    // would close without it.
    close();
}

void frmMDMulti::setStatusText(const QString& text) { m_statusPanel->setText(text); }
QString frmMDMulti::statusText() const { return m_statusPanel->text(); }

void frmMDMulti::BuildDeclarantMenu()
{
    // One checkable item is made per declarant kind, the first one checked. Every item shares the
    // object name "ОПФ1".
    ОПФ->clear();
    for (int i = 0; i < DeclarantKindCount(m_def.Declarant03Mode); ++i) {
        QAction* item = ОПФ->addAction(DeclarantKindCaption(i));
        item->setObjectName(QStringLiteral("ОПФ1"));
        item->setCheckable(true);
        item->setChecked(i == 0);
        // Clicking an unchecked item: Qt checks it, the lambda unchecks it and calls
        // UpdateDeclarantButton. That function sees it unchecked and checks the mapped item alone.
        connect(item, &QAction::triggered, this, [this, item, i] {
            // The click has already flipped the item: an item that was
            // checked stays checked and nothing else happens.
            if (!item->isChecked()) {
                item->setChecked(true);
                return;
            }
            item->setChecked(false);
            UpdateDeclarantButton(i);
        });
    }
}

void frmMDMulti::UpdateDeclarantButton(int index)
{
    const QList<QAction*> items = ОПФ->actions();
    // An index whose item is already checked changes nothing.
    if (index >= 0 && index < items.size() && items[index]->isChecked())
        return;
    // The item index is mapped to a kind index, and exactly that item among the first kind-count
    // items is checked.
    index = DeclarantKindOfItem(index);
    for (int i = 0; i < DeclarantKindCount(m_def.Declarant03Mode) && i < items.size(); ++i)
        items[i]->setChecked(i == index);
    // Changing the declarant kind scrolls back to the top and lays out the shown section again.
    lastVisibleElement = 0;
    VS1->setValue(0);
    LayoutSection(CurrentSectionTag, CurrentSectionInstance, false);
}
