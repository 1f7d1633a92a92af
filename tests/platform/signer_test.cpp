/*
 * Signs a small file with a GOST test key, once for each of two key file forms, and checks the
 * signature in two ways. From outside, it reads the CMS algorithms with OpenSSL; from inside, it
 * uses signer::VerifyDetached. The define comes before the OpenSSL headers so they do not warn
 * about deprecated calls.
 */
#define OPENSSL_SUPPRESS_DEPRECATED
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <openssl/cms.h>
#include <openssl/objects.h>
#include <openssl/x509.h>

#include "platform/signer.h"
#include "support/gost_test_key.h"

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The digest and signature algorithms a DER signature names.
std::pair<int, int> Algorithms(const QString& signature)
{
    QFile file(signature);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray der = file.readAll();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    // d2i advances p as it reads; a file that is not DER CMS gives null, and the helper returns
    // the pair {0, 0}.
    CMS_ContentInfo* cms = d2i_CMS_ContentInfo(nullptr, &p, der.size());
    if (!cms)
        return {};
    X509_ALGOR* digest = nullptr;
    X509_ALGOR* sign = nullptr;
    // Only the first signer's algorithms are read; the two null arguments skip the outputs that
    // are not needed.
    CMS_SignerInfo_get0_algs(sk_CMS_SignerInfo_value(CMS_get0_SignerInfos(cms), 0), nullptr, nullptr, &digest, &sign);
    // A missing algorithm reads as NID 0.
    const std::pair<int, int> nids{digest ? OBJ_obj2nid(digest->algorithm) : 0, sign ? OBJ_obj2nid(sign->algorithm) : 0};
    CMS_ContentInfo_free(cms);
    return nids;
}

}  // namespace

TEST(Signer, SignsWithGostAndTheCheckSeesAChangedFile)
{
    for (const TestKeyForm form : {TestKeyForm::Pkcs12, TestKeyForm::PemTogether}) {
        QTemporaryDir dir;
        QString error;
        const QString keyFile = MakeGostTestKey(dir.path(), form, QStringLiteral("пароль 1"), QStringLiteral("Иванов Иван"), &error);
        ASSERT_FALSE(keyFile.isEmpty()) << error.toStdString();

        // A wrong password must yield no key at all.
        EXPECT_FALSE(signer::LoadKey(keyFile, QStringLiteral("не тот")).key);
        const signer::KeyResult loaded = signer::LoadKey(keyFile, QStringLiteral("пароль 1"));
        ASSERT_TRUE(loaded.key) << loaded.error.toStdString();
        EXPECT_EQ(signer::KeyOwner(*loaded.key), QStringLiteral("Иванов Иван"));

        const QString file = dir.filePath(QStringLiteral("план.xml"));
        Write(file, "<KAISToGKN/>\r\n");
        const QString sig = file + QStringLiteral(".sig");
        // The signing time must fall within two seconds either side of the signing call.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
        // An empty error string means signing succeeded.
        ASSERT_EQ(signer::SignDetached(*loaded.key, file, sig), QString());
        EXPECT_EQ(Algorithms(sig), std::make_pair(int(NID_id_GostR3411_2012_256), int(NID_id_GostR3410_2012_256)));

        const signer::Verification ok = signer::VerifyDetached(file, sig);
        EXPECT_EQ(ok.verdict, signer::Verification::Verdict::Valid) << ok.detail.toStdString();
        EXPECT_EQ(ok.signer, QStringLiteral("Иванов Иван"));
        EXPECT_GE(ok.signingTime, before);
        EXPECT_LE(ok.signingTime, QDateTime::currentDateTimeUtc().addSecs(2));

        // Changing the content after signing must make the same signature invalid.
        Write(file, "<KAISToGKN></KAISToGKN>\r\n");
        EXPECT_EQ(signer::VerifyDetached(file, sig).verdict, signer::Verification::Verdict::Invalid);
        // A signature path that does not exist counts as no signature, not as an unreadable one.
        EXPECT_EQ(signer::VerifyDetached(file, file + QStringLiteral(".нет")).verdict,
                  signer::Verification::Verdict::NoSignature);
        Write(sig, "not a signature");
        EXPECT_EQ(signer::VerifyDetached(file, sig).verdict, signer::Verification::Verdict::Unreadable);
    }
}
