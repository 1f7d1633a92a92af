// The GOST engine is an OpenSSL 3.0 engine (Debian's libengine-gost-openssl);
// the engine interface is deprecated in OpenSSL 3 but is how this platform's
// OpenSSL signs and checks GOST CMS.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "platform/signer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <mutex>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/crypto.h>
#include <openssl/engine.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace signer {

namespace {

// Adapts an OpenSSL free function to unique_ptr so each handle is released on every return path.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using Pkey = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Cms = std::unique_ptr<CMS_ContentInfo, Deleter<CMS_ContentInfo, CMS_ContentInfo_free>>;
using P12 = std::unique_ptr<PKCS12, Deleter<PKCS12, PKCS12_free>>;

// The reasons OpenSSL queued, oldest first; the queue is emptied.
QString OpenSslErrors()
{
    QStringList reasons;
    // ERR_get_error removes the entry it returns and gives 0 once the thread's queue is empty,
    // which ends the loop.
    while (const unsigned long code = ERR_get_error()) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        reasons << QString::fromUtf8(text);
    }
    return reasons.join(QStringLiteral("; "));
}

// Appends the queued OpenSSL reasons, if there are any, and empties the queue as it does so.
QString WithReason(const QString& what)
{
    const QString reason = OpenSslErrors();
    return reason.isEmpty() ? what : what + QStringLiteral(": ") + reason;
}

// Loads the whole file into a memory BIO; an unreadable file or a short write gives an empty
// handle, which callers test as false.
Bio ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio && BIO_write(bio, bytes.constData(), int(bytes.size())) != int(bytes.size())) {
        BIO_free_all(bio);
        return {};
    }
    return Bio(bio);
}

// The folder of gost.so: OPENSSL_ENGINES, else the folder OpenSSL names
// ("ENGINESDIR: "/usr/lib/x86_64-linux-gnu/engines-3"").
QString EnginesFolder()
{
    // A non-empty OPENSSL_ENGINES takes precedence over the built-in folder.
    const QString fromEnvironment = qEnvironmentVariable("OPENSSL_ENGINES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString text = QString::fromUtf8(OpenSSL_version(OPENSSL_ENGINES_DIR));
    // The folder is the text between the first and the last double quote, and the result is empty
    // when there is no quoted part.
    const qsizetype open = text.indexOf(QLatin1Char('"'));
    const qsizetype close = text.lastIndexOf(QLatin1Char('"'));
    return open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QString();
}

QString LoadEngineOnce()
{
    // ENGINE_by_id takes a structural reference and ENGINE_init adds a functional one; that
    // functional reference stays, so the engine remains usable after ENGINE_free.
    if (ENGINE* loaded = ENGINE_by_id("gost")) {
        // Already known to OpenSSL (built in or loaded by its configuration).
        const bool ready = ENGINE_init(loaded) && ENGINE_set_default(loaded, ENGINE_METHOD_ALL);
        ENGINE_free(loaded);
        if (ready)
            return {};
    }
    // A failed lookup leaves errors queued, and clearing them makes any later reason describe only
    // the dynamic load.
    ERR_clear_error();
    const QString module = QDir(EnginesFolder()).filePath(QStringLiteral("gost.so"));
    if (!QFileInfo::exists(module))
        return QStringLiteral("не найден модуль ГОСТ для OpenSSL (%1)").arg(module);
    ENGINE_load_dynamic();
    // The dynamic engine takes gost.so from SO_PATH, requires it to declare the id gost, and adds
    // it on LOAD, so the three commands must come in this order.
    ENGINE* e = ENGINE_by_id("dynamic");
    if (!e)
        return WithReason(QStringLiteral("OpenSSL не загружает модули"));
    const QByteArray path = QFile::encodeName(module);
    const bool loaded = ENGINE_ctrl_cmd_string(e, "SO_PATH", path.constData(), 0) &&
                        ENGINE_ctrl_cmd_string(e, "ID", "gost", 0) && ENGINE_ctrl_cmd_string(e, "LOAD", nullptr, 0);
    // ENGINE_set_default with ENGINE_METHOD_ALL makes the GOST algorithms the defaults, so the
    // later CMS calls use them without naming the engine.
    const bool ready = loaded && ENGINE_init(e) && ENGINE_set_default(e, ENGINE_METHOD_ALL);
    const QString problem = ready ? QString() : WithReason(QStringLiteral("не загружен модуль ГОСТ ") + module);
    ENGINE_free(e);  // the structural reference; the functional one stays for the process
    return problem;
}

// The text of one entry of a name, as UTF-8.
QString NameEntry(X509_NAME* name, int nid)
{
    // Only the first entry with this NID is used; a name without one, or a string that cannot be
    // converted, gives an empty text.
    const int index = X509_NAME_get_index_by_NID(name, nid, -1);
    if (index < 0)
        return {};
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index)));
    if (length < 0)
        return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), length);
    OPENSSL_free(utf8);
    return text;
}

