/*
 * Shows the support letter window and drives one sending. On construction it fills the form,
 * builds the package of the document's files and puts the archive in attachment slot 0. Ok_Click
 * checks the required fields, the attachments and the address in that order, then sends
 * synchronously through MailSender and shows the mapped outcome. unload removes the archive once,
 * whether the window is closed through done or destroyed. Each attachment slot shows only a file
 * name and keeps the full path in a dynamic property; an event filter makes Enter move between the
 * fields and Ctrl+Enter send.
 */
#include "dialogs/support_letter_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/asker.h"
#include "app/program_folder.h"
#include "app/settings_keys.h"
#include "dialogs/texts.h"
#include "platform/app_settings.h"
#include "platform/fso.h"

namespace {

// This property holds the full path behind each slot's read-only line edit, whose visible text is
// only the file name.
const char* const kPathProperty = "attachmentPath";

}  // namespace

frmTPmail::frmTPmail(LetterContext& context, MailSender& sender, QWidget* parent)
    : QDialog(parent), m_context(context), m_sender(sender)
{
    setWindowTitle(LetterText::Caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinMaxButtonsHint);
    if (parent)
        setWindowIcon(parent->windowIcon());

    auto* frame = new QGroupBox(LetterText::Frame, this);
    auto* grid = new QGridLayout(frame);
    int row = 0;
    // Each call adds a caption row and then an editor row spanning all three columns, so row
    // advances by two; the lambda captures row and grid by reference.
    auto addLine = [&](const QString& caption, QLineEdit*& edit) {
        grid->addWidget(new QLabel(caption, frame), row++, 0, 1, 3);
        edit = new QLineEdit(frame);
        grid->addWidget(edit, row++, 0, 1, 3);
    };
    addLine(LetterText::LabelSubject, Text1);
    addLine(LetterText::LabelName, Text4);
    addLine(LetterText::LabelEmail, Text5);
    // The login caption is kept because Ok_Click reuses it in the required-field message.
    m_loginCaption = LetterText::LabelLoginPrefix + GetAppSetting(SettingsSection::Mail, SettingsKey::SupportSite);
    addLine(m_loginCaption, Text6);
    grid->addWidget(new QLabel(LetterText::LabelText, frame), row++, 0, 1, 3);
    Text2 = new QPlainTextEdit(frame);
    grid->addWidget(Text2, row++, 0, 1, 3);
    grid->addWidget(new QLabel(LetterText::LabelFiles, frame), row++, 0, 1, 3);
    // Each attachment row has the path field, a choose button and a clear button; the slot index
    // is captured by value for each lambda.
    for (int i = 0; i < 3; ++i) {
        Text3[i] = new QLineEdit(frame);
        Text3[i]->setReadOnly(true);
        Command1[i] = new QToolButton(frame);
        Command1[i]->setText(LetterText::Choose);
        Command2[i] = new QToolButton(frame);
        Command2[i]->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
        grid->addWidget(Text3[i], row, 0);
        grid->addWidget(Command1[i], row, 1);
        grid->addWidget(Command2[i], row++, 2);
        connect(Command1[i], &QToolButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(Command2[i], &QToolButton::clicked, this, [this, i] { Command2_Click(i); });
    }

    Ok = new QPushButton(LetterText::Ok, this);
    Cancel = new QPushButton(LetterText::Cancel, this);
    // Enter moves between the fields; it must not press a button.
    for (QPushButton* b : {Ok, Cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(Ok, &QPushButton::clicked, this, &frmTPmail::Ok_Click);
    // Cancel goes through reject and then done, which removes the package.
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // The five text editors get the filter for Enter navigation; the dialog filters its own events
    // too, where only Ctrl+Enter has an effect.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text4, Text5, Text6, Text2})
        w->installEventFilter(this);
    installEventFilter(this);

    // The default chooser returns nullopt on cancel, and an empty string if the dialog is accepted
    // with no selection.
    chooseFile = [this](const QString& startFolder) -> std::optional<QString> {
        QFileDialog dialog(this, LetterText::Caption, startFolder, LetterText::AllFilesFilter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QStringList files = dialog.selectedFiles();
        return files.isEmpty() ? QString() : files.first();
    };
    // load runs before the window is shown, so the archive already exists when the user sees the
    // form.
    load();
}

frmTPmail::~frmTPmail()
{
    unload();
}

void frmTPmail::load()
{
    // Name and address are restored from the user settings that Ok_Click saves after each attempt.
    Text4->setText(GetAppSetting(SettingsSection::User, SettingsKey::MailFIO));
    Text5->setText(GetAppSetting(SettingsSection::User, SettingsKey::MailEmail));

    std::array<QString, 3> fieldPaths;
    for (size_t i = 0; i < kLetterFileFieldKeys.size(); ++i)
        fieldPaths[i] = m_context.firstInstanceFieldText(kLetterFileFieldKeys[i]);
    const LetterPackagePlan plan = PlanLetterPackage(m_context.documentFile(), fieldPaths, ProgramFolder());
    sPackagePath = MakeLetterPackage(plan);
    // The slot is filled only if the archive really exists, because MakeLetterPackage can return
    // the path of an archive it never made.
    if (!sPackagePath.isEmpty() && TheFso().FileExists(sPackagePath))
        setAttachment(0, sPackagePath);

    Text1->setText(LetterProgramText());
}

void frmTPmail::unload()
{
    // This guard removes the archive only once, although unload is reached from both done and the
    // destructor.
    if (m_unloaded)
        return;
    m_unloaded = true;
    RemoveLetterPackage(sPackagePath);
}

void frmTPmail::done(int result)
{
    unload();
    QDialog::done(result);
}

QString frmTPmail::attachmentPath(int index) const
{
    if (index < 0 || index >= 3)
        return {};
    return Text3[size_t(index)]->property(kPathProperty).toString();
}

void frmTPmail::setAttachment(int index, const QString& path)
{
    if (index < 0 || index >= 3)
        return;
    QLineEdit* slot = Text3[size_t(index)];
    // An empty path clears the slot; otherwise the slot shows the file name and the tooltip
    // carries the full path.
    slot->setText(path.isEmpty() ? QString() : QFileInfo(path).fileName());
    slot->setProperty(kPathProperty, path);
    slot->setToolTip(path);
}

void frmTPmail::Command1_Click(int index)
{
    // The chooser opens in the last folder used for an attachment, or in the program folder the
    // first time.
    const QString start = GetAppSetting(SettingsSection::User, SettingsKey::MailFile, ProgramFolder());
    const std::optional<QString> chosen = chooseFile ? chooseFile(start) : std::nullopt;
    if (!chosen)
        return;
    // A blank choice empties the slot without changing the remembered folder.
    if (chosen->trimmed().isEmpty()) {
        setAttachment(index, QString());
        return;
    }
    SaveAppSetting(SettingsSection::User, SettingsKey::MailFile, QFileInfo(*chosen).absolutePath());
    setAttachment(index, *chosen);
}

void frmTPmail::Command2_Click(int index)
{
    // The question is asked only for a filled slot, and its default button is No.
    if (index < 0 || index >= 3 || Text3[size_t(index)]->text().isEmpty())
        return;
    if (MsgBox(LetterText::ClearQuestion, Msg::YesNo | Msg::Question | Msg::DefaultButton2) == Msg::Yes)
        setAttachment(index, QString());
}

void frmTPmail::Ok_Click()
{
    // The order of these fields matches the indices that FirstEmptyRequiredField returns, so the
    // two arrays below pick the matching caption and editor.
    const LetterFields fields{Text1->text(), Text4->text(), Text5->text(), Text6->text(), Text2->toPlainText()};
    const int empty = FirstEmptyRequiredField(fields);
    if (empty >= 0) {
        const QString captions[] = {LetterText::LabelSubject, LetterText::LabelName, LetterText::LabelEmail,
                                    m_loginCaption, LetterText::LabelText};
        QWidget* editors[] = {Text1, Text4, Text5, Text6, Text2};
        MsgBox(RequiredFieldMessage(captions[empty]), Msg::OkOnly | Msg::Exclamation);
        editors[empty]->setFocus();
        return;
    }
    const Fso& fso = TheFso();
    bool missing = false;
    // A slot counts as missing when its stored path no longer names a file; answering Yes
    // continues, and the missing file is then skipped when attachments are collected.
    for (int i = 0; i < 3; ++i)
        missing = missing || (!attachmentPath(i).isEmpty() && !fso.FileExists(attachmentPath(i)));
    if (missing && MsgBox(LetterText::MissingAttachments, Msg::YesNo | Msg::Exclamation) == Msg::No)
        return;

    QString reason;
    // Only the reason is used: an empty reason means the address is valid.
    IsValidEmailAddress(fields.email, reason);
    if (!reason.isEmpty()) {
        MsgBox(LetterText::InvalidEmail + reason, Msg::OkOnly | Msg::Exclamation);
        Text5->setFocus();
        return;
    }

    MailMessage message;
    message.to = SupportMailbox();
    message.from = GetAppSetting(SettingsSection::Mail, SettingsKey::SendUserName).trimmed();
    message.subject = fields.subject;
    message.body = ComposeLetterBody(fields);
    // Only slots whose path names an existing file are attached.
    for (int i = 0; i < 3; ++i)
        if (fso.FileExists(attachmentPath(i)))
            message.attachments.append(attachmentPath(i));

    // The send is synchronous, so both buttons are disabled until it returns, keeping a second
    // click from starting another send.
    Ok->setEnabled(false);
    Cancel->setEnabled(false);
    m_context.setStatusText(LetterText::Sending);
    const MailSendResult result = m_sender.send(LetterMailServer(), message);
    Ok->setEnabled(true);
    Cancel->setEnabled(true);

    // These settings are saved after every attempt, whether or not it succeeded.
    SaveAppSetting(SettingsSection::User, SettingsKey::MailFIO, fields.name);
    SaveAppSetting(SettingsSection::User, SettingsKey::MailEmail, fields.email);
    SaveAppSetting(SettingsSection::User, SettingsKey::MailLogin, fields.login);

    const LetterSendOutcome outcome = OutcomeOfSending(result);
    // statusBeforeBox decides whether the status bar changes before or after the message box;
    // success and a failed connection update it afterwards.
    if (outcome.statusBeforeBox)
        m_context.setStatusText(outcome.status);
    MsgBox(outcome.message, Msg::OkOnly | outcome.icon);
    if (!outcome.statusBeforeBox)
        m_context.setStatusText(outcome.status);
    // accept leads to done, which removes the archive once the letter has been sent.
    if (outcome.closeWindow)
        accept();
}

bool frmTPmail::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The keypad modifier is stripped so that Enter on the numeric keypad acts like Return.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::ControlModifier) {
        Ok_Click();
        return true;
    }
    // Plain Enter moves subject → name → e-mail → login → text; in the text box there is no next
    // field, so Enter passes through and inserts a line break.
    if (enter && mods == Qt::NoModifier) {
        QWidget* next = nullptr;
        if (watched == Text1)
            next = Text4;
        else if (watched == Text4)
            next = Text5;
        else if (watched == Text5)
            next = Text6;
        else if (watched == Text6)
            next = Text2;
        if (next) {
            next->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowSupportLetter(QWidget* owner, LetterContext& context, MailSender* sender)
{
    // The default sender is a local object, used only when none is passed in, and it outlives the
    // modal window.
    MailSender defaultSender;
    frmTPmail window(context, sender ? *sender : defaultSender, owner);
    // The window is modal and is destroyed on return; by then done has already removed the
    // archive.
    window.exec();
}
