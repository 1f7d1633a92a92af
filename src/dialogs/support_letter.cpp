/*
 * Holds the letter-to-support rules that do not depend on its window. It validates addresses,
 * finds the first empty required field, composes the body, and maps a send result to what the user
 * sees. The package is built in two steps: PlanLetterPackage chooses the files and a base name,
 * and MakeLetterPackage uses FreePackageFolder to pick a name that is not taken, copies the files
 * and zips them. RemoveLetterPackage later deletes the archive and any folder left beside it. File
 * access goes through TheFso, and the mail settings come from the settings section Mail.
 */
#include "dialogs/support_letter.h"

#include "app/asker.h"
#include "app/files.h"
#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/settings_keys.h"
#include "app/utilities/text_helpers.h"
#include "dialogs/texts.h"
#include "platform/app_settings.h"
#include "platform/archiver.h"
#include "platform/fso.h"

namespace {

bool IsAllowedAddressChar(QChar c)
{
    // Only lower-case ASCII letters are allowed, so an upper-case address fails unless it was
    // lower-cased first, as IsValidEmailAddress does.
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '@' || u == '.' || u == '_' || u == '+'
           || u == '-';
}

// The reason one lower-case, trimmed address is invalid; "" when valid.
QString AddressFault(const QString& a)
{
    if (a.size() < 7)
        return LetterText::TooShort;
    for (QChar c : a)
        if (!IsAllowedAddressChar(c))
            return LetterText::BadChars;
    const qsizetype at = a.indexOf(QLatin1Char('@'));
    // Requires an "@" and a "." somewhere after the first "@".
    if (at < 0 || a.indexOf(QLatin1Char('.'), at + 1) < 0)
        return LetterText::NoAtOrDot;
    if (a.count(QLatin1Char('@')) >= 2)
        return LetterText::TooManyAt;
    // One character or more before the "@", then one or more, a ".", and at
    // least one character after that ".".
    bool shapeOk = at >= 1;
    if (shapeOk) {
        // The search starts two characters past the "@", so at least one character must separate
        // the "@" from the dot. For "abc@.ru", at=3 and no dot lies at index 5 or beyond, so the
        // address is Invalid even though the check above passed it.
        const qsizetype dot = a.indexOf(QLatin1Char('.'), at + 2);
        shapeOk = dot >= 0 && dot <= a.size() - 2;
    }
    if (a.endsWith(QLatin1Char('@')) || a.endsWith(QLatin1Char('.')) || a.startsWith(QLatin1Char('@'))
        || a.startsWith(QLatin1Char('.')) || a.contains(QStringLiteral("..")) || !shapeOk)
        return LetterText::Invalid;
    const qsizetype suffix = a.size() - a.lastIndexOf(QLatin1Char('.')) - 1;
    if (suffix > 3)
        return LetterText::SuffixTooLong;
    if (suffix < 2)
        return LetterText::SuffixTooShort;
    return {};
}

QString Setting(const QString& key)
{
    return GetAppSetting(SettingsSection::Mail, key);
}

}  // namespace

bool IsValidEmailAddress(const QString& strEmail, QString& sReason)
{
    QString text = strEmail;
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    // Cleared first, so a valid input leaves the reason empty.
    sReason.clear();
    for (const QString& piece : text.split(QLatin1Char(';'))) {
        const QString address = piece.trimmed().toLower();
        const QString fault = AddressFault(address);
        if (!fault.isEmpty()) {
            // The reason starts with the offending address itself, then the text of the fault.
            sReason = address + fault;
            return false;
        }
    }
    return true;
}

QString LetterProgramText()
{
    return AppTitle + QLatin1Char(' ') + ProgramVersionText();
}

int FirstEmptyRequiredField(const LetterFields& f)
{
    QString text = f.text;
    // Line breaks are stripped before the emptiness test, so a text made only of line breaks is
    // judged by whatever is left.
    text.remove(QStringLiteral("\r\n"));
    text.remove(QLatin1Char('\n'));
    const QString values[] = {f.subject, f.name, f.email, f.login, text};
    // The index order matches the caption and editor arrays that the window builds in Ok_Click.
    for (int i = 0; i < 5; ++i)
        if (CleanFieldText(values[i], true).isEmpty())
            return i;
    return -1;
}

QString RequiredFieldMessage(const QString& caption)
{
    return LetterText::RequiredField + QLatin1Char('"') + caption + QStringLiteral("\".");
}

QString ComposeLetterBody(const LetterFields& f)
{
    // Each part goes on its own CRLF-separated line; the user's text comes last with its own line
    // breaks kept.
    return QStringList{LetterText::BodyProgram + LetterProgramText(), LetterText::BodyName + f.name,
                       LetterText::BodyLogin + f.login, LetterText::BodyEmail + f.email, LetterText::BodyText, f.text}
        .join(QStringLiteral("\r\n"));
}

