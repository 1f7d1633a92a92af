/*
 * Builds a MIME letter and sends it over SMTP through libcurl. send reads every non-empty
 * attachment path into memory and passes the bytes, a time-based boundary and the current time to
 * ComposeMailMessage. It then hands the finished letter to a libcurl easy handle, which pulls it
 * through ReadUpload. ComposeMailMessage uses the helpers here for header encoding, body character
 * set and base64 line wrapping, and pairs attachment bytes with non-empty paths by their order.
 * MailErrorOfTransportCode maps the transport result code onto MailError.
 */
#include "platform/mail_sender.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringEncoder>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace {

// True only when every UTF-16 unit is a printable ASCII character, from space to tilde, so tab,
// line breaks and anything above 0x7E make it false; an empty text counts as plain.
bool IsPlainAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// Base64 in lines of 76 characters, each ended by CR LF.
QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    // Room for the encoded text plus CR LF per full 76-character line, with 2 more for the last
    // line; for example, 100 encoded characters give 100 + 2 + 2 = 104, exactly two lines.
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    // Empty data gives an empty result, without even a CR LF.
    for (qsizetype i = 0; i < encoded.size(); i += 76) {
        out.append(encoded.mid(i, 76));
        out.append("\r\n");
    }
    return out;
}

// Turns every line break into CR LF. CR LF first collapses to LF, a lone CR becomes LF, and then
// each LF is widened; in this order "a\r\nb" yields one CR LF rather than two.
QString WithCrLf(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}

// The body in the wanted character set, or in UTF-8 when that set lacks a
// character of it (a lossy letter would reach support garbled).
std::pair<QByteArray, QByteArray> EncodeBody(const QString& body, const QByteArray& charset)
{
    // An unknown charset name leaves the encoder invalid, and then, as on an encoding error, the
    // body falls back to UTF-8 and the returned label changes to match.
    QStringEncoder encoder(charset.constData());
    if (encoder.isValid()) {
        QByteArray bytes = encoder.encode(body);
        if (!encoder.hasError())
            return {bytes, charset};
    }
    return {body.toUtf8(), QByteArrayLiteral("utf-8")};
}

// A MIME parameter value for a file name: quoted ASCII, or an encoded word.
QByteArray QuotedParameter(const QString& value)
{
    // A double quote or a backslash would need escaping inside a quoted string, so such names take
    // the encoded-word route even when they are plain ASCII.
    if (IsPlainAscii(value) && !value.contains(QLatin1Char('"')) && !value.contains(QLatin1Char('\\')))
        return '"' + value.toLatin1() + '"';
    // A long name may come back as several encoded words joined by CR LF and a space, all inside
    // the one pair of quotes.
    return '"' + EncodeHeaderText(value) + '"';
}

// The header value of an address: angle brackets only, the address alone.
QByteArray AddressHeader(const QString& address)
{
    // Surrounding spaces are dropped, and the address is written as UTF-8 with no display name.
    return '<' + address.trimmed().toUtf8() + '>';
}

}  // namespace

MailError MailErrorOfTransportCode(int transportCode)
{
    // The int is cast back to CURLcode; any code not listed, including values libcurl does not
    // define, maps to Other.
    switch (CURLcode(transportCode)) {
    case CURLE_OK:
        return MailError::None;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return MailError::CertificateRejected;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    // A malformed URL or an unsupported scheme in the host setting counts as a connection failure.
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return MailError::ConnectFailed;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        return MailError::LoginRefused;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_REMOTE_ACCESS_DENIED:
        return MailError::Refused;
    default:
        return MailError::Other;
    }
}

namespace {

// The read position into the letter for ReadUpload; data must point to a letter that outlives
// curl_easy_perform.
struct UploadState {
    const QByteArray* data;
    qsizetype pos = 0;
};

// libcurl's read callback copies at most size*count bytes from the current position and advances
// it; once pos reaches the end it returns 0, which tells libcurl the upload is complete.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* state = static_cast<UploadState*>(user);
    const size_t room = size * count;
    const size_t left = size_t(state->data->size() - state->pos);
    const size_t n = std::min(room, left);
    memcpy(buffer, state->data->constData() + state->pos, n);
    state->pos += qsizetype(n);
    return n;
}

QByteArray ServerUrl(const QString& host)
{
    const QString h = host.trimmed();
    if (h.contains(QStringLiteral("://")))
        return h.toUtf8();
    return "smtp://" + h.toUtf8();
}

}  // namespace

// A non-ASCII text comes back as one or more encoded words, folded with CR LF and a space between
// them.
QByteArray EncodeHeaderText(const QString& text)
{
    if (IsPlainAscii(text))
        return text.toLatin1();
    // Encoded words may be at most 75 characters: split the text into runs
    // of whole characters whose UTF-8 stays within 45 bytes (60 in base64).
    QByteArray out;
    QByteArray run;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        if (!out.isEmpty())
            out.append("\r\n ");
        out.append("=?UTF-8?B?" + run.toBase64() + "?=");
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one character so it is never split across two words; a lone
        // high surrogate at the end is taken alone.
        qsizetype len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray ch = text.mid(i, len).toUtf8();
        // Cyrillic letters take 2 bytes each, so 22 of them fill a run of 44 bytes and the 23rd
        // starts a new word. 45 bytes give exactly 60 base64 characters, and with the 12
        // characters of prefix and suffix a word stays at 72.
        if (run.size() + ch.size() > 45)
            flush();
        run.append(ch);
        // Skips the low surrogate that was already consumed.
        i += len - 1;
    }
    flush();
    return out;
}

