#pragma once
#include <QByteArray>
#include <QString>

#include "app/process_names.h"

// Small operations on file names, folders and text encodings that several
// parts of the program share, and the command that opens the user manual.
// They keep no state and report failure through their result ("", 0, false).

// Completes a path to a document file and names the document. An empty path
// gives "". A path whose extension is not docExtension (compared without
// regard to case) gets "." + docExtension in lower case appended; the result
// is the base name of the completed path ("/a/Реестр 1.grt" gives "Реестр 1",
// "/a/b.txt" becomes "/a/b.txt.grt" and gives "b.txt").
QString DocumentNameFromPath(QString& path, const QString& docExtension = DocExtension);

// The path without the characters that may not stand in a file name, which
// also travels to Windows systems: ":", "<", ">", "|", "?", "*" and NUL
// anywhere; a double quote at the first or last position; "/" or "\" at the
// last position ("/" separates folders, "\" is accepted as one in paths that
// come from Windows documents). badChar receives the offending character
// found last in that order of search, or "" when the path is clean.
QString FindBadFileNameChar(const QString& path, QString& badChar);

// Makes the folder the current directory. An empty path changes nothing and
// gives true; false when the folder cannot be made current.
bool SetCurrentFolder(const QString& path);

// Shell folder numbers the program asks for.
namespace ShellFolder {
inline constexpr int Desktop = 0x00;
inline constexpr int Personal = 0x05;  // the user's documents folder
inline constexpr int DesktopDirectory = 0x10;
inline constexpr int AppData = 0x1A;
inline constexpr int LocalAppData = 0x1C;
inline constexpr int MyPictures = 0x27;
}  // namespace ShellFolder

// The path of a shell folder (see ShellFolder) on this desktop, without a
// trailing separator; "" for an unknown number or a folder that does not exist.
QString GetSpecialFolderPath(int csidl);

// The text of UTF-8 bytes; a byte-order mark is kept as U+FEFF.
QString Utf8ToString(const QByteArray& bytes);

// The copy number of a file named like "Раздел (3).doc": the number in the
// parentheses at the end of the base name, blanks inside ignored, rounded to
// the nearest integer (halves to even); 0 when there is none.
int GetCopyNumber(const QString& path);

// Looks in the folder of path for the file and its numbered copies (the same
// base name, optional blanks, then "(" or "."; the same extension; letter case
// ignored), rewrites path to the one with the highest copy number (or to the
// unnumbered name when there is no numbered copy) and tells whether any
// matching file exists. Without a folder nothing is searched and the path
// stays as it is.
bool FindLastNumberedCopy(QString& path);

// Opens the user manual in the program folder with the program the desktop
// associates with its type, without waiting for it; for schema version 5 (or
// 3) a manual of that version is preferred when present. A missing manual, or
// one that cannot be opened, is reported to the user, naming the part of the
// application title after its colon as the program's menu group.
void OpenUserManual(int schemaVersionCode, const QString& applicationTitle = AppTitle);
