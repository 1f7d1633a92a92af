/*
 * Decides what a field's button does in the main window and in the dialog, works out where an
 * address button's result goes, and runs the print-template file chooser. The deciders read only
 * the field definition and the schema version. PlanAddressButton combines the display-field search
 * with the fixed address pairs, treating element % 1000 as the table row and adding 1000 for each
 * section instance after the first. ChooseTemplateFile uses the filter-line, start-folder and
 * field-value helpers, and shares state through sTmpPath, the current folder, LastDialogFolder and
 * the stored filter-line setting.
 */
#include "editor/fields/field_buttons.h"

#include <QDir>

#include "app/asker.h"
#include "app/files.h"
#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/settings_keys.h"
#include "app/shared_state.h"
#include "definition/definition_types.h"
#include "editor/commands/file_choosers.h"
#include "editor/fields/texts.h"
#include "editor/windows/element_controls.h"
#include "editor/windows/texts.h"
#include "platform/app_settings.h"
#include "platform/fso.h"

namespace {

struct AddressPair {
    const char* valueKey;
    const char* textKey;
};

// The address fields that the address editor fills in its plain mode, in the
// order they are searched.
const AddressPair kAddressFieldPairs[] = {
    {"ИДАдресФЛXML", "ИДАдресФЛ"},         {"ИДАдресФЛДовXML", "ИДАдресФЛДов"},
    {"ЮЛАдресЮЛXML", "ЮЛАдресЮЛ"},         {"ЮЛАдресФЛДовXML", "ЮЛАдресФЛДов"},
    {"ГАдресФЛДовXML", "ГАдресФЛДов"},     {"ЗУАдресСтароеXML", "ЗУАдресСтарое"},
    {"ЗУАдресНовоеXML", "ЗУАдресНовое"},   {"НАдресСтароеXML", "НАдресСтарое"},
    {"НАдресНовоеXML", "НАдресНовое"},
};

// The position in this list plus one is the filter line, so the order must follow the chooser's
// filter lines.
const QStringList kTemplateExtensions = {QStringLiteral("DOT"), QStringLiteral("XLT"), QStringLiteral("OTT")};

QString ProgramTemplatesFolder() { return JoinPath(ProgramFolder(), TemplatesFolderName); }

// Backslashes become slashes and the path is cleaned and upper-cased, so "C:\Prog\Templates\" and
// "c:/prog/templates" compare equal.
QString ComparableFolder(const QString& folder)
{
    return QDir::cleanPath(QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'))).toUpper();
}

void RestoreLastDialogFolder()
{
    // The current folder goes back to LastDialogFolder only while that folder still exists.
    if (TheFso().FolderExists(LastDialogFolder))
        SetCurrentFolder(LastDialogFolder);
}

}  // namespace

FieldButtonAction MainFieldButtonAction(const FieldDefinition& field, int schemaVersion)
{
    if (field.Kind == FieldKinds::kEdit)
        return FieldButtonAction::EditValue;
    if (field.Kind == FieldKinds::kFont)
        return FieldButtonAction::Font;
    if (field.Kind == FieldKinds::kColor)
        return FieldButtonAction::Colour;
    if (field.Kind != FieldKinds::kBrowse)
        return FieldButtonAction::None;
    // Only Обзор fields reach this point. A mode of "111" with schema version 2 is neither 12 nor
    // 5, so it falls through to Template.
    const double mode = ColumnNumber(field.Mode);
    if (mode == 111 && schemaVersion >= 3)
        return FieldButtonAction::ImageFile;
    if (mode == 12)
        return field.FieldKey == QStringLiteral("ПутьККладр") ? FieldButtonAction::KladrFile
                                                               : FieldButtonAction::XmlFile;
    if (mode == 5)
        return FieldButtonAction::Folder;
    return FieldButtonAction::Template;
}

FieldButtonAction DialogFieldButtonAction(const FieldDefinition& field, QString* subtype)
{
    // Any kind other than Обзор or Выбор uses the main window's rules with schema 0, so Исправить
    // still gives EditValue and Шрифт and Цвет keep their choosers.
    if (field.Kind != FieldKinds::kBrowse)
        return field.Kind == FieldKinds::kChoice ? FieldButtonAction::None : MainFieldButtonAction(field, 0);
    const QString& mode = field.Mode;
    // The mode is compared as text, so "05" is no folder but a template. "6" leaves the subtype
    // empty, while "pdf" and "pxz" pass themselves on as the subtype.
    if (mode == QStringLiteral("pdf") || mode == QStringLiteral("pxz") || mode == QStringLiteral("6")) {
        if (subtype)
            *subtype = mode == QStringLiteral("6") ? QString() : mode;
        return FieldButtonAction::DialogImage;
    }
    if (mode == QStringLiteral("12"))
        return FieldButtonAction::AttachedFile;
    if (mode == QStringLiteral("5"))
        return FieldButtonAction::Folder;
    return FieldButtonAction::Template;
}

bool TemplateButtonSilenced(bool noKRTemplate, const QString& sectionKey, const QString& fieldKey)
{
    // Both sides are upper-cased: section "ab" and key "крAB1" match.
    return noKRTemplate && fieldKey.toUpper().startsWith((QStringLiteral("КР") + sectionKey).toUpper());
}

int DisplayFieldRow(const std::vector<FieldDefinition>& fields, int row)
{
    if (row < 0 || row >= int(fields.size()))
        return -1;
    const QString& key = fields[size_t(row)].FieldKey;
    // The search starts after the row and the first match wins, so a display field placed before
    // its Исправить field is never found.
    for (int d = row + 1; d < int(fields.size()); ++d)
        if (fields[size_t(d)].Dictionary == key)
            return d;
    return -1;
}

std::optional<QString> AddressPairTextKey(const QString& valueKey)
{
    for (const AddressPair& pair : kAddressFieldPairs)
        if (valueKey == QString::fromUtf8(pair.valueKey))
            return QString::fromUtf8(pair.textKey);
    return std::nullopt;
}

AddressButtonPlan PlanAddressButton(const std::vector<FieldDefinition>& fields, int element, int instance,
                                    int schemaVersion, const std::function<int(const QString&)>& rowOfKey)
{
    AddressButtonPlan plan;
    // Element 2005 gives row 5. A negative element, or a row beyond the table, leaves the plan at
    // Nothing.
    const int row = element % 1000;
    if (element < 0 || row >= int(fields.size()))
        return plan;
    // An instance of 0 or below counts as the first. Instance 3 gives base 2000.
    const int base = (std::max(instance, 1) - 1) * 1000;
    if (schemaVersion >= 3) {
        const int d = DisplayFieldRow(fields, row);
        if (d >= 0)
            return {AddressButtonPlan::Route::EditCommand, element, base + d};
    }
    const std::optional<QString> textKey = AddressPairTextKey(fields[size_t(row)].FieldKey);
    // No pair, or a text key that rowOfKey cannot find (-1), leaves the plan at Nothing.
    const int textRow = textKey ? rowOfKey(*textKey) : -1;
    if (textRow < 0)
        return plan;
    return {AddressButtonPlan::Route::PairedFields, element, base + textRow};
}

QString ColourFieldText(int red, int green, int blue)
{
    // Each component is masked to its low byte. Red 255, green 0 and blue 1 give 255 | 1<<16 =
    // 65791.
    return QString::number(qint64(red & 0xFF) | qint64(green & 0xFF) << 8 | qint64(blue & 0xFF) << 16);
}

int TemplateFilterLine(const QString& fieldText, const QString& storedLine)
{
    if (!fieldText.isEmpty()) {
        const int byExtension = int(kTemplateExtensions.indexOf(TheFso().GetExtensionName(fieldText).toUpper()));
        if (byExtension >= 0)
            return byExtension + 1;
    }
    const double stored = ColumnNumber(storedLine);
    // A stored 7 gives 1. Values of 4 or less pass through as they are.
    return stored > 4 ? 1 : int(stored);
}

QString TemplateStartFolder(const QString& rememberedFolder)
{
    const Fso& fso = TheFso();
    if (fso.FolderExists(rememberedFolder))
        return rememberedFolder;
    return fso.FolderExists(ProgramTemplatesFolder()) ? ProgramTemplatesFolder() : ProgramFolder();
}

QString TemplateFieldValue(const QString& chosenPath)
{
    const QString parent = TheFso().GetParentFolderName(chosenPath);
    // A bare file name has no parent and stays as it is.
    if (!parent.isEmpty() && ComparableFolder(parent) == ComparableFolder(ProgramTemplatesFolder()))
        return TheFso().GetFileName(chosenPath);
    return chosenPath;
}

std::optional<QString> ChooseTemplateFile(const QString& fieldText, const std::function<void(const QString&)>& status)
{
    status(FieldButtonTexts::ChooseTemplate);
    const int line = TemplateFilterLine(
        fieldText, GetAppSetting(SettingsSection::User, SettingsKey::TmpExt, SettingsDefault::TmpExt));
    // The remembered folder is replaced here, before the chooser, whenever it no longer exists.
    sTmpPath = TemplateStartFolder(sTmpPath);
    SetCurrentFolder(sTmpPath);

    OpenFileRequest request;
    request.title = FieldButtonTexts::OpenTitle;
    request.filters = QtFileFilters(FieldButtonTexts::TemplateFilter);
    request.filterIndex = line - 1;
    request.folder = sTmpPath;
    request.fileName = fieldText;
    // The runner can report the filter it closed on through closingFilterIndex. The value is read
    // back when the setting is saved.
    int closingLine = std::max(line - 1, 0);
    request.closingFilterIndex = &closingLine;
    const std::optional<QString> chosen = OpenFileDialogRunner()(request);
    // On cancel, sTmpPath keeps the start folder and the field stays unchanged.
    if (!chosen) {
        RestoreLastDialogFolder();
        status(FieldButtonTexts::TemplateNotChosen);
        return std::nullopt;
    }
    const QString file = chosen->trimmed();
    const QString parent = TheFso().GetParentFolderName(file);
    // sTmpPath follows the chosen file's folder even when the extension is refused below.
    if (!parent.isEmpty())
        sTmpPath = parent;
    RestoreLastDialogFolder();
    if (file.isEmpty()) {
        status(FieldButtonTexts::TemplateNotChosen);
        MsgBox(FieldButtonTexts::FileNotChosen, Msg::Exclamation);
        return std::nullopt;
    }
    // For any other extension the user is asked, with No as the default button. Any answer but Yes
    // keeps the field.
    if (!kTemplateExtensions.contains(TheFso().GetExtensionName(file).toUpper())
        && MsgBox(FieldButtonTexts::TemplateExtensionQuestion, Msg::YesNo | Msg::Exclamation | Msg::DefaultButton2)
               != Msg::Yes) {
        status(FieldButtonTexts::TemplateNotChosen);
        return std::nullopt;
    }
    // A chooser that closed on index 2 stores "3". A negative index falls back to the starting
    // line, at least 1.
    const int closedOn = closingLine >= 0 ? closingLine + 1 : std::max(line, 1);
    SaveAppSetting(SettingsSection::User, SettingsKey::TmpExt, QString::number(closedOn));
    status(FieldButtonTexts::TemplateChosen + TheFso().GetFileName(file));
    return TemplateFieldValue(file);
}
