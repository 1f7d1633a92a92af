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

// The XML value of a record of the copy list (its field 4), "" when the
// record or its field is absent.
QString CopyListXmlValue(int record);

// Shows the address editor modally and gives back what it returned; the
// caller writes the fields. ShowAddressDialog by default; tests replace it.
using AddressEditorRunner = std::function<AddressDialogOutcome(const AddressDialogRequest&)>;
AddressEditorRunner& AddressEditorDialog();
