#pragma once
#include "address/address_value.h"

#include <QString>

class QWidget;

// The address dialog "Адрес" (frmAdres): one postal address entered against
// the KLADR classifier. Modes:
//   0  address value in and out (grid address cells, schema-02 address field
//      buttons, sub-record address fields of other kinds)
//   1  Location XML in and out (address fields "Location", "tAddressInpFull";
//      sub-record fields "Адрес05"; sub-record grid cells)
//   2  Location XML, short form without street, house, flat and free texts
//      ("LocationZon")
//   3  Location XML ("Адрес01")
//   4  as 2;  5  as 1, also reads a room number;  6  as 1 without the
//      unformalised description ("АдресБезНеформ05")
struct AddressDialogRequest {
    int mode = 0;
    // The incoming address: an address value in mode 0, Location XML in
    // modes 1 to 6 (with or without the namespace declaration); may be empty.
    QString input;
    // OKATO-only reading: the input is an OKATO code, and in mode 0 the result
    // is the OKATO box's text.
    bool okatoOnly = false;
    // The text of the settings field "ПутьККладр" ("" when there is none): the
    // first place the classifier is looked for.
    QString kladrPathSetting;
    // Region texts of "dRegionsRF" codes, for Region elements that hold a bare
    // code; without one such regions read as empty.
    RegionNameLookup regionName;
    // Whether the "Иное" fill writes each element with its type word first
    // (the document option "МПАдресПреф").
    bool typeFirst = false;
    // The opening window; the dialog is centred on it and modal to it.
    QWidget* parent = nullptr;
};

struct AddressDialogOutcome {
    // True only when the dialog was closed with OK.
    bool accepted = false;
    // AddressDialogResult: the address value in mode 0 (the OKATO box's text
    // in the OKATO-only reading), Location XML in modes 1 to 6 ("" for an
    // empty address).
    QString result;
    // AddressFullText: the readable address, every filled part followed by
    // ", " (so "" or a text ending in ", ").
    QString fullText;
    // DialogText: the address value of the accepted address, in every mode.
    QString value;

    // The readable address as the display field stores it: trimmed, without
    // the final comma.
    QString displayText() const;
};

// Shows the dialog modally and returns what it gave back. Also keeps the
// shared dialog values in step: DialogValue is set to the mode; OK sets
// DialogAccepted to true and DialogText to the address value; Cancel sets
// DialogAccepted to false; Esc and losing activation leave it as it was.
AddressDialogOutcome ShowAddressDialog(const AddressDialogRequest& request);
