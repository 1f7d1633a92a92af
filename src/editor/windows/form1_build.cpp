// Form1: creating and preparing the field controls of section instances, the
// grid columns and the tab strip; the window side of a document reset.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include <cmath>

#include "dictionary/classifier_combo.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"

namespace {
int RoundHalfEvenInt(double v) { return static_cast<int>(std::nearbyint(v)); }

const QColor kHighlight(255, 255, 192);

void SetBackground(QWidget* w, bool highlight)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, highlight ? kHighlight : QApplication::palette().color(QPalette::Base));
    w->setPalette(p);
}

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

QWidget* Form1::createControl(const QString& family, int element)
{
    const int set = ElementControlSet(element);
    const int index = ElementIndex(element);
    if (set < 1 || set > Elements::kControlSets)
        return nullptr;
    if (QWidget* existing = m_controls.member(family, set, index))
        return existing;
    QWidget* w = nullptr;
    if (family == Family::Text) w = new QLineEdit(Frame1);
    else if (family == Family::TextM) w = new QPlainTextEdit(Frame1);
    else if (family == Family::Label || family == Family::LabelH) {
        auto* l = new QLabel(Frame1);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
    } else if (family == Family::Cmd) w = new QPushButton(Frame1);
    else if (family == Family::Line) {
        auto* f = new QFrame(Frame1);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        w = f;
    } else if (family == Family::FG) w = new GridControl(Frame1);
    else if (family == Family::Cm) {
        auto* c = new QComboBox(Frame1);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        w = c;
    } else if (family == Family::DT) w = new QDateTimeEdit(Frame1);
    else if (family == Family::Ch) w = new QCheckBox(Frame1);
    if (!w)
        return nullptr;
    w->hide();
    m_controls.add(family, set, index, w);
    if (m_services.controlCreated)
        m_services.controlCreated(w, element);
    return w;
}

