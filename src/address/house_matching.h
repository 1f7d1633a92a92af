#pragma once
#include <QString>

// House keys and the classifier's house lists. A house list is the Name of a
// DOMA row without blanks: elements separated by "," that are designations
// ("12", "12а", "влд5"), ranges ("1-99"), or parity marks with an optional
// range ("Ч", "Н(1-11)").

// The key of the entered house h, building b and construction c (each
// "number type" or a bare number, already trimmed), in the list's notation.
QString MakeHouseKey(const QString& h, const QString& b, const QString& c);

// True when an element of the house list contains the key.
bool HouseListContains(const QString& houseList, const QString& key);
