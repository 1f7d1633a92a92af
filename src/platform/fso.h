#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A text file opened through Fso. Text is Windows-1251 on disk. Reading takes
// the whole file at opening (the program's text files are small); a line ends
// at LF, with or without a CR before it. Writing goes to a temporary file that
// replaces the target only when the stream is closed (Close, or destruction),
// so a failed write never leaves a half-written file behind; every line break
// written is CR LF.
class TextStream {
public:
    ~TextStream();
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    // Reading.
    bool AtEndOfStream() const;
    // The next line without its line break; "" at the end.
    QString ReadLine();
    // The rest of the file, every line break (LF or CR LF) given as CR LF;
    // "" at the end or for an empty file.
    QString ReadAll();

    // Writing. A lone LF in the text is written as CR LF.
    void Write(const QString& text);
    // The text followed by CR LF.
    void WriteLine(const QString& text = QString());

    // Ends the stream. For a written file: puts it in place; false when it
    // could not be written (the previous file, if any, is left untouched).
    // Closing twice is harmless and returns the first result.
    bool Close();

private:
    friend class Fso;
    TextStream() = default;

    QString m_text;        // reading: the decoded file
    qsizetype m_pos = 0;   // reading: position in m_text
    std::unique_ptr<QSaveFile> m_file;  // writing
    bool m_writeFailed = false;
    bool m_lastWrittenCr = false;       // writing: the last character written was a CR
    bool m_closed = false;
    bool m_closeResult = true;
};

// The one file-system object: file and folder tests, the parts of a path,
// copies, deletion and text files, with the verbs of the scripting runtime's
// file-system object that the program was written against. Functions that
// take a path apart treat "/" and "\" both as separators, since documents
// made on Windows carry "\". Operations that can fail return false, nullopt
// or nullptr; none throws.
class Fso {
public:
    enum IOMode { ForReading = 1, ForWriting = 2, ForAppending = 8 };

    // True only for an existing file (not a folder); false for "".
    bool FileExists(const QString& path) const;
    // True only for an existing folder; false for "".
    bool FolderExists(const QString& path) const;
    // Drives do not exist on this platform: a drive is any existing folder
    // (a mount point, for example).
    bool DriveExists(const QString& drive) const;

    // The last component of a path ("b" for ".../b/"), "" for a root or "".
    QString GetFileName(const QString& path) const;
    // The last component without its last extension.
    QString GetBaseName(const QString& path) const;
    // The text after the last "." of the last component, "" when it has none.
    QString GetExtensionName(const QString& path) const;
    // The path without its last component; "" for a bare name; "/" for a
    // component right below the root.
    QString GetParentFolderName(const QString& path) const;
    // folder + "/" + name, without a doubled separator.
    QString BuildPath(const QString& folder, const QString& name) const;
    // The absolute form of the path (relative paths against the current folder).
    QString GetAbsolutePathName(const QString& path) const;

    // Creates one folder; fails when it exists or its parent is missing.
    bool CreateFolder(const QString& path) const;
    // Copies a file. A destination ending in a separator names the folder to
    // copy into. Fails when the destination exists and overwrite is false.
    bool CopyFile(const QString& source, const QString& destination, bool overwrite = true) const;
    bool DeleteFile(const QString& path) const;
    // Deletes the folder with everything in it.
    bool DeleteFolder(const QString& path) const;
    // Size of a file in bytes; nullopt when it is no file.
    std::optional<qint64> FileSize(const QString& path) const;
    // The full paths of the files of a folder, sorted by name; nullopt for a
    // missing folder.
    std::optional<QStringList> GetFolderFiles(const QString& folder) const;

    // Opens a text file. Reading and appending need an existing file unless
    // create is set; writing replaces the file's contents when closed.
    std::unique_ptr<TextStream> OpenTextFile(const QString& path, IOMode mode = ForReading,
                                             bool create = false) const;
    // Creates a text file for writing; fails when it exists and overwrite is false.
    std::unique_ptr<TextStream> CreateTextFile(const QString& path, bool overwrite = true) const;
};

// The process-wide file-system object.
Fso& TheFso();
