/*
 * Runs the main window's package commands: packing the exported XML into a ZIP archive, signing
 * files and checking a signature. Commands that need the exported XML get it through
 * ExportedXmlOfWindow, which may export again and hand back a note that goes before the outcome
 * message. Every signature command first checks that the signing engine loads, then opens the key
 * through OpenSigningKey. That function keeps the key file path in the user settings and asks for
 * the password through the replaceable PasswordPromptRunner. Outcomes and failures are shown in
 * message boxes.
 */
#include "xmlexport/form1_package.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>

#include "app/asker.h"
#include "app/settings_keys.h"
#include "editor/commands/file_choosers.h"
#include "editor/windows/form1.h"
#include "platform/app_settings.h"
#include "platform/signer.h"
#include "xmlexport/form1_export.h"
#include "xmlexport/package.h"
#include "xmlexport/package_commands.h"
#include "xmlexport/texts.h"
#include "xmlexport/xml_export.h"

namespace t = xmlexport_texts;
using t::u;

namespace {

std::optional<QString> DefaultPasswordPrompt(const QString& prompt)
{
    // The dialog's parent is the active window; when there is none, the dialog opens as a
    // top-level window.
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(u(t::kSignTitle));
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setCancelButtonText(u(t::kCancelButton));
    // Any close other than OK counts as a cancel and yields nothing. An accepted empty text is
    // returned as an empty string, not as nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

// Runs the process-wide open-file dialog runner with the translated title and filter. Every caller
// treats nothing and an empty path alike, as a cancel.
std::optional<QString> ChooseFile(const char* title, const char* filter, const QString& folder)
{
    OpenFileRequest request;
    request.title = u(title);
    request.filters = QtFileFilters(u(filter));
    request.folder = folder;
    return OpenFileDialogRunner()(request);
}

// The engine is needed by every signature command; false (the user told)
// when this system cannot sign.
bool SignaturesAvailable()
{
    // An empty problem text means the engine loaded. Any other text is the reason shown after the
    // fixed message.
    const QString problem = signer::LoadGostEngine();
    if (problem.isEmpty())
        return true;
    MsgBox(u(t::kSignatureUnavailable) + problem, Msg::OkOnly | Msg::Exclamation, u(t::kSignTitle));
    return false;
}

// The signer's key: the remembered key file (asked for when there is none),
// opened with a password asked each time. A key that does not open is tried
// again, or exchanged for another file.
std::shared_ptr<signer::SigningKey> OpenSigningKey()
{
    QString path = GetAppSetting(SettingsSection::User, SettingsKey::SignKeyFile).trimmed();
    // Loops until a key opens or the user gives up. A missing path, or one that is no longer a
    // file, leads to a file choice. Cancelling that choice or the password prompt returns null.
    for (;;) {
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            const std::optional<QString> chosen = ChooseFile(t::kChooseKeyFile, t::kKeyFileFilter, QDir::homePath());
            if (!chosen || chosen->isEmpty())
                return nullptr;
            path = *chosen;
            // The chosen path is stored before the password is asked, so it is remembered even
            // when the key then fails to open.
            SaveAppSetting(SettingsSection::User, SettingsKey::SignKeyFile, path);
        }
        const std::optional<QString> password = PasswordPromptRunner()(u(t::kPasswordPrompt).arg(path));
        if (!password)
            return nullptr;
        const signer::KeyResult result = signer::LoadKey(path, *password);
        if (result.key)
            return result.key;
        const QString question = u(t::kKeyNotOpened) + result.error + QStringLiteral(".\n") + u(t::kKeyRetry);
        // Yes keeps the same file and asks for the password again. No clears the path, so the next
        // round asks for another file. Cancel, or any other answer, returns null.
        const int answer = MsgBox(question, Msg::YesNoCancel | Msg::Exclamation, u(t::kSignTitle));
        if (answer == Msg::No)
            path.clear();
        else if (answer != Msg::Yes)
            return nullptr;
    }
}

void ShowOutcome(const QString& note, const PackageOutcome& outcome, const char* title)
{
    // The note, which may come from a fresh export, goes before the outcome text. The icon follows
    // whether the outcome is marked done.
    MsgBox(note + outcome.message, Msg::OkOnly | (outcome.done ? Msg::Information : Msg::Exclamation), u(title));
}

void ShowZipOutcome(const QString& note, const PackageOutcome& outcome) { ShowOutcome(note, outcome, t::kZipTitle); }

// Opens the signer's key and signs the files; the user is told the outcome.
void SignTargets(const SigningTargets& targets, const QString& note)
{
    // Null means the user cancelled while choosing the file or typing the password, so the command
    // ends without a message.
    const std::shared_ptr<signer::SigningKey> key = OpenSigningKey();
    if (!key)
        return;
    ShowOutcome(note, SignFiles(*key, targets.files, targets.missing), t::kSignTitle);
}

}  // namespace

