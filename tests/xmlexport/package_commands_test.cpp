// The ZIP archive, signing and the signature check over real files, with
// their protocols.
#include "export_fixture.h"

#include "app/program_folder.h"
#include "platform/archiver.h"
#include "platform/signer.h"
#include "support/gost_test_key.h"
#include "xmlexport/package.h"
#include "xmlexport/package_commands.h"

namespace {

// Built on ProtocolTest, so each test starts with an emptied program folder and zeroed protocol
// counters. in() roots a relative path in the program folder; lines() returns the protocol lines
// after the header.
class PackageCommandsTest : public ProtocolTest {
protected:
    QString in(const QString& relative) const { return JoinPath(ProgramFolder(), relative); }
    QStringList lines(int kind, const QString& title = QString()) { return linesAfterHeader(kind, title); }
};

}  // namespace

TEST_F(PackageCommandsTest, ZipArchiveOfADocumentWithItsAttachmentsExtraFilesAndSignatures)
{
    const QString xml = MakeTestFile(in("Экспорт/KAISToGKN_1.xml"), "<KAISToGKN/>");
    MakeTestFile(xml + ".sig");
    const QString contract = MakeTestFile(in("сканы/договор.pdf"));
    MakeTestFile(contract + ".sig");
    const QString appendix = MakeTestFile(in("сканы/приложение.pdf"));
    // The "доп" folder holds a signed file plus a nested subfolder. Only the file directly in it
    // and its signature are packed, not "вложенная/нет.pdf".
    MakeTestFile(in("доп/акт.pdf"));
    MakeTestFile(in("доп/акт.pdf.sig"));
    MakeTestFile(in("доп/вложенная/нет.pdf"));
    const QString single = MakeTestFile(in("отдельный.txt"));

    ContentDocument d(5);
    // This field names the attachment folder inside the archive, so attachments and extra files
    // appear under "Сканы/".
    d.set("XMLВложПапка", 1, QStringLiteral("Сканы"));
    // Two extra-file rows: a folder row, which packs the files directly in it, and a single-file
    // row.
    d.setRows("XMLДопФайлы", 1, {{in("доп")}, {single}});
    // Several attachments share one field, joined by "|".
    d.set("ДокументИзоТ", 1, contract + QStringLiteral("|") + appendix);

    // With no archive folder set in the document, the archive goes to the program folder's "Архив"
    // under the XML's base name with ".zip".
    const PackageOutcome made = MakeZipArchive(d.document(), xml);
    ASSERT_TRUE(made.done) << made.message.toStdString();
    EXPECT_EQ(made.path, in("Архив/KAISToGKN_1.zip"));
    // The XML and its signature come first, then the "Сканы/" folder entry, then each attachment
    // and extra file followed by its signature when one exists.
    EXPECT_EQ(Archiver::entryNames(made.path).value_or(QStringList()),
              QStringList({"KAISToGKN_1.xml", "KAISToGKN_1.xml.sig", "Сканы/", "Сканы/договор.pdf",
                           "Сканы/договор.pdf.sig", "Сканы/приложение.pdf", "Сканы/акт.pdf", "Сканы/акт.pdf.sig",
                           "Сканы/отдельный.txt"}));
    EXPECT_EQ(Archiver::readEntry(made.path, "KAISToGKN_1.xml").value_or(""), QByteArray("<KAISToGKN/>"));
    // Eight is the nine names above minus the "Сканы/" folder entry.
    EXPECT_TRUE(made.message.contains(QStringLiteral("Файлов в архиве: 8."))) << made.message.toStdString();
    // The contract and "акт.pdf" have ".sig" files; the appendix and the single file do not, so
    // each of those two gets a numbered warning.
    EXPECT_EQ(lines(ProtocolZip, QStringLiteral("KAISToGKN_1.zip")),
              QStringList({"Предупреждение: 1. Возможно, файл \"" + appendix + "\" не подписан: файл электронной "
                           "подписи \"" + appendix + ".sig\" не найден и в ZIP-архив не вложен.",
                           "Предупреждение: 2. Возможно, файл \"" + single + "\" не подписан: файл электронной "
                           "подписи \"" + single + ".sig\" не найден и в ZIP-архив не вложен."}));

    // Without signatures; into the folder the document names.
    d.set("XMLПодписьВключать", 1, QStringLiteral("НЕТ"));
    // A folder set in the document replaces the default "Архив" location.
    d.set("XMLПапкаДляАрхива", 1, in("Сдача"));
    const PackageOutcome bare = MakeZipArchive(d.document(), xml);
    ASSERT_TRUE(bare.done) << bare.message.toStdString();
    EXPECT_EQ(bare.path, in("Сдача/KAISToGKN_1.zip"));
    // Six entries: the XML, "Сканы/", договор, приложение, акт and отдельный, with no ".sig"
    // files.
    EXPECT_EQ(Archiver::entryNames(bare.path).value_or(QStringList()).size(), 6);
    // With signatures left out no warnings are written, so nothing follows the header.
    EXPECT_EQ(lines(ProtocolZip, QStringLiteral("KAISToGKN_1.zip")), QStringList());
}

