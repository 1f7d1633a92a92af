#pragma once
#include <QString>
#include <QStringList>

// Names and paths of documents: what the name box shows, where a document is
// saved, the next free name of a new document, and the recent-files list.
// Paths are built with "/"; paths taken apart accept "\" too, since documents
// made on Windows carry it.

bool HasFolder(const QString& path);
QString ParentFolder(const QString& path);   // "" for a bare name
QString FileNamePart(const QString& path);   // after the last separator
QString BaseNamePart(const QString& path);   // file name without its last extension
QString DocumentsFolder(const QString& programFolder);

// True when the name ends in ".grt", letter case ignored.
bool HasDocExtension(const QString& path);
// True when ".grt" occurs anywhere in the name, letter case ignored.
bool ContainsDocExtension(const QString& name);

// Checks the reader makes before touching the open document.
enum class OpenCheck { Ok, Missing, TooShort, BadExtension };
OpenCheck CheckDocumentPath(const QString& path);

// The name box text for a document read from `path`: folder and base name, or
// the base name alone for a document in the documents folder.
QString DocumentBoxName(const QString& path, const QString& programFolder);

// In one-folder mode a bare name lives in the folder the document was opened
// from, else in the folder the settings name; "" when neither is known.
QString OneFolderFor(bool oneFolder, const QString& openedFolder, const QString& planFolder);

// The file a document name is saved to and opened from: the one-folder
// folder for a bare name, the extension added when missing, the documents
// folder for a name that still has no folder.
QString DocumentPathFromName(const QString& name, const QString& oneFolder, const QString& programFolder);

// The folder of a new document: the settings' folder when it exists, else the
// documents folder, else the program folder.
QString NewDocumentFolder(const QString& settingFolder, const QString& programFolder);
// "Реестр N" with the smallest N >= 1 for which no "Реестр N.grt" exists in
// the folder (letter case ignored).
QString NextFreeDocumentName(const QString& folder);
// The name box text of a new document: the bare name in the documents folder,
// folder and name elsewhere.
QString NewDocumentBoxName(const QString& folder, const QString& name, const QString& programFolder);

// Recent files: ten entries, the newest first.
inline constexpr int kRecentFileCount = 10;
QString RecentEntry(const QString& boxText, const QString& oneFolder);
QStringList UpdateRecentList(const QStringList& stored, const QString& entry);
// The shown entries: the unbroken run of non-empty entries from the first.
QStringList ShownRecentEntries(const QStringList& stored);
// The file a chosen entry opens.
QString RecentEntryPath(const QString& entry, const QString& programFolder);
