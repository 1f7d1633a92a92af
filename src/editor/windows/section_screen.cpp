// The section screen shared by the main window and the dialog: building the
// field controls, grid columns and tabs, and the element accessor.
#include "editor/windows/section_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>

#include <cmath>

#include "definition/document_definition.h"
#include "editor/fields/multi_line_text_box.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"

namespace {
// In the default floating-point rounding mode std::nearbyint sends halves to the even integer, so
// 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
int RoundHalfEvenInt(double v) { return static_cast<int>(std::nearbyint(v)); }

// The Base colour for the input controls of fields whose Highlight value is 1.
const QColor kHighlight(255, 255, 192);

// Only the Base role changes, so the rest of the widget's palette stays. A control without
// highlight gets the application's Base back, which undoes an earlier highlight when a control is
// set up again for another field or instance.
void SetBackground(QWidget* w, bool highlight)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, highlight ? kHighlight : QApplication::palette().color(QPalette::Base));
    w->setPalette(p);
}

// The width of a grid's new last column, a share of the grid width G, and
// the row-number column's tenth of G.
void SetNewColumnWidth(GridControl* g, double percent, double G)
{
    // Must run after setCols has added the column, since the last index is taken as the new one.
    // Example: percent 25 and G 9000 give 2250 twips for the new column, and column 0 gets 9000 /
    // 10 = 900.
    g->setColWidth(g->cols() - 1, RoundHalfEvenInt(percent * G / 100));
    g->setColWidth(0, RoundHalfEvenInt(G / 10));
}

// Empties a line edit, a plain text box or a combo's edit text. Any other control, or null (every
// cast fails), is left as it is.
void SetEmptyText(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->clear();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->clear();
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentText(QString());
}
}  // namespace

// Only stores the tables, the rules and the three widgets. No control exists until build or bind
// creates them.
SectionScreen::SectionScreen(ScreenTables tables, ScreenRules rules, QWidget* frame, QWidget* comboParent,
                             QTabBar* tabs)
    : m_t(std::move(tables)), m_rules(rules), m_frame(frame), m_comboParent(comboParent), m_tabs(tabs)
{
}

// The dialog and the main window map a field's kind and line count through different tables. An
// empty family means the field has no input control, which element() and bindSet() both check for.
QString SectionScreen::inputFamily(int row) const
{
    return dialog() ? SecondEditorFamilyForKind(fld(row).Kind, fld(row).Lines)
                    : ElementFamilyForKind(fld(row).Kind, fld(row).Lines);
}

GridControl* SectionScreen::gridOf(int element) const
{
    // Null when the element has no part-0 control or that control is not a grid.
    return qobject_cast<GridControl*>(this->element(element, 0).control);
}

const FieldDefinition& SectionScreen::fld(int row) const
{
    // A row out of range yields this shared default definition, so callers can read Kind, Caption
    // or Mode without their own bounds check.
    static const FieldDefinition kNone;
    return row >= 0 && row < int(m_t.fields->size()) ? (*m_t.fields)[size_t(row)] : kNone;
}

const ColumnDefinition& SectionScreen::col(int row) const
{
    static const ColumnDefinition kNone;
    return row >= 0 && row < int(m_t.columns->size()) ? (*m_t.columns)[size_t(row)] : kNone;
}

int SectionScreen::firstField(int s) const
{
    // s may equal the section count (the test is `>`, not `>=`), so firstField(s + 1) gives the
    // end bound for the last section. The field rows of section s are then [firstField(s),
    // firstField(s + 1)), and the result is clamped to the field count.
    if (s < 0 || s > m_t.sections->size() || s >= int(m_t.firstField->size()))
        return 0;
    return std::clamp((*m_t.firstField)[size_t(s)], 0, int(m_t.fields->size()));
}

