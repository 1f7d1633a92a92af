// frmMDMulti: the section screen: building the controls, laying out an
// instance, switching tabs, scrolling, resizing, and the wheel.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include "app/twips.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "editor/windows/frm_md_multi.h"
#include "document/texts.h"
#include "editor/windows/texts.h"

namespace {
// A grid as the wheel moves it.
class GridWheel final : public WheelGrid {
public:
    // Wraps the grid without owning it.
    explicit GridWheel(Grid* grid) : m_grid(grid) {}
    int rows() const override { return m_grid->rows(); }
    int row() const override { return m_grid->row(); }
    void setRow(int row) override { m_grid->setRow(row); }

private:
    Grid* m_grid;
};

// The named control that has the focus: a control's own inner parts (a grid's
// cell editor, a combo's edit field) count as the control.
QWidget* NamedFocus(const QWidget* window)
{
    // Walks from the focus widget up to, but not including, the window. The first ancestor with a
    // name not starting with "qt_" wins. The result is null when the focus lies outside the
    // window.
    for (QWidget* w = QApplication::focusWidget(); w && w != window; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w;
    return nullptr;
}
}  // namespace

void frmMDMulti::createScreen()
{
    // The tables are pointers into m_def and m_instances. Since LoadFieldTables move-assigns m_def
    // in place, the screen sees the loaded definition through the same pointers.
    ScreenTables t{&m_def.Fields, &m_def.Columns, &m_def.Sections, &m_def.SectionFirstField, &m_instances,
                   [this](const QString& key) { return m_def.FindSectionIndex(key); },
                   [this](const QString& key) { return m_def.НомерНачальныйТаблицы(key); },
                   [this](int element) { return m_calculated.value(element); }};
    m_screen = std::make_unique<SectionScreen>(std::move(t), ScreenRules::Dialog, Frame1, this, TS1);
    m_screen->controlCreated = [this](QWidget* control, int element) {
        if (m_services.controlCreated)
            m_services.controlCreated(*this, control, element);
    };
    m_screen->fillCombo = [this](QComboBox* combo, const QString& dictionary) {
        if (m_services.fillDictionaryCombo)
            m_services.fillDictionaryCombo(*this, combo, dictionary);
        else
            combo->clear();  // the dialog's dictionary rows are empty
    };
    m_screen->renumberGrid = [this](GridControl* grid, int element) {
        if (m_services.renumberGridRows)
            m_services.renumberGridRows(*this, grid, element);
        else
            RenumberRows(*grid);
    };
    m_screen->keepColumnWidths = [this] {
        // True only when the main window's column-width setting is ticked. It is false without a
        // main window.
        return m_main && m_main->settingValue(QStringLiteral("МПШиринаГраф")) == DocTexts::kTicked;
    };
}

void frmMDMulti::ResetDocument()
{
    m_screen->reset();
    m_instances.resetFromMandatory(m_def.Sections.Mandatory);
    // Every stored scroll position of every instance and section goes back to 0.
    for (auto& positions : m_scrollPositions)
        std::fill(std::begin(positions), std::end(positions), 0);
    hideCellEditors();
    m_screen->hideBrowseButtons();
    m_screen->resetTabs();
    ЗагрузитьНастройкиТаблиц();
}

void frmMDMulti::LayoutEveryTab()
{
    // nadomneM is raised only while every tab is laid out and is read by the row layout.
    nadomneM = true;
    for (int t = 0; t < TS1->count(); ++t) {
        int instance = tabInstance(t);
        LayoutSection(TS1->tabData(t).toString(), instance, false);
    }
    nadomneM = false;
}

void frmMDMulti::RenumberAllGrids()
{
    // Every member of the grid family is renumbered, through the service when there is one.
    for (QWidget* w : controls().members(Family::FG))
        if (auto* grid = qobject_cast<GridControl*>(w)) {
            if (m_services.renumberGridRows)
                m_services.renumberGridRows(*this, grid, GetElementNumber(grid));
            else
                RenumberRows(*grid);
        }
}

void frmMDMulti::ApplyDefaultWidthsUnlessKept()
{
    if (!m_screen->keepColumnWidths() && m_services.applyColumnWidths)
        m_services.applyColumnWidths(*this, -1, true, false);
}

void frmMDMulti::BuildSectionControls(bool newestOnly, int section)
{
    // The width given to the builder is the inner width less 975 twips; the design width 9630
    // gives 8655.
    m_screen->build(newestOnly, section, innerWidth() - 400 - 575);
    resizeReferenceWidth = 0;
    // Lists are opened for the newest instance or for all. Table lists are opened only on a full
    // build.
    ОткрытьСписки(newestOnly, section);
    if (!newestOnly)
        ОткрытьСпискиТаблиц();
    // Each tab tells its section's title.
    for (int t = 0; t < TS1->count(); ++t) {
        const int s = FindSectionIndex(TS1->tabData(t).toString());
        if (s >= 0)
            TS1->setTabToolTip(t, m_def.Sections.SectionTitle.value(s));
    }
}

// Measured from the whole window width, converted on the window's screen.
double frmMDMulti::innerWidth() const { return PixelsToTwipsX(width(), screen()); }
double frmMDMulti::innerHeight() const { return PixelsToTwipsY(height(), screen()); }

void frmMDMulti::placeTwips(QWidget* w, const TwipRect& r)
{
    const int left = TwipsToPixelsX(r.left, screen());
    const int top = TwipsToPixelsY(r.top, screen());
    // A missing width or height keeps the widget's current one.
    const int width = r.width ? TwipsToPixelsX(*r.width, screen()) : w->width();
    const int height = r.height ? TwipsToPixelsY(*r.height, screen()) : w->height();
    // A size that comes out negative in a very small window keeps the old one.
    w->setGeometry(left, top, width > 0 ? width : w->width(), height > 0 ? height : w->height());
}

void frmMDMulti::hideCellEditors()
{
    if (m_services.hideCellEditors)
        m_services.hideCellEditors(*this);
    m_screen->hideColumnCombos();
}

void frmMDMulti::LayoutSection(const QString& tag, int& instance, bool)
{
    // Nothing is laid out while minimized, or when the current tab maps to no section.
    if (isMinimized())
        return;
    const int selected = FindSectionIndex(TS1->tabData(TS1->currentIndex()).toString());
    if (selected < 0)
        return;
    // An instance of 0 becomes 1 and is written back through the reference to the caller's
    // variable. The last parameter is unused.
    if (instance == 0)
        instance = 1;

    DialogFrameInput in;
    in.innerWidth = innerWidth();
    in.innerHeight = innerHeight();
    in.gridScrollHeight = PixelsToTwipsY(VSFg->height(), screen());
    in.settingsMode = settingsMode();
    QAction* pod = button(QStringLiteral("keyPod"));
    in.panelOn = pod && pod->isChecked();
    in.panelHeight = PixelsToTwipsY(Frm2->height(), screen());
    in.buttonWidth = PixelsToTwipsX(OKButton->width(), screen());
    // The frame computation gives every rectangle in twips. The panel, its text box and the three
    // buttons are optional.
    const DialogFrames f = ComputeDialogFrames(in);
    placeTwips(TS1, f.tabs);
    placeTwips(Frame1, f.frame);
    Frm2->setVisible(f.panel.has_value());
    if (f.panel) {
        placeTwips(Frm2, *f.panel);
        // The panel's text box lies in the panel, at its own top.
        TwipRect text = *f.panelText;
        // The panel's text box is placed relative to the panel, keeping its current top.
        text.left -= f.panel->left;
        text.top = PixelsToTwipsY(Text11->y(), screen());
        placeTwips(Text11, text);
    }
    // The button rectangles are read only in settings mode.
    if (settingsMode()) {
        placeTwips(Комманда2, *f.help);
        placeTwips(CancelButton, *f.cancel);
        placeTwips(OKButton, *f.ok);
    }
    placeTwips(VS1, f.scroll);
    placeTwips(VSFg, f.gridScroll);

    // Column widths come from the frame width and are applied before the rows are laid out.
    // Afterwards they are applied again with -1.
    const ColumnGeometry cols = ComputeColumns(*f.frame.width);
    if (m_services.applyColumnWidths)
        m_services.applyColumnWidths(*this, cols.fullWidth, false, false);
    const double frameHeight = *f.frame.height;
    // lastVisibleElement is updated only when the row layout returns a value.
    if (const std::optional<int> last = m_screen->layoutRows(
            {tag, instance, selected, VS1, m_metrics.get(), [this] { hideCellEditors(); }, nadomneM, ybratM, frameHeight, cols}))
        lastVisibleElement = *last;

    if (m_services.applyKindPersonalLock)
        m_services.applyKindPersonalLock(*this);
    hideCellEditors();
    if (m_services.applyColumnWidths)
        m_services.applyColumnWidths(*this, -1, false, false);
}

void frmMDMulti::TS1_BeforeClick()
{
    const int tab = TS1->currentIndex();
    if (tab < 0)
        return;
    const int instance = tabInstance(tab);
    const int section = FindSectionIndex(TS1->tabData(tab).toString());
    // Only positions of sections 0 to 20 and instances up to 300 are stored.
    if (section >= 0 && section <= 20 && instance <= 300)
        m_scrollPositions[instance][section] = VS1->value();
}

void frmMDMulti::TS1_Click()
{
    // A negative section means no section was shown, so there is nothing to offer to add.
    const auto [section, instance] = m_screen->switchTab(
        {VS1, Frame1, &CurrentSectionTag, &CurrentSectionInstance, &nadomneM, &ybratM, m_scrollPositions,
         [this](const QString& tag, int& instance) { LayoutSection(tag, instance, false); }, [this] { hideCellEditors(); }});
    if (section >= 0)
        PromptAddOptionalSection(section, instance);
}

void frmMDMulti::PromptAddOptionalSection(int section, int instance)
{
    // An instance below 1 counts as the first instance.
    if (instance < 1)
        instance = 1;
    if (m_instances.added(section, instance))
        return;
    // Only a section instance not yet added is offered. Yes adds it with an empty key and with the
    // question.
    if (AskToAddOptionalSection())
        ДобавитьРаздел(QString(), false);
}

void frmMDMulti::VS1_Change()
{
    // Before any section is shown, scrolling lays nothing out.
    if (CurrentSectionTag.isEmpty())
        return;
    LayoutSection(CurrentSectionTag, CurrentSectionInstance, false);
}

void frmMDMulti::Form_Resize()
{
    // The toolbar and the status bar keep to the window's edges.
    Toolbar1->setGeometry(0, 0, width(), Toolbar1->sizeHint().height());
    SB1->setGeometry(0, height() - SB1->sizeHint().height(), width(), SB1->sizeHint().height());
    // Before loading ends, only the toolbar and status bar are placed.
    if (!m_formLoaded)
        return;
    // The first added grid's width is the reference only for this layout and is reset afterwards.
    resizeReferenceWidth = m_screen->firstAddedGridWidth();
    LayoutSection(CurrentSectionTag, CurrentSectionInstance, true);
    resizeReferenceWidth = 0;
}

void frmMDMulti::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

// --- the wheel

QString frmMDMulti::activeControlName() const
{
    const QWidget* w = NamedFocus(this);
    return w ? w->objectName() : QString();
}

WheelGrid* frmMDMulti::activeGrid()
{
    auto* g = qobject_cast<GridControl*>(NamedFocus(this));
    // Each call replaces the held wrapper, so a pointer from an earlier call is no longer valid.
    m_wheelGrid = g ? std::make_unique<GridWheel>(g) : nullptr;
    return m_wheelGrid.get();
}

WheelGrid* frmMDMulti::currentGrid()
{
    // The grid is taken at element FGIndexM rather than from the focus.
    auto* g = qobject_cast<GridControl*>(Элемент(FGIndexM, 0).control);
    m_wheelGrid = g ? std::make_unique<GridWheel>(g) : nullptr;
    return m_wheelGrid.get();
}

void frmMDMulti::focusTabStrip() { TS1->setFocus(); }
int frmMDMulti::scrollValue() const { return VS1->value(); }
int frmMDMulti::scrollMinimum() const { return VS1->minimum(); }
int frmMDMulti::scrollMaximum() const { return VS1->maximum(); }
void frmMDMulti::setScrollValue(int value) { VS1->setValue(value); }
