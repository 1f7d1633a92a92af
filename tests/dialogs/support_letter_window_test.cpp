/*
 * Tests the support-letter dialog frmTPmail against a fake letter context and a sender that
 * records messages instead of mailing them. SetUp writes a one-line document into a temporary
 * folder and stores the mail server, account, password, support mailbox and user name in the
 * settings. On construction the dialog packs that document into a zip under the program folder and
 * prefills its fields. ScriptedAsker collects every message-box text and style and returns the
 * answers a test pushes. This lets the tests follow sending, refusals, failed delivery and removal
 * of the archive without any real dialog or network.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/program_folder.h"
#include "app/settings_keys.h"
#include "dialogs/support_letter_window.h"
#include "dialogs/texts.h"
#include "platform/app_settings.h"
#include "platform/archiver.h"
#include "support/qt_printers.h"
#include "support/scripted_asker.h"

namespace {

// Stands in for the dialog's context: it returns the document path the test set, looks field text
// up in a hash (an absent key gives an empty string), and appends each status text so a test can
// check their order.
class FakeContext : public LetterContext {
public:
    QString document;
    QHash<QString, QString> fields;
    QStringList statuses;
    QString documentFile() const override { return document; }
    QString firstInstanceFieldText(const QString& key) const override { return fields.value(key); }
    void setStatusText(const QString& text) override { statuses.append(text); }
};

// Keeps every server and message passed to send and returns the error and detail the test chose,
// so a failed connection can be simulated without a network.
class RecordingSender : public MailSender {
public:
    // Stays MailError::None unless a test changes it, so sends succeed by default.
    MailError answer = MailError::None;
    QString detail;
    QList<MailMessage> sent;
    QList<MailServer> servers;
    MailSendResult send(const MailServer& server, const MailMessage& message) override
    {
        servers.append(server);
        sent.append(message);
        return {answer, detail};
    }
};

class LetterWindowTest : public ::testing::Test {
protected:
    // An ASSERT failure here returns from SetUp and gtest then skips the test body, so no test
    // runs without its document.
    void SetUp() override
    {
        const QString doc = tmp.filePath(QStringLiteral("A.grt"));
        QFile f(doc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"Гравион:Реконтур\"\r\n");
        f.close();
        context.document = doc;
        // The dialog reads these back: the server name and password reach the MailServer, the send
        // user becomes the message's from, the support mailbox its to, and MailFIO prefills Text4.
        SaveAppSetting(SettingsSection::Mail, SettingsKey::SmtpServer, QStringLiteral("smtp.example.org"));
        SaveAppSetting(SettingsSection::Mail, SettingsKey::SendUserName, QStringLiteral("sender@example.org"));
        SaveAppSetting(SettingsSection::Mail, SettingsKey::SendPassword, QStringLiteral("secret"));
        SaveAppSetting(SettingsSection::Mail, SettingsKey::SupportMailbox, QStringLiteral("support@example.org"));
        SaveAppSetting(SettingsSection::User, SettingsKey::MailFIO, QStringLiteral("Иванов"));
    }

    void fill(frmTPmail& w)
    {
        w.Text5->setText(QStringLiteral("ab@c.ru"));
        w.Text6->setText(QStringLiteral("ivanov"));
        w.Text2->setPlainText(QStringLiteral("Не открывается файл"));
    }

    // The archive is named after the document (A.grt gives A.zip) and kept in the Архив folder
    // under ProgramFolder. The tests expect it to be made on load and deleted after a successful
    // send or on close.
    QString zipPath() const { return ProgramFolder() + QStringLiteral("/Архив/A.zip"); }

    QTemporaryDir tmp;
    FakeContext context;
    RecordingSender sender;
};

}  // namespace

TEST_F(LetterWindowTest, LoadingPacksTheDocumentAndCtrlEnterSendsIt)
{
    ScriptedAsker asker;
    // Constructing the window already builds the archive and puts it into attachment slot 0.
    frmTPmail w(context, sender);
    EXPECT_EQ(w.Text1->text(), LetterProgramText());
    EXPECT_EQ(w.Text4->text(), QStringLiteral("Иванов"));
    EXPECT_TRUE(w.Text6->text().isEmpty());
    EXPECT_EQ(w.Text3[0]->text(), QStringLiteral("A.zip"));
    EXPECT_EQ(w.attachmentPath(0), zipPath());
    // The zip holds the bare file name, not the temporary folder's path.
    EXPECT_EQ(Archiver::entryNames(zipPath()), QStringList{QStringLiteral("A.grt")});
    fill(w);

    // The window must be shown and active, or the key clicks below would not move the focus.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Enter walks through the one-line fields without sending.
    w.Text1->setFocus();
    // Return on each one-line field moves focus on in the order Text1, Text4, Text5, Text6, Text2.
    for (QWidget* next : std::initializer_list<QWidget*>{w.Text4, w.Text5, w.Text6, w.Text2}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    QTest::keyClick(w.Text2, Qt::Key_Return);
    EXPECT_TRUE(sender.sent.isEmpty());
    EXPECT_TRUE(w.Text2->toPlainText().contains(QLatin1Char('\n')));  // a new line, no sending
    // Only Ctrl+Return in the text box sends. The checks below follow the whole success path: the
    // message is built from the settings and fields, one Sent notice is shown, the status goes
    // from Sending to SentStatus, the dialog is accepted, the archive is deleted and the login and
    // e-mail are stored.
    QTest::keyClick(w.Text2, Qt::Key_Return, Qt::ControlModifier);

    ASSERT_EQ(sender.sent.size(), 1);
    const MailMessage& m = sender.sent[0];
    EXPECT_EQ(m.to, QStringLiteral("support@example.org"));
    EXPECT_EQ(m.from, QStringLiteral("sender@example.org"));
    EXPECT_EQ(m.subject, LetterProgramText());
    EXPECT_EQ(m.attachments, QStringList{zipPath()});
    // Body lines end in CRLF.
    EXPECT_TRUE(m.body.contains(QStringLiteral("Логин пользователя: ivanov\r\n")));
    EXPECT_EQ(sender.servers[0].password, QStringLiteral("secret"));
    EXPECT_EQ(asker.texts, QStringList{LetterText::Sent});
    EXPECT_EQ(context.statuses, (QStringList{LetterText::Sending, LetterText::SentStatus}));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(QFileInfo::exists(zipPath()));
    EXPECT_EQ(GetAppSetting(SettingsSection::User, SettingsKey::MailLogin), QStringLiteral("ivanov"));
    EXPECT_EQ(GetAppSetting(SettingsSection::User, SettingsKey::MailEmail), QStringLiteral("ab@c.ru"));
}

TEST_F(LetterWindowTest, RefusalsStopBeforeSendingAndFailuresKeepTheWindow)
{
    ScriptedAsker asker;
    frmTPmail w(context, sender);
    fill(w);
    // takeLast pops each refusal, so every step checks only its own message and asker.texts stays
    // short.
    w.Text4->clear();
    w.Ok_Click();
    EXPECT_EQ(asker.texts.takeLast(), RequiredFieldMessage(LetterText::LabelName));

    w.Text4->setText(QStringLiteral("Иванов"));
    w.Text5->setText(QStringLiteral("a@b.ru"));
    w.Ok_Click();
    // The address refusal appends the address and the validator's reason to
    // LetterText::InvalidEmail.
    EXPECT_EQ(asker.texts.takeLast(), LetterText::InvalidEmail + QStringLiteral("a@b.ru: Слишком короткая!"));

    // A chosen attachment that disappears: No ends the command.
    w.Text5->setText(QStringLiteral("ab@c.ru"));
    // The path in slot 1 is never created, so the attachment check finds it missing.
    w.setAttachment(1, tmp.filePath(QStringLiteral("gone.txt")));
    // The pushed answer is consumed by the next question the dialog asks.
    asker.push(Msg::No);
    w.Ok_Click();
    EXPECT_EQ(asker.texts.takeLast(), LetterText::MissingAttachments);
    EXPECT_TRUE(sender.sent.isEmpty());

    // Yes sends without it; the server cannot be reached: the window stays.
    sender.answer = MailError::ConnectFailed;
    sender.detail = QStringLiteral("Could not connect to server");
    asker.push(Msg::Yes);
    w.Ok_Click();
    ASSERT_EQ(sender.sent.size(), 1);
    // Yes drops the missing attachment and sends only the zip.
    EXPECT_EQ(sender.sent[0].attachments, QStringList{zipPath()});
    EXPECT_EQ(asker.texts.takeLast(), LetterText::ConnectFailed + QStringLiteral("\n\nПричина: Could not connect to server"));
    // After a failed send the dialog is not accepted, Ok is enabled again and the archive stays
    // for another try.
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_TRUE(w.Ok->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(zipPath()));
}

TEST_F(LetterWindowTest, ClosingRemovesTheArchiveButNotAFileChosenInItsPlace)
{
    // The preloaded Yes answers the clear question asked by Command2_Click.
    ScriptedAsker asker({Msg::Yes});
    const QString own = tmp.filePath(QStringLiteral("мой.txt"));
    QFile(own).open(QIODevice::WriteOnly);
    {
        frmTPmail w(context, sender);
        // Replaces the file dialog. The lambda checks that browsing starts in ProgramFolder and
        // then returns the test's own file.
        w.chooseFile = [&](const QString& start) -> std::optional<QString> {
            EXPECT_EQ(start, ProgramFolder());
            return own;
        };
        // Choosing a file for slot 0 replaces the archive there and saves the chosen file's folder
        // as MailFile.
        w.Command1_Click(0);
        EXPECT_EQ(w.Text3[0]->text(), QStringLiteral("мой.txt"));
        EXPECT_EQ(GetAppSetting(SettingsSection::User, SettingsKey::MailFile), tmp.path());
        w.Command2_Click(0);
        EXPECT_EQ(asker.texts, QStringList{LetterText::ClearQuestion});
        // The clear question has No as its default button, so Enter alone would keep the
        // attachment.
        EXPECT_EQ(asker.styles, QList<int>{Msg::YesNo | Msg::Question | Msg::DefaultButton2});  // "Нет" preselected
        EXPECT_TRUE(w.attachmentPath(0).isEmpty());
        w.show();
        // Escape closes the window, and the archive is still removed even though slot 0 no longer
        // points to it.
        QTest::keyClick(w.Text1, Qt::Key_Escape);
        EXPECT_FALSE(QFileInfo::exists(zipPath()));
    }
    // Once the dialog is destroyed the user's own file remains, because only the archive the
    // dialog built is deleted.
    EXPECT_TRUE(QFileInfo::exists(own));

    // Without any file to gather nothing is made.
    context.document.clear();
    frmTPmail empty(context, sender);
    EXPECT_TRUE(empty.sPackagePath.isEmpty());
    EXPECT_TRUE(empty.Text3[0]->text().isEmpty());
}
