#pragma once
#include <QString>

#include <optional>

// Region codes of an address's region text. Two tables exist: the export
// table of the official schema-02 XML and the address dialog's own table;
// they differ in a few codes and in their order, and the order decides
// between stems that occur inside other regions' names.

// The export table: apostrophe-separated code and stem items (96 pairs).
extern const QString ExportRegionCodes;
// The address dialog's table: apostrophe-separated code and stem items (91 pairs).
extern const QString AddressRegionCodes;

// Export region code of a region text (Form1.RegionCod): "99" for "" or "-",
// the code of the first pair whose stem occurs in the lower-cased text or whose
// code equals it, otherwise "98". The text is lower-cased in place.
QString RegionCod(QString& text);

// The text of the Location XML Region element for a region text
// (frmAdres.RegionCod2): code "!" text for a recognised region; after a Yes
// from the user "99" for an empty region and "98!" text for an unknown one;
// "Error!" when the user refuses.
QString RegionCod2(const QString& text);

// The region as the official XML carries it, from the text of a stored
// Location XML Region element: the reference address schema types the
// element as a bare code of dRegionsRF, so "NN!text" gives "NN" ("98!text"
// gives "98"); "99" and any text without "!" stay. Nothing for "Error!", the
// mark of a region the user refused to give.
std::optional<QString> RegionCodeOfElementText(const QString& elementText);