ElementValue SectionScreen::element(int i, int n) const
{
    ElementValue v;
    // -1 stands for no element and gives an empty value for every part.
    if (i == -1)
        return v;
    const int set = ElementControlSet(i);
    const int index = ElementIndex(i);
    switch (n) {
    case 1: v.control = m_controls.member(Family::Label, set, index); return v;
    case 2: v.control = m_controls.member(Family::LabelH, set, index); return v;
    case 3: v.control = m_controls.member(Family::Cmd, set, index); return v;
    case 0: break;
    // Part numbers other than 0 to 3 give an empty value.
    default: return v;
    }
    const int row = ElementFieldRow(i);
    if (row < 0 || row >= int(m_t.fields->size()))
        return v;
    const QString kind = fld(row).Kind;
    // A computed value is read only for element numbers 0 to kCalculatedStoreLast and only when
    // the window supplied calculatedValue. Otherwise the value stays empty.
    if (kind == FieldKinds::kCalculated) {
        // Computed fields have no control: their value lives in the store,
        // indexed by the whole element number.
        if (i >= 0 && i <= kCalculatedStoreLast && m_t.calculatedValue)
            v.text = m_t.calculatedValue(i);
        return v;
    }
    const QString family = inputFamily(row);
    // A field whose kind has no input family gives an empty value, even though its labels may
    // exist.
    if (!family.isEmpty())
        v.control = m_controls.member(family, set, index);
    return v;
}

// Repeated calls for the same family and element return the registered control. Because of this,
// setUpElement can run again on an element without duplicates, and controlCreated fires only once
// per control. A set outside 1..kControlSets or an unknown family gives null and registers
// nothing.
QWidget* SectionScreen::createControl(const QString& family, int element)
{
    const int set = ElementControlSet(element);
    const int index = ElementIndex(element);
    if (set < 1 || set > Elements::kControlSets)
        return nullptr;
    if (QWidget* existing = m_controls.member(family, set, index))
        return existing;
    QWidget* w = nullptr;
    if (family == Family::Text) w = new QLineEdit(m_frame);
    else if (family == Family::TextM) w = new MultiLineTextBox(m_frame);
    else if (family == Family::Label || family == Family::LabelH) {
        auto* l = new QLabel(m_frame);
        l->setWordWrap(true);
        // Captions and hints wrap onto several lines and hang from the top of the row.
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
    } else if (family == Family::Cmd) w = new QPushButton(m_frame);
    else if (family == Family::Line) {
        auto* f = new QFrame(m_frame);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        w = f;
    } else if (family == Family::FG) w = new GridControl(m_frame);
    else if (family == Family::Cm) {
        auto* c = new QComboBox(m_frame);
        c->setEditable(true);
        // Typed text stays in the edit field and never becomes a new list item.
        c->setInsertPolicy(QComboBox::NoInsert);
        w = c;
    } else if (family == Family::DT) w = new QDateTimeEdit(m_frame);
    else if (family == Family::Ch) w = new QCheckBox(m_frame);
    if (!w)
        return nullptr;
    // A new control starts hidden. Layout decides what is shown.
    w->hide();
    m_controls.add(family, set, index, w);
    if (controlCreated)
        controlCreated(w, element);
    return w;
}

