#pragma once
#include <QDialog>

#include <array>
#include <functional>
#include <optional>

#include "dialogs/support_letter.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The letter to technical support (frmTPmail). Loading gathers and packs the
// document's files and offers the archive as the first attachment; closing,
// in any way, removes the archive again.
class frmTPmail : public QDialog {
public:
    frmTPmail(LetterContext& context, MailSender& sender, QWidget* parent = nullptr);
    ~frmTPmail() override;

    // Chooses an attachment: given the start folder, returns the chosen path
    // ("" when a name was chosen empty) or nothing on cancel. By default the
    // open-file dialog; tests replace it.
    std::function<std::optional<QString>(const QString& startFolder)> chooseFile;

    void Ok_Click();
    void Command1_Click(int index);
    void Command2_Click(int index);
    // The full path behind an attachment slot ("" for an empty slot).
    QString attachmentPath(int index) const;
    void setAttachment(int index, const QString& path);

    QLineEdit* Text1 = nullptr;  // subject
    QLineEdit* Text4 = nullptr;  // name
    QLineEdit* Text5 = nullptr;  // e-mail
    QLineEdit* Text6 = nullptr;  // login
    QPlainTextEdit* Text2 = nullptr;  // text
    std::array<QLineEdit*, 3> Text3{};
    std::array<QToolButton*, 3> Command1{};
    std::array<QToolButton*, 3> Command2{};
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
    QString sPackagePath;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void load();
    void unload();

    LetterContext& m_context;
    MailSender& m_sender;
    QString m_loginCaption;
    bool m_unloaded = false;
};

// The toolbar command keySendMail: a new letter window, modal, owned by owner.
void ShowSupportLetter(QWidget* owner, LetterContext& context, MailSender* sender = nullptr);
