/*
 * Adapts the shared FieldEditing logic to a frmMDMulti dialog. The FieldWindow overrides forward
 * to the dialog's controls, scroll bar, flags and grid editor. InstallDialogFieldEditing wires the
 * editing object into the dialog's service callbacks. Field buttons are dispatched by action, with
 * handling of the dialog's own for images, attached files, folders, templates and value editing.
 * The edit command opens either the address dialog or a nested frmMDMulti for a field or a grid
 * row, passing state through EditSourceElement, EditTargetElement, DialogAccepted and DialogValue,
 * which are set before the dialog runs and read after it.
 */
#include "editor/fields/dialog_field_editing.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QTabBar>

#include "address/address_dialog.h"
#include "app/asker.h"
#include "app/shared_state.h"
#include "app/utilities/text_helpers.h"
#include "definition/field_kinds.h"
#include "dictionary/frm_clsf.h"
#include "editor/commands/attachment_choosers.h"
#include "editor/commands/dialog_declarant.h"
#include "editor/commands/dialog_services.h"
#include "editor/commands/file_choosers.h"
#include "editor/fields/edit_command.h"
#include "editor/fields/field_buttons.h"
#include "editor/fields/form1_field_editing.h"
#include "editor/fields/texts.h"
#include "editor/grids/grid.h"
#include "editor/grids/grid_editor.h"
#include "editor/windows/form1.h"
#include "editor/windows/frm_md_multi.h"
#include "editor/windows/frm_md_multi_grids.h"

// Hands the dialog to the FieldEditing base and keeps a reference that every override below uses.
DialogFieldEditing::DialogFieldEditing(frmMDMulti& dialog) : FieldEditing(&dialog), m_dialog(dialog) {}

DialogFieldEditing* InstallDialogFieldEditing(frmMDMulti& dialog)
{
    // The lambdas below capture the raw pointer, so the object must live as long as the dialog's
    // services can be called.
    auto* editing = new DialogFieldEditing(dialog);
    DialogServices& s = dialog.services();
    // An earlier controlCreated handler is kept and run first, so installing chains onto it
    // instead of replacing it. Each control created afterwards is then connected to the router.
    auto previous = s.controlCreated;
    s.controlCreated = [editing, previous](frmMDMulti& d, QWidget* control, int element) {
        if (previous)
            previous(d, control, element);
        editing->router().connectControl(control);
    };
    s.runFieldButton = [editing](frmMDMulti&, int element) { editing->RunFieldButton(element); };
    s.editField = [editing](frmMDMulti&, bool itsCopy) { editing->Редактирование(itsCopy); };
    s.insertSymbol = [editing](frmMDMulti&) { editing->ChooseAndInsertSymbol(); };
    s.undo = [editing](frmMDMulti&) { editing->UndoActiveEdit(); };
    s.applyKindPersonalLock = [editing](frmMDMulti&) { editing->ApplyKindPersonalLock(); };
    return editing;
}

// --- FieldWindow ---------------------------------------------------------------

const std::vector<FieldDefinition>& DialogFieldEditing::fields() const { return m_dialog.definition().Fields; }

const FieldDefinition* DialogFieldEditing::fieldOf(int element) const
{
    const auto& f = fields();
    // A negative element, or a row past the end of the definitions, gives null.
    const int row = ElementFieldRow(element);
    return element >= 0 && row < int(f.size()) ? &f[size_t(row)] : nullptr;
}

QWidget* DialogFieldEditing::elementControl(int element, int part) const
{
    return m_dialog.Элемент(element, part).control;
}

QWidget* DialogFieldEditing::activeControl() const { return QApplication::focusWidget(); }

int DialogFieldEditing::cellEditorElement() const
{
    const GridEditor* grids = DialogGridEditingOf(m_dialog);
    // Reports the grid element FGIndexM only while focus is in one of the grid editor's cell
    // editors, and -1 otherwise.
    return grids && grids->isCellEditor(QApplication::focusWidget()) ? m_dialog.FGIndexM : -1;
}

void DialogFieldEditing::hideCellEditors() { m_dialog.УбратьКомбо(); }

