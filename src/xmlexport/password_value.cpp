/*
 * Encrypts password field values with AES-256-GCM under a key derived by HKDF-SHA256 from a
 * per-installation 32-byte secret. PasswordSecret reads the secret from the store (the settings
 * store unless SetPasswordSecretStore set another), creates and saves a new one when the stored
 * text does not decode to 32 bytes, and confirms it reads back. EncryptPasswordValue derives the
 * key anew on every call and packs the format byte, nonce, cipher text and tag into Base64.
 */
#include "xmlexport/password_value.h"

#include "platform/app_settings.h"
#include "xmlexport/texts.h"


#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <memory>

namespace t = xmlexport_texts;

namespace {

constexpr int kSecretSize = 32;
constexpr int kKeySize = 32;
// The HKDF info input that ties the derived key to this use; its terminating NUL is not part of it
// (sizeof - 1).
const char kKeyInfo[] = "rekontur password value key";

// The secret lives in the program's settings store (readable by its owner
// only), section "Settings".
class SettingsSecretStore : public PasswordSecretStore {
public:
    QString readSecret() override
    {
        return AppSettings::instance().get(QStringLiteral("Settings"), QString::fromUtf8(t::kPasswordSecretKey));
    }
    bool writeSecret(const QString& secret) override
    {
        return AppSettings::instance().save(QStringLiteral("Settings"), QString::fromUtf8(t::kPasswordSecretKey),
                                            secret);
    }
};

// Not owned; nullptr selects the static settings store in PasswordSecret.
PasswordSecretStore* g_store = nullptr;

// Returns an empty array when the generator fails, so callers test isEmpty rather than use
// unfilled bytes.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), size) != 1)
        return {};
    return bytes;
}

void setError(QString* error, const char* text)
{
    if (error)
        *error = QString::fromUtf8(text);
}

struct CipherContextFree {
    // Deleter for unique_ptr, so the cipher context is freed on every return path of
    // EncryptPasswordValue.
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

void SetPasswordSecretStore(PasswordSecretStore* store) { g_store = store; }

QByteArray PasswordSecret()
{
    static SettingsSecretStore settingsStore;
    PasswordSecretStore* store = g_store ? g_store : &settingsStore;
    QByteArray secret = QByteArray::fromBase64(store->readSecret().toLatin1());
    // Any stored text that does not decode to exactly 32 bytes, including none, is replaced by a
    // new secret; values encrypted under an earlier secret no longer match the new key.
    if (secret.size() == kSecretSize)
        return secret;
    secret = randomBytes(kSecretSize);
    if (secret.isEmpty() || !store->writeSecret(QString::fromLatin1(secret.toBase64())))
        return {};
    // Read back, so that a store that silently drops the value fails here and
    // not when a stored password is needed.
    const QByteArray kept = QByteArray::fromBase64(store->readSecret().toLatin1());
    return kept == secret ? secret : QByteArray();
}

QByteArray PasswordValueKey(const QByteArray& secret)
{
    if (secret.isEmpty())
        return {};
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
    if (!kdf)
        return {};
    EVP_KDF_CTX* ctx = EVP_KDF_CTX_new(kdf);
    // The context keeps its own reference to the algorithm, so the fetched handle can be released
    // at once.
    EVP_KDF_free(kdf);
    if (!ctx)
        return {};
    // A writable array because the parameter constructor takes char*; length 0 lets it use the
    // string's own length.
    char digest[] = "SHA256";
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<char*>(secret.constData()),
                                          size_t(secret.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, const_cast<char*>(kKeyInfo), sizeof kKeyInfo - 1),
        OSSL_PARAM_construct_end(),
    };
    QByteArray key(kKeySize, Qt::Uninitialized);
    const bool ok = EVP_KDF_derive(ctx, reinterpret_cast<unsigned char*>(key.data()), kKeySize, params) == 1;
    EVP_KDF_CTX_free(ctx);
    return ok ? key : QByteArray();
}

QString EncryptPasswordValue(const QString& value, QString* error)
{
    // Cleared first so that an empty error means success or an empty value.
    if (error)
        error->clear();
    // An empty value returns "" without reading or creating the secret.
    if (value.isEmpty())
        return {};
    const QByteArray key = PasswordValueKey(PasswordSecret());
    // A failed secret and a failed derivation both show up here as a key that is not 32 bytes.
    if (key.size() != kKeySize) {
        setError(error, t::kPasswordNoSecret);
        return {};
    }
    // A fresh random nonce for each value; an empty one fails the chain below.
    const QByteArray nonce = randomBytes(kPasswordNonceSize);
    const QByteArray plain = value.toUtf8();
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    QByteArray cipher(plain.size(), Qt::Uninitialized);
    QByteArray tag(kPasswordTagSize, Qt::Uninitialized);
    // The format byte is fed as authenticated data (null output) before the plain text, so
    // decryption must supply the same byte or the tag check fails.
    const unsigned char aad = static_cast<unsigned char>(kPasswordValueFormat);
    int length = 0;
    int finalLength = 0;
    const bool ok =
        !nonce.isEmpty() && ctx &&
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kPasswordNonceSize, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, &aad, 1) == 1 &&
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length,
                          reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()) + length, &finalLength) ==
            1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kPasswordTagSize, tag.data()) == 1;
    if (!ok) {
        setError(error, t::kPasswordEncryptFailed);
        return {};
    }
    // GCM cipher text is as long as the plain text, so the buffer sized from plain fits length +
    // finalLength.
    cipher.truncate(length + finalLength);
    // 1 + 12 + n + 16 bytes; "abc" gives 32 bytes, which is 44 Base64 characters.
    const QByteArray message = QByteArray(1, kPasswordValueFormat) + nonce + cipher + tag;
    return QString::fromLatin1(message.toBase64());
}

void RunSignatureHook(qint16, qint16, qint32) {}
