// The main window behind the copy between section instances.
#include "editor/commands/copy_fields_window.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QTabBar>

#include "app/shared_state.h"
#include "dialogs/list_picker_window.h"
#include "editor/commands/copy_fields.h"
#include "editor/fields/main_field_workers.h"
#include "editor/grids/grid.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"

namespace {

bool IsCellEditor(const QWidget* w)
{
    const QString name = w->objectName();
    return name == QLatin1String("CmU2") || name == QLatin1String("ICm1") || name == QLatin1String("txtEdit")
           || name == QLatin1String("CmT");
}

class Form1CopyHost final : public CopyFieldsHost {
public:
    explicit Form1CopyHost(Form1& form) : m_form(form) {}

    const std::vector<FieldDefinition>& fields() const override { return m_form.definition().Fields; }
    bool allowsSeveral(const QString& sectionKey) const override
    {
        const int s = m_form.НомерРаздела(sectionKey);
        return s >= 0 && m_form.definition().Sections.SeveralInstances.value(s);
    }
    QString tabName(const QString& sectionKey) const override
    {
        const int s = m_form.НомерРаздела(sectionKey);
        return s >= 0 ? m_form.definition().Sections.TabName.value(s) : QString();
    }
    QList<TabInfo> tabs() const override
    {
        QList<TabInfo> list;
        for (int t = 0; t < m_form.TS1->count(); ++t)
            list.append({m_form.TS1->tabData(t).toString(), m_form.TS1->tabText(t)});
        return list;
    }
    int selectedTab() const override { return m_form.TS1->currentIndex(); }
    std::optional<int> pickSource(const QString& caption, const QString& frameCaption,
                                  const QList<ListPickerRow>& rows) override
    {
        if (!ShowListPicker(&m_form, ListKind::CopyFromInstance, caption, frameCaption, rows,
                            [this] { m_form.Toolbar1_ButtonClick(QStringLiteral("Help")); }))
            return std::nullopt;
        return DialogValue;
    }
    QString value(int element) const override { return FieldText(m_form.Элемент(element, 0)); }
    void setValue(int element, const QString& text) override { SetFieldText(m_form.Элемент(element, 0), text); }
    Grid* grid(int element) override { return dynamic_cast<Grid*>(m_form.Элемент(element, 0).control); }
    void clearGrid(Grid& grid) override { m_form.ОчиститьТаблицу(dynamic_cast<QWidget*>(&grid)); }
    // Cell colours and pictures belong to grid editing; the texts are copied.
    void paintStyleCell(Grid&, int, int) override {}
    void setRedraw(Grid& grid, bool on) override
    {
        if (auto* w = dynamic_cast<QWidget*>(&grid))
            w->setUpdatesEnabled(on);
    }
    void markModified() override
    {
        DocumentModified = true;
        m_form.ЗаголовокОкна();
    }
    void setStatus(const QString& text) override { m_form.setStatusText(text); }
    void hideCellEditors() override
    {
        if (m_form.services().hideCellEditors)
            m_form.services().hideCellEditors();
    }
    void copyDocument(int, int) override {}

private:
    static QString FieldText(const ElementValue& v);
    static void SetFieldText(const ElementValue& v, const QString& text);
    Form1& m_form;
};

// The element of the focused field; a cell editor stands for the grid it
// floats over; -1 for the tab strip or a control of no field.
}  // namespace

QString Form1CopyHost::FieldText(const ElementValue& v)
{
    if (v.text)
        return *v.text;
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(v.control))
        return date->date().toString(QStringLiteral("dd.MM.yyyy"));
    return FieldControlText(v.control);
}

void Form1CopyHost::SetFieldText(const ElementValue& v, const QString& text)
{
    if (auto* date = qobject_cast<QDateTimeEdit*>(v.control)) {
        if (const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy")); d.isValid())
            date->setDate(d);
        return;
    }
    SetFieldControlText(v.control, text);
}

int ActiveElement(Form1& form)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == form.TS1)
        return -1;
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (IsCellEditor(w)) {
            const QPoint centre = w->geometry().center();
            for (QWidget* sibling : w->parentWidget() ? w->parentWidget()->findChildren<QWidget*>() : QList<QWidget*>())
                if (dynamic_cast<Grid*>(sibling) && sibling->isVisible() && sibling->geometry().contains(centre))
                    return form.ЭлементНомер(sibling);
            return -1;
        }
        if (const int element = form.ЭлементНомер(w); element >= 0)
            return element;
    }
    return -1;
}

void InstallCopyFieldsService(Form1& form)
{
    Form1Services& s = form.services();
    auto documentCopy = s.copyFrom;
    s.copyFrom = [&form, documentCopy](bool fromDocument) {
        if (fromDocument) {
            if (documentCopy)
                documentCopy(true);
            return;
        }
        Form1CopyHost host(form);
        CopyFrom(host, false, ActiveElement(form));
    };
}
