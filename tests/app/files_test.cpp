/*
 * Tests the path and file helpers using temporary folders, with a fresh HOME supplied by the test
 * main. The cases cover how document names and paths are completed and cleaned, how copy numbers
 * are read from names, and how the highest numbered copy is found in a folder. The UserManual
 * fixture swaps the shell opener for a recorder and restores it in TearDown. It also deletes
 * manual files from the program folder, which all tests share, so each test starts with none. A
 * ScriptedAsker in it catches the messages shown.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "app/files.h"
#include "app/program_folder.h"
#include "app/texts.h"
#include "platform/process.h"
#include "support/scripted_asker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Unlike the location test's Touch, this one does not create parent folders.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
}

TEST(DocumentNameFromPath, CompletesThePathAndNamesTheDocument)
{
    struct Case {
        const char* path;
        const char* completed;
        const char* name;
    };
    // The .grt extension is matched regardless of letter case. Any other extension gets .grt
    // appended and stays part of the name. Backslashes also count as separators, and the empty
    // path stays empty.
    const Case cases[] = {
        {"/home/u/Реестры/Реестр 1.grt", "/home/u/Реестры/Реестр 1.grt", "Реестр 1"},
        {"/home/u/Реестры/Реестр 1.GRT", "/home/u/Реестры/Реестр 1.GRT", "Реестр 1"},
        {"/a/b.txt", "/a/b.txt.grt", "b.txt"},
        {"/a/b", "/a/b.grt", "b"},
        {"C:\\Реестры\\Реестр 1.grt", "C:\\Реестры\\Реестр 1.grt", "Реестр 1"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(DocumentNameFromPath(path), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(path, QString::fromUtf8(c.completed)) << c.path;
    }
}

TEST(FindBadFileNameChar, RemovesCharactersNotAllowedInNames)
{
    struct Case {
        QString path;
        QString cleaned;
        QString bad;
    };
    const Case cases[] = {
        {"/home/u/dir/file.txt", "/home/u/dir/file.txt", ""},
        {"/home/u/dir/", "/home/u/dir", "/"},
        {"C:\\dir\\file.txt", "C\\dir\\file.txt", ":"},   // no drive letters here
        {"dir\\", "dir", "\\"},
        {"\"name.txt\"", "name.txt", "\""},             // enclosing quotes go
        {"a\"b.txt", "a\"b.txt", ""},                   // a quote inside stays
        {"x:y", "xy", ":"},
        {"a*b?c", "abc", "*"},                          // the last found in search order
        {"a<b>c|d", "abcd", "|"},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), "ab", QString(QChar(0))},
        {"/a/b[1].txt", "/a/b[1].txt", ""},             // brackets are allowed
        {"", "", ""},
    };
    for (const auto& c : cases) {
        // The preset value shows that bad is overwritten even when nothing is found.
        QString bad = QStringLiteral("stale");
        EXPECT_EQ(FindBadFileNameChar(c.path, bad), c.cleaned) << qPrintable(c.path);
        EXPECT_EQ(bad, c.bad) << qPrintable(c.path);
    }
}

TEST(SetCurrentFolder, ChangesOnlyToExistingFolders)
{
    const QString before = QDir::currentPath();
    // The empty path counts as success and leaves the current folder unchanged.
    EXPECT_TRUE(SetCurrentFolder(QString()));
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_FALSE(SetCurrentFolder(QStringLiteral("/no/such/folder/here")));
    EXPECT_EQ(QDir::currentPath(), before);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(SetCurrentFolder(dir.path()));
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(dir.path()).canonicalPath());
    // The current folder is process-wide, so it is put back for later tests.
    SetCurrentFolder(before);
}

TEST(GetSpecialFolderPath, DocumentsFolderWhenItExists)
{
    // The test main gives every program a fresh HOME.
    const QString documents = QDir::homePath() + QStringLiteral("/Documents");
    // The folder is removed first so the first call sees it missing.
    QDir().rmpath(documents);
    EXPECT_EQ(GetSpecialFolderPath(ShellFolder::Personal), QString());
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(GetSpecialFolderPath(ShellFolder::Personal), documents);
    // An unknown folder id gives the empty string.
    EXPECT_EQ(GetSpecialFolderPath(12345), QString());
}

TEST(Utf8ToString, DecodesAndKeepsTheByteOrderMark)
{
    EXPECT_EQ(Utf8ToString(QByteArray()), QString());
    EXPECT_EQ(Utf8ToString(QByteArray("\xEF\xBB\xBF<a/>")), QString(QChar(0xFEFF)) + QStringLiteral("<a/>"));
    EXPECT_EQ(Utf8ToString(QByteArray("\xD0\x9F\xD1\x80\xD0\xB8")), QStringLiteral("При"));
}

TEST(GetCopyNumber, NumberInParenthesesAtTheEnd)
{
    // Inside the parentheses, spaces are dropped ("1 2" gives 12) and decimals round half to even
    // (2.5 gives 2, 3.5 gives 4). A number too large, non-digits or missing parentheses give 0.
    const std::pair<const char*, int> cases[] = {
        {"/a/Раздел (3).doc", 3},   {"/a/Раздел ().doc", 0},   {"/a/Раздел (копия).doc", 0},
        {"/a/Раздел.doc", 0},       {"/a/Раздел (1 2).doc", 12}, {"/a/Раздел ( 7 ) .doc", 7},
        {"/a/Раздел (2.5).doc", 2}, {"/a/Раздел (3.5).doc", 4}, {"/a/Раздел (99999999999).doc", 0},
        {"/a/(4)", 4},              {"", 0},
    };
    for (const auto& [path, number] : cases)
        EXPECT_EQ(GetCopyNumber(QString::fromUtf8(path)), number) << path;
}

// Each test gets its own empty temporary folder.
class NumberedCopies : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QTemporaryDir m_dir;
};

TEST_F(NumberedCopies, FindsTheHighestCopy)
{
    // "раздел (11).DOC" wins over 10 and 2. "Разделы" and the .txt file do not count. The result
    // keeps the given name's spelling and extension with the found number.
    for (const char* name : {"Раздел.doc", "Раздел (2).doc", "Раздел (10).doc", "раздел (11).DOC",
                             "Разделы (40).doc", "Раздел (50).txt"})
        Touch(path(QString::fromUtf8(name)));
    QString p = path(QStringLiteral("Раздел.doc"));
    EXPECT_TRUE(FindLastNumberedCopy(p));
    // Letter case is ignored; other names and extensions do not count.
    EXPECT_EQ(p, path(QStringLiteral("Раздел (11).doc")));
}

TEST_F(NumberedCopies, NameWithoutExtension)
{
    Touch(path(QStringLiteral("Раздел")));
    Touch(path(QStringLiteral("Раздел (4)")));
    QString p = path(QStringLiteral("Раздел"));
    EXPECT_TRUE(FindLastNumberedCopy(p));
    EXPECT_EQ(p, path(QStringLiteral("Раздел (4)")));
}

TEST_F(NumberedCopies, OnlyTheFileItselfKeepsThePath)
{
    Touch(path(QStringLiteral("Раздел.doc")));
    QString p = path(QStringLiteral("Раздел.doc"));
    // Finding only the file itself still returns true and leaves the path unchanged.
    EXPECT_TRUE(FindLastNumberedCopy(p));
    EXPECT_EQ(p, path(QStringLiteral("Раздел.doc")));
}

TEST_F(NumberedCopies, NothingInAnEmptyOrMissingFolder)
{
    QString p = path(QStringLiteral("Раздел.doc"));
    EXPECT_FALSE(FindLastNumberedCopy(p));
    EXPECT_EQ(p, path(QStringLiteral("Раздел.doc")));
    QString missing = path(QStringLiteral("нет/Раздел.doc"));
    // A missing folder behaves like an empty one: false, with the path untouched.
    EXPECT_FALSE(FindLastNumberedCopy(missing));
    EXPECT_EQ(missing, path(QStringLiteral("нет/Раздел.doc")));
}

class UserManual : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& name : {ShellText::ManualFileName, ShellText::ManualFileName05, ShellText::ManualFileName03})
            QFile::remove(inProgramFolder(name));
        // SetShellOpener returns the opener it replaces. The recorder logs each path and answers
        // with openSucceeds.
        m_previous = SetShellOpener([this](const QString& path) {
            opened.append(path);
            return openSucceeds;
        });
    }
    void TearDown() override { SetShellOpener(m_previous); }
    QString inProgramFolder(const QString& name) const { return JoinPath(ProgramFolder(), name); }

    QStringList opened;
    bool openSucceeds = true;
    ScriptedAsker asker;

private:
    ShellOpener m_previous;
};

TEST_F(UserManual, OpensTheVersionedManualWhenPresent)
{
    Touch(inProgramFolder(ShellText::ManualFileName));
    Touch(inProgramFolder(ShellText::ManualFileName05));
    Touch(inProgramFolder(ShellText::ManualFileName03));
    // Expected choices: version 5 opens the 05 manual, version 3 the 03 one, version 2 the
    // unversioned one, and version 0 the 03 one.
    const std::pair<int, QString> cases[] = {
        {5, ShellText::ManualFileName05}, {3, ShellText::ManualFileName03}, {2, ShellText::ManualFileName}, {0, ShellText::ManualFileName03},
    };
    for (const auto& [version, name] : cases) {
        opened.clear();
        OpenUserManual(version, QStringLiteral("Гравион: Реконтур"));
        EXPECT_EQ(opened, QStringList{inProgramFolder(name)}) << version;
    }
    EXPECT_TRUE(asker.texts.isEmpty());
}

TEST_F(UserManual, FallsBackToTheUnversionedManual)
{
    Touch(inProgramFolder(ShellText::ManualFileName));
    OpenUserManual(5);
    EXPECT_EQ(opened, QStringList{inProgramFolder(ShellText::ManualFileName)});
}

TEST_F(UserManual, MissingManualIsReported)
{
    // The program name with surrounding spaces appears in the message only as its trimmed part
    // after the colon.
    OpenUserManual(5, QStringLiteral(" Гравион: Реконтур "));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(asker.texts.size(), 1);
    EXPECT_EQ(asker.texts[0],
              QStringLiteral("Руководство пользователя не найдено. Оно должно находиться в папке программы: ")
                  + ProgramFolder()
                  + QStringLiteral(" в файле: \"Руководство пользователя.doc\". Для открытия Руководства "
                                   "пользователя выполните: Пуск - Программы - Реконтур - Руководство "
                                   "пользователя, либо найдите файл руководства самостоятельно с помощью "
                                   "Проводника."));
    // A missing manual is reported with the exclamation style, while a failed open in the next
    // test uses OkOnly.
    EXPECT_EQ(asker.styles[0], Msg::Exclamation);
}

TEST_F(UserManual, FailureToOpenIsReportedWithoutIcon)
{
    Touch(inProgramFolder(ShellText::ManualFileName));
    openSucceeds = false;
    OpenUserManual(5, QStringLiteral("Реконтур"));
    ASSERT_EQ(asker.texts.size(), 1);
    EXPECT_EQ(asker.texts[0],
              QStringLiteral("Не удается открыть Руководство пользователя. Для открытия Руководства "
                             "пользователя выполните: Пуск - Программы - Реконтур - Руководство "
                             "пользователя, либо найдите файл руководства самостоятельно с помощью "
                             "Проводника."));
    EXPECT_EQ(asker.styles[0], Msg::OkOnly);
}

}  // namespace
