// The section screen shared by the main window and the dialog: placing the
// rows of an instance, the tab switch, and the small window helpers both
// editors use.
#include "editor/windows/section_screen.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>

#include "app/asker.h"
#include "app/settings_keys.h"
#include "app/twips.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/command_tables.h"
#include "editor/windows/texts.h"
#include "platform/app_settings.h"

namespace {
// Text sizes in the window's font, in twips.
class FontMetricsTwips : public TextMetrics {
public:
    // Only a pointer to the widget is kept, and its font and screen are read on every call, so
    // font changes after construction are picked up. The widget must outlive this object.
    explicit FontMetricsTwips(const QWidget* w) : m_widget(w) {}
    double textWidth(const QString& t) const override
    {
        // The width is measured in pixels by QFontMetricsF and then converted to twips for the
        // widget's screen, so the result depends on that screen's resolution.
        return PixelsToTwipsX(QFontMetricsF(m_widget->font()).horizontalAdvance(t), m_widget->screen());
    }
    // The text is ignored: the result is always one line height of the font, whatever the content
    // or line breaks.
    double textHeight(const QString&) const override
    {
        return PixelsToTwipsY(QFontMetricsF(m_widget->font()).height(), m_widget->screen());
    }

private:
    const QWidget* m_widget;
};
}  // namespace

// The caller owns the returned object, which refers to window without owning it.
std::unique_ptr<TextMetrics> WidgetTextMetrics(const QWidget* window)
{
    return std::make_unique<FontMetricsTwips>(window);
}

// Every digit in the caption is joined up, wherever it stands: "Раздел 1.2" gives "12" and so 12,
// and "3 of 5" gives 35. With no digits the string is empty and toInt yields 0; too many digits to
// fit an int also yield 0.
int CaptionNumber(const QString& caption)
{
    QString digits;
    for (const QChar ch : caption)
        if (ch.isDigit())
            digits += ch;
    return digits.toInt();
}

// The user is asked only while the setting is exactly "1"; any other value returns false without
// asking. Cancel returns false and saves "0", which turns the question off for good. No also
// returns false but leaves the question on.
bool AskToAddOptionalSection()
{
    if (GetAppSetting(SettingsSection::User, SettingsKey::QNewPart, SettingsDefault::QNewPart) != QLatin1String("1"))
        return false;
    const int answer = MsgBox(Form1Texts::kAddOptionalQuestion, Msg::YesNoCancel | Msg::Information);
    if (answer == Msg::Cancel)
        SaveAppSetting(SettingsSection::User, SettingsKey::QNewPart, QStringLiteral("0"));
    return answer == Msg::Yes;
}

// Only the listed Qt keys are mapped. Any other key returns false and leaves shift unchanged.
// Because 0 marks a miss, a mapped code equal to 0 would also count as a miss.
bool TranslateKey(const QKeyEvent* key, int& code, int& shift)
{
    static const QHash<int, int> kCodes = {
        {Qt::Key_Insert, KeyCodes::Insert}, {Qt::Key_Delete, KeyCodes::Delete}, {Qt::Key_C, KeyCodes::C},
        {Qt::Key_N, KeyCodes::N},           {Qt::Key_O, KeyCodes::O},           {Qt::Key_P, KeyCodes::P},
        {Qt::Key_S, KeyCodes::S},           {Qt::Key_V, KeyCodes::V},           {Qt::Key_F1, KeyCodes::F1},
        {Qt::Key_F5, KeyCodes::F5},         {Qt::Key_F9, KeyCodes::F9},         {Qt::Key_F12, KeyCodes::F12},
        {Qt::Key_Escape, kKeyEscape},
    };
    code = kCodes.value(key->key(), 0);
    if (code == 0)
        return false;
    // shift is a bit set, one mask per held modifier: Shift+Ctrl gives kShiftMask | kCtrlMask.
    // Meta and other modifiers are ignored.
    shift = 0;
    if (key->modifiers() & Qt::ShiftModifier) shift |= kShiftMask;
    if (key->modifiers() & Qt::ControlModifier) shift |= kCtrlMask;
    if (key->modifiers() & Qt::AltModifier) shift |= kAltMask;
    return true;
}