PasswordPrompt& PasswordPromptRunner()
{
    // Initialised once on first use. Because a reference is returned, assigning through it
    // replaces the prompt for the rest of the process.
    static PasswordPrompt prompt = DefaultPasswordPrompt;
    return prompt;
}

void RunZipArchiveCommand(Form1& window)
{
    QString note;
    // Gives the last exported file when the document is unchanged, else exports again. On a failed
    // export the user has already seen the report, so the command just ends.
    const std::optional<QString> xml = ExportedXmlOfWindow(window, &note);
    if (!xml)
        return;
    // The archive is made from a newly built document view together with the path of the XML that
    // was found or just exported.
    ShowZipOutcome(note, MakeZipArchive(*WindowExportDocument(window), *xml));
}

void RunSignCommand(Form1& window, int kind)
{
    // The engine check comes first, so no export or file choice happens on a system that cannot
    // sign.
    if (!SignaturesAvailable())
        return;
    QString note;
    SigningTargets targets;
    // Kind 0 signs one file the user picks, starting in the export folder of the document's export
    // settings. No export is made, so the note stays empty.
    if (kind == 0) {
        const std::unique_ptr<ExportDocument> document = WindowExportDocument(window);
        const std::optional<QString> chosen =
            ChooseFile(t::kChooseFileToSign, t::kAllFilesFilter, XmlExportSettingsOf(*document).folder);
        if (!chosen || chosen->isEmpty())
            return;
        targets.files << *chosen;
    } else {
        std::optional<QString> xml;
        // Kind 3 skips the export; every other kind needs the exported XML and stops when it
        // fails. For kind 3 the xml stays empty, so attachments are searched from the configured
        // export folder instead of the XML's folder.
        if (kind != 3 && !(xml = ExportedXmlOfWindow(window, &note)))
            return;
        const std::unique_ptr<ExportDocument> document = WindowExportDocument(window);
        const QString xmlFolder = xml ? QFileInfo(*xml).absolutePath() : XmlExportSettingsOf(*document).folder;
        targets = SigningTargetsOf(kind, PackageSourcesOf(*document, xml.value_or(QString()),
                                                          AttachmentSearchFolders(xmlFolder)),
                                   LocalFileSystem());
        // Both lists empty means the kind selected no files at all. Expected files that do not
        // exist are still passed on in the missing list.
        if (targets.files.isEmpty() && targets.missing.isEmpty()) {
            MsgBox(note + u(t::kNothingToSign), Msg::OkOnly | Msg::Information, u(t::kSignTitle));
            return;
        }
    }
    SignTargets(targets, note);
}

void RunSignFileCommand(const QString& path)
{
    if (!SignaturesAvailable())
        return;
    SigningTargets targets;
    (QFileInfo(path).isFile() ? targets.files : targets.missing) << path;
    SignTargets(targets, QString());
}

void RunZipXmlFileCommand(Form1& window, const QString& xmlPath)
{
    const std::unique_ptr<ExportDocument> document = WindowExportDocument(window);
    const QString exported = ExportedXmlPathOf(window);
    // Both sides are compared as absolute file paths, so a relative or differently written path to
    // the exported file still matches. An empty field never matches.
    const bool ofDocument =
        !exported.isEmpty() && QFileInfo(exported).absoluteFilePath() == QFileInfo(xmlPath).absoluteFilePath();
    PackageSources sources =
        PackageSourcesOf(*document, xmlPath, AttachmentSearchFolders(QFileInfo(xmlPath).absolutePath()));
    // For any other XML, the document's attachments and extra rows are dropped before packing.
    if (!ofDocument) {
        // What another document attached is not known here.
        sources.attachments.clear();
        sources.extraRows.clear();
    }
    // The archive folder comes from the window's document even when the XML belongs to another
    // document.
    ShowZipOutcome(QString(), MakeZipArchive(sources, ArchiveFolderOf(*document)));
}

void RunCheckSignatureCommand(Form1& window)
{
    if (!SignaturesAvailable())
        return;
    const std::optional<QString> chosen = ChooseFile(t::kChooseFileToCheck, t::kAllFilesFilter,
                                                     XmlExportSettingsOf(*WindowExportDocument(window)).folder);
    if (!chosen || chosen->isEmpty())
        return;
    // The check's message is shown as it is, with the information icon only when the signature is
    // valid.
    const SignatureCheck check = CheckSignature(*chosen);
    MsgBox(check.message, Msg::OkOnly | (check.valid ? Msg::Information : Msg::Exclamation), u(t::kCheckTitle));
}
