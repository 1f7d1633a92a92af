#pragma once
#include <QByteArray>
#include <QString>

// Where the per-installation secret of password values is kept (the settings
// store). The secret is created at first use and never leaves the store.
class PasswordSecretStore {
public:
    virtual ~PasswordSecretStore() = default;
    virtual QString readSecret() = 0;                   // "" when none is kept yet
    virtual bool writeSecret(const QString& secret) = 0;
};

// Makes the encryption use the given store (not owned; nullptr restores the
// program's settings store).
void SetPasswordSecretStore(PasswordSecretStore* store);

// Encrypts the value of a password field for storage: AES-256-GCM with a
// random nonce under a key derived from the installation's secret, as Base64
// text. "" for an empty value; "" and a reason in *error on failure.
QString EncryptPasswordValue(const QString& value, QString* error = nullptr);

// The AES key of password values for a given secret (HKDF-SHA256). Empty on
// failure. Public so that the tests can decrypt what was stored.
QByteArray PasswordValueKey(const QByteArray& secret);

// Layout of an encrypted value before Base64: format byte, nonce, cipher
// text, authentication tag. The format byte is also the authenticated data.
inline constexpr char kPasswordValueFormat = 1;
inline constexpr int kPasswordNonceSize = 12;
inline constexpr int kPasswordTagSize = 16;

// The installation's secret from the store, created there when missing.
// Empty when the store cannot keep one.
QByteArray PasswordSecret();

// Kept from the original design: the section snapshot builder passes through
// this step before it starts; it does nothing.
void RunSignatureHook(qint16 first, qint16 second, qint32 value);
