#pragma once
#include <QString>
#include <QStringView>

// Colours of cell styles. A colour value is 0x00BBGGRR: red in the low byte,
// blue in the third.

// The colour value of a colour name of the grids' colour picker, compared
// trimmed and upper-cased ("" and "черный" 0, "красный" 0x0000FF, "голубой"
// 0xFFCC00, "зеленый" 0x00FF00, "т.зеленый" 0x006600, "желтый" 0x00FFFF,
// "синий" 0x7F0000). Any other text gives its LeadingNumber rounded to an
// integer, so a colour stored as a decimal number passes through; a number
// beyond the 32-bit range gives 0.
qint32 ColorNameToValue(QStringView name);

// Text colour for a cell background: black (0) when at least two of its
// three colour bytes exceed 127, otherwise white (0xFFFFFF).
qint32 ContrastColor(qint32 color);
