/*
 * Tests the shared file system object from TheFso: path splitting with both kinds of slash,
 * existence and size queries, copying and deleting files and folders, and text streams that write
 * and read Windows-1251 with CR LF line ends. Streams from CreateTextFile or OpenTextFile are used
 * through WriteLine, Write, ReadLine, ReadAll and AtEndOfStream. With ForWriting the old contents
 * stay until Close or destruction, and a Close that cannot save returns false.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "platform/fso.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // The sentinel text keeps an unreadable file distinct from an empty one in the comparisons.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads until AtEndOfStream, so the result shows how many lines the stream reports, empty ones
// included.
QStringList ReadLines(TextStream& stream)
{
    QStringList lines;
    while (!stream.AtEndOfStream())
        lines.append(stream.ReadLine());
    return lines;
}

struct PathCase {
    const char* path;
    const char* fileName;
    const char* baseName;
    const char* extension;
    const char* parent;
};

// Cases cover trailing and doubled slashes, the root, a bare name, an empty path, several dots
// (only the last splits off the extension), a dot in a folder name, backslashes and mixed
// separators, and a trailing dot that gives an empty extension but stays in the file name.
const PathCase kPathCases[] = {
    {"/a/b/c.txt", "c.txt", "c", "txt", "/a/b"},
    {"/a/b/", "b", "b", "", "/a"},
    {"/a", "a", "a", "", "/"},
    {"/", "", "", "", ""},
    {"c.txt", "c.txt", "c", "txt", ""},
    {"", "", "", "", ""},
    {"/a/arch.tar.gz", "arch.tar.gz", "arch.tar", "gz", "/a"},
    {"/a.b/c", "c", "c", "", "/a.b"},
    {"C:\\Реестры\\Реестр 1.grt", "Реестр 1.grt", "Реестр 1", "grt", "C:\\Реестры"},
    {"dir\\sub/name.", "name.", "name", "", "dir\\sub"},
    {"/a//b", "b", "b", "", "/a"},
};

TEST(Fso, TakesPathsApart)
{
    const Fso& fso = TheFso();
    for (const auto& c : kPathCases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(fso.GetFileName(path), QString::fromUtf8(c.fileName)) << c.path;
        EXPECT_EQ(fso.GetBaseName(path), QString::fromUtf8(c.baseName)) << c.path;
        EXPECT_EQ(fso.GetExtensionName(path), QString::fromUtf8(c.extension)) << c.path;
        EXPECT_EQ(fso.GetParentFolderName(path), QString::fromUtf8(c.parent)) << c.path;
    }
    // BuildPath joins with exactly one slash whether or not the folder already ends in one.
    EXPECT_EQ(fso.BuildPath(QStringLiteral("/a/"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(fso.BuildPath(QStringLiteral("/a"), QStringLiteral("b")), QStringLiteral("/a/b"));
}

class FsoFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // A reference to the shared instance; the tests call only its const methods.
    const Fso& fso = TheFso();
    QTemporaryDir m_dir;
};

TEST_F(FsoFiles, ExistenceOfFilesAndFolders)
{
    WriteFile(path(QStringLiteral("f.txt")), "x");
    EXPECT_TRUE(fso.FileExists(path(QStringLiteral("f.txt"))));
    EXPECT_FALSE(fso.FileExists(m_dir.path()));  // a folder is no file
    EXPECT_FALSE(fso.FileExists(QString()));
    EXPECT_FALSE(fso.FileExists(path(QStringLiteral("missing"))));
    EXPECT_TRUE(fso.FolderExists(m_dir.path()));
    EXPECT_FALSE(fso.FolderExists(path(QStringLiteral("f.txt"))));
    EXPECT_FALSE(fso.FolderExists(QString()));
    EXPECT_EQ(fso.FileSize(path(QStringLiteral("f.txt"))), 1);
    EXPECT_FALSE(fso.FileSize(m_dir.path()).has_value());
}

TEST_F(FsoFiles, FoldersCopiesAndDeletion)
{
    EXPECT_TRUE(fso.CreateFolder(path(QStringLiteral("sub"))));
    // CreateFolder fails both for an existing folder and for a missing parent, so it makes one
    // level only.
    EXPECT_FALSE(fso.CreateFolder(path(QStringLiteral("sub"))));        // exists
    EXPECT_FALSE(fso.CreateFolder(path(QStringLiteral("no/such"))));    // parent missing

    WriteFile(path(QStringLiteral("a.txt")), "first");
    WriteFile(path(QStringLiteral("b.txt")), "second");
    // The third argument false forbids overwriting; by default the target is overwritten.
    EXPECT_FALSE(fso.CopyFile(path(QStringLiteral("a.txt")), path(QStringLiteral("b.txt")), false));
    EXPECT_EQ(ReadFile(path(QStringLiteral("b.txt"))), QByteArray("second"));
    EXPECT_TRUE(fso.CopyFile(path(QStringLiteral("a.txt")), path(QStringLiteral("b.txt"))));
    EXPECT_EQ(ReadFile(path(QStringLiteral("b.txt"))), QByteArray("first"));
    // A destination ending in a slash names a folder, and the file is copied into it under its own
    // name; without the slash the folder is refused.
    EXPECT_TRUE(fso.CopyFile(path(QStringLiteral("a.txt")), path(QStringLiteral("sub/"))));
    EXPECT_EQ(ReadFile(path(QStringLiteral("sub/a.txt"))), QByteArray("first"));
    EXPECT_FALSE(fso.CopyFile(path(QStringLiteral("missing")), path(QStringLiteral("c.txt"))));
    EXPECT_FALSE(fso.CopyFile(path(QStringLiteral("a.txt")), path(QStringLiteral("sub"))));  // a folder

    const auto files = fso.GetFolderFiles(m_dir.path());
    ASSERT_TRUE(files.has_value());
    // Only files are listed, as full paths; the sub folder is left out.
    EXPECT_EQ(*files, QStringList({path(QStringLiteral("a.txt")), path(QStringLiteral("b.txt"))}));
    EXPECT_FALSE(fso.GetFolderFiles(path(QStringLiteral("missing"))).has_value());

    EXPECT_TRUE(fso.DeleteFile(path(QStringLiteral("b.txt"))));
    EXPECT_FALSE(fso.DeleteFile(path(QStringLiteral("b.txt"))));
    EXPECT_FALSE(fso.DeleteFile(path(QStringLiteral("sub"))));
    // DeleteFile refuses a folder, and DeleteFolder removes sub even though it still holds a.txt.
    EXPECT_TRUE(fso.DeleteFolder(path(QStringLiteral("sub"))));
    EXPECT_FALSE(fso.FolderExists(path(QStringLiteral("sub"))));
}

TEST_F(FsoFiles, TextWrittenAsWindows1251WithCrLf)
{
    const QString file = path(QStringLiteral("protocol.txt"));
    {
        auto stream = fso.CreateTextFile(file);
        ASSERT_TRUE(stream);
        stream->WriteLine(QStringLiteral("Ошибка: 1"));
        // The newline inside the text, and the CR and LF written by separate calls, each come out
        // as one CR LF.
        stream->Write(QStringLiteral("a\nb"));
        stream->Write(QStringLiteral("\r"));
        stream->Write(QStringLiteral("\n"));
        stream->WriteLine();
        stream->WriteLine(QStringLiteral("№ €"));
        EXPECT_TRUE(stream->Close());
    }
    EXPECT_EQ(ReadFile(file), QByteArray("\xCE\xF8\xE8\xE1\xEA\xE0: 1\r\na\r\nb\r\n\r\n\xB9 \x88\r\n"));
}

TEST_F(FsoFiles, ReadsCrLfAndLfLines)
{
    const QString file = path(QStringLiteral("list.txt"));
    WriteFile(file, "\xD0\xE5\xE5\xF1\xF2\xF0\r\nline2\nlast");
    auto stream = fso.OpenTextFile(file);
    ASSERT_TRUE(stream);
    EXPECT_EQ(ReadLines(*stream), QStringList({QStringLiteral("Реестр"), QStringLiteral("line2"), QStringLiteral("last")}));
    // Reading past the end gives an empty string.
    EXPECT_EQ(stream->ReadLine(), QString());

    auto again = fso.OpenTextFile(file, Fso::ForReading);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ReadLine(), QStringLiteral("Реестр"));
    // ReadAll returns the rest after the first line, with the LF-only break turned into CR LF.
    EXPECT_EQ(again->ReadAll(), QStringLiteral("line2\r\nlast"));  // line breaks given as CR LF
    EXPECT_TRUE(again->AtEndOfStream());
}

TEST_F(FsoFiles, TrailingLineBreakAddsNoEmptyLine)
{
    const QString file = path(QStringLiteral("t.txt"));
    WriteFile(file, "a\r\n\r\nb\r\n");
    auto stream = fso.OpenTextFile(file);
    ASSERT_TRUE(stream);
    // A final line break ends the last line and adds no empty one, while the empty line in the
    // middle is kept.
    EXPECT_EQ(ReadLines(*stream), QStringList({"a", "", "b"}));

    WriteFile(file, "");
    auto empty = fso.OpenTextFile(file);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->AtEndOfStream());
    EXPECT_EQ(empty->ReadAll(), QString());
}

TEST_F(FsoFiles, RoundTripThroughTextStreams)
{
    const QString file = path(QStringLiteral("round.txt"));
    // The lines include an empty one and a tab, which must both come back unchanged.
    const QStringList lines = {QStringLiteral("\"Гравион:Реконтур\",\"05\""), QStringLiteral("ЁёЇїЎў «»—–…"),
                               QString(), QStringLiteral("tab\there")};
    {
        auto out = fso.CreateTextFile(file);
        ASSERT_TRUE(out);
        for (const QString& line : lines)
            out->WriteLine(line);
    }  // closed by destruction
    auto in = fso.OpenTextFile(file);
    ASSERT_TRUE(in);
    EXPECT_EQ(ReadLines(*in), lines);
}

TEST_F(FsoFiles, OpeningModes)
{
    const QString file = path(QStringLiteral("m.txt"));
    EXPECT_FALSE(fso.OpenTextFile(file));                       // reading needs the file
    EXPECT_FALSE(fso.OpenTextFile(file, Fso::ForAppending));    // so does appending
    EXPECT_FALSE(fso.OpenTextFile(m_dir.path()));               // a folder is no text file
    EXPECT_FALSE(fso.CreateTextFile(path(QStringLiteral("no/such/m.txt"))));

    WriteFile(file, "one\r\n");
    EXPECT_FALSE(fso.CreateTextFile(file, false));              // no overwrite
    {
        auto append = fso.OpenTextFile(file, Fso::ForAppending);
        ASSERT_TRUE(append);
        append->WriteLine(QStringLiteral("two"));
        EXPECT_TRUE(append->Close());
        // A second Close still reports success.
        EXPECT_TRUE(append->Close());
    }
    EXPECT_EQ(ReadFile(file), QByteArray("one\r\ntwo\r\n"));
    {
        auto write = fso.OpenTextFile(file, Fso::ForWriting);
        ASSERT_TRUE(write);
        write->WriteLine(QStringLiteral("three"));
        // Until the stream is closed the old contents stay in place.
        EXPECT_EQ(ReadFile(file), QByteArray("one\r\ntwo\r\n"));
    }
    EXPECT_EQ(ReadFile(file), QByteArray("three\r\n"));

    const QString created = path(QStringLiteral("new.txt"));
    // The third argument lets appending create a missing file.
    auto append = fso.OpenTextFile(created, Fso::ForAppending, true);
    ASSERT_TRUE(append);
    append->Write(QStringLiteral("x"));
    EXPECT_TRUE(append->Close());
    EXPECT_EQ(ReadFile(created), QByteArray("x"));
}

TEST_F(FsoFiles, FailedSaveIsReportedAndKeepsNothing)
{
    const QString folder = path(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(folder));
    auto stream = fso.CreateTextFile(folder + QStringLiteral("/f.txt"));
    ASSERT_TRUE(stream);
    stream->WriteLine(QStringLiteral("x"));
    // Removing the folder before Close makes the save fail; Close reports it and no file is left
    // behind.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_FALSE(stream->Close());
    EXPECT_FALSE(fso.FileExists(folder + QStringLiteral("/f.txt")));
}

}  // namespace
