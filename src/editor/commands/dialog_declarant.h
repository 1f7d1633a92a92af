#pragma once
#include <QString>

#include "address/address_value.h"

// Small services of the sub-record dialog: the declarant kind of its
// drop-down button, the address value the address editor opens with, and the
// digit test of the settings validation.

// The declarant kind a menu item stands for: items 1 to 3 as they are, any
// other index is the physical person (0).
int DeclarantKindOfItem(int item);
// The image of the declarant button for a kind: 44 to 47.
int DeclarantButtonImage(int kind);
// The menu item of a kind: physical person, organisation, public authority,
// foreign organisation.
QString DeclarantKindCaption(int kind);
// The number of kinds the menu offers.
inline int DeclarantKindCount(bool fourKinds) { return fourKinds ? 4 : 2; }

// The 16 apostrophe-separated parts (KLADR, OKATO, postal code, region name,
// district, city, locality, street, three levels and the apartment, urban
// district, soviet village, note, other) of a location XML whose root is
// "Location"; "" for any other text. The region part is the name that
// `regionName` gives the region code ("dRegionsRF").
QString LocationXmlToAddressValue(const QString& text, const RegionNameLookup& regionName);

// True when some character of the text is not a decimal digit; false for "".
bool HasNonDigit(const QString& text);
