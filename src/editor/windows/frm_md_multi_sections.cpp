// frmMDMulti: adding, deleting and emptying the dialog's section instances.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QTabBar>

#include "definition/field_kinds.h"
#include "editor/fields/main_field_workers.h"
#include "editor/grids/grid.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/frm_md_multi.h"
#include "editor/windows/section_commands.h"

namespace {
// The dialog as adding and deleting instances see it.
class DialogSections final : public SectionInstanceWindow {
public:
    // Adapter created on the stack for each add or delete command, holding only a reference to the
    // dialog.
    explicit DialogSections(frmMDMulti& dialog) : m_d(dialog) {}
    QTabBar* tabStrip() const override { return m_d.TS1; }
    SectionInstanceTable& instanceTable() override { return m_d.instances(); }
    const SectionList& sectionList() const override { return m_d.definition().Sections; }
    bool dialogRules() const override { return true; }
    // The second argument is ignored.
    void selectTab(int tab, bool) override { m_d.SelectTab(tab); }
    QString shownKey() const override { return m_d.CurrentSectionTag; }
    int& shownInstance() override { return m_d.CurrentSectionInstance; }
    void layoutShown() override { m_d.LayoutSection(m_d.CurrentSectionTag, m_d.CurrentSectionInstance, false); }
    bool& hideOnlyFlag() override { return m_d.nadomneM; }
    bool& showNotAddedFlag() override { return m_d.ybratM; }
    void buildNewest(int section) override { m_d.BuildSectionControls(true, section); }
    void loadNewestLists(int section) override { m_d.ОткрытьСписки(true, section); }
    // The controls of a new instance are built with their defaults.
    void instanceAdded(int, int) override {}
    void clearInstance(const QString& key, int instance) override { m_d.очиститьВкладку(key, instance); }
    void markModified() override
    {
        // Marking the dialog modified puts " *" in the title and makes closing ask about saving.
        m_d.NoSaveM = true;
        m_d.ЗаголовокОкна();
    }
    void setStatusText(const QString& text) override { m_d.setStatusText(text); }

private:
    frmMDMulti& m_d;
};
}  // namespace

void frmMDMulti::SelectTab(int index)
{
    // Out-of-range tabs are ignored.
    if (index < 0 || index >= TS1->count())
        return;
    if (TS1->currentIndex() != index) {
        // Signals are blocked so currentChanged does not lay out as well. TS1_Click then runs
        // once, even when the tab was already current.
        const QSignalBlocker block(TS1);
        TS1->setCurrentIndex(index);
    }
    TS1_Click();
}

void frmMDMulti::ДобавитьРаздел(const QString& dirt, bool withoutQuast)
{
    DialogSections sections(*this);
    AddSectionInstance(sections, dirt, withoutQuast);
}

void frmMDMulti::DeleteSectionInstance()
{
    DialogSections sections(*this);
    ::DeleteSectionInstance(sections, QString());
}

// Clears instance rr of section vk. Each of its fields is mapped to a row, rows below 0 are
// skipped, and the control is found from instance and row.
void frmMDMulti::очиститьВкладку(const QString& vk, int rr)
{
    const auto& fields = m_def.Fields;
    for (int r = 0; r < int(fields.size()); ++r) {
        if (fields[size_t(r)].SectionKey != vk)
            continue;
        const int row = НомерЗакладки(fields[size_t(r)].FieldKey);
        if (row < 0)
            continue;
        const int e = ElementNumber(rr, row);
        const QString& kind = fields[size_t(row)].Kind;
        QWidget* control = Элемент(e, 0).control;
        // Dates become today and non-empty tables are cleared. Captions, separators and check
        // boxes are left alone. Combos lose their selection and text, and any other control's text
        // is emptied.
        if (kind == FieldKinds::kDate) {
            if (auto* date = qobject_cast<QDateTimeEdit*>(control))
                date->setDate(QDate::currentDate());
        } else if (kind == FieldKinds::kTable) {
            if (auto* grid = dynamic_cast<Grid*>(control); grid && !IsGridEmpty(grid))
                ClearGrid(control);
        } else if (kind != FieldKinds::kCaption && kind != FieldKinds::kSeparator && kind != FieldKinds::kCheckYes
                   && kind != FieldKinds::kCheckNo) {
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                combo->setCurrentIndex(-1);
                combo->setEditText(QString());
            } else {
                SetFieldControlText(control, QString());
            }
        }
    }
}

void frmMDMulti::ClearGrid(QWidget* grid)
{
    auto* g = qobject_cast<GridControl*>(grid);
    // Controls that are not GridControls are left untouched.
    if (!g)
        return;
    // Grid events stay suppressed while the grid is cut back to two rows and row 1 is emptied from
    // column 1 onwards.
    SuppressGridEventsM = true;
    g->setRows(2);
    for (int c = 1; c < g->cols(); ++c) {
        g->setTextMatrix(1, c, QString());
        g->clearCellPicture(1, c);
    }
    SuppressGridEventsM = false;
    // Renumbering runs after events are released, through the service when there is one.
    if (m_services.renumberGridRows)
        m_services.renumberGridRows(*this, g, GetElementNumber(g));
    else
        RenumberRows(*g);
}
