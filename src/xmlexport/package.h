#pragma once
// The package that leaves the program: what goes into the ZIP archive of an
// exported document and under which names, and which files the signature
// commands sign. Pure: the file system is reached through FileSystemView.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ExportDocument;

// What the package needs of the file system.
struct FileSystemView {
    std::function<bool(const QString& path)> isFile;
    std::function<bool(const QString& path)> isFolder;
    // The files directly in a folder, as full paths, in name order.
    std::function<QStringList(const QString& folder)> filesIn;
};
// The real file system.
FileSystemView LocalFileSystem();

// The files a document names for its package.
struct PackageSources {
    QString xmlPath;              // the exported XML; "" when it is not packed
    QStringList attachments;      // the attached files the XML names, as the document holds them
    QStringList extraRows;        // the rows of XMLДопФайлы: files or folders
    QString attachmentFolder;     // XMLВложПапка
    bool includeSignatures = true;  // XMLПодписьВключать
    // Where a path without a folder (or with a relative one) is looked for,
    // in this order.
    QStringList searchFolders;
};

// The attached files the official XML of the document names: the values of
// its available file fields and file columns that have an XML path, each
// file of a "|"-joined value on its own, in document order, repeats left out.
QStringList ExportedAttachments(const ExportDocument& document);
// The sources of the document's package: its settings and attachments.
PackageSources PackageSourcesOf(const ExportDocument& document, const QString& xmlPath,
                                const QStringList& searchFolders);

struct PackageEntry {
    QString entry;   // name inside the archive, folders separated by "/"
    QString source;  // full path of the file packed
    bool signature = false;
};

struct PackagePlan {
    std::vector<PackageEntry> entries;
    QStringList missing;           // files named that do not exist, as named
    QList<QStringList> collisions; // per name two or more different files would get: the name, then the files
    QStringList unsignedFiles;     // packed files without a ".sig" while signatures are included
    bool ok() const { return missing.isEmpty() && collisions.isEmpty(); }
};

// The archive's entries: the XML at the root, the attachments and the files
// of XMLДопФайлы (a folder row: the files directly in it) in the attachment
// folder, each followed by its ".sig" file when signatures are included and
// one lies beside it. A file named twice is packed once; names are compared
// without regard to letter case, as the systems the archive goes to do.
PackagePlan PlanPackage(const PackageSources& sources, const FileSystemView& files);

// The files the signature commands sign, without signature files: kind 1 the
// XML, kind 3 the attachments, kind 4 the XML, the attachments and the files
// of XMLДопФайлы. Files that do not exist come back in `missing`.
struct SigningTargets {
    QStringList files;
    QStringList missing;
};
SigningTargets SigningTargetsOf(int kind, const PackageSources& sources, const FileSystemView& files);

// A fingerprint of everything the export reads of a document (the path of
// the last XML written left out): equal fingerprints, equal exports.
QByteArray ExportFingerprint(const ExportDocument& document);