QString Subject(X509* cert)
{
    if (!cert)
        return {};
    X509_NAME* name = X509_get_subject_name(cert);
    QStringList parts;
    // Common name first, then organisation, with empty entries skipped; a certificate with neither
    // gives an empty text.
    for (int nid : {NID_commonName, NID_organizationName})
        if (const QString entry = NameEntry(name, nid); !entry.isEmpty())
            parts << entry;
    return parts.join(QStringLiteral(", "));
}

QDateTime TimeOf(const ASN1_TIME* time)
{
    struct tm t {};
    if (!time || !ASN1_TIME_to_tm(time, &t))
        return {};
    // ASN1_TIME_to_tm counts years from 1900 and months from 0, hence the offsets, and the result
    // is UTC.
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec),
                     Qt::UTC);
}

QDateTime SigningTimeOf(CMS_ContentInfo* cms)
{
    STACK_OF(CMS_SignerInfo)* infos = CMS_get0_SignerInfos(cms);
    if (!infos || sk_CMS_SignerInfo_num(infos) < 1)
        return {};
    CMS_SignerInfo* info = sk_CMS_SignerInfo_value(infos, 0);
    // Only the first signer info is read, and a signature without a signing-time attribute gives
    // an invalid QDateTime.
    const int at = CMS_signed_get_attr_by_NID(info, NID_pkcs9_signingTime, -1);
    if (at < 0)
        return {};
    const ASN1_TYPE* value = X509_ATTRIBUTE_get0_type(CMS_signed_get_attr(info, at), 0);
    // The signing time may be either UTCTime or GeneralizedTime; any other type gives no time.
    if (!value || (value->type != V_ASN1_UTCTIME && value->type != V_ASN1_GENERALIZEDTIME))
        return {};
    return TimeOf(value->value.asn1_string);
}

// The certificate of a PEM key: in the key's own file, else beside it.
Cert CertificateBeside(const QString& keyPath)
{
    // The key file itself is tried first, then files with the same base name and the endings .crt,
    // .cer and .pem in its folder; the first one holding a PEM certificate wins.
    QStringList candidates{keyPath};
    const QFileInfo info(keyPath);
    for (const char* ext : {".crt", ".cer", ".pem"})
        candidates << info.dir().filePath(info.completeBaseName() + QLatin1String(ext));
    for (const QString& path : candidates) {
        Bio bio = ReadFile(path);
        if (!bio)
            continue;
        if (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr))
            return Cert(cert);
        // A file without a PEM certificate leaves an error queued, which is cleared before the
        // next candidate.
        ERR_clear_error();
    }
    return {};
}

}  // namespace

// Owns a private key and its certificate and frees both with the object; LoadKey hands out only
// keys whose certificate is present and matches.
class SigningKey {
public:
    SigningKey(Pkey key, Cert cert) : m_key(std::move(key)), m_cert(std::move(cert)) {}
    EVP_PKEY* key() const { return m_key.get(); }
    X509* cert() const { return m_cert.get(); }

private:
    Pkey m_key;
    Cert m_cert;
};

QString LoadGostEngine()
{
    // The engine is loaded at most once per process, and every caller then gets the same problem
    // text, which is empty on success.
    static std::once_flag once;
    static QString problem;
    std::call_once(once, [] { problem = LoadEngineOnce(); });
    return problem;
}

