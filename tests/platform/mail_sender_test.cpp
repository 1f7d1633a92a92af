/*
 * Checks ComposeMailMessage and EncodeHeaderText by inspecting the bytes of composed letters. It
 * also checks the mapping from transport codes to MailError, and that MailSender::send refuses to
 * start without full settings. Parts cuts a letter at the fixed test boundary and base64-decodes
 * each part, so headers and contents can be compared directly. A fixed date and boundary make the
 * headers predictable. Letter supplies a Cyrillic subject and a body that mixes bare LF and CRLF
 * line ends.
 */
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QTimeZone>

#include <curl/curl.h>

#include "platform/mail_sender.h"
#include "support/qt_printers.h"

namespace {

// Passed to ComposeMailMessage as the boundary, so that Parts can find the parts.
const QByteArray kBoundary = "=_b";

// The parts of a composed letter between its boundaries: headers and the
// decoded content of each.
struct Part {
    QByteArray headers;
    QByteArray content;
};

// Splitting on LF and appending it back keeps each CRLF intact. A boundary line closes the part
// before it. The closing "--=_b--" line also starts with "--=_b", so it closes the last part and
// clears inside, which drops any text after it. Every part body is treated as base64.
QList<Part> Parts(const QByteArray& letter)
{
    QList<Part> parts;
    const QList<QByteArray> chunks = letter.split('\n');
    QByteArray current;
    bool inside = false;
    auto finish = [&] {
        if (!inside)
            return;
        // The headers end at the first blank line; the rest, with its line breaks removed, is the
        // base64 content.
        const qsizetype split = current.indexOf("\r\n\r\n");
        Part p;
        p.headers = current.left(split);
        QByteArray b64 = current.mid(split + 4);
        b64.replace("\r\n", "");
        p.content = QByteArray::fromBase64(b64);
        parts.append(p);
    };
    for (QByteArray line : chunks) {
        line.append('\n');
        if (line.startsWith("--" + kBoundary)) {
            finish();
            current.clear();
            inside = !line.startsWith("--" + kBoundary + "--");
            continue;
        }
        if (inside)
            current.append(line);
    }
    return parts;
}

MailMessage Letter()
{
    MailMessage m;
    m.from = QStringLiteral("sender@example.org");
    m.to = QStringLiteral("support@example.org");
    m.subject = QStringLiteral("Гравион: Реконтур 1.0.0");
    m.body = QStringLiteral("ФИО пользователя: Иванов\nТекст сообщения: \r\nстрока");
    return m;
}

}  // namespace

TEST(MailSender, ComposesHeadersTextPartAndAttachments)
{
    MailMessage m = Letter();
    // The empty path in the middle must be skipped: three paths yield two attachment parts, and
    // the two contents pair with the non-empty paths in order.
    m.attachments = {QStringLiteral("/tmp/Архив/Реестр 1.zip"), QString(), QStringLiteral("/tmp/plain.txt")};
    // An offset of 3*3600 seconds appears as +0300 in the Date header.
    const QDateTime date(QDate(2026, 3, 5), QTime(9, 7, 1), QTimeZone(3 * 3600));
    const QByteArray letter = ComposeMailMessage(m, {QByteArray("PK\x03\x04zip", 7), "text"}, kBoundary, date);

    const QByteArray head = letter.left(letter.indexOf("\r\n\r\n"));
    EXPECT_TRUE(head.contains("Date: Thu, 05 Mar 2026 09:07:01 +0300\r\n")) << head.constData();
    EXPECT_TRUE(head.contains("From: <sender@example.org>\r\n"));
    EXPECT_TRUE(head.contains("To: <support@example.org>\r\n"));
    EXPECT_TRUE(head.contains("MIME-Version: 1.0\r\n"));
    EXPECT_TRUE(head.contains("Content-Type: multipart/mixed; boundary=\"=_b\""));
    // Non-ASCII subject as encoded words that decode back to the text.
    const qsizetype s = head.indexOf("Subject: ") + 9;
    // The subject runs up to the CRLF before MIME-Version; each folded line, split on LF, holds
    // one encoded word.
    QByteArray subject = head.mid(s, head.indexOf("\r\nMIME") - s);
    QString decoded;
    for (QByteArray word : subject.split('\n')) {
        word = word.trimmed();
        ASSERT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?=")) << word.constData();
        // 75 characters is the RFC 2047 limit for one encoded word.
        EXPECT_LE(word.size(), 75);
        // mid(10, size - 12) drops the 10-character "=?UTF-8?B?" prefix and the 2-character "?="
        // suffix.
        decoded += QString::fromUtf8(QByteArray::fromBase64(word.mid(10, word.size() - 12)));
    }
    EXPECT_EQ(decoded, m.subject);

    const QList<Part> parts = Parts(letter);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(parts[0].headers.contains("Content-Type: text/plain; charset=koi8-r"));
    QStringDecoder koi8("KOI8-R");
    // The bare LF in the body becomes CRLF, while the existing CRLF stays single.
    EXPECT_EQ(koi8.decode(parts[0].content), QStringLiteral("ФИО пользователя: Иванов\r\nТекст сообщения: \r\nстрока"));
    // The non-ASCII attachment name is sent as an encoded word of the file name alone, without its
    // folder, while the ASCII name in part 2 stays plain.
    EXPECT_TRUE(parts[1].headers.contains("Content-Disposition: attachment; filename=\"=?UTF-8?B?"));
    EXPECT_TRUE(parts[1].headers.contains(QByteArray("=?UTF-8?B?") + QStringLiteral("Реестр 1.zip").toUtf8().toBase64()));
    EXPECT_EQ(parts[1].content, QByteArray("PK\x03\x04zip", 7));
    EXPECT_TRUE(parts[2].headers.contains("filename=\"plain.txt\""));
    EXPECT_EQ(parts[2].content, "text");
    EXPECT_TRUE(letter.endsWith("--=_b--\r\n"));
}

