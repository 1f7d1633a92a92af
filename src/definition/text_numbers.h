#pragma once
#include <QString>
#include <QStringList>

// Small readers of numbers and quoted records used while building the
// definition. They follow the shared helpers' rules (leading number of a text;
// double-quoted, comma-separated fields) for the few values the definition reads.

// The number at the start of a text: blanks, tabs and line feeds are skipped,
// "." is the decimal point, anything else ends the number; 0 when there is none.
double DefinitionNumber(const QString& text);

// Rounds to the nearest whole number, a half to the even neighbour.
int RoundHalfEven(double value);

// The double-quoted fields of one record line ("a","b""c") in order; text
// outside quotes is passed over. A doubled quote inside a field is one quote.
QStringList QuotedRecordFields(const QString& line);
