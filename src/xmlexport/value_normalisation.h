#pragma once
#include <QString>

class DocumentDefinition;

// What the normalisation reads of a field row or a table-column row of the
// definition tables.
struct NormalizeDefinition {
    bool isColumn = true;
    QString maxLength;      // a whole number as text, or ""
    QString numberFormat;   // "", "-2", "-1" or a picture of n characters
    QString columnKey;      // table-column rows only
    QString columnCaption;  // table-column rows only
    QString tableCaption;   // caption of the column's table field
};

// True when the text is a valid account number of a cultural-heritage
// territory or zone (district.area.zone type.sequence).
bool IsZoneAccountNumber(const QString& value);

// Brings a value into the form the official XML expects: cut to the maximum
// length, numbers written with "." and the format's decimals; the zone
// account column is checked and a wrong value reported in the XML export
// protocol. "" and "-" pass unchanged.
QString NormalizeXmlValue(const NormalizeDefinition& definition, const QString& value);

// The same for row `row` of the current field rows (isColumn false) or
// table-column rows (isColumn true) of the definition. The grid row is not
// used. A row outside the tables leaves the value as it is.
QString NormalizeXmlValue(const DocumentDefinition& definition, int row, const QString& value, bool isColumn,
                          int gridRow);
