#pragma once
#include <QString>

#include <functional>
#include <optional>

#include "address/address_value.h"

class QWidget;

// The rules of the main window's edit command (`Form1.Редактирование`), which
// edits the structured value of an Исправить field (an address) and writes
// the new value and its readable text back; and the seam through which it
// opens the address editor.

// The address editor mode the main window opens for an Исправить field:
// 1 for the dictionaries "Location" and "tAddressInpFull", 2 for
// "LocationZon"; nothing when the field is no address field of that kind
// (the command then refuses).
std::optional<int> MainAddressDialogMode(const QString& kind, const QString& dictionary);

// The readable address as the display field takes it: trimmed, one final
// comma removed.
QString ReadableAddress(const QString& fullText);

// The XML value of a record of the copy list (its field 4), "" when the
// record or its field is absent.
QString CopyListXmlValue(int record);

// What the address editor is handed.
struct AddressEditRequest {
    QString input;         // an address value in mode 0, a Location fragment otherwise
    int mode = 0;          // 0 plain value, 1 Location, 2 Location without street and house
    QString ownerCaption;  // the opener's caption
    int valueElement = -1; // the field that receives the value
    int textElement = -1;  // the field that receives the readable address
    // What the editor reads of the document: the classifier path setting
    // (field ПутьККладр), region names, and the option that writes each
    // element's type word first (field МПАдресПреф).
    QString kladrPathSetting;
    RegionNameLookup regionName;
    bool typeFirst = false;
    QWidget* parent = nullptr;
};
// What it gives back when the user accepted.
struct AddressEditResult {
    QString value;     // the new address value or Location fragment
    QString fullText;  // the readable address, parts joined with ", "
};
// Shows the address editor modally; nothing when it was cancelled. The
// caller writes the fields.
using AddressEditorRunner = std::function<std::optional<AddressEditResult>(const AddressEditRequest&)>;
// The process-wide runner (the address dialog); tests replace it.
AddressEditorRunner& AddressEditorDialog();