LetterPackagePlan PlanLetterPackage(const QString& documentFile, const std::array<QString, 3>& fieldPaths,
                                    const QString& programFolder)
{
    const Fso& fso = TheFso();
    const QString archive = JoinPath(programFolder, LetterText::ArchiveFolder);
    LetterPackagePlan plan;
    // A document file that no longer exists is left out, and the package name then falls back to
    // the default further down.
    if (!documentFile.isEmpty() && fso.FileExists(documentFile)) {
        plan.files.append(documentFile);
        QString completed = documentFile;
        plan.basePath = JoinPath(archive, DocumentNameFromPath(completed));
    }
    for (const QString& path : fieldPaths) {
        if (path.isEmpty() || !fso.FileExists(path))
            continue;
        plan.files.append(path);
        // The protocol sits in the same folder as the file, named ProtocolPrefix + base name +
        // ".txt"; for /d/x.xml that is /d/<prefix>x.txt.
        const QString protocol = JoinPath(fso.GetParentFolderName(path),
                                          LetterText::ProtocolPrefix + fso.GetBaseName(path) + QStringLiteral(".txt"));
        if (fso.FileExists(protocol))
            plan.files.append(protocol);
    }
    // With nothing gathered the base path is cleared, so MakeLetterPackage returns ""; with only
    // field files it gets the default name.
    if (plan.files.isEmpty())
        plan.basePath.clear();
    else if (plan.basePath.isEmpty())
        plan.basePath = JoinPath(archive, LetterText::DefaultPackageName);
    return plan;
}

QString FreePackageFolder(const QString& basePath)
{
    const Fso& fso = TheFso();
    QString candidate = basePath;
    // The bound only guards against a folder full of millions of copies.
    for (int counter = 1; counter < 100000; ++counter) {
        if (!fso.FileExists(candidate + QStringLiteral(".zip")) && !fso.FolderExists(candidate))
            return candidate;
        // Each taken name moves on to the next counter: "base", then "base (1)", "base (2)"; a
        // name counts as taken if either the folder or the ".zip" file exists.
        candidate = basePath + QStringLiteral(" (") + QString::number(counter) + QLatin1Char(')');
    }
    return candidate;
}

QString MakeLetterPackage(const LetterPackagePlan& plan)
{
    if (plan.files.isEmpty() || plan.basePath.isEmpty())
        return {};
    const Fso& fso = TheFso();
    const QString archiveFolder = fso.GetParentFolderName(plan.basePath);
    // The archive folder under the program folder is created on first use.
    if (!fso.FolderExists(archiveFolder))
        fso.CreateFolder(archiveFolder);
    const QString folder = FreePackageFolder(plan.basePath);
    const QString zipPath = folder + QStringLiteral(".zip");
    // When the working folder cannot be created, the zip path is still returned although no
    // archive exists, so callers must check that the file exists.
    if (!fso.CreateFolder(folder))
        return zipPath;
    for (const QString& file : plan.files)
        fso.CopyFile(file, JoinPath(folder, fso.GetFileName(file)), true);
    // The packing result is not checked, and the working folder is deleted either way.
    Archiver::packFolder(folder, zipPath);
    fso.DeleteFolder(folder);
    return zipPath;
}

void RemoveLetterPackage(const QString& packagePath)
{
    if (packagePath.isEmpty())
        return;
    const Fso& fso = TheFso();
    if (fso.FileExists(packagePath))
        fso.DeleteFile(packagePath);
    QString folder = packagePath;
    // The working folder's name is the archive path without ".zip", as MakeLetterPackage derived
    // it.
    if (folder.endsWith(QStringLiteral(".zip")))
        folder.chop(4);
    if (fso.FolderExists(folder))
        fso.DeleteFolder(folder);
}

MailServer LetterMailServer()
{
    return {Setting(SettingsKey::SmtpServer), Setting(SettingsKey::SendUserName), Setting(SettingsKey::SendPassword)};
}

QString SupportMailbox()
{
    return Setting(SettingsKey::SupportMailbox).trimmed();
}

QStringList MissingMailSettings()
{
    QStringList missing;
    for (const QString& key : {SettingsKey::SmtpServer, SettingsKey::SendUserName, SettingsKey::SendPassword,
                               SettingsKey::SupportMailbox}) {
        const QString value = Setting(key);
        // The password is tested untrimmed, so a password made of spaces counts as set; the other
        // keys count as missing when they are blank after trimming.
        if (key == SettingsKey::SendPassword ? value.isEmpty() : value.trimmed().isEmpty())
            missing.append(key);
    }
    return missing;
}

LetterSendOutcome OutcomeOfSending(const MailSendResult& result)
{
    // This is the default for failures: exclamation icon, error status written before the box, and
    // the window left open so the user can retry.
    LetterSendOutcome outcome{QString(), Msg::Exclamation, LetterText::ErrorStatus, true, false};
    switch (result.error) {
    case MailError::None:
        // Only a successful send closes the window, and its status is written after the box.
        return {LetterText::Sent, Msg::Information, LetterText::SentStatus, false, true};
    case MailError::NotConfigured:
        // The missing keys and the settings file path are named here, and the early return keeps
        // the transport detail out of this message.
        return {LetterText::NotConfiguredIntro + MissingMailSettings().join(QStringLiteral(", "))
                    + LetterText::NotConfiguredSection + AppSettings::instance().filePath() + QLatin1Char('.'),
                Msg::Exclamation, LetterText::NotConfiguredStatus, true, false};
    case MailError::ConnectFailed:
        outcome.message = LetterText::ConnectFailed;
        // For a failed connection, the status changes only after the user dismisses the box.
        outcome.statusBeforeBox = false;
        break;
    case MailError::CertificateRejected: outcome.message = LetterText::CertificateRejected; break;
    case MailError::LoginRefused: outcome.message = LetterText::ServerRefused; break;
    case MailError::Refused: outcome.message = LetterText::LimitExceeded; break;
    case MailError::AttachmentUnreadable: outcome.message = LetterText::FileBusy; break;
    case MailError::Other: outcome.message = LetterText::SendFailed; break;
    }
    // What the transport said, so that the user (or support) can tell one
    // failure from another.
    if (!result.detail.trimmed().isEmpty())
        outcome.message += LetterText::ReasonIntro + result.detail.trimmed();
    return outcome;
}
