// The main window behind the section snapshot's document interface.
#include "editor/windows/form1_snapshot.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>

#include "address/address_value.h"
#include "app/shared_state.h"
#include "dialogs/list_picker_window.h"
#include "document/definition_layout.h"
#include "editor/fields/main_field_workers.h"
#include "editor/grids/grid.h"
#include "editor/windows/form1.h"

namespace {

const QString kDateForm = QStringLiteral("dd.MM.yyyy");
const QString kTimeForm = QStringLiteral("HH:mm:ss");

class Form1SnapshotDocument final : public SnapshotDocument {
public:
    explicit Form1SnapshotDocument(Form1& form) : m_form(form), m_layout(LayoutFromDefinition(form.definition())) {}

    int schemaVersion() const override { return m_form.definition().SchemaVersionCode; }
    const DocumentLayout& layout() const override { return m_layout; }
    bool isAdded(int section, int instance) const override { return SectionInstances.added(section, instance); }

    QString value(int element) const override
    {
        const ElementValue v = m_form.Элемент(element, 0);
        if (v.text)
            return *v.text;
        if (const auto* check = qobject_cast<const QCheckBox*>(v.control))
            return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        if (const auto* date = qobject_cast<const QDateTimeEdit*>(v.control))
            return form(element) == ValueForm::Time ? date->time().toString(kTimeForm) : date->date().toString(kDateForm);
        if (const auto* label = qobject_cast<const QLabel*>(v.control))
            return label->text();
        return FieldControlText(v.control);
    }
    void setValue(int element, const QString& text) override
    {
        const ValueForm f = form(element);
        if (f == ValueForm::Computed || f == ValueForm::Table)
            return;
        QWidget* w = m_form.Элемент(element, 0).control;
        if (auto* check = qobject_cast<QCheckBox*>(w)) {
            check->setChecked(text.trimmed().toDouble() != 0);
        } else if (auto* date = qobject_cast<QDateTimeEdit*>(w)) {
            if (f == ValueForm::Time) {
                if (const QTime t = QTime::fromString(text.trimmed(), kTimeForm); t.isValid())
                    date->setTime(t);
            } else if (const QDate d = QDate::fromString(text.trimmed(), kDateForm); d.isValid()) {
                date->setDate(d);
            }
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(text);
        } else {
            SetFieldControlText(w, text);
        }
    }
    std::optional<GridContent> grid(int element) const override
    {
        const auto* g = dynamic_cast<const Grid*>(m_form.Элемент(element, 0).control);
        if (!g)
            return std::nullopt;
        GridContent cells;
        cells.columns = std::max(0, g->cols() - 1);
        cells.resizeRows(std::max(0, g->rows() - 1));
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 1; c < g->cols(); ++c)
                cells.setCell(r, c, g->textMatrix(r, c));
        return cells;
    }
    void setGridCell(int element, int row, int column, const QString& text) override
    {
        auto* g = dynamic_cast<Grid*>(m_form.Элемент(element, 0).control);
        if (!g || row < 1 || row > kMaxGridRows || column < 1 || column >= g->cols())
            return;
        if (g->rows() <= row) {
            g->setRows(row + 1);
            RenumberRows(*g);
        }
        g->setTextMatrix(row, column, text);
    }
    QString computed(int element) const override { return m_form.definition().CalculatedValues.value(element); }
    void setComputed(int element, const QString& text) override
    {
        m_form.definition().CalculatedValues.setValue(element, text);
    }
    // An empty key would mean the selected tab's section to these operations.
    void clearInstance(int section, int instance) override
    {
        if (!key(section).isEmpty())
            m_form.очиститьВкладку(key(section), instance);
    }
    void addInstance(int section) override
    {
        if (!key(section).isEmpty())
            m_form.ДобавитьРаздел(key(section), true);
    }
    void deleteLastInstance(int section) override
    {
        if (!key(section).isEmpty())
            m_form.DeleteSectionInstance(key(section));
    }
    int choose(const QString& caption, const QString& frameCaption, const QStringList& items) override
    {
        QList<ListPickerRow> rows;
        for (int i = 0; i < items.size(); ++i)
            rows.append({items[i], i});
        if (!ShowListPicker(&m_form, ListKind::LoadFromSnapshot, caption, frameCaption, rows,
                            [this] { m_form.Toolbar1_ButtonClick(QStringLiteral("Help")); }))
            return -1;
        return DialogValue;
    }
    void selectFirstTab() override { m_form.SelectTab(0, true); }
    void hideCellEditors() override
    {
        if (m_form.services().hideCellEditors)
            m_form.services().hideCellEditors();
    }
    QString convertAddress(const QString& text, bool toLocationXml) const override
    {
        return ConvertAddressXml(text, toLocationXml, DefinitionRegionNames(m_form.definition()));
    }

private:
    ValueForm form(int element) const { return element < 0 ? ValueForm::None : m_layout.valueForm(RowOfElement(element)); }
    QString key(int section) const
    {
        return section >= 0 && section < int(m_layout.sections().size()) ? m_layout.sections()[size_t(section)].key
                                                                          : QString();
    }

    Form1& m_form;
    const DocumentLayout m_layout;
};

}  // namespace

std::unique_ptr<SnapshotDocument> MakeForm1SnapshotDocument(Form1& form)
{
    return std::make_unique<Form1SnapshotDocument>(form);
}
