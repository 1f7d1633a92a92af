/*
 * Tests the encryption of password values stored as Base64 text, against a secret kept in a
 * swappable secret store. The local decrypt helper rebuilds the stored layout (format byte, nonce,
 * ciphertext, tag) and opens it with AES-256-GCM, using the format byte as additional
 * authenticated data. The tests cover round trips, differing output for equal input, refusal when
 * the secret cannot be saved, and creation of the secret in the settings store when no store is
 * installed. Each test installs its own store, so no test depends on a secret left behind by
 * another.
 */
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <optional>

#include "platform/app_settings.h"
#include "xmlexport/password_value.h"

namespace {

// In-memory store that counts reads. A write succeeds only while writable is true; a refused write
// leaves the old secret in place.
class MemorySecretStore : public PasswordSecretStore {
public:
    QString secret;
    bool writable = true;
    int reads = 0;
    QString readSecret() override
    {
        ++reads;
        return secret;
    }
    bool writeSecret(const QString& value) override
    {
        if (writable)
            secret = value;
        return writable;
    }
};

// Installs a store for one test and resets the store to nullptr on exit. As the last test shows,
// nullptr makes encryption use the settings store again.
class StoreScope {
public:
    explicit StoreScope(PasswordSecretStore* store) { SetPasswordSecretStore(store); }
    ~StoreScope() { SetPasswordSecretStore(nullptr); }
};

// Decrypts a stored value; only the tests need this direction.
std::optional<QString> decrypt(const QString& stored, const QString& secretBase64)
{
    // The stored bytes are one format byte, the nonce, the ciphertext and the tag. Anything
    // shorter than the three fixed parts, or with another first byte, is rejected before any
    // cipher work.
    const QByteArray message = QByteArray::fromBase64(stored.toLatin1());
    if (message.size() < 1 + kPasswordNonceSize + kPasswordTagSize || message[0] != kPasswordValueFormat)
        return std::nullopt;
    // Uses the same key derivation as encryption, applied to the decoded secret, so a different
    // secret yields a different key.
    const QByteArray key = PasswordValueKey(QByteArray::fromBase64(secretBase64.toLatin1()));
    const QByteArray nonce = message.mid(1, kPasswordNonceSize);
    // The ciphertext length is the total minus the format byte, nonce and tag. GCM adds no
    // padding, so this length is also the plaintext length.
    const QByteArray cipher = message.mid(1 + kPasswordNonceSize, message.size() - 1 - kPasswordNonceSize - kPasswordTagSize);
    QByteArray tag = message.right(kPasswordTagSize);
    // The buffer leaves 16 bytes of slack beyond the ciphertext, so the final call has room to
    // write without overrunning.
    QByteArray plain(cipher.size() + 16, Qt::Uninitialized);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The format byte is fed in as AAD. Changing it therefore fails the tag check, just as
    // changing the ciphertext does.
    const unsigned char aad = static_cast<unsigned char>(kPasswordValueFormat);
    int length = 0, finalLength = 0;
    const bool ok =
        EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kPasswordNonceSize, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) == 1 &&
        EVP_DecryptUpdate(ctx, nullptr, &length, &aad, 1) == 1 &&
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length,
                          reinterpret_cast<const unsigned char*>(cipher.constData()), int(cipher.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kPasswordTagSize, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + length, &finalLength) == 1;
    // The context is freed before ok is tested, so it is released on both the success path and the
    // failure path.
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return std::nullopt;
    // Cuts the slack down to the bytes actually produced by the update and final calls.
    plain.truncate(length + finalLength);
    return QString::fromUtf8(plain);
}

}  // namespace

