#pragma once
#include <QString>
#include <QStringView>

// Numbers read from and written to the texts of fields, cells, definition
// columns and files. All functions are pure and never fail: a text without a
// number reads as 0.

// The number at the start of a text. Blanks, tabs and line feeds anywhere in
// the text are skipped; then the longest leading part that forms a number is
// read: an optional sign, digits, at most one "." (a comma ends the number)
// and an optional exponent ("E" or "D", optional sign, digits). "&H" and "&O"
// read a hexadecimal or octal integer instead; up to four hexadecimal digits
// (an octal value up to 0177777) read as a signed 16-bit value, so "&HFFFF"
// is -1, longer ones as a signed 32-bit value. No number, or one too large
// for a double, gives 0.
double LeadingNumber(QStringView text);

// The number written in positional decimal notation with at most 15
// significant digits, "." as decimal point, no grouping, a leading "-" for
// negatives and no fractional part when the value is whole.
QString PlainNumberText(double value);

// The number formed by all the decimal digits of the text in their order
// (signs and points skipped); 0 when there are none. "Участки 2" gives 2.
double DigitsToNumber(QStringView text);

// Keeps or drops the digits and number punctuation of a text:
// mode 1: the text without its numbers (digits dropped, and ",", ".", blank or
//         "-" dropped where it stands between two digits);
// mode 2: the digits only;
// other:  digits and "." "," ";" ":" "-", where a "." or "," after the first
//         position stays only after "=" or between two digits.
QString FilterNumericChars(QStringView text, int mode);

// Rounds the number of the text ("," read as ".") to a whole number, half away
// from zero by its first decimal digit. A text whose number is whole comes
// back unchanged ("7,0" stays "7,0", "abc" stays "abc").
QString RoundToInteger(const QString& text);

// The number of the text ("," read as ".") with exactly `decimals` decimals
// (0 to 15), "." as decimal point, rounded half away from zero; no "-" when
// the rounded value is zero.
QString FormatFixedDecimals(QStringView text, int decimals);

// The number of the text ("," read as ".") with exactly two decimals, "."
// as decimal point, rounded half away from zero ("12,345" gives "12.35",
// "" gives "0.00").
QString FormatTwoDecimals(QStringView text);
