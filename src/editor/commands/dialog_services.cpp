/*
 * Fills the command services of the sub-record dialog and the main window: dictionary combos,
 * clearing, column widths, row renumbering, calculation, remembered fields and the copy of
 * document details. DialogReader adapts the dialog's controls for shared code. MainView adapts the
 * main window's tabs and fields, and for tables it builds a DocumentGrid over the document on
 * every call. Both copy commands fill a CopyRun with source and main definitions, readers, a
 * picker and an edit hook, then hand it to CopyDocumentFromOtherTab. The two installers wrap any
 * copyFrom already set, so each keeps the other half of the copy.
 */
#include "editor/commands/dialog_services.h"

#include "definition/field_kinds.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QTabBar>
#include <QTableWidgetItem>

#include "app/asker.h"
#include "app/shared_state.h"
#include "definition/element_addressing.h"
#include "dialogs/document_picker_window.h"
#include "app/twips.h"
#include "editor/commands/column_widths.h"
#include "editor/commands/copy_document.h"
#include "editor/commands/copy_fields_window.h"
#include "editor/commands/copy_texts.h"
#include "editor/commands/dialog_calculate.h"
#include "editor/commands/dialog_clear.h"
#include "editor/commands/dialog_dictionary.h"
#include "editor/commands/fragment_summary.h"
#include "editor/commands/remembered_fields.h"
#include "platform/app_settings.h"
#include "document/texts.h"
#include "editor/commands/texts.h"
#include "editor/fields/main_field_workers.h"
#include "editor/grids/cell_rules.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/document_grid.h"
#include "editor/windows/form1.h"
#include "editor/windows/frm_md_multi.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/section_screen.h"
#include "editor/windows/window_state.h"
#include "subdocument/dialog_sub_document.h"

namespace {
const QString kPrefixFilterKey = QStringLiteral("МПФильтр");

QString ReadText(QWidget* control) { return FieldControlText(control); }

GridControl* GridOf(QWidget* control) { return qobject_cast<GridControl*>(control); }

// A control that is not a GridControl reports no size, so callers skip it.
bool ReadGridSize(QWidget* control, int& rows, int& cols)
{
    GridControl* g = GridOf(control);
    if (!g)
        return false;
    rows = g->rows();
    cols = g->cols();
    return true;
}

QString ReadCell(QWidget* control, int row, int col)
{
    GridControl* g = GridOf(control);
    // Negative or out-of-range cells read as "" and never reach textMatrix.
    if (!g || row < 0 || row >= g->rows() || col < 0 || col >= g->cols())
        return {};
    return g->textMatrix(row, col);
}

// The dialog's fields and grids.
class DialogReader : public CopyElementReader {
public:
    explicit DialogReader(const frmMDMulti& d) : m_d(d) {}
    QString fieldText(int e) const override
    {
        // Element e at instance 0 is read; a value that carries its own text is read from that
        // text, otherwise from the control.
        const ElementValue v = m_d.Элемент(e, 0);
        return v.text ? *v.text : ReadText(v.control);
    }
    bool gridSize(int e, int& rows, int& cols) const override { return ReadGridSize(m_d.Элемент(e, 0).control, rows, cols); }
    QString cell(int e, int r, int c) const override { return ReadCell(m_d.Элемент(e, 0).control, r, c); }

private:
    const frmMDMulti& m_d;
};

// The main window's tabs, and the fields and grids of its document.
class MainView : public CopyDocumentView {
public:
    explicit MainView(Form1& f) : m_f(f) {}
    QString fieldText(int e) const override { return m_f.controlText(e); }
    bool gridSize(int e, int& rows, int& cols) const override
    {
        // Only table fields have a grid here. The DocumentGrid is a temporary built over the
        // document, so each gridSize and cell call builds it afresh.
        if (m_f.document().form(e) != ValueForm::Table)
            return false;
        const DocumentGrid grid(m_f.document(), m_f.definition(), e);
        rows = grid.rows();
        cols = grid.cols();
        return true;
    }
    QString cell(int e, int r, int c) const override
    {
        if (m_f.document().form(e) != ValueForm::Table)
            return {};
        return DocumentGrid(m_f.document(), m_f.definition(), e).textMatrix(r, c);
    }
    int tabCount() const override { return m_f.TS1 ? m_f.TS1->count() : 0; }
    // Tabs are numbered from 1 in this interface, so tab t reads TS1 index t - 1; for example, tab
    // 1 is the first tab.
    QString tabTag(int t) const override { return m_f.TS1->tabData(t - 1).toString(); }
    QString tabCaption(int t) const override { return m_f.TS1->tabText(t - 1); }
    bool instanceAdded(const QString& key, int instance) const override
    {
        return SectionInstances.added(m_f.НомерРаздела(key), instance);
    }

private:
    Form1& m_f;
};

}  // namespace