TEST_F(PackageCommandsTest, AMissingAttachmentOrTwoFilesUnderOneNameLeaveNoArchive)
{
    const QString xml = MakeTestFile(in("Экспорт/KAISToGKN_2.xml"));
    const QString gone = in("сканы/нет.pdf");
    ContentDocument d(5);
    d.set("ДокументИзоТ", 1, gone);

    const PackageOutcome out = MakeZipArchive(d.document(), xml);
    EXPECT_FALSE(out.done);
    // The "*.zip*" pattern also matches any leftover file whose name runs on past ".zip", so a
    // partial archive would fail the check too.
    EXPECT_FALSE(QFileInfo::exists(out.path));
    EXPECT_EQ(QDir(QFileInfo(out.path).path()).entryList({QStringLiteral("*.zip*")}, QDir::Files), QStringList());
    EXPECT_TRUE(out.message.contains(gone)) << out.message.toStdString();
    EXPECT_TRUE(out.message.contains(QStringLiteral("ZIP-архив не создан."))) << out.message.toStdString();
    EXPECT_EQ(lines(ProtocolZip, QStringLiteral("KAISToGKN_2.zip")),
              QStringList({"Ошибка: 1. Файл \"" + gone + "\" не найден. ZIP-архив не создан."}));

    const QString one = MakeTestFile(in("сканы/план.pdf"));
    // The attachment folder is not set here, so both "план.pdf" files would map to
    // "Images/план.pdf".
    const QString other = MakeTestFile(in("другие/план.pdf"));
    d.set("ДокументИзоТ", 1, one + QStringLiteral("|") + other);
    const PackageOutcome clash = MakeZipArchive(d.document(), xml);
    EXPECT_FALSE(clash.done);
    EXPECT_FALSE(QFileInfo::exists(clash.path));
    EXPECT_TRUE(clash.message.contains(QStringLiteral("Images/план.pdf: ") + one + QStringLiteral(", ") + other))
        << clash.message.toStdString();
    // Each call starts the protocol afresh, so only the clash error appears, numbered 1, and not
    // the earlier missing-file error.
    EXPECT_EQ(lines(ProtocolZip, QStringLiteral("KAISToGKN_2.zip")),
              QStringList({"Ошибка: 1. Файлы \"" + one + "\", \"" + other +
                           "\" получили бы в ZIP-архиве одно имя \"Images/план.pdf\". ZIP-архив не создан."}));
}

TEST_F(PackageCommandsTest, SignedFilesVerifyAndATamperedOneDoesNot)
{
    QString error;
    // Writes a test key into the program folder, protected by the password and naming the signer
    // that the protocol lines below show.
    const QString keyFile = MakeGostTestKey(ProgramFolder(), TestKeyForm::PemTogether, QStringLiteral("секрет"),
                                            QStringLiteral("Кадастровый инженер"), &error);
    ASSERT_FALSE(keyFile.isEmpty()) << error.toStdString();
    const signer::KeyResult key = signer::LoadKey(keyFile, QStringLiteral("секрет"));
    ASSERT_TRUE(key.key) << key.error.toStdString();

    const QString xml = MakeTestFile(in("Экспорт/KAISToGKN_3.xml"), "<KAISToGKN/>");
    const QString scan = MakeTestFile(in("сканы/план.pdf"), "%PDF");
    const QString gone = in("сканы/нет.pdf");
    // The missing file is passed apart from the existing ones. It lowers the count to 2 of 3 and
    // makes done false, and it is listed first in the protocol.
    const PackageOutcome out = SignFiles(*key.key, {xml, scan}, {gone});
    EXPECT_FALSE(out.done);  // one file could not be signed
    EXPECT_TRUE(out.message.startsWith(QStringLiteral("Подписано файлов: 2 из 3."))) << out.message.toStdString();
    EXPECT_EQ(lines(ProtocolSignature),
              QStringList({"1. Файл \"" + gone + "\" не подписан: файл не найден",
                           "2. Файл \"" + xml + "\" подписан (Кадастровый инженер), подпись записана в файл \"" + xml +
                               ".sig\"",
                           "3. Файл \"" + scan + "\" подписан (Кадастровый инженер), подпись записана в файл \"" +
                               scan + ".sig\""}));

    // Choosing the file or its signature checks the same pair.
    for (const QString& chosen : {xml, xml + QStringLiteral(".sig")}) {
        // Passing either the file or its ".sig" resolves to the same file-and-signature pair.
        const SignatureCheck check = CheckSignature(chosen);
        EXPECT_TRUE(check.valid) << check.message.toStdString();
        EXPECT_TRUE(check.message.contains(QStringLiteral("Подписал: Кадастровый инженер")));
        EXPECT_TRUE(check.message.contains(QStringLiteral("Время подписи: ")));
        EXPECT_TRUE(check.message.contains(QStringLiteral("Подпись верна")));
    }
    // Rewriting the content after signing makes the stored signature no longer match.
    MakeTestFile(xml, "<KAISToGKN>изменен</KAISToGKN>");
    const SignatureCheck tampered = CheckSignature(xml);
    EXPECT_FALSE(tampered.valid);
    EXPECT_TRUE(tampered.message.contains(QStringLiteral("Подпись неверна"))) << tampered.message.toStdString();
    // A file with no ".sig" beside it is reported as having no signature file.
    EXPECT_TRUE(CheckSignature(gone).message.contains(QStringLiteral("Файл подписи не найден.")));
}

// The fingerprint ignores the path of the last export but changes with the title fields and with
// the extra-file rows.
TEST(ExportFingerprint, FollowsTheValuesButNotThePathOfTheLastExport)
{
    ContentDocument d(5);
    const QByteArray first = ExportFingerprint(d.document());
    d.set("XMLПутьКФайлу", 1, QStringLiteral("/x/KAISToGKN.xml"));
    EXPECT_EQ(ExportFingerprint(d.document()), first);
    d.set("ТИТНомДок", 1, QStringLiteral("1"));
    const QByteArray changed = ExportFingerprint(d.document());
    EXPECT_NE(changed, first);
    d.setRows("XMLДопФайлы", 1, {{QStringLiteral("/x/a.pdf")}});
    EXPECT_NE(ExportFingerprint(d.document()), changed);
}
