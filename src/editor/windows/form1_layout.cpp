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

namespace {
void SetLocked(QWidget* w, bool locked)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(locked);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(locked);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->setReadOnly(locked);
}
}  // namespace

void Form1::applyPart(QWidget* w, const PartState& s, const QString& kind, bool isInput)
{
    if (!w)
        return;
    if (s.place) {
        QRect r = toPixels(*s.place, w);
        if (isInput && kind == FieldKinds::kSeparator) {
            // A separator is a line through the middle of its row.
            r.setHeight(3);
            r.translate(0, -1);
        }
        w->setGeometry(r);
    }
    if (s.enabled)
        w->setEnabled(*s.enabled);
    if (s.locked)
        SetLocked(w, *s.locked);
}

void Form1::applyPlacement(const RowPlacement& p, const QString& kind)
{
    QWidget* caption = Элемент(p.element, 1).control;
    QWidget* input = Элемент(p.element, 0).control;
    QWidget* button = Элемент(p.element, 3).control;
    QWidget* hint = Элемент(p.element, 2).control;
    applyPart(caption, p.caption, kind, false);
    applyPart(input, p.input, kind, true);
    applyPart(button, p.button, kind, false);
    applyPart(hint, p.hint, kind, false);
    if (p.gridHeaderActive)
        if (auto* g = qobject_cast<GridControl*>(input))
            g->setFixedCellsActive(*p.gridHeaderActive);
    // A grid covers its own caption, which shares its place.
    if (input && kind == FieldKinds::kTable && p.input.place)
        input->raise();
    // Visibility last, so that a label that is both caption and input ends
    // with the state of the row.
    auto show = [](QWidget* w, const std::optional<bool>& v) {
        if (w && v)
            w->setVisible(*v);
    };
    show(caption, p.caption.visible);
    show(input, p.input.visible);
    show(button, p.button.visible);
    show(hint, p.hint.visible);
}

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
        const int first = firstField(selected);
        const int last = firstField(selected + 1);
        std::vector<double> heights;
        for (int k = first; k < last; ++k) {
            LayoutRow row{fld(k).Caption, fld(k).Hint,
                          fld(k).Kind, int(ColumnNumber(fld(k).Lines)), false};
            const double h = ComputeRowHeight(row, cols, *m_metrics, fld(k).FieldRowHeight);
            if (row.lines != 0)
                m_def.Fields[size_t(k)].FieldRowHeight = h;
            heights.push_back(fld(k).FieldRowHeight);
        }
        const ScrollRange range = ComputeScrollRange(heights, frameHeight);
        const QSignalBlocker block(VS1);
        VS1->setRange(0, std::max(0, range.max));
        VS1->setPageStep(range.largeChange);
    }
    hideCellEditors();

    int section = -1;
    for (int s = 0; s < m_def.SectionCount(); ++s)
        if (m_def.Sections.SectionKey.value(s) == tag) {
            section = s;
            break;
        }
    const int count = section >= 0 ? SectionInstances.count(section) : 0;
    if (section >= 0 && !(count >= 2 && instance > count)) {
        PlaceInput in;
        in.firstRow = firstField(section);
        for (int k = in.firstRow; k < firstField(section + 1); ++k) {
            in.rows.push_back(LayoutRow{fld(k).Caption, fld(k).Hint,
                                        fld(k).Kind, int(ColumnNumber(fld(k).Lines)),
                                        ColumnNumber(fld(k).Mode) == 1});
            in.rowHeights.push_back(fld(k).FieldRowHeight);
        }
        in.instance = instance;
        in.processedIsSelected = section == selected;
        in.scrollRow = VS1->value() + (selected >= 0 ? firstField(selected) : 0);
        in.hideOnly = hideOnlyLayout;
        in.added = SectionInstances.added(section, instance);
        in.layoutNonAdded = layoutNonAddedInstances;
        in.frameHeight = frameHeight;
        in.columns = cols;
        const PlaceResult result = PlaceSectionRows(in);
        for (size_t i = 0; i < result.rows.size(); ++i)
            if (!result.rows[i].skipped)
                applyPlacement(result.rows[i], in.rows[i].kind);
        if (result.lastVisibleElement)
            lastVisibleElement = *result.lastVisibleElement;
    }

    if (m_services.applyOneFolderSetting)
        m_services.applyOneFolderSetting();
    if (m_services.applyFieldDependencies)
        m_services.applyFieldDependencies();
    hideCellEditors();
    if (m_services.applyColumnWidths)
        m_services.applyColumnWidths(-1, false, false);
}

int Form1::tabInstance(int tab) const
{
    // The number made of all the digits of the caption; none means instance 1.
    QString digits;
    for (const QChar ch : TS1->tabText(tab))
        if (ch.isDigit())
            digits += ch;
    const int n = digits.toInt();
    return n > 0 ? n : 1;
}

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
    for (QWidget* w : m_controls.members(Family::FG)) {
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
