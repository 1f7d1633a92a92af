#pragma once
#include <QString>

#include <functional>
#include <optional>

#include "address/address_dialog.h"

// The rules of the main window's edit command (`Form1.Редактирование`), which
// edits the structured value of an Исправить field (an address) and writes
// the new value and its readable text back; and the seam through which it
// opens the address editor.

// The address editor mode the main window opens for an Исправить field:
// 1 for the dictionaries "Location" and "tAddressInpFull", 2 for
// "LocationZon"; nothing when the field is no address field of that kind
// (the command then refuses).
std::optional<int> MainAddressDialogMode(const QString& kind, const QString& dictionary);

// The address editor mode the dialog opens for an Исправить field of its
// own: 1 "Адрес05", 3 "Адрес01", 6 "АдресБезНеформ05", 0 any other dictionary
// naming "Адрес" (an address value); nothing for a sub-record kind.
std::optional<int> DialogAddressDialogMode(const QString& dictionary);
// The "Адрес01" editor works on plain Location elements: the prefixed forms
// of a stored value become "Location", and the field's own prefix (the one its
// key names) is put back on the result.
QString PlainLocationElements(QString locationXml);
QString FieldLocationElements(QString locationXml, const QString& fieldKey);
// A grid's address cell keeps its value as a Location element.
QString GridLocationElement(QString addressXml);

// The record of the copy list at `record`, nullptr when there is none.
const struct CopyListRecord* CopyListRecordAt(int record);
// The XML value of a record of the copy list (its field 4), "" when the
// record or its field is absent.
QString CopyListXmlValue(int record);

// Shows the address editor modally and gives back what it returned; the
// caller writes the fields. ShowAddressDialog by default; tests replace it.
using AddressEditorRunner = std::function<AddressDialogOutcome(const AddressDialogRequest&)>;
AddressEditorRunner& AddressEditorDialog();
