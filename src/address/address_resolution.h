#pragma once
#include "address/kladr_database.h"

#include <QString>

#include <optional>

// Resolution of the postal index, OKATO and KLADR codes of the address being
// entered, from the classifier: the street's row, else the row of the deepest
// chosen locality, city, district or region, and the house row whose house
// list contains the entered house.

// The address boxes the resolution reads.
struct AddressResolutionInput {
    QString streetText;    // the street box (Name, a blank and socr of a street)
    QString house;         // house, building and construction boxes, untrimmed
    QString building;
    QString construction;
    bool houseLookup = true;  // false in the dialog's compact modes (2 and 4)
};

struct ResolvedAddressCodes {
    QString index;
    QString okato;
    QString kladr;
    bool houseFound = false;
    QString houseList;  // the found row's house list, without blanks
};

// Keeps what the last run saw, so that leaving a box twice without a change
// does not query again.
class AddressCodeResolver {
public:
    // Runs the lookups when the code parts or the house texts changed since the
    // last run; returns the codes to show, or std::nullopt when nothing changed
    // (the boxes keep what they hold). Sets parts.house to the found house's
    // code part, or "0000".
    std::optional<ResolvedAddressCodes> resolve(KladrDatabase& db, KladrCodeParts& parts,
                                                const AddressResolutionInput& input);

private:
    QString m_lastResolvedCode;
    QString m_houseTags[3];
};

// The address of an OKATO code (the dialog's OKATO-only reading): the first
// KLADR code with that OKATO code, its code parts and the names of its region,
// district, city and locality rows (Name, a blank and socr; "" for a level
// whose part is "000" or whose row is missing).
struct OkatoAddress {
    QString kladr;
    KladrCodeParts parts;
    QString region;
    QString district;
    QString city;
    QString locality;
};
std::optional<OkatoAddress> FindAddressByOkato(KladrDatabase& db, const QString& okato);