void DialogFieldEditing::markModified() { m_dialog.NoSaveM = true; }
void DialogFieldEditing::refreshTitle() { m_dialog.ЗаголовокОкна(); }
void DialogFieldEditing::setStatusText(const QString& text) { m_dialog.setStatusText(text); }
int DialogFieldEditing::lastVisibleElement() const { return m_dialog.lastVisibleElement; }
int DialogFieldEditing::scrollValue() const { return m_dialog.VS1->value(); }
int DialogFieldEditing::scrollMaximum() const { return m_dialog.VS1->maximum(); }
void DialogFieldEditing::setScrollValue(int value) { m_dialog.VS1->setValue(value); }
void DialogFieldEditing::runEditCommand() { m_dialog.Toolbar1_ButtonClick(QStringLiteral("keyRed")); }
void DialogFieldEditing::openUserManual() { m_dialog.Комманда2_Click(); }
// Returned by reference so callers can set the dialog's SuppressGridEventsM directly.
bool& DialogFieldEditing::gridWritesFlag() { return m_dialog.SuppressGridEventsM; }
int DialogFieldEditing::gridBeingEditedElement() const { return m_dialog.FGIndexM; }

bool DialogFieldEditing::searchDictionary(QComboBox* combo, const FieldDefinition& field, const QString& textBefore)
{
    // The dialog's lists are searched in its own dictionaries, as they list them.
    return ShowClassifierSearch(combo, field.Caption, field.Dictionary, DialogDictionaryPrefix(m_dialog),
                                m_dialog.definition().Dictionaries, textBefore, [this] { openUserManual(); });
}

// --- the kind-of-person box ------------------------------------------------------

void DialogFieldEditing::ApplyKindPersonalLock()
{
    // Without the kind-of-person field, no lock changes.
    const int row = m_dialog.НомерЗакладки(FieldKeys::KindPersonal);
    if (row < 0)
        return;
    const auto* box = qobject_cast<const QCheckBox*>(elementControl(row, 0));
    // A missing control or one that is not a checkbox counts as unchecked, so the opening keys get
    // locked and the locking keys opened.
    const bool personal = box && box->isChecked();
    // For each key found, part 0 is locked or unlocked, and parts 1 and 2, where present, are
    // enabled to match. Unknown keys are skipped.
    const auto apply = [this](const QStringList& keys, bool open) {
        for (const QString& key : keys) {
            const int r = m_dialog.НомерЗакладки(key);
            if (r < 0)
                continue;
            SetControlLocked(elementControl(r, 0), !open);
            for (int part : {1, 2})
                if (QWidget* label = elementControl(r, part))
                    label->setEnabled(open);
        }
    };
    // The two lists are applied in turn, so a key in both ends in the state the second list gives
    // it.
    apply(FieldKeys::KindPersonalOpens, personal);
    apply(FieldKeys::KindPersonalLocks, !personal);
}

// --- field buttons -----------------------------------------------------------------

QString DialogFieldEditing::selectedTabCaption() const
{
    // Without a tab strip the caption is empty, and captions built from it then start with " - ".
    return m_dialog.TS1 ? m_dialog.TS1->tabText(m_dialog.TS1->currentIndex()) : QString();
}

void DialogFieldEditing::RunFieldButton(int element)
{
    // An element with no definition row does nothing.
    const FieldDefinition* f = fieldOf(element);
    if (!f)
        return;
    const QString current = fieldText(element);
    const auto status = [this](const QString& text) { setStatusText(text); };
    QString subtype;
    // DialogFieldButtonAction may fill subtype, which only the image browser uses.
    const FieldButtonAction action = DialogFieldButtonAction(*f, &subtype);
    switch (action) {
    case FieldButtonAction::DialogImage:
        // An empty result leaves the field unchanged.
        if (const std::optional<QString> path = BrowseImageFileField(current, subtype, status))
            setFieldText(element, *path);
        return;
    case FieldButtonAction::AttachedFile: {
        // The attached-file browser starts from the folder set in the МППутьXMLПапка field, when
        // the dialog has that field.
        const int settingRow = m_dialog.НомерЗакладки(QStringLiteral("МППутьXMLПапка"));
        const QString settingFolder = settingRow < 0 ? QString() : fieldText(settingRow).trimmed();
        if (const std::optional<QString> path = BrowseAttachedFileField(current, settingFolder, status))
            setFieldText(element, *path);
        return;
    }
    case FieldButtonAction::Folder:
        // Without a chooser host the folder button does nothing.
        if (ChooserHost* host = DialogChoosersOf(m_dialog))
            setFieldText(element, ChooseFolderPath(*host, current, true, element));
        return;
    case FieldButtonAction::Template: {
        const int section = m_dialog.FindSectionIndex(f->SectionKey);
        // The template button runs only when the section's NoKRTemplate value does not silence it
        // for this field.
        if (!TemplateButtonSilenced(m_dialog.definition().NoKRTemplate.value(section), f->SectionKey, f->FieldKey))
            runSharedButton(action, element);
        return;
    }
    case FieldButtonAction::EditValue: {
        hideCellEditors();
        // Without a tab strip the instance is 1.
        const int instance = m_dialog.TS1 ? m_dialog.tabInstance(m_dialog.TS1->currentIndex()) : 1;
        // The value is edited through the field's display row in the current instance; a field
        // without a display row has nothing to edit.
        const int display = DisplayFieldRow(fields(), ElementFieldRow(element));
        if (display < 0)
            return;
        // Source and target are set only for the length of Редактирование and reset to -1
        // afterwards. A later edit command that does not come from a field button therefore takes
        // the grid-row path.
        EditSourceElement = element;
        EditTargetElement = ElementNumber(instance, display);
        Редактирование(false);
        EditSourceElement = EditTargetElement = -1;
        return;
    }
    default:
        runSharedButton(action, element);
        return;
    }
}

