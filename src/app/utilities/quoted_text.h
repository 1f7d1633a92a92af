#pragma once
#include <QString>
#include <QStringList>

// The three operations on lines of the program's quoted text files: fields in
// double quotes separated by commas, a quote inside a field doubled, a line
// break stored as "<ENTER>".

// One line into its field texts. Characters outside quotes are ignored; an
// unterminated last field keeps the text to the end of the line; a line
// without double quotes gives an empty list. Doubled quotes come back single,
// "<ENTER>" markers are left as they are.
QStringList SplitQuotedFields(const QString& line);

// One value before it is written between quotes: CR LF becomes "<ENTER>",
// then every double quote is doubled.
QString EscapeQuotedText(const QString& value);

// The reverse: "<ENTER>" becomes CR LF, then every pair of double quotes one.
QString UnescapeQuotedText(const QString& value);
