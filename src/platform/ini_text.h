#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

// The text of an INI file as the stores keep it: every value is text. The
// layout is the one Qt's own INI format writes (UTF-8, "[Section]" lines,
// keys with "%XX"/"%UXXXX" escapes and "\" for "/", values with backslash
// escapes and quotes), so the files written before read the same; but a value
// is never turned into serialised data: "@Variant(...)" and its kind, which
// Qt would deserialise, stay the text they are.
//
// Keys are full paths: "Section/key", or "key" for the [General] section.

// The values of a file. A value of several comma-separated parts is their
// text joined by ","; "@@x" reads as "@x", "@String(x)" as "x"; a key whose
// value is "@Invalid()" is left out. Damaged lines are skipped.
QMap<QString, QString> ParseIniText(QByteArrayView data);

// The file text for these values, sections in the order of their names.
QByteArray IniText(const QMap<QString, QString>& values);