// --- the edit command ------------------------------------------------------------------

AddressDialogRequest DialogFieldEditing::addressRequest() const
{
    // With a main window the request is built from it. Otherwise only the parent is set and the
    // rest keeps its defaults.
    if (Form1* main = m_dialog.mainWindow())
        return MainWindowAddressRequest(*main, &m_dialog);
    AddressDialogRequest request;
    request.parent = &m_dialog;
    return request;
}

bool DialogFieldEditing::openNested(const QString& kind, const QString& caption, int qMain, int kMain, int rowMain,
                                    const QString& filter, bool itsCopy)
{
    // The nested dialog lives on the stack for the exec call. DialogAccepted is cleared before
    // loading so that a value left from an earlier edit is not read afterwards.
    frmMDMulti nested(m_dialog.mainWindow(), SecondEditorServices(), &m_dialog);
    nested.source = m_dialog.source;
    nested.rejim = 0;
    nested.sRVers = kind;
    nested.formname = SqueezeSpaces(caption);
    nested.qMain = qMain;
    nested.kMain = kMain;
    nested.rowMain = rowMain;
    nested.filtrDoc = filter;
    nested.isOwner = SqueezeSpaces(m_dialog.windowTitle());
    nested.itsCopy = itsCopy;
    DialogAccepted = false;
    nested.Form_Load();
    // A form that fails to load gives false without being shown, and the callers treat that as a
    // refusal.
    if (!nested.formLoaded())
        return false;
    nested.exec();
    return true;
}

void DialogFieldEditing::Редактирование(bool itsCopy)
{
    const int source = EditSourceElement;
    const int target = EditTargetElement;
    // The field path is taken only when both elements are set and the field is of kind kEdit.
    // Anything else edits the grid row under the focused cell editor.
    const FieldDefinition* f = source >= 0 && target >= 0 ? fieldOf(source) : nullptr;
    if (f && f->Kind == FieldKinds::kEdit)
        editFieldValue(source, target, itsCopy);
    else
        editGridRow(itsCopy);
}

void DialogFieldEditing::editFieldValue(int source, int target, bool itsCopy)
{
    const int row = ElementFieldRow(source);
    const FieldDefinition& f = fields()[size_t(row)];
    // A dictionary with no address mode opens a nested editor instead of the address dialog.
    const std::optional<int> mode = DialogAddressDialogMode(f.Dictionary);
    if (!mode) {
        const auto& extras = m_dialog.definition().FieldExtras;
        // Extras shorter than the field list give an empty filter.
        const QString filter = size_t(row) < extras.size() ? extras[size_t(row)].DocumentFilter : QString();
        openNested(f.Dictionary, selectedTabCaption() + QStringLiteral(" - ") + f.Caption, source, target, -1, filter,
                   itsCopy);
        // Cell editors are hidden only when the nested editor has set DialogAccepted.
        if (DialogAccepted)
            hideCellEditors();
        return;
    }
    QString input;
    // Mode 0 converts the stored location XML into address input using the region name. Other
    // modes start from the copied list value, with <ENTER> turned into CRLF, or from the field
    // text. Mode 3 then keeps only the plain location elements.
    if (*mode == 0) {
        input = LocationXmlToAddressValue(fieldText(source), addressRequest().regionName);
    } else {
        input = itsCopy ? CopyListXmlValue(DialogValue).replace(QStringLiteral("<ENTER>"), QStringLiteral("\r\n"))
                        : fieldText(source);
        if (*mode == 3)
            input = PlainLocationElements(input);
    }
    AddressDialogRequest request = addressRequest();
    request.input = input;
    request.mode = *mode;
    DialogAccepted = false;
    DialogValue = *mode;
    const AddressDialogOutcome outcome = AddressEditorDialog()(request);
    if (!outcome.accepted)
        return;
    // The source field gets the result, cut down to the field's location elements in mode 3, and
    // the target field gets the display text. Cancelling changes neither field.
    setFieldText(source, *mode == 3 ? FieldLocationElements(outcome.result, f.FieldKey) : outcome.result);
    setFieldText(target, outcome.displayText());
}