KeyResult LoadKey(const QString& path, const QString& password)
{
    if (const QString problem = LoadGostEngine(); !problem.isEmpty())
        return {nullptr, problem};
    ERR_clear_error();
    Bio bio = ReadFile(path);
    if (!bio)
        return {nullptr, QStringLiteral("файл ключа не читается: ") + path};
    QByteArray secret = password.toUtf8();
    const QString suffix = QFileInfo(path).suffix().toLower();
    KeyResult result;
    // The suffix decides the format: .p12 or .pfx is read as DER PKCS#12, and anything else as
    // PEM.
    if (suffix == QLatin1String("p12") || suffix == QLatin1String("pfx")) {
        P12 p12(d2i_PKCS12_bio(bio.get(), nullptr));
        EVP_PKEY* key = nullptr;
        X509* cert = nullptr;
        // PKCS12_parse returns whatever key and certificate the bundle holds; a bundle without a
        // certificate leaves cert null, which is caught below.
        if (!p12 || !PKCS12_parse(p12.get(), secret.constData(), &key, &cert, nullptr))
            result.error = QStringLiteral("неверный пароль, или файл не содержит ключа");
        else
            result.key = std::make_shared<SigningKey>(Pkey(key), Cert(cert));
    } else {
        // With no callback given, OpenSSL takes the last argument as the passphrase; a wrong
        // passphrase and a file without a key both give null.
        EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, secret.data());
        if (!key)
            result.error = QStringLiteral("неверный пароль, или файл не содержит ключа");
        else
            result.key = std::make_shared<SigningKey>(Pkey(key), CertificateBeside(path));
    }
    secret.fill('\0');
    // A key with no certificate, or whose certificate holds a different public key, is discarded
    // so callers get either a usable key or an error.
    if (result.key && !result.key->cert()) {
        result.key.reset();
        result.error = QStringLiteral("не найден сертификат ключа");
    } else if (result.key && X509_check_private_key(result.key->cert(), result.key->key()) != 1) {
        result.key.reset();
        result.error = WithReason(QStringLiteral("сертификат не соответствует ключу"));
    }
    ERR_clear_error();
    return result;
}

QString KeyOwner(const SigningKey& key) { return Subject(key.cert()); }

QString SignDetached(const SigningKey& key, const QString& file, const QString& signature)
{
    ERR_clear_error();
    Bio content = ReadFile(file);
    if (!content)
        return QStringLiteral("файл не читается");
    // CMS_DETACHED keeps the content out of the signature, and CMS_BINARY signs the bytes as they
    // are, without converting line endings; no extra certificates are added.
    Cms cms(CMS_sign(key.cert(), key.key(), nullptr, content.get(), CMS_DETACHED | CMS_BINARY));
    if (!cms)
        return WithReason(QStringLiteral("подпись не создана"));
    Bio out(BIO_new(BIO_s_mem()));
    if (!out || !i2d_CMS_bio(out.get(), cms.get()))
        return WithReason(QStringLiteral("подпись не записана"));
    char* data = nullptr;
    // data points into the BIO's own buffer and is valid only while out lives.
    const long size = BIO_get_mem_data(out.get(), &data);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier signature file untouched.
    QSaveFile target(signature);
    if (!target.open(QIODevice::WriteOnly) || target.write(data, size) != size || !target.commit())
        return QStringLiteral("файл подписи не записан: ") + target.errorString();
    return {};
}

Verification VerifyDetached(const QString& file, const QString& signature)
{
    Verification v;
    // Without the engine, the verdict stays as initialised and detail carries the load problem.
    if (const QString problem = LoadGostEngine(); !problem.isEmpty()) {
        v.detail = problem;
        return v;
    }
    ERR_clear_error();
    // A missing signature file is reported as no signature, not as an error.
    if (!QFileInfo::exists(signature)) {
        v.verdict = Verification::Verdict::NoSignature;
        return v;
    }
    Bio der = ReadFile(signature);
    Cms cms(der ? d2i_CMS_bio(der.get(), nullptr) : nullptr);
    Bio content = ReadFile(file);
    if (!cms || !content) {
        // When both reads fail, the message names the signature file.
        v.detail = WithReason(cms ? QStringLiteral("файл не читается") : QStringLiteral("файл подписи не читается"));
        return v;
    }
    v.signingTime = SigningTimeOf(cms.get());
    // CMS_NO_SIGNER_CERT_VERIFY checks the signature against the signer's certificate without
    // checking that certificate against any trust store, so Valid means the content is unchanged,
    // not that the signer is trusted.
    const bool valid = CMS_verify(cms.get(), nullptr, nullptr, content.get(), nullptr,
                                  CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) == 1;
    v.verdict = valid ? Verification::Verdict::Valid : Verification::Verdict::Invalid;
    if (!valid)
        v.detail = OpenSslErrors();
    // The check has matched the signer's certificate to its signer info.
    X509* signerCert = nullptr;
    // The certificate is taken from the first signer info even when the check failed; it may be
    // null, which gives an empty signer.
    if (STACK_OF(CMS_SignerInfo)* infos = CMS_get0_SignerInfos(cms.get()); infos && sk_CMS_SignerInfo_num(infos) > 0)
        CMS_SignerInfo_get0_algs(sk_CMS_SignerInfo_value(infos, 0), nullptr, &signerCert, nullptr, nullptr);
    v.signer = Subject(signerCert);
    ERR_clear_error();
    return v;
}

}  // namespace signer
