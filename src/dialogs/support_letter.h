#pragma once
#include <QString>
#include <QStringList>

#include <array>

#include "platform/mail_sender.h"

// The rules of the letter to technical support, apart from its window:
// the address check, the required fields, the body, the package of the
// document's files and what the user is told after a sending.

// What the letter window needs of the main window.
class LetterContext {
public:
    virtual ~LetterContext() = default;
    // The document file last opened; "" when none.
    virtual QString documentFile() const = 0;
    // The text of a field of the first section instance by its field key;
    // "" when the field table has no such key.
    virtual QString firstInstanceFieldText(const QString& fieldKey) const = 0;
    // Writes the first panel of the main window's status bar.
    virtual void setStatusText(const QString& text) = 0;
};

// The settings fields whose files go into the package, in this order.
inline const std::array<QString, 3> kLetterFileFieldKeys = {
    QStringLiteral("XMLПутьКФайлу"), QStringLiteral("XMLПутьКФайлуЗаявления"), QStringLiteral("XMLПутьКФайлуZIP")};

// Checks one address, or several separated by ";" (a trailing ";" is
// ignored). reason receives "" for valid addresses, otherwise the offending
// address (lower case, trimmed) followed by the reason. With several
// addresses the first invalid one decides.
bool IsValidEmailAddress(const QString& strEmail, QString& sReason);

// The product name and version as the letter states them.
QString LetterProgramText();

struct LetterFields {
    QString subject;
    QString name;
    QString email;
    QString login;
    QString text;
};

// Index of the first required field left empty, in the order subject, name,
// e-mail, login, text (0..4); -1 when all are filled. A field of blanks, or
// of blanks and dashes, is empty; the text's line breaks are removed first.
int FirstEmptyRequiredField(const LetterFields& fields);
// "Необходимо обязательно заполнить поле "<caption>"."
QString RequiredFieldMessage(const QString& caption);

// The letter's text: program, name, login, address, then the user's text.
QString ComposeLetterBody(const LetterFields& fields);

// The files the package gathers and the name its folder is built from.
struct LetterPackagePlan {
    QStringList files;
    QString basePath;  // folder path without a counter; "" when nothing is gathered
};
// The document file (when it exists), then for each settings field naming
// an existing file that file and its error protocol beside it (when it
// exists). The base path is <program folder>/Архив/<document name>, or
// <program folder>/Архив/mail without a document file.
LetterPackagePlan PlanLetterPackage(const QString& documentFile, const std::array<QString, 3>& fieldPaths,
                                    const QString& programFolder);
// The first of base, "base (1)", "base (2)", ... for which neither a folder
// nor a file with ".zip" appended exists.
QString FreePackageFolder(const QString& basePath);
// Creates the working folder, copies the files into it (a later file of the
// same name replaces an earlier one; a file that cannot be copied is
// skipped), packs it into <folder>.zip and removes the folder. Returns the
// archive's path ("" when nothing was gathered); the archive exists only
// when packing succeeded.
QString MakeLetterPackage(const LetterPackagePlan& plan);
// Removes the archive and, when still there, its working folder.
void RemoveLetterPackage(const QString& packagePath);

// The server and the mailboxes from section "mail" of the settings.
MailServer LetterMailServer();
QString SupportMailbox();
// The keys of section "mail" that are empty, in a fixed order.
QStringList MissingMailSettings();

// What the window shows after a sending.
struct LetterSendOutcome {
    QString message;
    int icon = 0;
    QString status;
    bool statusBeforeBox = false;
    bool closeWindow = false;
};
LetterSendOutcome OutcomeOfSending(const MailSendResult& result);
