#pragma once
// The package commands without their window: the ZIP archive of an exported
// document, signing files and checking a signature. Each writes its protocol
// and says what the user is told.
#include <QString>
#include <QStringList>

class ExportDocument;
struct PackageSources;
namespace signer {
class SigningKey;
}

struct PackageOutcome {
    bool done = false;
    QString message;  // what the user is told
    QString path;     // the archive written
};

// Where the document's archive goes: XMLПапкаДляАрхива (beside the program
// when relative), else the program folder's "Архив".
QString ArchiveFolderOf(const ExportDocument& document);
// Where attachments named without a folder are looked for: the folder of the
// XML files, then the program's images folder.
QStringList AttachmentSearchFolders(const QString& xmlFolder);

// `Form1.АрхивироватьXML` once the XML exists: packs the XML, its signatures
// when they are included, the attachments and the files of XMLДопФайлы into
// "<XML name>.zip" in the archive folder. A missing file, or two files that
// would share a name, stop it before anything is written. The ZIP protocol
// (kind 4) gets a line for each such file and for each file packed without
// its signature.
PackageOutcome MakeZipArchive(const ExportDocument& document, const QString& xmlPath);
// The same for files named by `sources`, into "<XML name>.zip" in archiveFolder.
PackageOutcome MakeZipArchive(const PackageSources& sources, const QString& archiveFolder);

// Signs each file into "<file>.sig"; the signature protocol (kind 1) gets a
// line for every file signed or refused, the missing ones included.
PackageOutcome SignFiles(const signer::SigningKey& key, const QStringList& files, const QStringList& missing);

// The check of a chosen file (or of the file a chosen ".sig" belongs to)
// against its signature: file, signer, signing time and verdict.
struct SignatureCheck {
    bool valid = false;
    QString message;
};
SignatureCheck CheckSignature(const QString& chosen);
