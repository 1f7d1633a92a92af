#pragma once
#include <QString>

#include <functional>
#include <optional>
#include <vector>

struct FieldDefinition;

// The rules behind the buttons beside Обзор, Шрифт, Цвет and Исправить
// fields of the main window, and the print-template chooser. The window
// applies them (form1_field_buttons.cpp).

// What a field button does.
enum class FieldButtonAction {
    None,       // other kinds (ИсправитьОКАТО, Выбор): nothing
    ImageFile,  // an image or PDF file of a document
    KladrFile,  // the address database file
    XmlFile,    // an XML file
    Folder,     // a folder
    Template,   // a print template
    EditValue,  // the structured value of an Исправить field
    Font,
    Colour,
    // The dialog's own choosers.
    DialogImage,   // an image, a PDF or a PDF, XML or ZIP file (its subtype)
    AttachedFile,  // an attached file, XML or image
};

// By the field's kind and, for Обзор, by its mode read as a number (an empty
// or non-numeric mode is none of the numbered ones): 111 an image from schema
// version 3 on, 12 the address database for ПутьККладр and an XML file for any
// other key, 5 a folder, anything else a print template.
FieldButtonAction MainFieldButtonAction(const FieldDefinition& field, int schemaVersion);

// The settings and sub-record dialog's button, by the field's kind and, for
// Обзор, by its mode as text: "pdf" and "pxz" an image chooser of that
// subtype, "6" all images, "12" an attached file, "5" a folder, anything
// else a print template. `subtype` is the image chooser's.
FieldButtonAction DialogFieldButtonAction(const FieldDefinition& field, QString* subtype = nullptr);
// A print-template button does nothing in a section marked "no КР template"
// when the field's key begins with "КР" and the section key (any letter case).
bool TemplateButtonSilenced(bool noKRTemplate, const QString& sectionKey, const QString& fieldKey);

// The display field of the Исправить field at `row`: the first later row whose
// dictionary column equals that field's key; -1 when none follows it.
int DisplayFieldRow(const std::vector<FieldDefinition>& fields, int row);

// The readable-address field key paired with an address value field key of
// the older documents (the address editor fills both in its plain mode);
// nothing for a key without a pair.
std::optional<QString> AddressPairTextKey(const QString& valueKey);

// What the button of an Исправить field edits.
struct AddressButtonPlan {
    enum class Route { Nothing, EditCommand, PairedFields };
    Route route = Route::Nothing;
    int valueElement = -1;  // the Исправить field
    int textElement = -1;   // the field that receives the readable address
};
// For the field at `element` shown in section instance `instance` (1-based):
// from schema version 3 on the edit command with the display field that
// follows it; otherwise, or when none follows, the fixed address pairs (a
// pair whose text field is not in the table counts as none).
AddressButtonPlan PlanAddressButton(const std::vector<FieldDefinition>& fields, int element, int instance,
                                    int schemaVersion, const std::function<int(const QString&)>& rowOfKey);

// The field text of a chosen colour: the colour value as a decimal integer,
// red in the low byte.
QString ColourFieldText(int red, int green, int blue);

// --- print-template chooser -----------------------------------------------------

// The filter line (1..4) the chooser starts on: by the extension of the
// field's text (DOT 1, XLT 2, OTT 3, any letter case), otherwise the stored
// line (the setting's number read after a "0"; above 4 gives 1).
int TemplateFilterLine(const QString& fieldText, const QString& storedLine);

// The folder the chooser opens in: sTmpPath when it exists, else the
// program's template folder when it exists, else the program folder.
QString TemplateStartFolder(const QString& rememberedFolder);

// The field text for a chosen template file: its bare name when it lies in
// the program's template folder (compared without regard to case), else the
// path as chosen.
QString TemplateFieldValue(const QString& chosenPath);

// The template chooser of a print-template field. Updates sTmpPath and the
// stored filter line, reports through `status` and message boxes, and
// returns the text for the field, or nothing when the field stays.
std::optional<QString> ChooseTemplateFile(const QString& fieldText, const std::function<void(const QString&)>& status);
