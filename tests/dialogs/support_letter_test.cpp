/*
 * Tests the support-letter logic: address validation, required-field checks, the body text, the
 * attachment package and the message for each sending result. PlanLetterPackage chooses the files
 * and base path. MakeLetterPackage zips them under a free name and returns the zip path, and
 * RemoveLetterPackage deletes that zip. OutcomeOfSending maps a mail error and its reason to a
 * message, an icon, a status and whether the window closes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/asker.h"
#include "app/program_folder.h"
#include "app/settings_keys.h"
#include "dialogs/support_letter.h"
#include "dialogs/texts.h"
#include "platform/app_settings.h"
#include "platform/archiver.h"
#include "support/qt_printers.h"

namespace {

void Touch(const QString& path, const QByteArray& data = "x")
{
    // Parent folders are created first, so nested test paths can be written in one call.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

struct AddressCase {
    const char* address;
    bool valid;
    const char* reason;  // "" when valid
};

// The first failing check names the reason. A 6-character address is too short while a 7-character
// one passes, and surrounding blanks are trimmed. Non-Latin letters and inner blanks are invalid
// characters, and the suffix after the last dot must be two or three letters ("info" is too long,
// "f" too short). Addresses are separated by ";", and a trailing ";" is allowed.
const AddressCase kAddressCases[] = {
    {"a@b.ru", false, "a@b.ru: Слишком короткая!"},
    {"ab@c.ru", true, ""},
    {"Ivan.Petrov@Mail.RU", true, ""},
    {"  ab@c.ru  ", true, ""},
    {"иван@mail.ru", false, "иван@mail.ru: Встречаются невалидные символы!"},
    {"ab c@d.ru", false, "ab c@d.ru: Встречаются невалидные символы!"},
    {"abcdefg", false, "abcdefg: Отсутствуют @ или .!"},
    {"ab.cd@efg", false, "ab.cd@efg: Отсутствуют @ или .!"},
    {"a@b@c.ru", false, "a@b@c.ru: Очень много @!"},
    {".ab@cd.ru", false, ".ab@cd.ru: Невалидная электронная почта!"},
    {"ab@cd.ru.", false, "ab@cd.ru.: Невалидная электронная почта!"},
    {"ab@cd..ru", false, "ab@cd..ru: Невалидная электронная почта!"},
    {"abc@.d.ru", true, ""},  // the pattern lets a "." follow the "@" when another comes later
    {"abcde@.ru", false, "abcde@.ru: Невалидная электронная почта!"},
    {"ab.@cd.ru", true, ""},
    {"ab@cd.info", false, "ab@cd.info: Суффикс слишком длинный!"},
    {"abc@de.f", false, "abc@de.f: Суффикс слишком короткий!"},
    {"ab@c.ru;", true, ""},
    {"ab@c.ru; cd@e.com", true, ""},
    // The first invalid address of a list decides, wherever it stands.
    {"bad;ab@c.ru", false, "bad: Слишком короткая!"},
    {"ab@c.ru;xy", false, "xy: Слишком короткая!"},
};

}  // namespace

TEST(SupportLetter, ValidatesAddresses)
{
    for (const AddressCase& c : kAddressCases) {
        // The reason starts stale to show that a valid address resets it to an empty string.
        QString reason = QStringLiteral("stale");
        EXPECT_EQ(IsValidEmailAddress(QString::fromUtf8(c.address), reason), c.valid) << c.address;
        EXPECT_EQ(reason, QString::fromUtf8(c.reason)) << c.address;
    }
}

TEST(SupportLetter, FindsTheFirstEmptyRequiredField)
{
    struct Case {
        LetterFields fields;
        int expected;
    };
    // The index follows the field order: subject, name, address, login, text. Fields made only of
    // blanks, dashes or line breaks count as empty, the lowest empty index wins, and -1 means
    // every required field is filled.
    const Case cases[] = {
        {{"Тема", "Иванов", "ab@c.ru", "login", "текст"}, -1},
        {{"   ", "Иванов", "ab@c.ru", "login", "текст"}, 0},
        {{"- -", "Иванов", "ab@c.ru", "login", "текст"}, 0},
        {{"Тема", "", "", "login", "текст"}, 1},
        {{"Тема", "Иванов", "ab@c.ru", "-", "текст"}, 3},
        {{"Тема", "Иванов", "ab@c.ru", "login", "\r\n\r\n"}, 4},
        {{"Тема", "Иванов", "ab@c.ru", "login", "\n \n"}, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstEmptyRequiredField(c.fields), c.expected) << c.fields.subject.toStdString();
    EXPECT_EQ(RequiredFieldMessage(LetterText::LabelSubject),
              QStringLiteral("Необходимо обязательно заполнить поле \"! Тема сообщения\"."));
}

TEST(SupportLetter, ComposesTheBody)
{
    const QString body = ComposeLetterBody({"Тема", "Иванов И.И.", "ab@c.ru", "ivanov", "строка 1\r\nстрока 2"});
    // The body uses CRLF separators, puts the login before the address and starts the message text
    // on its own line.
    EXPECT_EQ(body, QStringLiteral("Программа: ") + LetterProgramText()
                        + QStringLiteral("\r\nФИО пользователя: Иванов И.И.\r\nЛогин пользователя: ivanov\r\n"
                                         "Эл. почта для обратной связи: ab@c.ru\r\nТекст сообщения: \r\nстрока 1\r\nстрока 2"));
    EXPECT_TRUE(LetterProgramText().startsWith(QStringLiteral("Гравион: Реконтур ")));
}

TEST(SupportLetter, PlansThePackageFromTheDocumentAndTheSettingsFields)
{
    QTemporaryDir tmp;
    const QString doc = tmp.filePath(QStringLiteral("док/A.grt"));
    const QString xml = tmp.filePath(QStringLiteral("xml/Выгрузка.xml"));
    const QString protocol = tmp.filePath(QStringLiteral("xml/Протокол ошибок Выгрузка.txt"));
    const QString lone = tmp.filePath(QStringLiteral("z/архив.zip"));
    Touch(doc);
    Touch(xml);
    Touch(protocol);
    Touch(lone);
    const QString program = tmp.filePath(QStringLiteral("prog"));

    // The document comes first, then each existing settings file. The xml's error protocol,
    // "Протокол ошибок <name>.txt" in the same folder, follows the xml. Empty entries are skipped,
    // and the base path is the program's archive folder plus the document's base name.
    LetterPackagePlan plan = PlanLetterPackage(doc, {xml, QString(), lone}, program);
    EXPECT_EQ(plan.files, (QStringList{doc, xml, protocol, lone}));
    EXPECT_EQ(plan.basePath, program + QStringLiteral("/Архив/A"));

    // If the document is missing but other files exist, the base name is "mail".
    plan = PlanLetterPackage(tmp.filePath(QStringLiteral("нет.grt")), {QString(), lone, QString()}, program);
    EXPECT_EQ(plan.files, QStringList{lone});
    EXPECT_EQ(plan.basePath, program + QStringLiteral("/Архив/mail"));

    plan = PlanLetterPackage(QString(), {tmp.filePath(QStringLiteral("нет.xml")), QString(), QString()}, program);
    EXPECT_TRUE(plan.files.isEmpty());
    EXPECT_TRUE(plan.basePath.isEmpty());
    // With no files, the plan has no base path and no package is made.
    EXPECT_TRUE(MakeLetterPackage(plan).isEmpty());
}

TEST(SupportLetter, PackageTakesTheFirstFreeNameAndPacksTheFiles)
{
    QTemporaryDir tmp;
    const QString archive = tmp.filePath(QStringLiteral("Архив"));
    QDir().mkpath(archive + QStringLiteral("/A"));
    Touch(archive + QStringLiteral("/A (1).zip"));
    // "A" exists as a folder and "A (1)" as a zip, so the first free name is "A (2)". An unused
    // "B" is taken as it is.
    EXPECT_EQ(FreePackageFolder(archive + QStringLiteral("/A")), archive + QStringLiteral("/A (2)"));
    EXPECT_EQ(FreePackageFolder(archive + QStringLiteral("/B")), archive + QStringLiteral("/B"));

    // Two files of the same name: the later one is the one packed.
    const QString first = tmp.filePath(QStringLiteral("1/Протокол.txt"));
    const QString second = tmp.filePath(QStringLiteral("2/Протокол.txt"));
    Touch(first, "first");
    Touch(second, "second");
    // The package is "<folder>.zip", and its working folder is removed afterwards. Files are
    // packed flat by name, so the later of two same-named files overwrites the earlier one.
    const QString zip = MakeLetterPackage({{first, second}, archive + QStringLiteral("/A")});
    EXPECT_EQ(zip, archive + QStringLiteral("/A (2).zip"));
    EXPECT_FALSE(QFileInfo::exists(archive + QStringLiteral("/A (2)")));
    EXPECT_EQ(Archiver::entryNames(zip), QStringList{QStringLiteral("Протокол.txt")});
    EXPECT_EQ(Archiver::readEntry(zip, QStringLiteral("Протокол.txt")), QByteArray("second"));

    // Only the zip is removed; the packed source files stay.
    RemoveLetterPackage(zip);
    EXPECT_FALSE(QFileInfo::exists(zip));
    EXPECT_TRUE(QFileInfo::exists(first));
}

TEST(SupportLetter, TellsTheOutcomeOfASending)
{
    struct Case {
        MailError error;
        QString message;
        int icon;
        QString status;
        bool before;
        bool close;
    };
    // Only success closes the window, with an information icon. Failures show an exclamation icon
    // and the error status, and every failure except a failed connection sets the status before
    // the message box.
    const Case cases[] = {
        {MailError::None, LetterText::Sent, Msg::Information, LetterText::SentStatus, false, true},
        {MailError::ConnectFailed, LetterText::ConnectFailed, Msg::Exclamation, LetterText::ErrorStatus, false, false},
        {MailError::Refused, LetterText::LimitExceeded, Msg::Exclamation, LetterText::ErrorStatus, true, false},
        {MailError::LoginRefused, LetterText::ServerRefused, Msg::Exclamation, LetterText::ErrorStatus, true, false},
        {MailError::AttachmentUnreadable, LetterText::FileBusy, Msg::Exclamation, LetterText::ErrorStatus, true, false},
        // A certificate the server shows is no connection problem, and a
        // failure of another kind no busy file.
        {MailError::CertificateRejected, LetterText::CertificateRejected, Msg::Exclamation, LetterText::ErrorStatus, true,
         false},
        {MailError::Other, LetterText::SendFailed, Msg::Exclamation, LetterText::ErrorStatus, true, false},
    };
    for (const Case& c : cases) {
        const LetterSendOutcome o = OutcomeOfSending({c.error, {}});
        EXPECT_EQ(o.message, c.message);
        EXPECT_EQ(o.icon, c.icon);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.statusBeforeBox, c.before);
        EXPECT_EQ(o.closeWindow, c.close);
        // The transport's reason follows the message of every failure.
        if (c.error != MailError::None) {
            // The transport's reason is trimmed and appended after a blank line.
            EXPECT_EQ(OutcomeOfSending({c.error, QStringLiteral(" the reason ")}).message,
                      c.message + QStringLiteral("\n\nПричина: the reason"));
        }
    }
    // Incomplete settings are named, and nothing claims success (the settings
    // of the other cases are not these).
    SaveAppSetting(SettingsSection::Mail, SettingsKey::SmtpServer, QStringLiteral("smtp.example.org"));
    SaveAppSetting(SettingsSection::Mail, SettingsKey::SendPassword, QStringLiteral("secret"));
    SaveAppSetting(SettingsSection::Mail, SettingsKey::SendUserName, QString());
    SaveAppSetting(SettingsSection::Mail, SettingsKey::SupportMailbox, QString());
    const LetterSendOutcome o = OutcomeOfSending({MailError::NotConfigured, {}});
    // A missing configuration names the empty settings keys in lowercase, without showing the
    // password value, and keeps the window open.
    EXPECT_TRUE(o.message.contains(QStringLiteral("sendusername, supportmailbox"))) << o.message.toStdString();
    EXPECT_FALSE(o.message.contains(QStringLiteral("secret")));
    EXPECT_FALSE(o.closeWindow);
    EXPECT_EQ(o.status, LetterText::NotConfiguredStatus);
}
