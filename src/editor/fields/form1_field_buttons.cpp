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

ColourChooser& ColourDialogRunner()
{
    static ColourChooser runner = []() -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(Qt::black, QApplication::activeWindow());
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    return runner;
}

const FieldDefinition* Form1FieldEditing::fieldOf(int element) const
{
    const auto& fields = m_form.definition().Fields;
    const int row = element % 1000;
    if (element < 0 || row >= int(fields.size()))
        return nullptr;
    return &fields[size_t(row)];
}

void Form1FieldEditing::setFieldText(int element, const QString& text)
{
    SetFieldControlText(elementControl(element, 0), text);
}

void Form1FieldEditing::RunFieldButton(int element)
{
    const FieldDefinition* f = fieldOf(element);
    if (!f)
        return;
    const QString current = fieldText(element);
    const auto status = [this](const QString& text) { setStatusText(text); };
    switch (MainFieldButtonAction(*f, definition().SchemaVersionCode)) {
    case FieldButtonAction::None:
        return;
    case FieldButtonAction::ImageFile:
        if (chooseImageFile)
            setFieldText(element, chooseImageFile(current));
        return;
    case FieldButtonAction::KladrFile:
        if (const std::optional<QString> path = BrowseKladrFileField(current, status))
            setFieldText(element, *path);
        return;
    case FieldButtonAction::XmlFile: {
        const int settingRow = definition().НомерЗакладки(QStringLiteral("МППутьXMLПапка"));
        const QString settingFolder = settingRow < 0 ? QString() : fieldText(settingRow);
        if (const std::optional<QString> path = BrowseXmlFileField(current, settingFolder, status))
            setFieldText(element, *path);
        return;
    }
    case FieldButtonAction::Folder:
        if (chooseFolder)
            setFieldText(element, chooseFolder(current, element));
        return;
    case FieldButtonAction::Template:
        if (const std::optional<QString> file = ChooseTemplateFile(current, status))
            setFieldText(element, *file);
        return;
    case FieldButtonAction::EditValue:
        editAddress(element);
        return;
    case FieldButtonAction::Font:
        chooseFont(element);
        return;
    case FieldButtonAction::Colour:
        chooseColour(element);
        return;
    }
}

void Form1FieldEditing::chooseFont(int element)
{
    DialogFontName = fieldText(element);
    {
        frmFont dialog({}, &m_form);
        dialog.exec();
    }
    if (DialogAccepted)
        setFieldText(element, DialogFontName);
}

void Form1FieldEditing::chooseColour(int element)
{
    const std::optional<QColor> chosen = ColourDialogRunner()();
    if (!chosen) {
        setStatusText(FieldButtonTexts::ColourNotChosen);
        return;
    }
    setFieldText(element, ColourFieldText(chosen->red(), chosen->green(), chosen->blue()));
}

AddressDialogRequest Form1FieldEditing::addressRequest() const
{
    const DocumentDefinition& def = m_form.definition();
    AddressDialogRequest request;
    const int kladrRow = def.НомерЗакладки(FieldKeys::ПутьККладр);
    request.kladrPathSetting = kladrRow < 0 ? QString() : fieldText(kladrRow);
    request.regionName = DefinitionRegionNames(def);
    request.typeFirst = m_form.settingValue(FieldKeys::МПАдресПреф) == DocTexts::kTicked;
    request.parent = &m_form;
    return request;
}

void Form1FieldEditing::editAddress(int element)
{
    hideCellEditors();
    DocumentDefinition& def = definition();
    const int instance = m_form.TS1 ? m_form.tabInstance(m_form.TS1->currentIndex()) : 1;
    const AddressButtonPlan plan = PlanAddressButton(def.Fields, element, instance, def.SchemaVersionCode,
                                                     [&def](const QString& key) { return def.НомерЗакладки(key); });
    switch (plan.route) {
    case AddressButtonPlan::Route::Nothing:
        EditSourceElement = EditTargetElement = -1;
        return;
    case AddressButtonPlan::Route::EditCommand:
        EditSourceElement = plan.valueElement;
        EditTargetElement = plan.textElement;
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
        if (settingsDialog)
            settingsDialog();
        return;
    }
    const int source = EditSourceElement;
    const int target = EditTargetElement;
    const FieldDefinition* f = source >= 0 && target >= 0 ? fieldOf(source) : nullptr;
    const std::optional<int> mode = f ? MainAddressDialogMode(f->Kind, f->Dictionary) : std::nullopt;
    if (!mode) {
        MsgBox(FieldButtonTexts::NotEditable, Msg::Exclamation);
        return;
    }
    DialogAccepted = false;
    AddressDialogRequest request = addressRequest();
    request.input = itsCopy ? CopyListXmlValue(DialogValue) : fieldText(source);
    request.mode = *mode;
    DialogValue = *mode;
    const AddressDialogOutcome outcome = AddressEditorDialog()(request);
    if (!outcome.accepted)
        return;
    hideCellEditors();
    setFieldText(source, outcome.result);
    setFieldText(target, outcome.displayText());
}