void DialogFieldEditing::editGridRow(bool itsCopy)
{
    const GridEditor* grids = DialogGridEditingOf(m_dialog);
    const bool inCell = grids && grids->isCellEditor(QApplication::focusWidget());
    const int element = inCell ? m_dialog.FGIndexM : -1;
    auto* grid = dynamic_cast<Grid*>(element >= 0 ? elementControl(element, 0) : nullptr);
    const FieldDefinition* table = grid ? fieldOf(element) : nullptr;
    const SecondEditorDefinition& def = m_dialog.definition();
    int c = -1, p = -1;
    if (table) {
        // The scan starts at the table's first column row, or past the end when the table has
        // none, and stops at the first row of another table.
        const int first = def.НомерНачальныйТаблицы(table->FieldKey).value_or(int(def.Columns.size()));
        for (int i = first; i < int(def.Columns.size()) && def.Columns[size_t(i)].TableKey == table->FieldKey; ++i)
            if (c < 0 && ColumnNumber(def.Columns[size_t(i)].ColumnKind) == 20)
                c = i;
        // p is the first column of the table whose Dictionary equals c's key, or holds it with a
        // space before or after. Example: Dictionary "X key" matches the key "key".
        for (int i = first; c >= 0 && i < int(def.Columns.size()) && def.Columns[size_t(i)].TableKey == table->FieldKey;
             ++i) {
            const QString& d = def.Columns[size_t(i)].Dictionary;
            const QString& key = def.Columns[size_t(c)].ColumnKey;
            if (d == key || d.contains(QLatin1Char(' ') + key) || d.contains(key + QLatin1Char(' '))) {
                p = i;
                break;
            }
        }
    }
    // The row cannot be edited without a focused grid cell, a kind-20 column or a matching value
    // column.
    if (p < 0) {
        MsgBox(FieldButtonTexts::NotEditable, Msg::Information);
        return;
    }
    const ColumnDefinition& display = def.Columns[size_t(c)];
    const int row = grid->row();
    const int displayColumn = def.НомерГрафы(table->FieldKey, display.ColumnKey);
    const int valueColumn = def.НомерГрафы(table->FieldKey, def.Columns[size_t(p)].ColumnKey);
    // A display column whose dictionary mentions "Адрес" edits through the address dialog in mode
    // 1. Here <ENTER> markers are removed, not turned into line breaks as in editFieldValue.
    if (display.Dictionary.contains(QStringLiteral("Адрес"))) {
        AddressDialogRequest request = addressRequest();
        request.input = (itsCopy ? CopyListXmlValue(DialogValue) : grid->textMatrix(row, valueColumn))
                            .remove(QStringLiteral("<ENTER>"));
        request.mode = 1;
        DialogAccepted = false;
        DialogValue = 1;
        const AddressDialogOutcome outcome = AddressEditorDialog()(request);
        if (!outcome.accepted)
            return;
        // On acceptance the value cell gets the location element and the display cell the display
        // text, then the dialog is marked modified and its title refreshed.
        hideCellEditors();
        grid->setTextMatrix(row, valueColumn, GridLocationElement(outcome.result));
        grid->setTextMatrix(row, displayColumn, outcome.displayText());
        markModified();
        refreshTitle();
        return;
    }
    // The caption reads tab - table - "строка" row - column; for row 2 of table "Items" under tab
    // "T", column "Name", it is "T - Items - строка 2 - Name".
    const QString caption = selectedTabCaption() + QStringLiteral(" - ") + table->Caption + QStringLiteral(" - строка ")
                            + QString::number(row) + QStringLiteral(" - ") + display.Caption;
    // The nested editor gets the table's field row, the grid element and the grid row, with the
    // dialog's own document filter.
    const bool opened = openNested(display.Dictionary, caption, ElementFieldRow(element), element, row,
                                   m_dialog.filtrDoc, itsCopy);
    // Cell editors are hidden whether or not the nested editor opened.
    hideCellEditors();
    // Only a kind that cannot be edited is refused; a sub-record the user
    // closed without storing is no refusal.
    if (!opened)
        MsgBox(FieldButtonTexts::NotEditable, Msg::Information);
}
