#include "editor/windows/form1_grid_editing.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>

#include "app/twips.h"
#include "dialogs/folder_pickers.h"
#include "dictionary/frm_clsf.h"
#include "editor/commands/attachment_choosers.h"
#include "editor/commands/file_choosers.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/grid_editor.h"
#include "editor/windows/element_controls.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"

namespace {

constexpr const char* kHostName = "gridEditingHost";

class Form1GridHost : public QObject, public GridEditorHost, public ChooserHost, public GridDefinitionSource {
public:
    explicit Form1GridHost(Form1& form) : QObject(&form), m_form(form), m_def(form.definition()) {}

    GridEditor* editor = nullptr;

    // --- definition
    const FieldDefinition* field(int row) const override
    {
        return row >= 0 && row < static_cast<int>(m_def.Fields.size()) ? &m_def.Fields[row] : nullptr;
    }
    const ColumnDefinition* column(int row) const override
    {
        return row >= 0 && row < static_cast<int>(m_def.Columns.size()) ? &m_def.Columns[row] : nullptr;
    }
    int firstColumnRow(int fieldRow) const override
    {
        const FieldDefinition* f = field(fieldRow);
        return f ? f->TableFirstColumn : -1;
    }
    int fieldRowOfKey(const QString& key) const override { return m_def.НомерЗакладки(key); }
    QString dictionaryCode(const QString& value, const QString& dictionary) const override
    {
        return m_def.НайтиВКлассификаторе(value, dictionary, false);
    }
    int tableFirstColumnRow(const QString& tableKey) const override
    {
        for (int r = 0; r < static_cast<int>(m_def.Columns.size()); ++r)
            if (m_def.Columns[r].TableKey.toUpper() == tableKey.toUpper())
                return r;
        return -1;
    }

    // --- window
    EditingGrid* gridOf(int element) override
    {
        return qobject_cast<GridControl*>(m_form.Элемент(element, 0).control);
    }
    int elementOf(const EditingGrid* grid) override
    {
        const auto* control = dynamic_cast<const GridControl*>(grid);
        return control ? m_form.ЭлементНомер(control) : -1;
    }
    EditingGrid* gridOfWidget(QWidget* widget) override
    {
        for (QWidget* w = widget; w; w = w->parentWidget())
            if (auto* g = qobject_cast<GridControl*>(w))
                return g;
        return nullptr;
    }
    QPointF gridOffset(const EditingGrid* grid) override
    {
        const auto* control = dynamic_cast<const GridControl*>(grid);
        if (!control || !m_form.Frame1)
            return {};
        const QPoint p = m_form.Frame1->pos() + control->pos();
        return {PixelsToTwipsX(p.x(), m_form.screen()), PixelsToTwipsY(p.y(), m_form.screen())};
    }
    void focusGrid(EditingGrid* grid) override
    {
        if (auto* control = dynamic_cast<GridControl*>(grid); control && control->isVisible())
            control->setFocus();
    }
    QString fieldText(int element) override
    {
        const ElementValue v = m_form.Элемент(element, 0);
        if (v.text)
            return *v.text;
        if (auto* line = qobject_cast<QLineEdit*>(v.control))
            return line->text();
        if (auto* text = qobject_cast<QPlainTextEdit*>(v.control))
            return text->toPlainText();
        if (auto* combo = qobject_cast<QComboBox*>(v.control))
            return combo->currentText();
        return {};
    }
    void markModified() override
    {
        DocumentModified = true;
        m_form.ЗаголовокОкна();
    }
    void clickEditButton() override { m_form.Toolbar1_ButtonClick(QStringLiteral("keyRed")); }
    void renumber(EditingGrid& grid) override { RenumberRows(grid); }
    QComboBox* columnCombo(int columnRow) override
    {
        QComboBox* combo = m_form.CmT(columnRow);
        if (combo && editor && !m_attached.contains(combo)) {
            m_attached.insert(combo);
            connect(combo, &QObject::destroyed, this, [this, combo] { m_attached.remove(combo); });
            editor->attachColumnCombo(combo, columnRow);
        }
        return combo;
    }
    ChooserHost& choosers() override { return *this; }
    bool classifierSearch(QComboBox* combo, const QString& caption, const QString& dictionary,
                          const QString& textBefore) override
    {
        return ShowClassifierSearch(combo, caption, dictionary, QString(), m_def.Dictionaries, textBefore);
    }
    void processEvents() override {}

    // --- choosers
    void setStatusText(const QString& text) override { m_form.setStatusText(text); }
    std::optional<QStringList> showOpenDialog(const FileDialogRequest& request) override
    {
        const QStringList filters = QtFileFilters(request.filter);
        QString selected = filters.value(request.filterIndex - 1);
        const QString filter = filters.join(QStringLiteral(";;"));
        QStringList chosen;
        if (request.several) {
            chosen = QFileDialog::getOpenFileNames(&m_form, request.title, request.startFolder, filter, &selected);
        } else {
            const QString one = QFileDialog::getOpenFileName(&m_form, request.title, request.startFolder, filter,
                                                             &selected);
            if (!one.isEmpty())
                chosen << one;
        }
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    }
    QString browseForFolder(const QString& startFolder) override { return BrowseForFolder(&m_form, startFolder); }
    QString fieldKey(int element) override
    {
        const FieldDefinition* f = field(element % 1000);
        return f ? f->FieldKey : QString();
    }
    int schemaVersion() override { return m_def.SchemaVersionCode; }

private:
    Form1& m_form;
    DocumentDefinition& m_def;
    QSet<QComboBox*> m_attached;
};

}  // namespace

GridEditor& InstallGridEditing(Form1& form)
{
    auto* host = new Form1GridHost(form);
    host->setObjectName(QString::fromLatin1(kHostName));
    QWidget* window = form.Frame1 && form.Frame1->parentWidget() ? form.Frame1->parentWidget() : &form;
    auto* editor = new GridEditor(window, *host, *host, &SuppressGridEvents, false);
    editor->setParent(host);
    host->editor = editor;
    Form1Services& s = form.services();
    s.hideCellEditors = [editor] { editor->УбратьКомбо(); };
    s.insertRow = [editor] { editor->ВставитьСтроку(false); };
    s.deleteRow = [editor](bool forDeleteKey) { return editor->УдалитьСтроку(forDeleteKey); };
    auto previous = s.controlCreated;
    s.controlCreated = [editor, previous](QWidget* control, int element) {
        if (previous)
            previous(control, element);
        if (auto* grid = qobject_cast<GridControl*>(control))
            editor->attach(*grid, element);
    };
    return *editor;
}

void RenumberAllGrids(Form1& form)
{
    for (QWidget* w : form.controls().members(Family::FG))
        if (auto* grid = qobject_cast<GridControl*>(w); grid && RowNumbersNeedRenewing(*grid))
            RenumberRows(*grid);
}

namespace {
Form1GridHost* HostOf(const Form1& form)
{
    return form.findChild<Form1GridHost*>(QString::fromLatin1(kHostName), Qt::FindDirectChildrenOnly);
}
}  // namespace

GridEditor* GridEditingOf(const Form1& form)
{
    Form1GridHost* host = HostOf(form);
    return host ? host->editor : nullptr;
}

ChooserHost* ChoosersOf(const Form1& form)
{
    return HostOf(form);
}