// The dialog's filtrDoc prefix applies unless НомерЗакладки finds МПФильтр in the main window and
// that setting is not ticked. With no main window, or no such entry, the prefix always applies.
QString DialogDictionaryPrefix(const frmMDMulti& d)
{
    Form1* main = d.mainWindow();
    if (!main)
        return d.filtrDoc;
    if (main->НомерЗакладки(kPrefixFilterKey) < 0)
        return d.filtrDoc;
    return main->settingValue(kPrefixFilterKey) == DocTexts::kTicked ? d.filtrDoc : QString();
}

namespace {

void FillDictionaryCombo(frmMDMulti& d, QComboBox* combo, const QString& id)
{
    if (!combo)
        return;
    // The combo is emptied before filling, so repeated calls do not stack items.
    combo->clear();
    combo->addItems(DialogDictionaryComboItems(d.definition().Dictionaries, id, DialogDictionaryPrefix(d)));
}

// The grid row a copy works on: the current row of a table field's grid
// (1 when it lies outside the data rows), -1 for any other field.
int SelectedGridRow(const std::vector<FieldDefinition>& fields, int element, QWidget* control)
{
    const int fieldRow = ElementFieldRow(element);
    if (fieldRow < 0 || fieldRow >= int(fields.size()) || fields[size_t(fieldRow)].Kind != FieldKinds::kTable)
        return -1;
    GridControl* g = GridOf(control);
    const int row = g ? g->row() : 1;
    // A missing grid, row 0, or a row past the last data row all fall back to 1. For example, with
    // 5 rows a current row of 7 becomes 1, while row 3 stays 3.
    return (!g || row > g->rows() - 1 || row < 1) ? 1 : row;
}

// The document picker over the main window's captions.
int PickDocument(Form1& main, const std::vector<CopyRecord>& list, QWidget* parent)
{
    const DocumentDefinition& def = main.definition();
    // A caption outside the field list gives "". Tab t reads TS1 index t - 1, matching MainView's
    // numbering.
    auto caption = [&def](int r) { return r >= 0 && r < int(def.Fields.size()) ? def.Fields[size_t(r)].Caption : QString(); };
    auto tab = [&main](int t) { return main.TS1 ? main.TS1->tabText(t - 1) : QString(); };
    return ShowDocumentPicker(list, caption, tab, [&main] { main.Toolbar1_ButtonClick(QStringLiteral("Help")); }, parent);
}

// Form1.CopyFrom(True): the selected field or grid row of the main window
// takes the details of another document of the same kind.
void CopyDocumentInMainWindow(Form1& main)
{
    // With no field or grid focused, the user is asked to pick one and nothing else happens.
    const int element = ActiveElement(main);
    if (element < 0) {
        MsgBox(CopyTexts::kChooseFieldFirst, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    DocumentDefinition& def = main.definition();
    const int row = SelectedGridRow(def.Fields, element, main.Элемент(element, 0).control);
    MainView view(main);
    const QString tag = main.TS1 ? main.TS1->tabData(main.TS1->currentIndex()).toString() : QString();
    CopyRun run;
    // Within the main window the source and the main side share one definition and one view.
    run.sourceFields = run.mainFields = &def.Fields;
    run.sourceColumns = run.mainColumns = &def.Columns;
    run.sourceWindow = &view;
    run.main = &view;
    run.hintDue = def.Sections.SeveralInstances.value(main.НомерРаздела(tag));
    run.pick = [&main](const std::vector<CopyRecord>& list) { return PickDocument(main, list, &main); };
    run.edit = [&main] {
        if (main.services().editField)
            main.services().editField(true);
    };
    CopyDocumentFromOtherTab(run, element, row);
}

// frmMDMulti.CopyFrom(True): the selected field or grid row of the dialog
// takes the details of a document found in the main window.
void CopyDocumentIntoDialog(frmMDMulti& d)
{
    QWidget* active = QApplication::focusWidget();
    // When an in-cell editor has the focus, the dialog's FGIndexM stands for the element;
    // otherwise GetElementNumber maps the focused control.
    const int element = (active && IsCellEditorName(active->objectName())) ? d.FGIndexM : d.GetElementNumber(active);
    if (element < 0) {
        MsgBox(CopyTexts::kChooseFieldFirst, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    Form1* main = d.mainWindow();
    // Without a main window there are no documents to copy from, so the command ends with no
    // message.
    if (!main)
        return;
    const auto& fields = d.definition().Fields;
    const int row = SelectedGridRow(fields, element, d.Элемент(element, 0).control);
    DialogReader reader(d);
    MainView view(*main);
    DocumentDefinition& mainDef = main->definition();
    CopyRun run;
    run.sourceFields = &fields;
    run.sourceColumns = &d.definition().Columns;
    run.sourceWindow = &reader;
    run.mainFields = &mainDef.Fields;
    run.mainColumns = &mainDef.Columns;
    run.main = &view;
    // The dialog's own reader is the source side, while the main window's view supplies the
    // documents and tabs.
    run.ownerIsDialog = true;
    // The picker is parented to the dialog, but its captions and tab names still come from the
    // main window.
    run.pick = [main, &d](const std::vector<CopyRecord>& list) { return PickDocument(*main, list, &d); };
    run.edit = [&d] {
        if (d.services().editField)
            d.services().editField(d, true);
    };
    CopyDocumentFromOtherTab(run, element, row);
}
// frmMDMulti.Расчет: composes the selected field from the other fields of
// the sub-record.
void CalculateDialogField(frmMDMulti& d)
{
    QWidget* active = QApplication::focusWidget();
    const int element = (active && IsCellEditorName(active->objectName())) ? d.FGIndexM : d.GetElementNumber(active);
    const auto& fields = d.definition().Fields;
    const int row = ElementFieldRow(element);
    // An element that maps to no field row is refused before the field list is indexed. The status
    // line reports no calculation, and a message asks for a selection.
    if (element < 0 || row < 0 || row >= int(fields.size())) {
        d.setStatusText(CommandTexts::kNotCalculated);
        MsgBox(CommandTexts::kSelectForCalculation, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    // Cell editors are hidden before the target is read or written.
    if (d.services().hideCellEditors)
        d.services().hideCellEditors(d);
    const DialogCalculation what = DialogCalculationFor(fields[size_t(row)]);
    if (what == DialogCalculation::Refused) {
        MsgBox(CommandTexts::kNoCalculation, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    QWidget* target = d.Элемент(element, 0).control;
    GridControl* grid = GridOf(target);
    // A grid target is read and written at its current cell; any other control through its text.
    const QString current = grid ? grid->textMatrix(grid->row(), grid->col()) : ReadText(target);
    // Anything but Ok on the question leaves the target untouched.
    if (CalculationNeedsQuestion(current)
        && MsgBox(CommandTexts::kOverwriteCalculated, Msg::OkCancel | Msg::Question) != Msg::Ok)
        return;
    const QString text = ComposeDialogText(what, fields, d.definition().Columns, DialogReader(d));
    if (grid)
        grid->setTextMatrix(grid->row(), grid->col(), text);
    else
        SetFieldControlText(target, text);
    // NoSaveM is raised and ЗаголовокОкна is called, as after clearing.
    d.NoSaveM = true;
    d.ЗаголовокОкна();
}

// frmMDMulti.ClearSectionFields: empties the fields of the scope in every
// added instance.
void ClearSectionFields(frmMDMulti& d, int scope)
{
    const auto& fields = d.definition().Fields;
    // Every tab is visited, and tabs whose instance is not added are skipped. Within a tab, only
    // fields of that tab's section that fall in the scope are touched.
    for (int t = 0; t < d.TS1->count(); ++t) {
        const QString tag = d.TS1->tabData(t).toString();
        const int instance = d.tabInstance(t);
        if (!d.instances().added(d.FindSectionIndex(tag), instance))
            continue;
        for (int row = 0; row < int(fields.size()); ++row) {
            const FieldDefinition& f = fields[size_t(row)];
            if (f.SectionKey != tag || !KeyInClearScope(f.FieldKey, scope))
                continue;
            // Controls are addressed as (instance - 1) * 1000 + row, so instance 2, field row 7 is
            // element 1007.
            QWidget* control = d.Элемент((instance - 1) * 1000 + row, 0).control;
            switch (ClearActionOfKind(f.Kind)) {
            case ClearAction::Keep: break;
            case ClearAction::EmptyGrid: d.ClearGrid(control); break;
            case ClearAction::EmptyText:
                // A combo loses both its selection and any typed text, so an editable combo shows
                // nothing.
                if (auto* combo = qobject_cast<QComboBox*>(control)) {
                    combo->setCurrentIndex(-1);
                    combo->setEditText(QString());
                } else {
                    SetFieldControlText(control, QString());
                }
                break;
            }
        }
    }
}

// frmMDMulti.AskClearFields: -1 a new empty sub-record, 0 the print fields,
// 1 the fragment's fields.
void AskClearFields(frmMDMulti& d, int scope)
{
    if (MsgBox(CommandTexts::kClearQuestion, Msg::YesNo | Msg::Question) != Msg::Yes)
        return;
    d.setStatusText(CommandTexts::kClearing);
    // Scope -1 replaces the whole sub-record through the createSubRecord service instead of
    // clearing field by field.
    if (scope == -1) {
        if (d.services().createSubRecord)
            d.services().createSubRecord(d);
    } else {
        ClearSectionFields(d, scope);
    }
    d.setStatusText(CommandTexts::kCleared);
    d.NoSaveM = true;
    d.ЗаголовокОкна();
}
// frmMDMulti.RenumberGridRows: row numbers, and the colour of the sub-record
// cells in a table marked for them.
void RenumberDialogGrid(frmMDMulti& d, GridControl* grid)
{
    if (!grid)
        return;
    // Every grid passed in is renumbered. Colouring follows only for a field whose FieldExtras
    // entry has MarkSubRecordColumns "1".
    RenumberRows(*grid);
    const int f = ElementFieldRow(d.GetElementNumber(grid));
    const SecondEditorDefinition& def = d.definition();
    // FieldExtras may hold fewer entries than Fields; a field past its end gets no colouring.
    if (f < 0 || f >= int(def.Fields.size()) || size_t(f) >= def.FieldExtras.size()
        || def.FieldExtras[size_t(f)].MarkSubRecordColumns != QLatin1String("1"))
        return;
    const auto [first, end] = TableColumnRows(def.Columns, def.Fields[size_t(f)].FieldKey);
    for (int k = first; k < end; ++k) {
        // Definition column k is grid column k - first + 1. Columns the grid does not have, and
        // columns that are not sub-record columns, are skipped.
        const int c = k - first + 1;
        if (!IsSubRecordColumn(def.Columns[size_t(k)]) || c >= grid->cols())
            continue;
        // The colour by which a double click knows the cells that open a sub-record.
        d.SuppressGridEventsM = true;
        for (int r = 1; r < grid->rows(); ++r)
            grid->setCellBackColor(r, c, kSubRecordCellColor);
        d.SuppressGridEventsM = false;
    }
}
// The main window's "keep column widths" box; unticked when it cannot be read.
bool KeepWidthsTicked(const frmMDMulti& d)
{
    Form1* main = d.mainWindow();
    if (!main)
        return false;
    return main->settingValue(QStringLiteral("МПШиринаГраф")) == DocTexts::kTicked;
}

// frmMDMulti.GetFirstTableWidth: the grid of the first table field of an
// added instance; -1 when there is none.
double FirstTableWidth(frmMDMulti& d)
{
    const auto& fields = d.definition().Fields;
    for (int row = 0; row < int(fields.size()); ++row) {
        // Fields are tried in definition order, and for each one the tabs of its section. The
        // first added instance whose control is a grid gives the width.
        if (fields[size_t(row)].Kind != FieldKinds::kTable)
            continue;
        for (int t = 0; t < d.TS1->count(); ++t) {
            if (d.TS1->tabData(t).toString() != fields[size_t(row)].SectionKey)
                continue;
            const int instance = d.tabInstance(t);
            if (!d.instances().added(d.FindSectionIndex(fields[size_t(row)].SectionKey), instance))
                continue;
            if (GridControl* g = GridOf(d.Элемент((instance - 1) * 1000 + row, 0).control))
                return g->gridWidth();
        }
    }
    return -1;
}

// frmMDMulti.ApplyTableColumnWidths: the dialog's grids follow a resize,
// take a new width, or go back to the shares of the definition tables.
void ApplyDialogColumnWidths(frmMDMulti& d, double width, bool useDefaults, bool keepDefaults)
{
    // A rescale is planned only when no explicit width (-1) and no defaults are requested and a
    // reference width is recorded; only then is the first table's width measured.
    const bool rescale = width == -1 && !useDefaults && d.resizeReferenceWidth > 0;
    const WidthPlan plan = PlanColumnWidths(d.isMinimized(), KeepWidthsTicked(d), width, useDefaults, keepDefaults,
                                            d.resizeReferenceWidth, rescale ? FirstTableWidth(d) : -1);
    if (plan.action == WidthAction::Nothing)
        return;
    auto& columns = d.definition().Columns;
    std::vector<int> shares;
    for (const ColumnDefinition& c : columns)
        shares.push_back(WidthShare(plan.resetSharesToDefaults ? c.DefaultWidthPercent : c.WidthPercent));
    const auto& fields = d.definition().Fields;
    for (QWidget* w : d.controls().members(Family::FG)) {
        GridControl* grid = GridOf(w);
        if (!grid)
            continue;
        // Setting a width resizes each grid to the given twips converted to pixels, keeps its
        // height, and leaves its columns alone.
        if (plan.action == WidthAction::SetGridWidths) {
            grid->resize(TwipsToPixelsX(width, grid->screen()), grid->height());
            continue;
        }
        const int row = ElementFieldRow(d.GetElementNumber(grid));
        if (row < 0 || row >= int(fields.size()))
            continue;
        const int first = TableColumnRows(columns, fields[size_t(row)].FieldKey).first;
        GridColumns grid_columns;
        grid_columns.width = grid->gridWidth();
        for (int v = 0; v < grid->cols(); ++v) {
            grid_columns.columnWidths.push_back(grid->colWidth(v));
            // Column 0 has no definition row (-1); grid column v maps to definition row first + v
            // - 1.
            grid_columns.columnRows.push_back(v == 0 ? -1 : first + v - 1);
        }
        ApplyColumnShares(grid_columns, shares, plan.action, d.resizeReferenceWidth);
        for (int v = 0; v < grid->cols(); ++v)
            grid->setColWidth(v, grid_columns.columnWidths[size_t(v)]);
    }
    // A share is written back only where the stored percent or the new share differs from -1, so a
    // column with neither never gains a value.
    for (size_t i = 0; i < columns.size(); ++i)
        if (WidthShare(columns[i].WidthPercent) != -1 || shares[i] != -1)
            columns[i].WidthPercent = QString::number(shares[i]);
}
// A field's value as the settings keep it: check boxes as 1 or 0, dates as
// dd.MM.yyyy, other fields as their text.
QString RememberedValue(QWidget* control)
{
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* date = qobject_cast<QDateTimeEdit*>(control))
        return date->date().toString(QStringLiteral("dd.MM.yyyy"));
    return ReadText(control);
}

void RestoreValue(QWidget* control, const QString& value)
{
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->setChecked(value == QLatin1String("1"));
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(control)) {
        // A date that does not parse as dd.MM.yyyy leaves the control's date as it was.
        if (const QDate d = QDate::fromString(value, QStringLiteral("dd.MM.yyyy")); d.isValid())
            date->setDate(d);
    } else {
        SetFieldControlText(control, value);
    }
}
}  // namespace

// Saves only when some tab of section razd shows an added instance. Each row from RowsToRemember
// is stored under its FieldKey, read from element row, which is instance 1 under the (instance -
// 1) * 1000 + row addressing.
void СохранитьЛист(frmMDMulti& d, const QString& razd, const QString& p, const QString& pend)
{
    bool added = false;
    for (int t = 0; t < d.TS1->count(); ++t) {
        if (d.TS1->tabData(t).toString() == razd)
            added = added || d.instances().added(d.FindSectionIndex(razd), d.tabInstance(t));
    }
    if (!added)
        return;
    for (int row : RowsToRemember(d.definition().Fields, razd, p, pend))
        SaveAppSetting(DocTexts::kSettingsSection, d.definition().Fields[size_t(row)].FieldKey,
                       RememberedValue(d.Элемент(row, 0).control));
}

void ЗагрузитьЛист(frmMDMulti& d, const QString& razd, const QString& p, const QString& pend)
{
    // Values are restored into every tab of the section, added or not. An empty stored value is
    // skipped, so it never blanks a field.
    const std::vector<int> rows = RowsToRestore(d.definition().Fields, razd, p, pend);
    for (int t = 0; t < d.TS1->count(); ++t) {
        if (d.TS1->tabData(t).toString() != razd)
            continue;
        const int instance = d.tabInstance(t);
        for (int row : rows) {
            const QString value =
                GetAppSetting(DocTexts::kSettingsSection, d.definition().Fields[size_t(row)].FieldKey, QString());
            if (!value.isEmpty())
                RestoreValue(d.Элемент((instance - 1) * 1000 + row, 0).control, value);
        }
    }
}

void AddDialogEditorServices(DialogServices& s)
{
    // The plain services are set outright. copyFrom is wrapped instead, so a field copy installed
    // earlier keeps handling docXml false.
    s.fillDictionaryCombo = FillDictionaryCombo;
    s.askClearFields = AskClearFields;
    s.applyColumnWidths = ApplyDialogColumnWidths;
    // The third argument of the service is ignored.
    s.renumberGridRows = [](frmMDMulti& d, GridControl* grid, int) { RenumberDialogGrid(d, grid); };
    s.calculate = CalculateDialogField;
    auto fieldCopy = s.copyFrom;
    // The earlier copyFrom is captured by value, so installing it in either order keeps both
    // halves of the copy.
    s.copyFrom = [fieldCopy](frmMDMulti& d, bool docXml) {
        if (!docXml) {
            if (fieldCopy)
                fieldCopy(d, false);
            return;
        }
        CopyDocumentIntoDialog(d);
    };
}

void InstallDocumentCopyService(Form1& form)
{
    Form1Services& s = form.services();
    // This mirrors InstallCopyFieldsService. Each installer keeps the copyFrom it finds for the
    // other half, so either may run first and both the field copy and the document copy stay
    // reachable.
    auto fieldCopy = s.copyFrom;
    s.copyFrom = [&form, fieldCopy](bool fromDocument) {
        if (!fromDocument) {
            if (fieldCopy)
                fieldCopy(false);
            return;
        }
        CopyDocumentInMainWindow(form);
    };
}
