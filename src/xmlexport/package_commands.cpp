/*
 * Runs the package commands: the ZIP archive of an exported document, signing files into detached
 * signatures, and checking one signature. MakeZipArchive turns the document's settings into
 * PackageSources, lets PlanPackage lay out the entries against the real file system, and writes
 * missing files and name clashes to the ZIP protocol. If there are any, it stops before the
 * archive is written; otherwise it hands the entries to the archiver. Each command first starts
 * its protocol with WriteProtocol(true, ...) and returns the user message, which ends with the
 * protocol's path where one is noted.
 */
#include "xmlexport/package_commands.h"

#include <QDir>
#include <QFileInfo>

#include "app/program_folder.h"
#include "document/texts.h"
#include "platform/archiver.h"
#include "platform/signer.h"
#include "xmlexport/official_xml.h"
#include "xmlexport/package.h"
#include "xmlexport/protocol.h"
#include "xmlexport/row_lists.h"
#include "xmlexport/texts.h"

namespace t = xmlexport_texts;
using t::quoted;
using t::u;

namespace {

void ZipLine(const QString& text, int severity)
{
    // The kind is given explicitly, so the flag arguments are not used to choose the file;
    // zipNumber -1 selects the unnumbered ZIP protocol. Severity 0 counts as an error and -1 as a
    // warning.
    WriteProtocol(false, text, ProtocolFreeText, severity, false, false, QString(), false, false, false, -1,
                  ProtocolZip);
}

void SignatureLine(const QString& text, int severity)
{
    // For the signature kind, buildLine numbers a free-text line by the total of all findings and
    // collapses doubled line breaks; severity 2 is counted among the other findings.
    WriteProtocol(false, text, ProtocolFreeText, severity, false, false, QString(), false, false, true, -1,
                  ProtocolSignature);
}

// Each path is preceded by a break, so {"a", "b"} gives "\na\nb" and the list can follow its
// heading directly.
QString Listed(const QStringList& paths)
{
    QString text;
    for (const QString& path : paths)
        text += QStringLiteral("\n") + path;
    return text;
}

// Passes -1 as the zip number so the path shown is the same unnumbered file WriteProtocol writes
// for this kind.
QString ProtocolNote(int kind) { return QStringLiteral("\n") + u(t::kProtocolIs) + ProtocolFilePath(kind, -1); }

}  // namespace

// A blank setting gives the program folder's archive folder; a relative one such as "out" gives
// "<program folder>/out"; an absolute one is used as it is.
QString ArchiveFolderOf(const ExportDocument& document)
{
    const QString folder =
        SettingFieldText(document, QStringLiteral("XMLПапкаДляАрхива")).value_or(QString()).trimmed();
    if (IsBlank(folder))
        return JoinPath(ProgramFolder(), u(t::kArchiveFolder));
    return QDir::isRelativePath(folder) ? JoinPath(ProgramFolder(), folder) : folder;
}

QStringList AttachmentSearchFolders(const QString& xmlFolder)
{
    // The order decides which file wins: a name found beside the XML is taken before one of the
    // same name in the images folder.
    return {xmlFolder, JoinPath(ProgramFolder(), DocTexts::kRasterFolderName)};
}

PackageOutcome MakeZipArchive(const ExportDocument& document, const QString& xmlPath)
{
    return MakeZipArchive(
        PackageSourcesOf(document, xmlPath, AttachmentSearchFolders(QFileInfo(xmlPath).absolutePath())),
        ArchiveFolderOf(document));
}