QByteArray ComposeMailMessage(const MailMessage& message, const QList<QByteArray>& attachmentData,
                              const QByteArray& boundary, const QDateTime& date)
{
    QByteArray m;
    // The C locale keeps the day and month names in English whatever the user's locale is.
    m.append("Date: " + QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1());
    // The offset is in minutes and written as ±hhmm: 180 minutes gives +0300, and −90 minutes
    // gives −0130.
    const int offset = date.offsetFromUtc() / 60;
    m.append(QString::asprintf("%c%02d%02d\r\n", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60)
                 .toLatin1());
    m.append("From: " + AddressHeader(message.from) + "\r\n");
    m.append("To: " + AddressHeader(message.to) + "\r\n");
    m.append("Subject: " + EncodeHeaderText(message.subject) + "\r\n");
    m.append("MIME-Version: 1.0\r\n");
    m.append("Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n");
    m.append("\r\n");

    // The text part is labelled with the charset EncodeBody actually used, which may be utf-8
    // rather than the requested set.
    const auto [body, charset] = EncodeBody(WithCrLf(message.body), message.bodyCharset);
    m.append("--" + boundary + "\r\n");
    m.append("Content-Type: text/plain; charset=" + charset + "\r\n");
    m.append("Content-Transfer-Encoding: base64\r\n\r\n");
    m.append(Base64Lines(body));

    // dataIndex counts only non-empty paths, as send does when it fills attachmentData; a missing
    // entry gives an empty attachment rather than an error.
    qsizetype dataIndex = 0;
    for (const QString& path : message.attachments) {
        if (path.isEmpty())
            continue;
        const QByteArray data = dataIndex < attachmentData.size() ? attachmentData.at(dataIndex) : QByteArray();
        ++dataIndex;
        // Only the file name goes into the letter, not its folder.
        const QString name = QFileInfo(path).fileName();
        m.append("--" + boundary + "\r\n");
        m.append("Content-Type: application/octet-stream; name=" + QuotedParameter(name) + "\r\n");
        m.append("Content-Transfer-Encoding: base64\r\n");
        m.append("Content-Disposition: attachment; filename=" + QuotedParameter(name) + "\r\n\r\n");
        m.append(Base64Lines(data));
    }
    // The closing delimiter with two trailing dashes ends the multipart body.
    m.append("--" + boundary + "--\r\n");
    return m;
}

MailSendResult MailSender::send(const MailServer& server, const MailMessage& message)
{
    // Returns before any file reading or network work when the host, user name, password or
    // recipient is missing; message.from may be empty.
    if (server.host.trimmed().isEmpty() || server.userName.trimmed().isEmpty() || server.password.isEmpty()
        || message.to.trimmed().isEmpty())
        return {MailError::NotConfigured, {}};

    QList<QByteArray> data;
    // Each attachment is read whole into memory before connecting, so one unreadable file stops
    // the send with nothing transmitted.
    for (const QString& path : message.attachments) {
        if (path.isEmpty())
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {MailError::AttachmentUnreadable, path + QStringLiteral(": ") + f.errorString()};
        data.append(f.readAll());
    }
    // The boundary is a fixed prefix followed by the current time in milliseconds, written in
    // hexadecimal.
    const QByteArray boundary = "=_rekontur_" + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 16);
    const QByteArray letter = ComposeMailMessage(message, data, boundary, QDateTime::currentDateTime());

    static std::once_flag curlInit;
    // curl_global_init is not thread-safe, so call_once runs it exactly once per process even when
    // several sends start together.
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    CURL* curl = curl_easy_init();
    if (!curl)
        return {MailError::Other, QStringLiteral("libcurl")};
    // libcurl writes its own reason here on failure; the buffer starts zero-filled so that an
    // empty one can be recognised.
    char errorText[CURL_ERROR_SIZE] = {};
    // The upload state and the recipient list must stay alive until curl_easy_perform returns,
    // because libcurl keeps pointers to them.
    UploadState upload{&letter};
    const QByteArray url = ServerUrl(server.host);
    const QByteArray user = server.userName.trimmed().toUtf8();
    QByteArray password = server.password.toUtf8();
    // With no From given, the login name is used as the envelope sender.
    const QByteArray from = AddressHeader(message.from.isEmpty() ? server.userName : message.from);
    curl_slist* recipients = curl_slist_append(nullptr, AddressHeader(message.to).constData());

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to name the host, and VERIFYPEER checks its chain.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    // Makes libcurl send the letter's data from ReadUpload.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 300L);
    // Keeps libcurl from using signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    // Overwrites the local UTF-8 copy of the password once the transfer is over.
    password.fill('\0');

    MailSendResult result;
    result.error = MailErrorOfTransportCode(code);
    if (code != CURLE_OK)
        result.detail = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
    return result;
}
