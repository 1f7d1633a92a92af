#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Letters by SMTP. The server, the sender's mailbox and its password come
// from the settings store; nothing is built in. Composing a letter is pure
// code (ComposeMailMessage) so that it can be checked without a network.

// Where and as whom a letter is sent. host is a name ("smtp.example.org"),
// optionally with ":port", or a URL ("smtps://smtp.example.org:465"); a bare
// name is reached with smtp:// on port 25 and must offer STARTTLS.
struct MailServer {
    QString host;
    QString userName;   // also the sender's address (From)
    QString password;   // never logged, shown or copied
};

struct MailMessage {
    QString from;
    QString to;
    QString subject;
    QString body;             // plain text; line breaks become CR LF
    QStringList attachments;  // file paths; empty entries are skipped
    // Character set of the body; when it cannot hold every character of
    // the body, the body is sent in UTF-8 instead.
    QByteArray bodyCharset = "koi8-r";
};

// How a sending ended.
enum class MailError {
    None,             // the server accepted the letter
    NotConfigured,    // host, user name or password is empty: nothing was sent
    ConnectFailed,    // the server could not be reached or no secure connection made
    CertificateRejected,  // the server's certificate could not be verified
    LoginRefused,     // the server refused the user name or the password
    Refused,          // the server refused the sender, the recipient or the letter
    AttachmentUnreadable,  // an attachment could not be read: nothing was sent
    Other,
};

struct MailSendResult {
    MailError error = MailError::None;
    QString detail;   // the transport's reason, for the user; never holds the password
};

// The whole letter as sent over SMTP (RFC 5322 with MIME): headers with
// encoded words for non-ASCII texts, a multipart/mixed body with the text
// part in base64 and one base64 part per attachment named after its file.
// attachmentData holds the bytes of the attachments in the message's order
// (non-empty entries only). boundary and date make the output reproducible.
QByteArray ComposeMailMessage(const MailMessage& message, const QList<QByteArray>& attachmentData,
                              const QByteArray& boundary, const QDateTime& date);

// An RFC 2047 encoded word (B encoding, UTF-8) for a header text that is not
// plain ASCII; plain ASCII comes back as it is.
QByteArray EncodeHeaderText(const QString& text);

// The kind of failure of a transport (libcurl) result code.
MailError MailErrorOfTransportCode(int code);

// Sends letters. Tests replace it by a recorder.
class MailSender {
public:
    virtual ~MailSender() = default;
    virtual MailSendResult send(const MailServer& server, const MailMessage& message);
};
