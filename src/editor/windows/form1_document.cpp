// Form1: the document model behind the controls. The window shows one
// instance of a section at a time; its controls take the instance's values
// from the model when they are given to it, write every change through at
// once, and show what the program changes in the model.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/shared_state.h"
#include "definition/field_kinds.h"
#include "document/definition_layout.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/style_cells.h"
#include "editor/windows/control_values.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"

namespace {
// Set on a control once it shows its element's value: before that (while it
// is being made) its changes are not the document's.
constexpr const char* kShowsDocumentProperty = "showsDocument";
// The number of remembered items at the end of a list field's combo box.
constexpr const char* kListItemsProperty = "rememberedItems";

bool ShowsDocument(const QObject* control) { return control->property(kShowsDocumentProperty).toBool(); }

// Puts the remembered items of the element in place of those of the element
// the combo box showed before; the dictionary's items stay.
void ShowListItems(QComboBox* combo, const QStringList& items)
{
    const int had = combo->property(kListItemsProperty).toInt();
    bool same = had == items.size();
    for (int k = 0; same && k < had; ++k)
        same = combo->itemText(combo->count() - had + k) == items[k];
    if (same)
        return;
    for (int k = 0; k < had && combo->count() > 0; ++k)
        combo->removeItem(combo->count() - 1);
    combo->addItems(items);
    combo->setProperty(kListItemsProperty, int(items.size()));
}
}  // namespace

ElementValue Form1::Элемент(int i, int n) const
{
    ElementValue v = m_screen->element(i, n);
    // An instance without controls answers from the document.
    if (n == 0 && v.isEmpty()) {
        const ValueForm form = m_document.form(i);
        if (form != ValueForm::None && form != ValueForm::Table)
            v.text = m_document.value(i);
    }
    return v;
}

void Form1::setFieldValue(int element, const QString& text)
{
    const int row = ElementFieldRow(element);
    const FieldDefinition& f = fld(row);
    using namespace FieldKinds;
    const bool limited = !f.MaxLength.isEmpty() && ElementFamilyForKind(f.Kind, f.Lines) == Family::Text
                         && (f.Kind == kText || f.Kind == kTextDate || f.Kind == kEditOkato);
    const int length = int(ColumnNumber(f.MaxLength));
    const QString value = NormalizeLineBreaks(text);
    m_document.setValue(element, limited ? value.left(length > 0 ? length : 32767) : value);
}

QString Form1::controlText(int element) const
{
    switch (m_document.form(element)) {
    case ValueForm::Text:
    case ValueForm::Combo: return ShownLineBreaks(m_document.value(element));
    case ValueForm::Computed: return m_document.value(element);
    default: return {};
    }
}

QString Form1::settingValue(const QString& key) const
{
    const int row = m_def.НомерЗакладки(key);
    return row < 0 ? QString() : m_document.value(row);
}

QWidget* Form1::shownControl(int fieldRow) const
{
    const int instance = boundInstance(m_def.НомерРаздела(fld(fieldRow).SectionKey));
    return instance > 0 ? m_screen->element(ElementNumber(instance, fieldRow), 0).control : nullptr;
}

void Form1::ShowSectionAgain(int section)
{
    for (int s = 0; s < m_def.SectionCount(); ++s)
        if ((section < 0 || s == section) && boundInstance(s) > 0)
            showInstance(s, boundInstance(s));
}

void Form1::LoadDocumentContent(const DocumentContent& content)
{
    m_document.load(LayoutFromDefinition(m_def), content);
}

void Form1::ShowLoadedDocument()
{
    BuildSectionControls(false, -1);
    // Every set starts hidden; a section's frame and widths follow its layout.
    hideOnlyLayout = true;
    for (int t = 0; t < TS1->count(); ++t) {
        const QString tag = TS1->tabData(t).toString();
        int instance = tabInstance(t);
        if (m_screen->boundInstance(НомерРаздела(tag)) == instance)
            LayoutSection(tag, instance);
    }
    hideOnlyLayout = false;
}

void Form1::bindControl(QWidget* control)
{
    QObject* context = m_binding.get();
    const auto back = [this, control] { writeBack(control); };
    if (auto* line = qobject_cast<QLineEdit*>(control))
        QObject::connect(line, &QLineEdit::textChanged, context, back);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        QObject::connect(memo, &QPlainTextEdit::textChanged, context, back);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        QObject::connect(combo, &QComboBox::currentTextChanged, context, back);
    else if (auto* check = qobject_cast<QCheckBox*>(control))
        QObject::connect(check, &QCheckBox::toggled, context, back);
    else if (auto* date = qobject_cast<QDateTimeEdit*>(control))
        QObject::connect(date, &QDateTimeEdit::dateTimeChanged, context, back);
    else if (auto* grid = qobject_cast<GridControl*>(control))
        grid->dataChanged = [this, grid](const GridDataChange& c) { writeBackGrid(*grid, c); };
}

