#pragma once
// Electronic signatures of files: detached CMS signatures (DER, written as
// "<file>.sig" beside the file) with the GOST R 34.10-2012 / 34.11-2012
// (256-bit) algorithms, through OpenSSL and its GOST engine, in process.
#include <QDateTime>
#include <QString>

#include <memory>

namespace signer {

// Loads the GOST engine into this process once (from OPENSSL_ENGINES when set,
// else from the engines folder OpenSSL was built with) and makes it the
// default for the algorithms it brings. "" when it is ready, else why not.
QString LoadGostEngine();

// A private key with its certificate, ready to sign.
class SigningKey;

struct KeyResult {
    std::shared_ptr<SigningKey> key;
    QString error;  // why there is no key
};

// The key file: PKCS#12 (".p12", ".pfx"), or PEM holding the private key
// (encrypted or not) and the certificate; a PEM key without a certificate
// takes it from a file beside it with the same name and ".crt", ".cer" or
// ".pem". The password opens the key; it is kept nowhere.
KeyResult LoadKey(const QString& path, const QString& password);

// The subject of the key's certificate, for the user ("CN, O").
QString KeyOwner(const SigningKey& key);

// Signs the file's bytes and writes the detached signature to `signature`
// through a temporary file. "" when done, else why not.
QString SignDetached(const SigningKey& key, const QString& file, const QString& signature);

struct Verification {
    enum class Verdict { Valid, Invalid, NoSignature, Unreadable };
    Verdict verdict = Verdict::Unreadable;
    QString signer;         // the signing certificate's subject
    QDateTime signingTime;  // invalid when the signature carries none
    QString detail;         // what OpenSSL said, for an invalid or unreadable signature
};

// Checks a detached signature against the file's bytes. The signer's
// certificate is taken from the signature; whether a trusted authority
// issued it is not judged here.
Verification VerifyDetached(const QString& file, const QString& signature);

}  // namespace signer
