// The main window behind the copy between section instances.
#include "editor/commands/copy_fields_window.h"

#include <QApplication>
#include <QDate>
#include <QTabBar>

#include <memory>
#include <vector>

#include "app/shared_state.h"
#include "dialogs/list_picker_window.h"
#include "editor/commands/copy_fields.h"
#include "editor/grids/grid.h"
#include "editor/windows/document_grid.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"

namespace {

// Matches a widget only by its object name against four fixed names. ActiveElement uses it so that
// a floating in-cell editor counts as the grid beneath it and not as a field.
bool IsCellEditor(const QWidget* w)
{
    const QString name = w->objectName();
    return name == QLatin1String("CmU2") || name == QLatin1String("ICm1") || name == QLatin1String("txtEdit")
           || name == QLatin1String("CmT");
}

// Adapts Form1 to the CopyFieldsHost that CopyFrom drives. Sections resolve through the
// definition, tabs through TS1, and values through the document. Grids are either the one on
// screen or a DocumentGrid built over the document. The host lives for one CopyFrom call, and the
// DocumentGrid objects it creates live in m_grids until then.
class Form1CopyHost final : public CopyFieldsHost {
public:
    explicit Form1CopyHost(Form1& form) : m_form(form) {}

    const std::vector<FieldDefinition>& fields() const override { return m_form.definition().Fields; }
    bool allowsSeveral(const QString& sectionKey) const override
    {
        // An unknown key gives a negative index, which is refused before lookup. QList::value
        // returns false for an index past the list.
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
        // A cancelled picker gives nullopt; otherwise the chosen row is read from DialogValue
        // after the picker returns.
        if (!ShowListPicker(&m_form, ListKind::CopyFromInstance, caption, frameCaption, rows,
                            [this] { m_form.Toolbar1_ButtonClick(QStringLiteral("Help")); }))
            return std::nullopt;
        return DialogValue;
    }
    // Values of the document, every instance alike; texts with their line
    // breaks as the controls show them.
    QString value(int element) const override
    {
        // Dates come from the stored field value; every other form comes from the control's
        // displayed text.
        if (m_form.document().form(element) == ValueForm::Date)
            return m_form.fieldValue(element);
        return m_form.controlText(element);
    }
    void setValue(int element, const QString& text) override
    {
        switch (m_form.document().form(element)) {
        case ValueForm::Text:
        case ValueForm::Combo: m_form.setFieldValue(element, text); break;
        case ValueForm::Date:
            // A date is written only when its trimmed text parses as dd.MM.yyyy, so an impossible
            // day such as 31.02 keeps the old value. Forms other than text, combo and date are
            // left untouched.
            if (QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy")).isValid())
                m_form.setFieldValue(element, text.trimmed());
            break;
        default: break;
        }
    }
    // The grid on show, or the document's grid of an instance not on show.
    Grid* grid(int element) override
    {
        // A control that is a Grid is used as shown. Otherwise only a table field gets a
        // DocumentGrid, kept in m_grids so the returned pointer stays valid while the host lives.
        if (auto* shown = dynamic_cast<Grid*>(m_form.Элемент(element, 0).control))
            return shown;
        if (m_form.document().form(element) != ValueForm::Table)
            return nullptr;
        return m_grids.emplace_back(std::make_unique<DocumentGrid>(m_form.document(), m_form.definition(), element)).get();
    }
    void clearGrid(Grid& grid) override
    {
        // A grid that is also a widget is on screen and is emptied by ОчиститьТаблицу. A document
        // grid is cut to rows 0 and 1, and row 1 is blanked from column 1 on.
        if (auto* shown = dynamic_cast<QWidget*>(&grid))
            return m_form.ОчиститьТаблицу(shown);
        grid.setRows(2);
        for (int c = 1; c < grid.cols(); ++c)
            grid.setTextMatrix(1, c, QString());
    }
    // Cell colours and pictures belong to grid editing; the texts are copied.
    void paintStyleCell(Grid&, int, int) override {}
    void setRedraw(Grid& grid, bool on) override
    {
        // Only a widget grid can pause repainting; a document grid has nothing to redraw.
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
        // An unset service is skipped.
        if (m_form.services().hideCellEditors)
            m_form.services().hideCellEditors();
    }
    void copyDocument(int, int) override {}

private:
    Form1& m_form;
    std::vector<std::unique_ptr<DocumentGrid>> m_grids;
};

// The element of the focused field; a cell editor stands for the grid it
// floats over; -1 for the tab strip or a control of no field.
}  // namespace

// Walks from the focused widget up through its parents, so a child of a field control still
// resolves to that field. The first ancestor that ЭлементНомер maps to a non-negative element
// wins.
int ActiveElement(Form1& form)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == form.TS1)
        return -1;
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (IsCellEditor(w)) {
            // The editor is matched to its grid by geometry: the visible Grid among the parent's
            // descendants whose rectangle holds the editor's centre. If none matches, the result
            // is -1 and the walk stops instead of climbing further.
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
    // The copyFrom found here is captured by value, so a document copy installed earlier keeps
    // answering true; only the field copy (false) is taken over.
    auto documentCopy = s.copyFrom;
    s.copyFrom = [&form, documentCopy](bool fromDocument) {
        if (fromDocument) {
            if (documentCopy)
                documentCopy(true);
            return;
        }
        // A fresh host per call keeps the grids in m_grids from outliving one copy.
        Form1CopyHost host(form);
        CopyFrom(host, false, ActiveElement(form));
    };
}