void Form1::setUpElement(int e, int r, int& tabOrder)
{
    using namespace FieldKinds;
    const QString kind = fld(r).Kind;
    const bool mode1 = ColumnNumber(fld(r).Mode) == 1;
    const bool highlight = ColumnNumber(fld(r).Highlight) == 1;
    const QString maxLength = fld(r).MaxLength;
    const QString inputFamily = ElementFamilyForKind(kind, fld(r).Lines);
    // Giving a control tab position T moves it there; the controls after it
    // move one place on, as the positions of the original's controls did.
    auto tab = [&](QWidget* w) {
        if (!w)
            return;
        m_tabOrder.removeAll(w);
        m_tabOrder.insert(std::min<qsizetype>(tabOrder++, m_tabOrder.size()), w);
    };
    auto button = [&](const QString& caption) {
        auto* b = qobject_cast<QPushButton*>(createControl(Family::Cmd, e));
        tab(b);
        if (b) {
            b->setText(caption);
            b->setEnabled(!mode1);
        }
    };

    if (kind == kText || kind == kTextDate || kind == kEditOkato || kind == kBrowse || kind == kFont
        || kind == kColor || kind == kEdit || kind == kTextHidden) {
        QWidget* w = createControl(inputFamily, e);
        tab(w);
        if (auto* line = qobject_cast<QLineEdit*>(w); line && !maxLength.isEmpty()
            && (kind == kText || kind == kTextDate || kind == kEditOkato))
            line->setMaxLength(int(ColumnNumber(maxLength)) > 0 ? int(ColumnNumber(maxLength)) : 32767);
        SetEmptyText(w);
        SetBackground(w, highlight);
        if (w && (kind == kEdit || kind == kTextHidden))
            w->hide();
        if (kind == kEditOkato || kind == kEdit)
            button(Form1Texts::kFillButton);
        else if (kind == kBrowse || kind == kFont || kind == kColor)
            button(kind + QStringLiteral("..."));
    } else if (kind == kCheckYes || kind == kCheckNo) {
        auto* c = qobject_cast<QCheckBox*>(createControl(Family::Ch, e));
        tab(c);
        if (c) {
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
            if (!dictionary.isEmpty()) {
                FillClassifierCombo(c, m_def.Dictionaries, dictionary, QString());
            }
            c->setCurrentIndex(-1);
            c->setCurrentText(QString());
            SetBackground(c, highlight);
            c->setEnabled(!mode1);
        }
    } else if (kind == kDate || kind == kTime) {
        auto* d = qobject_cast<QDateTimeEdit*>(createControl(Family::DT, e));
        tab(d);
        if (d) {
            if (kind == kDate) {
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
            RenumberRows(*g);
            SetBackground(g, highlight);
            g->setEnabled(!mode1);
        }
    } else if (kind == kSeparator) {
        createControl(Family::Line, e);
    }

    if (e >= 0) {
        if (auto* l = qobject_cast<QLabel*>(createControl(Family::Label, e))) {
            l->setText(kind == kEdit || kind == kTextHidden ? QString() : fld(r).Caption);
            l->setAlignment((kind == kCaption ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        }
    }
    const QString hint = fld(r).Hint;
    if (!hint.isEmpty()) {
        if (auto* h = qobject_cast<QLabel*>(createControl(Family::LabelH, e))) {
            h->setText(hint);
            h->setEnabled(!mode1);
        }
    }
}

std::vector<int> Form1::shownInstances(int section) const
{
    std::vector<int> shown;
    const int n = std::max(1, SectionInstances.count(section));
    for (int j = 1; j <= n; ++j) {
        const bool own = SectionInstances.added(section, j);
        bool other = false;
        for (int k = 1; k <= n && !other; ++k)
            other = k != j && SectionInstances.added(section, k);
        if (own || !other) {
            shown.push_back(j);
            if (!own)
                break;
        }
    }
    return shown;
}

void Form1::appendGridColumns(bool newestOnly, int s, double G)
{
    auto gridOf = [this](int element) { return qobject_cast<GridControl*>(Элемент(element, 0).control); };
    auto finish = [&](GridControl* g, double percent) {
        g->setColWidth(g->cols() - 1, RoundHalfEvenInt(percent * G / 100));
        g->setColWidth(0, RoundHalfEvenInt(G / 10));
    };
    if (newestOnly) {
        if (s < 0)
            return;
        const int n = SectionInstances.count(s);
        for (int r = firstField(s); r < firstField(s + 1); ++r) {
            if (fld(r).Kind != FieldKinds::kTable)
                continue;
            const int e = ElementNumber(n, r);
            GridControl* g = gridOf(e);
            const QString tableKey = fld(r).FieldKey;
            const auto first = m_def.НомерНачальныйТаблицы(tableKey, false);
            if (!g || !first)
                continue;
            for (int c = *first; c < int(m_def.Columns.size()) && col(c).TableKey == tableKey; ++c) {
                if (col(c).WidthPercent == QLatin1String("-1"))
                    continue;
                g->setCols(g->cols() + 1);
                g->setTextMatrix(0, g->cols() - 1, col(c).Caption);
                auto* keep = qobject_cast<QCheckBox*>(Элемент(НомерЗакладки(QStringLiteral("МПШиринаГраф")), 0).control);
                if (keep && keep->isChecked() && e >= 1000) {
                    // Take the width from the nearest earlier added instance.
                    std::vector<int> earlier;
                    if (n == 2)
                        earlier = {1};
                    else
                        for (int k = n - 1; k >= 2; --k)
                            earlier.push_back(k);
                    for (int k : earlier) {
                        if (!SectionInstances.added(s, k))
                            continue;
                        if (GridControl* old = gridOf(ElementNumber(k, r)); old && old->gridWidth() > 0)
                            m_def.Columns[size_t(c)].WidthPercent = QString::number(
                                RoundHalfEvenInt(old->colWidth(g->cols() - 1) * 100 / old->gridWidth()));
                        break;
                    }
                }
                finish(g, ColumnNumber(col(c).WidthPercent));
            }
        }
        return;
    }
    for (int c = 0; c < int(m_def.Columns.size()); ++c) {
        const int r = НомерЗакладки(col(c).TableKey);
        if (r < 0 || col(c).WidthPercent == QLatin1String("-1"))
            continue;
        const int section = НомерРаздела(fld(r).SectionKey);
        if (section < 0)
            continue;
        for (int j : shownInstances(section)) {
            GridControl* g = gridOf(ElementNumber(j, r));
            if (!g)
                continue;
            g->setCols(g->cols() + 1);
            finish(g, ColumnNumber(col(c).WidthPercent));
            g->setTextMatrix(0, g->cols() - 1, col(c).Caption);
            g->setFixedCellsActive(SectionInstances.added(section, j));
        }
        if (col(c).ColumnKind == QLatin1String("10") && !m_columnCombos.value(c)) {
            auto* combo = new QComboBox(m_client);
            ControlRegistry::markMember(combo, QStringLiteral("CmT"), c);
            combo->setEditable(true);
            combo->hide();
            combo->clearEditText();
            m_columnCombos.insert(c, combo);
        }
    }
}

void Form1::rebuildTabs()
{
    // The selection stays on the section it was on (its last tab), so that
    // the caller's next tab selection refers to the same section.
    const QString selectedKey = TS1->tabData(TS1->currentIndex()).toString();
    const QSignalBlocker block(TS1);
    while (TS1->count() > 0)
        TS1->removeTab(TS1->count() - 1);
    for (int q = 0; q < m_def.SectionCount(); ++q)
        for (int j : shownInstances(q)) {
            QString caption = m_def.Sections.TabName.value(q);
            if (j != 1)
                caption += QStringLiteral(" (%1)").arg(j);
            const int t = TS1->addTab(caption);
            TS1->setTabData(t, m_def.Sections.SectionKey.value(q));
        }
    if (const int t = lastTabOfKey(selectedKey); t >= 0)
        TS1->setCurrentIndex(t);
}

void Form1::BuildSectionControls(bool newestOnly, int section)
{
    const double G = innerWidth() - 400 - 575;
    int tabOrder = 0;
    if (newestOnly) {
        if (section >= 0) {
            const int n = SectionInstances.count(section);
            for (int r = firstField(section); r < firstField(section + 1); ++r)
                setUpElement(ElementNumber(n, r), r, tabOrder);
        }
    } else {
        for (int r = 0; r < int(m_def.Fields.size()); ++r) {
            const int s = НомерРаздела(fld(r).SectionKey);
            if (s < 0)
                continue;
            for (int j : shownInstances(s))
                setUpElement(ElementNumber(j, r), r, tabOrder);
        }
    }
    appendGridColumns(newestOnly, section, G);
    m_tabOrder.removeAll(nullptr);
    for (qsizetype k = 1; k < m_tabOrder.size(); ++k)
        QWidget::setTabOrder(m_tabOrder[k - 1], m_tabOrder[k]);
    rebuildTabs();
    if (m_services.loadFieldLists)
        m_services.loadFieldLists(newestOnly, section);
    if (!newestOnly && m_services.loadColumnLists)
        m_services.loadColumnLists();
}

void Form1::ResetSectionScreens()
{
    m_controls.removeCreated();
    m_tabOrder.clear();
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
    for (auto& row : m_scrollPositions)
        for (int& p : row)
            p = 0;
    SectionInstances.clear();
    for (int s = 0; s < m_def.SectionCount(); ++s) {
        SectionInstances.setAdded(s, 1, m_def.Sections.Mandatory.value(s));
        SectionInstances.setCount(s, m_def.Sections.Mandatory.value(s) ? 1 : 0);
    }
    hideCellEditors();
    const QSignalBlocker block(TS1);
    while (TS1->count() > 0)
        TS1->removeTab(TS1->count() - 1);
    for (int s = 0; s < m_def.SectionCount(); ++s) {
        const int t = TS1->addTab(m_def.Sections.TabName.value(s));
        TS1->setTabData(t, m_def.Sections.SectionKey.value(s));
    }
}

void Form1::hideCellEditors()
{
    if (m_services.hideCellEditors)
        m_services.hideCellEditors();
    for (const auto& combo : std::as_const(m_columnCombos))
        if (combo)
            combo->hide();
}

QComboBox* Form1::CmT(int columnRow) const { return m_columnCombos.value(columnRow).data(); }

QList<QWidget*> Form1::tabOrder() const
{
    QList<QWidget*> out;
    for (const auto& w : m_tabOrder)
        if (w)
            out << w.data();
    return out;
}
