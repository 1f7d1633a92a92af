#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// ZIP archives, made and read in process (no outside archiver, no command
// line, the current folder untouched). Entry names are stored in UTF-8 with
// the flag that says so, folders with a trailing "/".
class Archiver {
public:
    // Packs the contents of folder (its files and subfolders, not the folder
    // itself) into a new archive at zipPath, replacing an archive there;
    // deflate at the highest level. The archive is written under a temporary
    // name and put in place only when complete. False with the reason in
    // error when it could not be made.
    static bool packFolder(const QString& folder, const QString& zipPath, QString* error = nullptr);
    // One file of an archive: its name inside ("/" between folders) and the
    // file packed under it.
    struct Entry {
        QString name;
        QString source;
    };
    // Packs the files under their names, in this order, each folder of a
    // name entered before its first file; otherwise as packFolder.
    static bool packFiles(const std::vector<Entry>& entries, const QString& zipPath, QString* error = nullptr);
    // The names of the entries in archive order; nothing when the file is no
    // readable archive.
    static std::optional<QStringList> entryNames(const QString& zipPath);
    // The bytes of one entry; nothing when the archive or the entry cannot be read.
    static std::optional<QByteArray> readEntry(const QString& zipPath, const QString& entryName);
};
