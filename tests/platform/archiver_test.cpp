/*
 * Checks the zip helper: packFolder stores a folder's contents under names relative to that
 * folder, entryNames lists the entries, readEntry returns one entry's bytes or no value, and bad
 * inputs fail.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/archiver.h"
#include "support/qt_printers.h"

namespace {

// ASSERT_TRUE in a void helper returns only from the helper, so a failed open skips the write but
// the test keeps running.
void WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

}  // namespace

TEST(Archiver, PacksFolderContentsWithCyrillicNamesAndReadsThemBack)
{
    QTemporaryDir tmp;
    const QString work = tmp.filePath(QStringLiteral("Реестр 1"));
    ASSERT_TRUE(QDir().mkpath(work + QStringLiteral("/Вложения")));
    // Two hundred copies of one line compress well, which the size check at the end relies on.
    WriteFile(work + QStringLiteral("/Реестр 1.grt"), QByteArray("\"Гравион\"\r\n", -1).repeated(200));
    WriteFile(work + QStringLiteral("/Протокол ошибок Реестр 1.txt"), "");
    WriteFile(work + QStringLiteral("/Вложения/схема.xml"), "<a/>");

    const QString zipPath = work + QStringLiteral(".zip");
    QString error;
    ASSERT_TRUE(Archiver::packFolder(work, zipPath, &error)) << error.toStdString();

    const auto names = Archiver::entryNames(zipPath);
    ASSERT_TRUE(names.has_value());
    // Names are relative and sorted, and a subfolder has its own entry with a trailing slash ahead
    // of its files.
    EXPECT_EQ(*names, (QStringList{QStringLiteral("Вложения/"), QStringLiteral("Вложения/схема.xml"),
                                   QStringLiteral("Протокол ошибок Реестр 1.txt"), QStringLiteral("Реестр 1.grt")}));
    EXPECT_EQ(Archiver::readEntry(zipPath, QStringLiteral("Реестр 1.grt")),
              QByteArray("\"Гравион\"\r\n", -1).repeated(200));
    EXPECT_EQ(Archiver::readEntry(zipPath, QStringLiteral("Протокол ошибок Реестр 1.txt")), QByteArray());
    EXPECT_EQ(Archiver::readEntry(zipPath, QStringLiteral("Вложения/схема.xml")), QByteArray("<a/>"));
    EXPECT_FALSE(Archiver::readEntry(zipPath, QStringLiteral("нет.txt")).has_value());
    // Compressed, not stored.
    EXPECT_LT(QFileInfo(zipPath).size(), 2000);
}

TEST(Archiver, ReplacesAnOldArchiveAndRefusesWhatItCannotPack)
{
    QTemporaryDir tmp;
    const QString work = tmp.filePath(QStringLiteral("mail"));
    ASSERT_TRUE(QDir().mkpath(work));
    WriteFile(work + QStringLiteral("/a.txt"), "a");
    const QString zipPath = tmp.filePath(QStringLiteral("mail.zip"));
    // A non-zip file already at the target must be replaced, not read as an archive or added to.
    WriteFile(zipPath, "not a zip at all");
    ASSERT_TRUE(Archiver::packFolder(work, zipPath));
    EXPECT_EQ(Archiver::entryNames(zipPath), QStringList{QStringLiteral("a.txt")});

    QString error;
    // A missing source folder fails and fills in the error text.
    EXPECT_FALSE(Archiver::packFolder(tmp.filePath(QStringLiteral("нет")), tmp.filePath(QStringLiteral("x.zip")), &error));
    EXPECT_FALSE(error.isEmpty());
    WriteFile(tmp.filePath(QStringLiteral("plain.txt")), "text");
    EXPECT_FALSE(Archiver::entryNames(tmp.filePath(QStringLiteral("plain.txt"))).has_value());
    EXPECT_FALSE(Archiver::entryNames(tmp.filePath(QStringLiteral("absent.zip"))).has_value());
}
