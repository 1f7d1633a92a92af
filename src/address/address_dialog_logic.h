#pragma once
#include "address/address_value.h"
#include "address/kladr_database.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The rules of the address dialog that need no window: reading the incoming
// value into the boxes, the value, the readable address and the Location XML
// of an accepted dialog, the "Иное" fill, inline completion and the Enter and
// Backspace rules of the level boxes.

inline constexpr int kLevelBoxCount = 11;  // region .. flat

// The texts of the dialog's boxes.
struct AddressBoxes {
    QString index;       // postal index
    QString okato;
    QString kladr;
    QString oktmo;
    std::array<QString, kLevelBoxCount> levels;  // region, district, city, urban district,
                                                 // soviet village, locality, street, house,
                                                 // building, construction, flat
    QString note;        // unformalised description
    QString other;       // "Иное"
    QString nameCons;    // name of a non-commercial association (17th part in mode 0)
    QString numberRoom;  // room number (mode 5)
    bool operator==(const AddressBoxes&) const = default;
};

// Modes 1 to 6 carry Location XML; 2 and 4 are the short form without
// street, house, flat and free texts.
bool IsLocationMode(int mode);
bool IsCompactMode(int mode);

// Reads Location XML into the parts the dialog spreads: KLADR, OKATO,
// PostalCode, Region, District, City, Locality, Street, Level1, Level2,
// Apartment, Level3, UrbanDistrict, SovietVillage, Note, Other, OKTMO, and in
// mode 5 the room number. Empty when the text is empty, does not parse or its
// root is not Location. The parts are kept apart, so an apostrophe inside an
// element text stays in its own part.
struct ParsedLocation {
    QStringList parts;
    // Whether a RussianFederation element was present; nothing when the text
    // was not read at all.
    std::optional<bool> russianFederation;
};
ParsedLocation ParseLocationXml(const QString& text, int mode, const RegionNameLookup& regionName);

// The boxes and code parts of an incoming address given as parts (an address
// value split at its apostrophes, or what ParseLocationXml read).
struct IncomingAddress {
    AddressBoxes boxes;
    KladrCodeParts parts;
};
IncomingAddress SpreadAddressParts(const QStringList& parts, int mode);

// True when a free-text box (note, "Иное", association name) counts as empty:
// nothing left after trimming its blanks and removing its line breaks.
bool IsEmptyFreeText(const QString& text);

// The readable address: every filled box followed by ", " ("" when none is);
// with the country shown and ticked, "Российская Федерация, " in front.
QString ReadableAddress(const AddressBoxes& boxes, bool countryShownAndTicked);

// The 17-part address value of the boxes. The 17th part is the OKTMO code in
// modes 1 to 6 and the association name otherwise. An apostrophe inside a
// part would end it, so it is stored as a double quote.
QString ComposeAddressValue(const AddressBoxes& boxes, int mode);

// The Location XML of the boxes: "" for an empty dialog, "Error!" when the
// user refused one of the questions (region, KLADR code, default types).
QString BuildLocationXml(const AddressBoxes& boxes, int mode);

// What the OK button gives back; `result` is "Error!" when the dialog must
// stay open.
struct AcceptedAddress {
    QString result;
    QString fullText;
    QString value;
};
AcceptedAddress AcceptAddress(const AddressBoxes& boxes, int mode, bool okatoOnly, bool countryShownAndTicked);

// The readable address as a display field stores it: trimmed, without the
// final comma.
QString AddressDisplayText(const QString& fullText);

// The "Иное" text made of the level boxes (region .. flat), each filled box
// other than "-" in order, joined by ", "; with typeFirst every element is
// normalised and written with its type word first.
QString ComposeOtherFill(const std::array<QString, kLevelBoxCount>& levels, bool typeFirst);

// Inline completion of a level box: the first item that begins with the
// text (letter case ignored) becomes the text, the completed tail selected.
struct Completion {
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;
};
std::optional<Completion> CompleteLevelText(const QString& text, const QStringList& items);

// The selection a Backspace in a level box deletes, when the selection is not
// the whole text: one character more, ending where the selection ended.
// Nothing when the key keeps its ordinary effect.
struct TextSelection {
    int start = 0;
    int length = 0;
};
std::optional<TextSelection> BackspaceSelection(int textLength, int selectionLength);

// Where Enter in a level box moves the focus: the next level, or one of these.
inline constexpr int kFocusOkato = 100;
inline constexpr int kFocusOther = 101;
int NextFocusAfterEnter(int level, int mode);