// Sets up element e of field row r. It creates or reuses the input control, its button, the
// caption label and the hint label, then resets their contents and enabled state for a fresh
// document. Only inputs and buttons go into touched, input before button, and labels never do.
void SectionScreen::setUpElement(int e, int r, QList<QWidget*>& touched)
{
    using namespace FieldKinds;
    const QString kind = fld(r).Kind;
    // A Mode of 1 disables the field's controls. Only buttons built with neverDisabled stay
    // enabled.
    const bool mode1 = ColumnNumber(fld(r).Mode) == 1;
    const bool highlight = ColumnNumber(fld(r).Highlight) == 1;
    const QString maxLength = fld(r).MaxLength;
    const QString inputFamily = this->inputFamily(r);
    // The controls a build sets up take the first tab positions, in the order
    // they are set up; the others keep their order after them, as the
    // positions of the original's controls did (see build()).
    auto tab = [&](QWidget* w) {
        if (w)
            touched.append(w);
    };
    auto button = [&](const QString& caption, bool neverDisabled) {
        auto* b = qobject_cast<QPushButton*>(createControl(Family::Cmd, e));
        tab(b);
        if (b) {
            b->setText(caption);
            // The Choose button passes neverDisabled, so it works even in mode 1.
            b->setEnabled(neverDisabled || !mode1);
        }
    };

    // The two editors accept different kinds as text. Only the dialog takes Password and Choice,
    // and only the main window takes EditOkato. A kind matching no branch below gets just its
    // labels.
    const bool textKind = dialog() ? (kind == kText || kind == kTextDate || kind == kBrowse || kind == kFont
                                      || kind == kColor || kind == kEdit || kind == kTextHidden
                                      || kind == kPassword || kind == kChoice)
                                   : (kind == kText || kind == kTextDate || kind == kEditOkato || kind == kBrowse
                                      || kind == kFont || kind == kColor || kind == kEdit || kind == kTextHidden);
    if (textKind) {
        QWidget* w = createControl(inputFamily, e);
        tab(w);
        SetEmptyText(w);
        SetBackground(w, highlight);
        auto* line = qobject_cast<QLineEdit*>(w);
        // Example for the limits below. A MaxLength of "40" on a Text field gives 40. An empty
        // MaxLength in the dialog gives 32767, while the main window leaves the line edit's limit
        // untouched.
        const int length = int(ColumnNumber(maxLength));
        // A multi-line box is held to the maximum length a one-line box of
        // the same field would have.
        if (auto* box = dynamic_cast<MultiLineTextBox*>(w))
            box->setMaxLength(!maxLength.isEmpty() && (kind == kText || kind == kTextDate || kind == kEditOkato)
                                  ? length
                                  : 0);
        if (dialog()) {
            // The dialog always limits its texts; the holders of structured values take the most.
            if (line && kind == kPassword)
                line->setEchoMode(QLineEdit::Password);
            if (line && (kind == kEdit || kind == kTextHidden))
                line->setMaxLength(32767);
            if (line && (kind == kText || kind == kTextDate))
                line->setMaxLength(!maxLength.isEmpty() && length > 0 ? length : 32767);
        } else if (line && !maxLength.isEmpty() && (kind == kText || kind == kTextDate || kind == kEditOkato)) {
            // In the main window a MaxLength that is set but not positive still lifts the limit to
            // 32767.
            line->setMaxLength(length > 0 ? length : 32767);
        }
        // A reused Edit or TextHidden control may have been shown by an earlier layout, so it is
        // hidden again. Its caption is blanked below.
        if (w && (kind == kEdit || kind == kTextHidden))
            w->hide();
        if (kind == kEditOkato || kind == kEdit)
            button(Form1Texts::kFillButton, false);
        else if (kind == kBrowse || kind == kFont || kind == kColor)
            button(kind + QStringLiteral("..."), false);
        else if (kind == kChoice)
            button(Form1Texts::kChooseButton, true);
    } else if (kind == kCheckYes || kind == kCheckNo) {
        auto* c = qobject_cast<QCheckBox*>(createControl(Family::Ch, e));
        tab(c);
        if (c) {
            // CheckYes starts ticked and CheckNo unticked, so each set-up restores the field's
            // default.
            c->setChecked(kind == kCheckYes);
            c->setEnabled(!mode1);
        }
    } else if (kind == kCombo) {
        auto* c = qobject_cast<QComboBox*>(createControl(Family::Cm, e));
        tab(c);
        if (c) {
            // The combo keeps its field's maximum length, -1 for none.
            c->setProperty("Tag", maxLength.isEmpty() ? -1 : int(ColumnNumber(maxLength)));
            const QString dictionary = fld(r).Dictionary;
            if (!dictionary.isEmpty() && fillCombo)
                fillCombo(c, dictionary);
            // Runs after the dictionary fill, so the combo starts with no item chosen and a blank
            // edit text even when it has entries.
            c->setCurrentIndex(-1);
            c->setCurrentText(QString());
            SetBackground(c, highlight);
            c->setEnabled(!mode1);
        }
    } else if (kind == kDate || (kind == kTime && !dialog())) {
        auto* d = qobject_cast<QDateTimeEdit*>(createControl(Family::DT, e));
        tab(d);
        if (d) {
            if (kind == kDate) {
                // The dialog keeps QDateTimeEdit's default format for dates. Both editors reset
                // the value to today or to the current time.
                if (!dialog())
                    d->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
                d->setDate(QDate::currentDate());
            } else {
                d->setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
                d->setTime(QTime::currentTime());
            }
            d->setEnabled(!mode1);
        }
    } else if (kind == kTable) {
        auto* g = qobject_cast<GridControl*>(createControl(Family::FG, e));
        tab(g);
        if (g) {
            // A window's renumberGrid callback replaces the plain numbering.
            if (renumberGrid)
                renumberGrid(g, e);
            else
                RenumberRows(*g);
            SetBackground(g, highlight);
            g->setEnabled(!mode1);
        }
    } else if (kind == kSeparator) {
        // A separator line has no state to reset and takes no tab position.
        createControl(Family::Line, e);
    }

    if (e >= 0) {
        // Every element number from 0 up gets a caption label. Caption fields centre theirs.
        if (auto* l = qobject_cast<QLabel*>(createControl(Family::Label, e))) {
            l->setText(kind == kEdit || kind == kTextHidden ? QString() : fld(r).Caption);
            l->setAlignment((kind == kCaption ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        }
    }
    const QString hint = fld(r).Hint;
    if (!hint.isEmpty()) {
        // The hint label is created only when the field has a hint.
        if (auto* h = qobject_cast<QLabel*>(createControl(Family::LabelH, e))) {
            h->setText(hint);
            h->setEnabled(!mode1);
        }
    }
}

// Instance j is kept when it is added. It is also kept when no other instance is added, and such a
// non-added pick ends the loop, so it stands alone. Example: count 3 with none added gives {1};
// count 3 with only 2 added gives {2}. The result is never empty, which buildOneSetPerSection
// relies on when it takes front().
std::vector<int> SectionScreen::shownInstances(int section) const
{
    std::vector<int> shown;
    const SectionInstanceTable& inst = *m_t.instances;
    // A count of 0 is still treated as one instance.
    const int n = std::max(1, inst.count(section));
    for (int j = 1; j <= n; ++j) {
        const bool own = inst.added(section, j);
        bool other = false;
        for (int k = 1; k <= n && !other; ++k)
            other = k != j && inst.added(section, k);
        if (own || !other) {
            shown.push_back(j);
            if (!own)
                break;
        }
    }
    return shown;
}

void SectionScreen::appendInstanceGridColumns(int s, int n, double G)
{
    SectionInstanceTable& inst = *m_t.instances;
    auto finish = [G](GridControl* g, double percent) { SetNewColumnWidth(g, percent, G); };
    // Visits the table fields of section s. For instance n it appends one grid column per column
    // row of that table, starting at firstColumnRow and stopping at the first row of another
    // table.
    for (int r = firstField(s); r < firstField(s + 1); ++r) {
        if (fld(r).Kind != FieldKinds::kTable)
            continue;
        const int e = ElementNumber(n, r);
        GridControl* g = gridOf(e);
        const QString tableKey = fld(r).FieldKey;
        const auto first = m_t.firstColumnRow ? m_t.firstColumnRow(tableKey) : std::nullopt;
        // Skips a field whose grid does not exist or whose table has no column rows.
        if (!g || !first)
            continue;
        for (int c = *first; c < int(m_t.columns->size()) && col(c).TableKey == tableKey; ++c) {
            // A width of "-1" marks a column that never gets a grid column.
            if (col(c).WidthPercent == QLatin1String("-1"))
                continue;
            g->setCols(g->cols() + 1);
            g->setTextMatrix(0, g->cols() - 1, col(c).Caption);
            // When widths are kept, the share is measured on the grid of the nearest earlier added
            // instance and written back into the column definition. Later grids and the width call
            // below then use it. Example: an old column of 1800 twips in a 9000-twip grid stores
            // "20". This happens only for element numbers of 1000 and above.
            if (keepColumnWidths && keepColumnWidths() && e >= 1000) {
                // Take the width from the nearest earlier added instance;
                // the main window looks at instance 1 only after a first added one.
                std::vector<int> earlier;
                if (n == 2 || dialog())
                    for (int k = n - 1; k >= 1; --k)
                        earlier.push_back(k);
                else
                    for (int k = n - 1; k >= 2; --k)
                        earlier.push_back(k);
                for (int k : earlier) {
                    if (!inst.added(s, k))
                        continue;
                    if (GridControl* old = gridOf(ElementNumber(k, r)); old && old->gridWidth() > 0)
                        (*m_t.columns)[size_t(c)].WidthPercent = QString::number(
                            RoundHalfEvenInt(old->colWidth(g->cols() - 1) * 100 / old->gridWidth()));
                    // The search stops at the first added instance, even when that instance's grid
                    // is missing or has no width.
                    break;
                }
            }
            finish(g, ColumnNumber(col(c).WidthPercent));
            if (dialog())
                g->setFixedCellsActive(inst.added(s, n));
        }
    }
}

void SectionScreen::appendGridColumns(bool newestOnly, int s, double G)
{
    SectionInstanceTable& inst = *m_t.instances;
    auto finish = [G](GridControl* g, double percent) { SetNewColumnWidth(g, percent, G); };
    // The newest-only pass touches just the section's highest instance, and only for a real
    // section.
    if (newestOnly) {
        if (s >= 0)
            appendInstanceGridColumns(s, inst.count(s), G);
        return;
    }
    for (int c = 0; c < int(m_t.columns->size()); ++c) {
        const int r = FieldRowOfKey(*m_t.fields, col(c).TableKey);
        // Skips a column whose table field is unknown or whose width is "-1". Such a column
        // therefore also gets no floating combo.
        if (r < 0 || col(c).WidthPercent == QLatin1String("-1"))
            continue;
        const int section = m_t.sectionIndex(fld(r).SectionKey);
        if (section < 0)
            continue;
        for (int j : shownInstances(section)) {
            GridControl* g = gridOf(ElementNumber(j, r));
            if (!g)
                continue;
            g->setCols(g->cols() + 1);
            finish(g, ColumnNumber(col(c).WidthPercent));
            g->setTextMatrix(0, g->cols() - 1, col(c).Caption);
            g->setFixedCellsActive(inst.added(section, j));
        }
        // Each column row of kind "10" gets one hidden editable combo under the combo parent,
        // marked "CmT" with the column row as its index. The value check creates it only once, and
        // QPointer also reads null after the combo was deleted.
        if (col(c).ColumnKind == QLatin1String("10") && !m_columnCombos.value(c)) {
            auto* combo = new QComboBox(m_comboParent);
            ControlRegistry::markMember(combo, QStringLiteral("CmT"), c);
            combo->setEditable(true);
            combo->hide();
            combo->clearEditText();
            m_columnCombos.insert(c, combo);
        }
    }
}

void SectionScreen::showTabs(const QList<std::pair<QString, QString>>& wanted)
{
    // Only the tabs that differ are removed and inserted: a tab strip lays
    // itself out at every change, and a document has up to 255 tabs.
    const QSignalBlocker block(m_tabs);
    const auto same = [this, &wanted](int tab, qsizetype k) {
        return m_tabs->tabText(tab) == wanted[k].first && m_tabs->tabData(tab).toString() == wanted[k].second;
    };
    const int count = m_tabs->count();
    int head = 0;
    // head counts the matching tabs at the front and tail the matching tabs at the back; the two
    // never overlap. Example: current A B C D and wanted A B X C D give head 2 and tail 2. Nothing
    // is removed, and X is inserted at index 2.
    while (head < count && head < wanted.size() && same(head, head))
        ++head;
    int tail = 0;
    while (tail < count - head && tail < wanted.size() - head && same(count - 1 - tail, wanted.size() - 1 - tail))
        ++tail;
    // Removal runs from the highest index down, so the indexes still to remove stay valid.
    for (int t = count - tail - 1; t >= head; --t)
        m_tabs->removeTab(t);
    for (int k = head; k < int(wanted.size()) - tail; ++k) {
        m_tabs->insertTab(k, wanted[k].first);
        m_tabs->setTabData(k, wanted[k].second);
    }
}

void SectionScreen::rebuildTabs()
{
    // The selection stays on the section it was on (its last tab), so that
    // the caller's next tab selection refers to the same section.
    const QString selectedKey = m_tabs->tabData(m_tabs->currentIndex()).toString();
    QList<std::pair<QString, QString>> wanted;
    const SectionList& list = *m_t.sections;
    for (int q = 0; q < list.size(); ++q)
        for (int j : shownInstances(q)) {
            QString caption = list.TabName.value(q);
            if (j != 1)
                caption += QStringLiteral(" (%1)").arg(j);
            wanted.append({caption, list.SectionKey.value(q)});
        }
    showTabs(wanted);
    const QSignalBlocker block(m_tabs);
    // When no tab carries the old key any more, the selection is whatever the tab bar left after
    // the changes.
    if (const int t = lastTabOfKey(selectedKey); t >= 0)
        m_tabs->setCurrentIndex(t);
}

void SectionScreen::resetTabs()
{
    QList<std::pair<QString, QString>> wanted;
    const SectionList& list = *m_t.sections;
    for (int s = 0; s < list.size(); ++s)
        wanted.append({list.TabName.value(s), list.SectionKey.value(s)});
    showTabs(wanted);
    const QSignalBlocker block(m_tabs);
    // The first section is selected, or none when there are no sections.
    m_tabs->setCurrentIndex(wanted.isEmpty() ? -1 : 0);
}

int SectionScreen::tabInstance(int tab) const
{
    // The number made of all the digits of the caption; none means instance 1.
    const int n = CaptionNumber(m_tabs->tabText(tab));
    // A caption without digits, such as a first instance's, maps to instance 1.
    return n > 0 ? n : 1;
}

int SectionScreen::lastTabOfKey(const QString& key) const
{
    // Scans from the end, so the last tab of the section is found first.
    for (int t = m_tabs->count() - 1; t >= 0; --t)
        if (m_tabs->tabData(t).toString() == key)
            return t;
    return -1;
}

int SectionScreen::boundInstance(int section) const
{
    // Sections never bound, or beyond the table, give 0.
    return section >= 0 && section < int(m_bound.size()) ? m_bound[size_t(section)] : 0;
}

bool SectionScreen::bindSet(int s, int instance, QList<QWidget*>& touched, bool withColumns)
{
    // Rejects a section or instance out of range. The instance table's limit caps the instance.
    if (s < 0 || s >= m_t.sections->size() || instance < 1 || instance > SectionInstanceTable::kInstances)
        return false;
    // m_bound grows on demand, with 0 for sections never bound.
    if (int(m_bound.size()) <= s)
        m_bound.resize(size_t(s) + 1, 0);
    const int from = m_bound[size_t(s)];
    if (from == instance)
        return false;
    m_bound[size_t(s)] = instance;
    // The section has no controls yet, so they are created for this instance. Grid columns are
    // added only when withColumns is set, because the full pass of buildOneSetPerSection adds them
    // afterwards for every section at once.
    if (from == 0) {
        for (int r = firstField(s); r < firstField(s + 1); ++r)
            setUpElement(ElementNumber(instance, r), r, touched);
        if (withColumns)
            appendInstanceGridColumns(s, instance, m_buildWidth);
        return true;
    }
    // A field being edited is left first, so that leaving it still counts
    // for its own instance.
    QWidget* focus = m_frame->window()->focusWidget();
    // Walks up from the focus widget to the first ancestor registered to an element. Focus is
    // dropped only if that element is in this section and in the instance being left. A null focus
    // skips the loop.
    for (QWidget* w = focus; w && w != m_frame; w = w->parentWidget()) {
        const int element = ControlRegistry::elementOf(w);
        if (element < 0)
            continue;
        if (ElementInstance(element) == from && m_t.sectionIndex(fld(ElementFieldRow(element)).SectionKey) == s)
            focus->clearFocus();
        break;
    }
    // The same controls now stand for the other instance: they take its
    // element numbers (names and indexes); the window fills them.
    for (int r = firstField(s); r < firstField(s + 1); ++r) {
        const int a = ElementNumber(from, r), b = ElementNumber(instance, r);
        // Each family's control moves from the old element number to the new one in the registry.
        // No control is re-created or reset; instanceBound lets the window fill them.
        for (const QString& family : {Family::Text, Family::TextM, Family::Label, Family::LabelH, Family::Cmd,
                                      Family::Line, Family::FG, Family::Cm, Family::DT, Family::Ch})
            m_controls.move(family, ElementControlSet(a), ElementIndex(a), ElementControlSet(b), ElementIndex(b));
        const QString family = inputFamily(r);
        // Only the input and the button are reported as touched, and only when they exist.
        for (QWidget* w : {family.isEmpty() ? nullptr : m_controls.member(family, ElementControlSet(b), ElementIndex(b)),
                           m_controls.member(Family::Cmd, ElementControlSet(b), ElementIndex(b))})
            if (w)
                touched.append(w);
    }
    return true;
}

bool SectionScreen::bind(int section, int instance)
{
    QList<QWidget*> touched;
    // Read before bindSet, which changes the bound instance.
    const bool built = boundInstance(section) == 0;
    if (!bindSet(section, instance, touched, true))
        return false;
    // The tab order is recomputed only when controls were just created. Moving a set to another
    // instance keeps the order it had.
    if (built)
        applyTabOrder(touched);
    if (instanceBound)
        instanceBound(section, instance);
    return true;
}

void SectionScreen::buildOneSetPerSection(bool newestOnly, int section)
{
    QList<QWidget*> touched;
    std::vector<int> bound;
    if (newestOnly) {
        // Binds the section's newest instance. If the section was already on another instance, its
        // set moves there instead of being built.
        if (section >= 0 && bindSet(section, m_t.instances->count(section), touched, true))
            bound.push_back(section);
    } else {
        for (int s = 0; s < m_t.sections->size(); ++s)
            if (bindSet(s, shownInstances(s).front(), touched, false))
                bound.push_back(s);
        appendGridColumns(false, section, m_buildWidth);
    }
    applyTabOrder(touched);
    rebuildTabs();
    // Called only for sections whose set was actually built or moved, after the tabs exist.
    if (instanceBound)
        for (int s : bound)
            instanceBound(s, m_bound[size_t(s)]);
}

void SectionScreen::build(bool newestOnly, int section, double G)
{
    // Kept so later bind calls can give new grids columns of the same width.
    m_buildWidth = G;
    if (m_oneSet)
        return buildOneSetPerSection(newestOnly, section);
    QList<QWidget*> tabOrder;
    if (newestOnly) {
        if (section >= 0) {
            const int n = m_t.instances->count(section);
            for (int r = firstField(section); r < firstField(section + 1); ++r)
                setUpElement(ElementNumber(n, r), r, tabOrder);
        }
    } else {
        // Visits field rows in order and, within each row, the shown instances. The touched list
        // is therefore ordered field by field. Fields of an unknown section are skipped.
        for (int r = 0; r < int(m_t.fields->size()); ++r) {
            const int s = m_t.sectionIndex(fld(r).SectionKey);
            if (s < 0)
                continue;
            for (int j : shownInstances(s))
                setUpElement(ElementNumber(j, r), r, tabOrder);
        }
    }
    appendGridColumns(newestOnly, section, G);
    applyTabOrder(tabOrder);
    rebuildTabs();
}

// Example: old order a b c and touched c d give c d a b. Duplicates in touched keep their first
// place, and controls that were deleted drop out.
void SectionScreen::applyTabOrder(const QList<QWidget*>& touched)
{
    // Built as one new list rather than by moving each control in turn: a
    // document of hundreds of instances has tens of thousands of controls.
    QSet<QWidget*> first;
    QList<QPointer<QWidget>> order;
    order.reserve(touched.size() + m_tabOrder.size());
    for (QWidget* w : touched)
        if (!first.contains(w)) {
            first.insert(w);
            order.append(w);
        }
    for (const QPointer<QWidget>& w : std::as_const(m_tabOrder))
        if (w && !first.contains(w.data()))
            order.append(w);
    m_tabOrder = std::move(order);
    chainShownControls();
}

void SectionScreen::chainShownControls()
{
    // Only the controls on show are chained: Qt skips hidden ones when the
    // focus moves, and its setTabOrder walks the whole focus chain, so
    // chaining every control of a document of hundreds of instances after
    // each build took minutes. Every layout chains what it shows.
    QWidget* previous = nullptr;
    for (const QPointer<QWidget>& w : std::as_const(m_tabOrder)) {
        // isHidden reflects only the control's own hide state, not that of its ancestors.
        if (!w || w->isHidden())
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        // A new link starts after every kept control, so a shown control and the previous shown
        // one are linked even when hidden ones lie between them.
        previous = w;
    }
}

void SectionScreen::reset()
{
    // A focused control hidden here would hand the focus on to the next one,
    // and a grid taking it moves to a current cell, which counts as an edit of
    // the fresh document. The focus leaves the section instead.
    if (QWidget* focused = QApplication::focusWidget();
        focused && (m_frame->isAncestorOf(focused) || (m_comboParent && m_comboParent->isAncestorOf(focused))))
        focused->clearFocus();
    // After removeCreated, the remaining registered controls are hidden and brought back to their
    // starting state. Line edits get the 32767 limit again, and grids return to a header row, one
    // data row and the single row-number column.
    m_controls.removeCreated();
    m_tabOrder.clear();
    m_bound.clear();
    for (const QString& family : {Family::Text, Family::TextM, Family::Label, Family::LabelH, Family::FG, Family::Line,
                                  Family::Cm, Family::DT, Family::Ch, Family::Cmd})
        for (QWidget* w : m_controls.members(family)) {
            w->hide();
            if (auto* line = qobject_cast<QLineEdit*>(w); line && line->maxLength() != 0)
                line->setMaxLength(32767);
            if (auto* g = qobject_cast<GridControl*>(w)) {
                g->setRows(2);
                g->setCols(1);
            }
        }
    // The combo at key 0 is kept, hidden and emptied. Every other column combo is removed from the
    // map and left to deleteLater, which deletes it once control returns to the event loop.
    for (auto it = m_columnCombos.begin(); it != m_columnCombos.end();) {
        if (it.key() != 0) {
            if (it.value())
                it.value()->deleteLater();
            it = m_columnCombos.erase(it);
        } else {
            if (it.value()) {
                it.value()->hide();
                it.value()->clear();
            }
            ++it;
        }
    }
}

void SectionScreen::hideBrowseButtons()
{
    for (QWidget* w : m_controls.members(Family::Cmd))
        if (w->objectName() == Family::Cmd + u'1')
            w->hide();
}

void SectionScreen::hideColumnCombos()
{
    for (const auto& combo : std::as_const(m_columnCombos))
        if (combo)
            combo->hide();
}

QList<QWidget*> SectionScreen::tabOrder() const
{
    // A snapshot in tab-order position, hidden controls included and deleted ones left out.
    QList<QWidget*> out;
    for (const auto& w : m_tabOrder)
        if (w)
            out << w.data();
    return out;
}

void ClearGridToOneRow(QWidget* grid)
{
    auto* g = qobject_cast<GridControl*>(grid);
    if (!g)
        return;
    g->setRows(2);
    // Column 0 holds row numbers and is left to RenumberRows. A grid with only that column skips
    // the loop.
    for (int c = 1; c < g->cols(); ++c) {
        // The flag is set around each cell's writes, including selecting the cell with setRow and
        // setCol, so grid event handlers can treat these writes as the program's own.
        SuppressGridEvents = true;
        g->setTextMatrix(1, c, QString());
        g->setRow(1);
        g->setCol(c);
        g->clearCellPicture(1, c);
        SuppressGridEvents = false;
    }
    RenumberRows(*g);
}
