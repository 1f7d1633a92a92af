#pragma once
#include <QString>

// A throw-away GOST R 34.10-2012 (256) key with a self-signed certificate,
// made at run time for the signature tests. Returns the path written, or ""
// (with the reason in *error) when OpenSSL could not make it.
enum class TestKeyForm {
    Pkcs12,      // one .p12 file
    PemTogether, // one .pem file: the key (encrypted) and the certificate
};
QString MakeGostTestKey(const QString& folder, TestKeyForm form, const QString& password, const QString& commonName,
                        QString* error = nullptr);