TEST(PasswordValue, RoundTripThroughBase64Text)
{
    MemorySecretStore store;
    StoreScope scope(&store);
    const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"));
    for (const QString& value : {QStringLiteral("a"), QStringLiteral("пароль 123"), QString(300, QLatin1Char('x')),
                                 QStringLiteral("\"'<&>\r\n")}) {
        QString error;
        const QString stored = EncryptPasswordValue(value, &error);
        EXPECT_TRUE(error.isEmpty());
        EXPECT_TRUE(base64.match(stored).hasMatch()) << stored.toStdString();
        // GCM output is exactly as long as the input. For example, "пароль 123" is 6 two-byte
        // Cyrillic letters plus 4 ASCII bytes, 16 UTF-8 bytes, so the decoded value is 1 + nonce +
        // 16 + tag bytes.
        EXPECT_EQ(QByteArray::fromBase64(stored.toLatin1()).size(),
                  1 + kPasswordNonceSize + value.toUtf8().size() + kPasswordTagSize);
        EXPECT_EQ(decrypt(stored, store.secret), std::optional<QString>(value));
        if (value.size() > 3) {  // a short value can turn up in any Base64 text by chance
            EXPECT_FALSE(stored.contains(value));
        }
    }
}

TEST(PasswordValue, SameValueEncryptsDifferentlyUnderOneSecret)
{
    MemorySecretStore store;
    StoreScope scope(&store);
    const QString first = EncryptPasswordValue(QStringLiteral("secret"));
    const QString secret = store.secret;
    const QString second = EncryptPasswordValue(QStringLiteral("secret"));
    // Equal input under one secret must still give different texts, so encryption is not
    // deterministic.
    EXPECT_NE(first, second);
    EXPECT_EQ(store.secret, secret);  // created once, then kept
    EXPECT_EQ(decrypt(second, secret), std::optional<QString>(QStringLiteral("secret")));

    // Another installation's secret cannot open the value.
    MemorySecretStore other;
    // Switches stores directly. StoreScope still resets the store to nullptr when the test ends.
    SetPasswordSecretStore(&other);
    EncryptPasswordValue(QStringLiteral("x"));
    EXPECT_NE(other.secret, secret);
    // The other store got a fresh secret, so the first value's tag check fails under it.
    EXPECT_EQ(decrypt(first, other.secret), std::nullopt);
}

TEST(PasswordValue, EmptyValueAndFailures)
{
    MemorySecretStore store;
    StoreScope scope(&store);
    QString error = QStringLiteral("old");
    // An empty value comes back as an empty string, and the stale error text is cleared.
    EXPECT_EQ(EncryptPasswordValue(QString(), &error), QString());
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(store.reads, 0);  // an empty value needs no secret

    MemorySecretStore readOnly;
    readOnly.writable = false;
    SetPasswordSecretStore(&readOnly);
    // The read-only store returns an empty secret and refuses to save a new one. Encryption then
    // gives an empty result and fills the error.
    EXPECT_EQ(EncryptPasswordValue(QStringLiteral("p"), &error), QString());
    EXPECT_FALSE(error.isEmpty());
}

TEST(PasswordValue, SecretIsCreatedInTheSettingsStoreAtFirstUse)
{
    // With no store installed, the secret lives under "sPasswordSecret" in the "Settings" group,
    // which must start out empty.
    SetPasswordSecretStore(nullptr);
    const QString key = QStringLiteral("sPasswordSecret");
    EXPECT_EQ(AppSettings::instance().get(QStringLiteral("Settings"), key), QString());
    QString error;
    const QString first = EncryptPasswordValue(QStringLiteral("пароль"), &error);
    EXPECT_TRUE(error.isEmpty());
    const QString secret = AppSettings::instance().get(QStringLiteral("Settings"), key);
    // The generated secret decodes to 32 bytes.
    EXPECT_EQ(QByteArray::fromBase64(secret.toLatin1()).size(), 32);
    const QString second = EncryptPasswordValue(QStringLiteral("пароль"));
    // The second call reuses the stored secret rather than replacing it, so both values open with
    // it.
    EXPECT_EQ(AppSettings::instance().get(QStringLiteral("Settings"), key), secret);
    EXPECT_EQ(decrypt(first, secret), std::optional<QString>(QStringLiteral("пароль")));
    EXPECT_EQ(decrypt(second, secret), std::optional<QString>(QStringLiteral("пароль")));
}
