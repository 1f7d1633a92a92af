#pragma once
#include <QString>

// Number reading and writing as the official XML needs it.
namespace number_text {

// The number at the start of a text: blanks, tabs and line feeds anywhere are
// skipped; optional sign, digits, one "." and an exponent; 0 when none.
double LeadingNumber(const QString& text);

// A number in the shortest plain decimal form (at most 15 significant digits,
// "." as separator, never an exponent).
QString PlainNumberText(double value);

// The number rounded to `decimals` places, a half going to the even
// neighbour, judged on its decimal digits; written with exactly that many
// decimals and at least one digit before the point.
QString RoundHalfEvenText(double value, int decimals);

// Whole-number rounding, half away from zero; a text holding a whole number
// is returned unchanged.
QString RoundToInteger(const QString& text);

// Mode 1: the text without its numbers; mode 2: the digits only; any other
// mode: the digits with their punctuation.
QString FilterNumericChars(const QString& text, int mode);

}  // namespace number_text