TEST(MailSender, BodyFallsBackToUtf8WhenTheCharsetLacksACharacter)
{
    MailMessage m = Letter();
    // The euro sign has no KOI8-R code, so the whole body goes out in UTF-8.
    m.body = QStringLiteral("Сумма 5 € — готово");
    const QList<Part> parts = Parts(ComposeMailMessage(m, {}, kBoundary, QDateTime::currentDateTime()));
    ASSERT_EQ(parts.size(), 1);
    EXPECT_TRUE(parts[0].headers.contains("charset=utf-8"));
    EXPECT_EQ(QString::fromUtf8(parts[0].content), m.body);
}

TEST(MailSender, HeaderTextsStayPlainWhenAscii)
{
    EXPECT_EQ(EncodeHeaderText(QStringLiteral("Support request 1.0")), "Support request 1.0");
    EXPECT_EQ(EncodeHeaderText(QStringLiteral("Тема")), "=?UTF-8?B?" + QStringLiteral("Тема").toUtf8().toBase64() + "?=");
    // A line break is not plain header text: it must not open a new header.
    EXPECT_TRUE(EncodeHeaderText(QStringLiteral("a\r\nBcc: x@y.z")).startsWith("=?UTF-8?B?"));
}

TEST(MailSender, SendsNothingWhenNotConfigured)
{
    struct Case {
        MailServer server;
        QString to;
    };
    // Each case leaves out one setting: no server, a user made only of blanks, no password, or no
    // recipient.
    const Case cases[] = {
        {{QString(), QStringLiteral("u@example.org"), QStringLiteral("p")}, QStringLiteral("s@example.org")},
        {{QStringLiteral("127.0.0.1"), QStringLiteral(" "), QStringLiteral("p")}, QStringLiteral("s@example.org")},
        {{QStringLiteral("127.0.0.1"), QStringLiteral("u@example.org"), QString()}, QStringLiteral("s@example.org")},
        {{QStringLiteral("127.0.0.1"), QStringLiteral("u@example.org"), QStringLiteral("p")}, QString()},
    };
    MailSender sender;
    for (const Case& c : cases) {
        MailMessage m = Letter();
        m.to = c.to;
        EXPECT_EQ(sender.send(c.server, m).error, MailError::NotConfigured);
    }
}

TEST(MailSender, TellsACertificateFailureFromAConnectionFailure)
{
    // The same connection failure code must never be confused with a certificate rejection; codes
    // outside the listed groups fall to Other, as CURLE_READ_ERROR shows.
    const std::pair<CURLcode, MailError> cases[] = {
        {CURLE_OK, MailError::None},
        {CURLE_PEER_FAILED_VERIFICATION, MailError::CertificateRejected},
        {CURLE_SSL_CACERT_BADFILE, MailError::CertificateRejected},
        {CURLE_SSL_ISSUER_ERROR, MailError::CertificateRejected},
        {CURLE_COULDNT_CONNECT, MailError::ConnectFailed},
        {CURLE_COULDNT_RESOLVE_HOST, MailError::ConnectFailed},
        {CURLE_USE_SSL_FAILED, MailError::ConnectFailed},  // the server offers no secure connection
        {CURLE_LOGIN_DENIED, MailError::LoginRefused},
        {CURLE_SEND_ERROR, MailError::Refused},
        {CURLE_READ_ERROR, MailError::Other},
    };
    for (const auto& [code, error] : cases)
        EXPECT_EQ(MailErrorOfTransportCode(code), error) << code;
}