void Form1::writeBack(QWidget* control)
{
    if (m_showing || !m_binding || !ShowsDocument(control))
        return;
    const int element = ЭлементНомер(control);
    const std::optional<QString> value = ControlValue(control, m_document.form(element));
    if (!value)
        return;
    const bool before = m_writingBack;
    m_writingBack = true;
    m_document.setValue(element, *value);
    m_writingBack = before;
}

void Form1::writeBackGrid(GridControl& grid, const GridDataChange& change)
{
    if (m_showing || !m_binding || !ShowsDocument(&grid))
        return;
    const int element = ЭлементНомер(&grid);
    const bool before = m_writingBack;
    m_writingBack = true;
    switch (change.kind) {
    case GridDataChange::Cell:
        m_document.setCell(element, change.row, change.col, grid.textMatrix(change.row, change.col));
        break;
    case GridDataChange::Rows: m_document.setRowCount(element, grid.rows() - 1); break;
    case GridDataChange::Insert: m_document.insertRow(element, change.row); break;
    case GridDataChange::Remove: m_document.removeRow(element, change.row); break;
    }
    m_writingBack = before;
}

void Form1::showModelChange(int element)
{
    if (m_writingBack)
        return;
    if (QWidget* control = m_screen->element(element, 0).control) {
        const bool before = m_showing;
        m_showing = true;
        showValue(control, element);
        m_showing = before;
    }
}

void Form1::showCellChange(int element, int row, int column)
{
    if (m_writingBack)
        return;
    auto* grid = qobject_cast<GridControl*>(m_screen->element(element, 0).control);
    const GridContent* cells = m_document.grid(element);
    if (!grid || !cells)
        return;
    const bool before = m_showing;
    m_showing = true;
    // A cell written beyond the last row adds the rows up to it, numbered.
    for (int r = grid->rows(); r <= cells->rowCount(); ++r) {
        grid->setRows(r + 1);
        grid->setTextMatrix(r, 0, QString::number(r));
    }
    if (grid->rows() - 1 == cells->rowCount())
        grid->setTextMatrix(row, column, cells->cell(row, column));
    else
        showValue(grid, element);
    m_showing = before;
}

void Form1::showValue(QWidget* control, int element)
{
    control->setProperty(kShowsDocumentProperty, true);
    if (auto* grid = qobject_cast<GridControl*>(control))
        return fillGrid(*grid, element);
    const QString value = m_document.value(element);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        ShowListItems(combo, m_document.listItems(element));
        combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    ShowControlValue(control, m_document.form(element), value);
}

void Form1::fillGrid(GridControl& grid, int element)
{
    // Cells, pictures and colours of the instance shown before go.
    grid.clearData();
    const GridContent* cells = m_document.grid(element);
    grid.setRows((cells ? std::max(1, cells->rowCount()) : 1) + 1);
    if (cells)
        for (int r = 1; r <= cells->rowCount(); ++r)
            for (int c = 1; c <= cells->columns && c < grid.cols(); ++c)
                if (const QString text = cells->cell(r, c); !text.isEmpty())
                    grid.setTextMatrix(r, c, text);
    RenumberRows(grid);
    // Style cells show their style from their text.
    for (int c = 1; c < grid.cols(); ++c)
        if (IsStyleColumnTitle(grid.textMatrix(0, c)))
            for (int r = 1; r < grid.rows(); ++r)
                ShowCellStyle(grid, r, c);
}

void Form1::showInstance(int section, int instance)
{
    const bool modified = DocumentModified;
    const bool fieldEvents = SuppressFieldEvents, gridEvents = SuppressGridEvents, before = m_showing;
    // Showing an instance is no change of the document.
    SuppressFieldEvents = SuppressGridEvents = m_showing = true;
    const int last = firstField(section + 1);
    for (int r = firstField(section); r < last; ++r) {
        const int element = ElementNumber(instance, r);
        if (QWidget* control = m_screen->element(element, 0).control)
            showValue(control, element);
    }
    SuppressFieldEvents = fieldEvents;
    SuppressGridEvents = gridEvents;
    m_showing = before;
    if (DocumentModified != modified) {
        DocumentModified = modified;
        ЗаголовокОкна();
    }
}
