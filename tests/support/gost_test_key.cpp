/*
 * Makes a GOST key pair with a self-signed certificate through OpenSSL and writes it either as a
 * PKCS#12 file or as one PEM file holding the encrypted key and the certificate. Each failure
 * frees what has been built so far and returns an empty path, with the OpenSSL reason put into
 * *error when error is given.
 */
#define OPENSSL_SUPPRESS_DEPRECATED
#include "gost_test_key.h"

#include <QDir>
#include <QFile>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include "platform/signer.h"

namespace {

// Takes the earliest error left in OpenSSL's error queue and returns an empty string, so that
// callers can simply return the result of Fail.
QString Fail(QString* error, const QString& what)
{
    if (error) {
        char text[256] = {};
        ERR_error_string_n(ERR_get_error(), text, sizeof text);
        *error = what + QStringLiteral(": ") + QString::fromUtf8(text);
    }
    return {};
}

QByteArray MemoryBytes(BIO* bio)
{
    char* data = nullptr;
    // The pointer refers to memory the BIO owns, so the bytes are copied out before the BIO is
    // freed.
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(size));
}

}  // namespace

QString MakeGostTestKey(const QString& folder, TestKeyForm form, const QString& password, const QString& commonName,
                        QString* error)
{
    // The GOST engine has to be loaded before the GOST key type and digest can be found by their
    // id or name.
    if (const QString problem = signer::LoadGostEngine(); !problem.isEmpty()) {
        if (error)
            *error = problem;
        return {};
    }
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(NID_id_GostR3410_2012_256, nullptr);
    EVP_PKEY* key = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx) <= 0 || EVP_PKEY_CTX_ctrl_str(ctx, "paramset", "A") <= 0 ||
        EVP_PKEY_keygen(ctx, &key) <= 0) {
        EVP_PKEY_CTX_free(ctx);
        return Fail(error, QStringLiteral("key"));
    }
    EVP_PKEY_CTX_free(ctx);

    X509* cert = X509_new();
    // Version value 2 means an X.509 v3 certificate.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The validity starts an hour in the past so that a small clock difference does not make the
    // certificate not yet valid, and it lasts 30 days.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24 * 30);
    X509_NAME* name = X509_get_subject_name(cert);
    const QByteArray cn = commonName.toUtf8();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.constData()), -1,
                               -1, 0);
    // The issuer is set to the subject name, which makes the certificate self-signed.
    X509_set_issuer_name(cert, name);
    X509_set_pubkey(cert, key);
    const EVP_MD* md = EVP_get_digestbyname("md_gost12_256");
    if (!md || !X509_sign(cert, key, md)) {
        X509_free(cert);
        EVP_PKEY_free(key);
        return Fail(error, QStringLiteral("certificate"));
    }

    QByteArray bytes;
    QString path;
    const QByteArray secret = password.toUtf8();
    BIO* bio = BIO_new(BIO_s_mem());
    if (form == TestKeyForm::Pkcs12) {
        path = QDir(folder).filePath(QStringLiteral("signer.p12"));
        // The friendly name is "signer" and no CA chain is added. The zeros ask OpenSSL for its
        // default algorithms and counts.
        PKCS12* p12 = PKCS12_create(secret.constData(), "signer", key, cert, nullptr, 0, 0, 0, 0, 0);
        if (p12 && i2d_PKCS12_bio(bio, p12))
            bytes = MemoryBytes(bio);
        PKCS12_free(p12);
    } else {
        path = QDir(folder).filePath(QStringLiteral("signer.pem"));
        // The password encrypts the private key with AES-256-CBC, and the certificate is then
        // written after the key into the same buffer.
        if (PEM_write_bio_PrivateKey(bio, key, EVP_aes_256_cbc(), reinterpret_cast<const unsigned char*>(secret.constData()),
                                     int(secret.size()), nullptr, nullptr) &&
            PEM_write_bio_X509(bio, cert))
            bytes = MemoryBytes(bio);
    }
    BIO_free(bio);
    X509_free(cert);
    EVP_PKEY_free(key);
    // Empty bytes mean that one of the encoding steps above failed.
    if (bytes.isEmpty())
        return Fail(error, QStringLiteral("key file"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return Fail(error, QStringLiteral("write ") + path);
    return path;
}
