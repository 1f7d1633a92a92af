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
    // Does nothing while minimized. An instance of 0 becomes 1 through the reference, so the
    // caller's variable changes too.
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
    // A widget is moved only to a rect with positive pixel size; a zero-height rect is still
    // applied when the twip rect leaves its height unset.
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

    // lastVisibleElement changes only when layoutRows returns a value; otherwise the previous one
    // stays.
    if (const std::optional<int> last = m_screen->layoutRows(
            {tag, instance, selected, VS1, m_metrics.get(), [this] { hideCellEditors(); }, hideOnlyLayout, layoutNonAddedInstances, frameHeight, cols}))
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
    // switchTab updates the shown section key, instance and layout flags through the pointers and
    // lays out through the callback; afterwards an instance not yet added prompts for adding its
    // optional section unless that prompt is suppressed.
    const auto [section, instance] = m_screen->switchTab(
        {VS1, Frame1, &shownSectionKey, &shownInstance, &hideOnlyLayout, &layoutNonAddedInstances, m_scrollPositions,
         [this](const QString& tag, int& instance) { LayoutSection(tag, instance); }, [this] { hideCellEditors(); }});
    if (section >= 0 && !SectionInstances.added(section, instance) && !SuppressAddSectionPrompt)
        PromptAddOptionalSection(section, instance);
}

void Form1::VS1_Change()
{
    // Before any section is shown there is nothing to lay out.
    if (shownSectionKey.isEmpty())
        return;
    LayoutSection(shownSectionKey, shownInstance);
}

void Form1::Form_Resize()
{
    // Resizes before Form_Load finishes are ignored, since the sections are not built yet.
    if (!m_loadFinished)
        return;
    // While the reference width is set, the column widths follow the window.
    resizeReferenceWidth = m_screen->firstAddedGridWidth();
    LayoutSection(shownSectionKey, shownInstance);
    // The reference width is set only for this one layout and reset to 0 afterwards.
    resizeReferenceWidth = 0;
}
