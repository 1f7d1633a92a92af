// Form1: laying out a section instance, switching tabs, scrolling, resizing.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>

#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"
#include "app/twips.h"

void Form1::LayoutSection(const QString& tag, int& instance)
{
    if (isMinimized())
        return;
    const int selected = НомерРаздела(TS1->tabData(TS1->currentIndex()).toString());
    if (instance == 0)
        instance = 1;
    if (QAction* portal = button(QStringLiteral("keyPortal")))
        portal->setChecked(false);

    // Frames and scroll bars, in window coordinates (twips) moved into the client widget.
    const WindowFrames f = ComputeWindowFrames(innerWidth(), innerHeight(),
                                               PixelsToTwipsY(VSFg->height(), screen()));
    const QPoint offset = m_client->pos();
    auto place = [&](QWidget* w, const TwipRect& r) {
        QRect px = toPixels(r, w);
        px.translate(-offset);
        if (px.width() > 0 && px.height() > 0)
            w->setGeometry(px);
        else if (px.width() > 0 && !r.height)
            w->setGeometry(px);
    };
    place(TS1, f.tabs);
    place(Frame1, f.frame);
    place(VS1, f.scroll);
    place(VSFg, f.gridScroll);
    const double frameWidth = *f.frame.width;
    const double frameHeight = *f.frame.height;
    const ColumnGeometry cols = ComputeColumns(frameWidth);
    if (m_services.applyColumnWidths)
        m_services.applyColumnWidths(cols.fullWidth, false, false);

    if (selected >= 0) {
        const ScrollRange range = m_screen->measureSection(selected, cols, *m_metrics, frameHeight);
        const QSignalBlocker block(VS1);
        VS1->setRange(0, std::max(0, range.max));
        VS1->setPageStep(range.largeChange);
    }
    hideCellEditors();

    SectionScreen::RowsRequest rows;
    rows.tag = tag;
    rows.instance = instance;
    rows.selected = selected;
    rows.scrollValue = VS1->value();
    rows.hideOnly = hideOnlyLayout;
    rows.layoutNonAdded = layoutNonAddedInstances;
    rows.frameHeight = frameHeight;
    rows.columns = cols;
    if (const std::optional<int> last = m_screen->placeRows(rows))
        lastVisibleElement = *last;

    if (m_services.applyOneFolderSetting)
        m_services.applyOneFolderSetting();
    if (m_services.applyFieldDependencies)
        m_services.applyFieldDependencies();
    hideCellEditors();
    if (m_services.applyColumnWidths)
        m_services.applyColumnWidths(-1, false, false);
}

int Form1::tabInstance(int tab) const { return m_screen->tabInstance(tab); }

void Form1::TS1_Click()
{
    const int tab = TS1->currentIndex();
    if (tab < 0)
        return;
    // Remember the scroll position of the instance being left.
    const int leftSection = shownSectionKey.isEmpty() ? -1 : НомерРаздела(shownSectionKey);
    if (leftSection >= 0 && leftSection <= 20 && shownInstance >= 1 && shownInstance <= 300)
        m_scrollPositions[shownInstance][leftSection] = VS1->value();

    hideCellEditors();
    hideOnlyLayout = false;
    layoutNonAddedInstances = true;
    const QString newTag = TS1->tabData(tab).toString();
    const int newInstance = tabInstance(tab);
    if (VS1->value() != 0) {
        hideOnlyLayout = true;
        LayoutSection(shownSectionKey, shownInstance);
        VS1->setValue(0);
        hideOnlyLayout = false;
    }
    if (!shownSectionKey.isEmpty() && newTag != shownSectionKey) {
        LayoutSection(shownSectionKey, shownInstance);
    } else if (newTag == shownSectionKey && newInstance != shownInstance) {
        hideOnlyLayout = true;
        LayoutSection(shownSectionKey, shownInstance);
        hideOnlyLayout = false;
    }
    const int section = НомерРаздела(newTag);
    {
        const QSignalBlocker block(VS1);
        VS1->setRange(0, int(m_def.Fields.size()));
    }
    const int saved = (section >= 0 && section <= 20 && newInstance <= 300) ? m_scrollPositions[newInstance][section] : 0;
    if (newTag != shownSectionKey || saved == 0) {
        if (VS1->maximum() >= saved) {
            const QSignalBlocker block(VS1);
            VS1->setValue(saved);
        }
        if (section >= 0)
            Frame1->setTitle(m_def.Sections.SectionTitle.value(section));
        int instance = newInstance;
        LayoutSection(newTag, instance);
        shownSectionKey = newTag;
        shownInstance = instance;
    } else if (VS1->maximum() >= saved) {
        shownSectionKey = newTag;
        shownInstance = newInstance;
        VS1->setValue(saved);
    }
    layoutNonAddedInstances = true;
    if (section >= 0 && !SectionInstances.added(section, newInstance) && !SuppressAddSectionPrompt)
        PromptAddOptionalSection(section, newInstance);
}

void Form1::VS1_Change()
{
    if (shownSectionKey.isEmpty())
        return;
    LayoutSection(shownSectionKey, shownInstance);
}

void Form1::Form_Resize()
{
    if (!m_loadFinished)
        return;
    // While the reference width is set, the column widths follow the window.
    resizeReferenceWidth = -1;
    for (QWidget* w : controls().members(Family::FG)) {
        const int e = ControlRegistry::elementOf(w);
        const int s = НомерРаздела(fld(ElementFieldRow(e)).SectionKey);
        if (s >= 0 && SectionInstances.added(s, ElementInstance(e))) {
            resizeReferenceWidth = static_cast<GridControl*>(w)->gridWidth();
            break;
        }
    }
    LayoutSection(shownSectionKey, shownInstance);
    resizeReferenceWidth = 0;
}
