/*
 * Runs the main window's field buttons and its edit command, which opens the address editor.
 * RunFieldButton picks an action from the field's definition and the schema version. It handles
 * the file, folder and address actions itself and hands every other action to runSharedButton.
 * Address editing follows PlanAddressButton. One route runs the edit command Редактирование, with
 * EditSourceElement and EditTargetElement set only for that call. The other opens the dialog
 * directly and writes its result to a value field and the field's readable partner.
 */
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QTabBar>

#include "app/asker.h"
#include "app/shared_state.h"
#include "dialogs/picker_dialogs.h"
#include "editor/commands/file_choosers.h"
#include "editor/fields/edit_command.h"
#include "editor/fields/field_buttons.h"
#include "editor/fields/form1_field_editing.h"
#include "document/texts.h"
#include "editor/fields/texts.h"
#include "editor/windows/form1.h"

// The main window's field buttons and its edit command.

const FieldDefinition* Form1FieldEditing::fieldOf(int element) const
{
    const auto& fields = m_form.definition().Fields;
    // The row is the element number modulo 1000, so elements 3 and 2003 both map to row 3.
    const int row = element % 1000;
    // Negative elements and rows beyond the definition give null, and callers then return at once.
    if (element < 0 || row >= int(fields.size()))
        return nullptr;
    return &fields[size_t(row)];
}

void Form1FieldEditing::RunFieldButton(int element)
{
    const FieldDefinition* f = fieldOf(element);
    if (!f)
        return;
    const QString current = fieldText(element);
    const auto status = [this](const QString& text) { setStatusText(text); };
    const FieldButtonAction action = MainFieldButtonAction(*f, definition().SchemaVersionCode);
    switch (action) {
    case FieldButtonAction::ImageFile:
        // When no chooser is installed, the button does nothing.
        if (chooseImageFile)
            setFieldText(element, chooseImageFile(current));
        return;
    case FieldButtonAction::KladrFile:
        if (const std::optional<QString> path = BrowseKladrFileField(current, status))
            setFieldText(element, *path);
        return;
    case FieldButtonAction::XmlFile: {
        const int settingRow = definition().НомерЗакладки(QStringLiteral("МППутьXMLПапка"));
        // Without a МППутьXMLПапка row, the folder hint is empty.
        const QString settingFolder = settingRow < 0 ? QString() : fieldText(settingRow);
        if (const std::optional<QString> path = BrowseXmlFileField(current, settingFolder, status))
            setFieldText(element, *path);
        return;
    }
    case FieldButtonAction::Folder:
        // When no folder chooser is installed, the button does nothing.
        if (chooseFolder)
            setFieldText(element, chooseFolder(current, element));
        return;
    case FieldButtonAction::EditValue:
        editAddress(element);
        return;
    default:
        runSharedButton(action, element);
        return;
    }
}

AddressDialogRequest MainWindowAddressRequest(Form1& main, QWidget* parent)
{
    const DocumentDefinition& def = main.definition();
    AddressDialogRequest request;
    const int kladrRow = def.НомерЗакладки(FieldKeys::ПутьККладр);
    request.kladrPathSetting = kladrRow < 0 ? QString() : main.controlText(kladrRow);
    request.regionName = DefinitionRegionNames(def);
    request.typeFirst = main.settingValue(FieldKeys::МПАдресПреф) == DocTexts::kTicked;
    request.parent = parent;
    return request;
}

AddressDialogRequest Form1FieldEditing::addressRequest() const { return MainWindowAddressRequest(m_form, &m_form); }

void Form1FieldEditing::editAddress(int element)
{
    hideCellEditors();
    DocumentDefinition& def = definition();
    // Without a tab strip, the instance is 1.
    const int instance = m_form.TS1 ? m_form.tabInstance(m_form.TS1->currentIndex()) : 1;
    const AddressButtonPlan plan = PlanAddressButton(def.Fields, element, instance, def.SchemaVersionCode,
                                                     [&def](const QString& key) { return def.НомерЗакладки(key); });
    switch (plan.route) {
    case AddressButtonPlan::Route::Nothing:
        // The pair is reset on every route, so no stale source or target reaches a later edit
        // command.
        EditSourceElement = EditTargetElement = -1;
        return;
    case AddressButtonPlan::Route::EditCommand:
        EditSourceElement = plan.valueElement;
        EditTargetElement = plan.textElement;
        // Редактирование reads the pair set just above; both are cleared as soon as it returns.
        Редактирование(false, false);
        EditSourceElement = EditTargetElement = -1;
        return;
    case AddressButtonPlan::Route::PairedFields: {
        EditSourceElement = EditTargetElement = -1;
        AddressDialogRequest request = addressRequest();
        request.input = fieldText(plan.valueElement);
        request.mode = 0;
        DialogAccepted = false;
        const AddressDialogOutcome outcome = AddressEditorDialog()(request);
        if (!outcome.accepted)
            return;
        // Its readable text ends in a separator; only that is dropped, never a
        // letter of an address that lacks one.
        setFieldText(plan.valueElement, outcome.result);
        setFieldText(plan.textElement, outcome.displayText());
        return;
    }
    }
}

void Form1FieldEditing::Редактирование(bool itsCopy, bool rj)
{
    if (rj) {
        // With rj, the command opens the settings dialog (when one is installed) and edits no
        // field.
        if (settingsDialog)
            settingsDialog();
        return;
    }
    const int source = EditSourceElement;
    const int target = EditTargetElement;
    // Both elements must be set. If they are not, or if the field's kind and dictionary give no
    // dialog mode, the user gets the not-editable message.
    const FieldDefinition* f = source >= 0 && target >= 0 ? fieldOf(source) : nullptr;
    const std::optional<int> mode = f ? MainAddressDialogMode(f->Kind, f->Dictionary) : std::nullopt;
    if (!mode) {
        MsgBox(FieldButtonTexts::NotEditable, Msg::Exclamation);
        return;
    }
    DialogAccepted = false;
    AddressDialogRequest request = addressRequest();
    // With itsCopy, the input comes from DialogValue through CopyListXmlValue instead of the
    // field's text. DialogValue has to be read here, before the next lines overwrite it with the
    // mode.
    request.input = itsCopy ? CopyListXmlValue(DialogValue) : fieldText(source);
    request.mode = *mode;
    DialogValue = *mode;
    const AddressDialogOutcome outcome = AddressEditorDialog()(request);
    if (!outcome.accepted)
        return;
    // The cell editors are hidden before the two fields are written.
    hideCellEditors();
    setFieldText(source, outcome.result);
    setFieldText(target, outcome.displayText());
}