// The comparison is exact and case-sensitive against the four names.
bool IsCellEditorName(const QString& name)
{
    return name == QLatin1String("CmU2") || name == QLatin1String("ICm1") || name == QLatin1String("txtEdit")
           || name == QLatin1String("CmT");
}

// The walk goes from w up through its parents, so any child of a grid (object name starting with
// "FG") or of a cell editor counts. A null w returns false.
bool IsGridOrCellEditor(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("FG")) || IsCellEditorName(name))
            return true;
    }
    return false;
}

// Only line edits, plain-text edits and combo boxes with a line edit are touched. Other widgets,
// non-editable combos and null are left as they are.
void SetControlLocked(QWidget* w, bool locked)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(locked);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(locked);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->setReadOnly(locked);
}

// Left and top are always converted. A missing width or height keeps the widget's current size,
// and negative converted sizes are clamped to 0. The frame's screen is used, not w's.
QRect SectionScreen::toPixels(const TwipRect& r, const QWidget* w) const
{
    const QScreen* screen = m_frame->screen();
    const int width = r.width ? std::max(0, TwipsToPixelsX(*r.width, screen)) : w->width();
    const int height = r.height ? std::max(0, TwipsToPixelsY(*r.height, screen)) : w->height();
    return QRect(TwipsToPixelsX(r.left, screen), TwipsToPixelsY(r.top, screen), width, height);
}

// Each field of PartState is optional; an unset place, enabled or locked leaves that property of
// the widget unchanged. A null widget is ignored.
void SectionScreen::applyPart(QWidget* w, const PartState& s, const QString& kind, bool isInput)
{
    if (!w)
        return;
    if (s.place) {
        QRect r = toPixels(*s.place, w);
        if (isInput && kind == FieldKinds::kSeparator) {
            // A separator is a line through the middle of its row.
            r.setHeight(3);
            // The 3-pixel line is moved up one pixel so that it is centred on the computed top: a
            // top of 40 gives a line over pixels 39 to 41.
            r.translate(0, -1);
        }
        w->setGeometry(r);
    }
    if (s.enabled)
        w->setEnabled(*s.enabled);
    if (s.locked)
        SetControlLocked(w, *s.locked);
}

// Slot 0 is the input, 1 the caption, 2 the hint and 3 the button. Geometry, enabled and locked
// are applied to all four first, then the grid header state and raise, and visibility comes last.
void SectionScreen::applyPlacement(const RowPlacement& p, const QString& kind)
{
    QWidget* caption = element(p.element, 1).control;
    QWidget* input = element(p.element, 0).control;
    QWidget* button = element(p.element, 3).control;
    QWidget* hint = element(p.element, 2).control;
    applyPart(caption, p.caption, kind, false);
    applyPart(input, p.input, kind, true);
    applyPart(button, p.button, kind, false);
    applyPart(hint, p.hint, kind, false);
    // Applied only when a header state is given and the input really is a GridControl.
    if (p.gridHeaderActive)
        if (auto* g = qobject_cast<GridControl*>(input))
            g->setFixedCellsActive(*p.gridHeaderActive);
    // A grid covers its own caption, which shares its place.
    if (input && kind == FieldKinds::kTable && p.input.place)
        input->raise();
    // Visibility last, so that a label that is both caption and input ends
    // with the state of the row.
    auto show = [](QWidget* w, const std::optional<bool>& v) {
        // Null widgets and unset visibility are skipped.
        if (w && v)
            w->setVisible(*v);
    };
    show(caption, p.caption.visible);
    show(input, p.input.visible);
    show(button, p.button.visible);
    show(hint, p.hint.visible);
}

