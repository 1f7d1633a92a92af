#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

// The three operations on the lines of the program's quoted text files: values
// in double quotes separated by commas, a quote inside a value doubled, a line
// break inside a value stored as "<ENTER>".

// The values of one line, in order. Outside quotes everything is skipped (the
// commas, blanks, anything else); inside quotes a doubled quote is one quote.
// A value left open at the end of the line runs to its end. A line without
// quotes gives no values; the line "" alone gives two empty values.
// "<ENTER>" markers are left as they are (see UnescapeQuotedText).
QStringList SplitQuotedFields(QStringView line);

// One value before it is written between quotes: every CR LF becomes
// "<ENTER>", then every double quote is doubled.
QString EscapeQuotedText(QStringView value);

// The reverse: every "<ENTER>" becomes CR LF, then every pair of adjacent
// double quotes becomes one (pairs taken from the left).
QString UnescapeQuotedText(QStringView value);