PackageOutcome MakeZipArchive(const PackageSources& sources, const QString& folder)
{
    PackageOutcome out;
    // completeBaseName drops only the last suffix, so "report.v2.xml" becomes "report.v2.zip".
    out.path = JoinPath(folder, QFileInfo(sources.xmlPath).completeBaseName() + QStringLiteral(".zip"));
    // Starts the ZIP protocol with the archive's file name in its header and resets the counters
    // before any finding is counted.
    WriteProtocol(true, QString(), 0, 0, false, false, QFileInfo(out.path).fileName(), false, false, false, -1,
                  ProtocolZip);

    const PackagePlan plan = PlanPackage(sources, LocalFileSystem());
    for (const QString& file : plan.missing)
        ZipLine(u(t::kZipLineMissing).arg(quoted(file)), 0);
    // Each collision is the name followed by its files, e.g. {"a.pdf", "C:/x/a.pdf", "D:/y/A.pdf"}
    // becomes "a.pdf: C:/x/a.pdf, D:/y/A.pdf".
    QStringList clashes;
    for (const QStringList& clash : plan.collisions) {
        QStringList files;
        for (const QString& file : clash.mid(1))
            files << quoted(file);
        ZipLine(u(t::kZipLineClash).arg(files.join(QStringLiteral(", ")), quoted(clash.front())), 0);
        clashes << clash.front() + QStringLiteral(": ") + clash.mid(1).join(QStringLiteral(", "));
    }
    // On a missing file or a clash, nothing but the protocol is written: no folder and no archive.
    if (!plan.ok()) {
        QString message;
        if (!plan.missing.isEmpty())
            message += u(t::kZipMissingFiles) + Listed(plan.missing) + QStringLiteral("\n");
        if (!clashes.isEmpty())
            message += u(t::kZipClashingFiles) + Listed(clashes) + QStringLiteral("\n");
        out.message = message + u(t::kZipNotMade) + ProtocolNote(ProtocolZip);
        return out;
    }
    // Files without a signature are only warnings (-1); they do not stop the archive.
    for (const QString& file : plan.unsignedFiles)
        ZipLine(u(t::kZipLineUnsigned).arg(quoted(file), quoted(file + u(t::kSignatureSuffix))), -1);

    std::vector<Archiver::Entry> entries;
    for (const PackageEntry& e : plan.entries)
        entries.push_back({e.entry, e.source});
    QString error;
    // When the folder cannot be made, packFiles is not called; if neither step supplies an error
    // text, the folder is named as the reason.
    if (!QDir().mkpath(folder) || !Archiver::packFiles(entries, out.path, &error)) {
        if (error.isEmpty())
            error = folder;
        ZipLine(u(t::kZipLineFailed).arg(quoted(out.path), error), 0);
        out.message = u(t::kZipFailed) + out.path + QStringLiteral(": ") + error + ProtocolNote(ProtocolZip);
        return out;
    }
    out.done = true;
    // The count includes the ".sig" entries, because each is an entry of its own.
    out.message = u(t::kZipDone) + out.path + QStringLiteral(".\n") + u(t::kZipEntries).arg(entries.size());
    if (!plan.unsignedFiles.isEmpty())
        out.message += QLatin1Char(' ') + u(t::kZipUnsigned).arg(plan.unsignedFiles.size()) + ProtocolNote(ProtocolZip);
    return out;
}

// Missing files are logged as refused before the others and are never passed to the signer. done
// holds only when every file is signed and none is missing; for example, 3 files with 1 refused
// and 1 missing report 2 of 4 and done false.
PackageOutcome SignFiles(const signer::SigningKey& key, const QStringList& files, const QStringList& missing)
{
    PackageOutcome out;
    WriteProtocol(true, QString(), 0, 0, false, false, QString(), false, false, true, -1, ProtocolSignature);
    // The owner is read once and repeated in every success line.
    const QString owner = signer::KeyOwner(key);
    int signedCount = 0;
    for (const QString& file : missing)
        SignatureLine(u(t::kSignLineRefused).arg(quoted(file), u(t::kFileNotFound)), 0);
    for (const QString& file : files) {
        const QString signature = file + u(t::kSignatureSuffix);
        // An empty problem text means the signature was written.
        const QString problem = signer::SignDetached(key, file, signature);
        if (problem.isEmpty()) {
            ++signedCount;
            SignatureLine(u(t::kSignLineSigned).arg(quoted(file), owner, quoted(signature)), 2);
        } else {
            SignatureLine(u(t::kSignLineRefused).arg(quoted(file), problem), 0);
        }
    }
    out.done = signedCount == files.size() && missing.isEmpty();
    out.message = u(t::kSignDone).arg(signedCount).arg(files.size() + missing.size()) + ProtocolNote(ProtocolSignature);
    return out;
}

SignatureCheck CheckSignature(const QString& chosen)
{
    const QString suffix = u(t::kSignatureSuffix);
    // The suffix is matched case-insensitively, so choosing "a.xml.SIG" or "a.xml" both check
    // "a.xml" against "a.xml" plus the suffix text.
    const QString file = chosen.endsWith(suffix, Qt::CaseInsensitive) ? chosen.left(chosen.size() - suffix.size())
                                                                      : chosen;
    const QString signature = file + suffix;
    const signer::Verification v = signer::VerifyDetached(file, signature);
    QStringList lines{u(t::kCheckFile) + file, u(t::kCheckSignature) + signature};
    // The signer and time lines appear only when the verifier could supply them, e.g. not for an
    // unreadable signature.
    if (!v.signer.isEmpty())
        lines << u(t::kCheckSigner) + v.signer;
    if (v.signingTime.isValid())
        lines << u(t::kCheckTime) + v.signingTime.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    switch (v.verdict) {
    case signer::Verification::Verdict::Valid: lines << u(t::kCheckValid) << u(t::kCheckTrustNote); break;
    case signer::Verification::Verdict::Invalid: lines << u(t::kCheckInvalid); break;
    case signer::Verification::Verdict::NoSignature: lines << u(t::kCheckNoSignature); break;
    case signer::Verification::Verdict::Unreadable: lines << u(t::kCheckUnreadable) + v.detail; break;
    }
    // Only the Valid verdict counts as valid; every other verdict still returns the full message.
    return {v.verdict == signer::Verification::Verdict::Valid, lines.join(QLatin1Char('\n'))};
}