// Measures every field row from firstField(s) up to firstField(s+1). Rows with a nonzero line
// count have their computed height written back into the shared field table, which layoutRows
// later reads. Rows with zero lines keep their stored height.
ScrollRange SectionScreen::measureSection(int s, const ColumnGeometry& cols, const TextMetrics& metrics,
                                          double frameHeight)
{
    std::vector<double> heights;
    for (int k = firstField(s); k < firstField(s + 1); ++k) {
        LayoutRow row{fld(k).Caption, fld(k).Hint, fld(k).Kind, int(ColumnNumber(fld(k).Lines)), false};
        const double h = ComputeRowHeight(row, cols, metrics, fld(k).FieldRowHeight);
        if (row.lines != 0)
            (*m_t.fields)[size_t(k)].FieldRowHeight = float(h);
        // The stored height is pushed, which for changed rows is the value just written back,
        // narrowed to float.
        heights.push_back(fld(k).FieldRowHeight);
    }
    return ComputeScrollRange(heights, frameHeight);
}

// The steps run in this order: set the scroll range for the selected section, hide the editors,
// find the section by tag, bind the controls, place the rows, apply them and chain focus. Returns
// nullopt for an unknown tag or for an instance beyond the count of a section that has several
// instances.
std::optional<int> SectionScreen::layoutRows(const RowsRequest& q)
{
    if (q.selected >= 0) {
        const ScrollRange range = measureSection(q.selected, q.columns, *q.metrics, q.frameHeight);
        // The blocker keeps the value clamping caused by the new range from emitting signals.
        const QSignalBlocker block(q.scroll);
        // The maximum is clamped to at least 0, so a short section gets the range 0..0.
        q.scroll->setRange(0, std::max(0, range.max));
        q.scroll->setPageStep(range.largeChange);
    }
    if (q.hideEditors)
        q.hideEditors();
    int section = -1;
    // A linear search where the first matching key wins.
    for (int s = 0; s < m_t.sections->size(); ++s)
        if (m_t.sections->SectionKey.value(s) == q.tag) {
            section = s;
            break;
        }
    const int count = section >= 0 ? m_t.instances->count(section) : 0;
    // With a count of 0 or 1 any instance passes. With a count of 3, instance 4 returns nullopt.
    if (section < 0 || (count >= 2 && q.instance > count))
        return std::nullopt;
    // The controls go to the instance shown on the selected tab.
    if (m_oneSet && !q.hideOnly && section == q.selected)
        bind(section, q.instance);
    // Rows are collected in field order, so result.rows[i] matches in.rows[i] when the placements
    // are applied below.
    PlaceInput in;
    in.dialogRules = dialog();
    in.firstRow = firstField(section);
    for (int k = in.firstRow; k < firstField(section + 1); ++k) {
        // The last member is true when the Mode column's number is 1.
        in.rows.push_back(LayoutRow{fld(k).Caption, fld(k).Hint, fld(k).Kind, int(ColumnNumber(fld(k).Lines)),
                                    ColumnNumber(fld(k).Mode) == 1});
        in.rowHeights.push_back(fld(k).FieldRowHeight);
    }
    in.instance = q.instance;
    in.processedIsSelected = section == q.selected;
    // The scroll value is relative to the selected section, so it is turned into an absolute row:
    // a first field of 40 and a value of 3 give 43. With nothing selected, the value is used as it
    // is.
    in.scrollRow = q.scroll->value() + (q.selected >= 0 ? firstField(q.selected) : 0);
    in.hideOnly = q.hideOnly;
    in.added = m_t.instances->added(section, q.instance);
    in.layoutNonAdded = q.layoutNonAdded;
    in.frameHeight = q.frameHeight;
    in.columns = q.columns;
    const PlaceResult result = PlaceSectionRows(in);
    for (size_t i = 0; i < result.rows.size(); ++i)
        if (!result.rows[i].skipped)
            applyPlacement(result.rows[i], in.rows[i].kind);
    // Focus order is rebuilt only when rows are being shown, not in hide-only passes.
    if (!q.hideOnly)
        chainShownControls();
    return result.lastVisibleElement;
}

// Returns the new tab's section index and instance, or {-1, 1} when no tab is current. The scroll
// position of the instance being left is saved first. The old instance is then laid out again
// (hide-only where needed), and the new one is laid out at its saved position.
std::pair<int, int> SectionScreen::switchTab(const TabSwitch& t)
{
    const int tab = m_tabs->currentIndex();
    if (tab < 0)
        return {-1, 1};
    QString& shownTag = *t.shownTag;
    int& shownInstance = *t.shownInstance;
    bool& hideOnly = *t.hideOnly;
    QScrollBar* vs = t.scroll;
    // Remember the scroll position of the instance being left.
    const int leftSection = shownTag.isEmpty() ? -1 : m_t.sectionIndex(shownTag);
    // Positions are recorded only for sections 0..20 and instances 1..300.
    if (leftSection >= 0 && leftSection <= 20 && shownInstance >= 1 && shownInstance <= 300)
        t.positions[shownInstance][leftSection] = vs->value();

    t.hideEditors();
    hideBrowseButtons();
    hideOnly = false;
    *t.layoutNonAdded = true;
    const QString newTag = m_tabs->tabData(tab).toString();
    const int newInstance = tabInstance(tab);
    // The old instance is laid out in hide-only mode while the bar still holds its offset, and
    // only then is the bar reset to 0.
    if (vs->value() != 0) {
        hideOnly = true;
        t.layout(shownTag, shownInstance);
        vs->setValue(0);
        hideOnly = false;
    }
    // For a different section the old one is laid out in full. For the same section with a
    // different instance it is laid out hide-only. For the same tab and instance nothing happens
    // here.
    if (!shownTag.isEmpty() && newTag != shownTag) {
        t.layout(shownTag, shownInstance);
    } else if (newTag == shownTag && newInstance != shownInstance) {
        hideOnly = true;
        t.layout(shownTag, shownInstance);
        hideOnly = false;
    }
    const int section = m_t.sectionIndex(newTag);
    {
        const QSignalBlocker block(vs);
        // The range is widened to the total field count so that the saved position can be set
        // before the layout narrows it.
        vs->setRange(0, int(m_t.fields->size()));
    }
    // Sections outside 0..20 or instances above 300 start at 0.
    const int saved = (section >= 0 && section <= 20 && newInstance <= 300) ? t.positions[newInstance][section] : 0;
    // For a new section, or a saved value of 0, the value is set silently and the new instance is
    // laid out. Otherwise only the shown state is updated and setValue runs with signals enabled.
    if (newTag != shownTag || saved == 0) {
        if (vs->maximum() >= saved) {
            const QSignalBlocker block(vs);
            vs->setValue(saved);
        }
        if (section >= 0)
            t.frame->setTitle(m_t.sections->SectionTitle.value(section));
        int instance = newInstance;
        // instance is a local copy; whatever it holds after the layout becomes shownInstance.
        t.layout(newTag, instance);
        shownTag = newTag;
        shownInstance = instance;
    } else if (vs->maximum() >= saved) {
        shownTag = newTag;
        shownInstance = newInstance;
        vs->setValue(saved);
    }
    *t.layoutNonAdded = true;
    return {section, newInstance};
}

// Returns the width of the first FG grid, in registry order, whose section instance is added, or
// -1 if there is none.
double SectionScreen::firstAddedGridWidth() const
{
    for (QWidget* w : m_controls.members(Family::FG)) {
        const int e = ControlRegistry::elementOf(w);
        const int s = m_t.sectionIndex(fld(ElementFieldRow(e)).SectionKey);
        if (s >= 0 && m_t.instances->added(s, ElementInstance(e)))
            return static_cast<GridControl*>(w)->gridWidth();
    }
    return -1;
}
