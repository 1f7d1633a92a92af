/*
 * Tests the functions that name and place document files: the next free document name, the default
 * folder for a new document, the mapping between the name box text and a file path, the checks
 * before opening, and the order of the recent-files list. Paths are built under temporary or
 * made-up folders, and letter case is varied to show where it counts and where it does not.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "document/document_paths.h"

namespace {

// Creates an empty file; a failed ASSERT here only leaves the helper, and the calling test goes
// on.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(DocumentPaths, NextFreeNameSkipsTakenNamesInAnyLetterCase)
{
    QTemporaryDir dir;
    EXPECT_EQ(NextFreeDocumentName(dir.path()), "Реестр 1");
    Touch(dir.filePath("Реестр 2.grt"));
    // The lowest free number is taken; a later taken number does not move it.
    EXPECT_EQ(NextFreeDocumentName(dir.path()), "Реестр 1");
    Touch(dir.filePath("Реестр 1.GRT"));
    // A .GRT file counts as taken whatever the extension's letter case, so 1 and 2 are both taken.
    EXPECT_EQ(NextFreeDocumentName(dir.path()), "Реестр 3");
    Touch(dir.filePath("Реестр 3.txt"));
    // A .txt file is not a document, so number 3 is still free.
    EXPECT_EQ(NextFreeDocumentName(dir.path()), "Реестр 3");
    // A missing folder is treated as empty.
    EXPECT_EQ(NextFreeDocumentName(dir.filePath("no such folder")), "Реестр 1");
}

TEST(DocumentPaths, NewDocumentFolderAndBoxName)
{
    QTemporaryDir program;
    const QString documents = program.filePath("Реестры");
    // With an empty start folder and no "Реестры" subfolder, the program folder is used.
    EXPECT_EQ(NewDocumentFolder("", program.path()), program.path());
    QDir(program.path()).mkdir("Реестры");
    EXPECT_EQ(NewDocumentFolder("", program.path()), documents);
    // A missing folder falls back to the default documents folder.
    EXPECT_EQ(NewDocumentFolder("/no/such/folder", program.path()), documents);
    QDir(program.path()).mkdir("other");
    EXPECT_EQ(NewDocumentFolder(program.filePath("other"), program.path()), program.filePath("other"));
    // Inside the default folder the box shows the bare name; elsewhere it shows the folder and
    // name without the extension.
    EXPECT_EQ(NewDocumentBoxName(documents, "Реестр 1", program.path()), "Реестр 1");
    EXPECT_EQ(NewDocumentBoxName(program.filePath("other"), "Реестр 1", program.path()),
              program.filePath("other/Реестр 1"));
}

TEST(DocumentPaths, NameBoxAndSavePathAgree)
{
    const QString program = "/opt/prog";
    struct Case { const char* path; const char* box; };
    const Case cases[] = {
        {"/opt/prog/Реестры/Реестр 1.grt", "Реестр 1"},
        {"/OPT/PROG/РЕЕСТРЫ/Реестр 1.GRT", "Реестр 1"},
        {"/home/u/Реестр 2.grt", "/home/u/Реестр 2"},
    };
    for (const auto& c : cases) {
        const QString box = DocumentBoxName(QString::fromUtf8(c.path), program);
        // The second case shows that the program folder is matched whatever its letter case.
        EXPECT_EQ(box, QString::fromUtf8(c.box));
        // Saving under the box's name writes where the document came from.
        EXPECT_EQ(DocumentPathFromName(box, "", program).toUpper(), QString::fromUtf8(c.path).toUpper());
    }
    // Spaces are trimmed and the grt extension is added to a bare name.
    EXPECT_EQ(DocumentPathFromName("  Реестр 1 ", "", program), "/opt/prog/Реестры/Реестр 1.grt");
    // An extension already given is kept in its own letter case.
    EXPECT_EQ(DocumentPathFromName("Реестр 1.GRT", "", program), "/opt/prog/Реестры/Реестр 1.GRT");
    // A given folder takes the place of the default one for bare names; a name with its own folder
    // ignores it.
    EXPECT_EQ(DocumentPathFromName("Реестр 1", "/data/plan", program), "/data/plan/Реестр 1.grt");
    EXPECT_EQ(DocumentPathFromName("/x/Реестр 1", "/data/plan", program), "/x/Реестр 1.grt");
    EXPECT_EQ(DocumentPathFromName("", "", program), "");
    // One-folder mode prefers the folder the document came from over the one
    // the document names.
    EXPECT_EQ(OneFolderFor(true, "/opened", "/named"), "/opened");
    EXPECT_EQ(OneFolderFor(true, "", "/named"), "/named");
    EXPECT_EQ(OneFolderFor(false, "/opened", "/named"), "");
}

TEST(DocumentPaths, OpenChecks)
{
    QTemporaryDir dir;
    Touch(dir.filePath("Реестр.GRT"));
    Touch(dir.filePath("Реестр.txt"));
    EXPECT_EQ(CheckDocumentPath(dir.filePath("Реестр.GRT")), OpenCheck::Ok);
    EXPECT_EQ(CheckDocumentPath(dir.filePath("Реестр.txt")), OpenCheck::BadExtension);
    EXPECT_EQ(CheckDocumentPath(dir.filePath("missing.grt")), OpenCheck::Missing);
    // A folder is reported as Missing, as is an empty path.
    EXPECT_EQ(CheckDocumentPath(dir.path()), OpenCheck::Missing);
    EXPECT_EQ(CheckDocumentPath(""), OpenCheck::Missing);
}

TEST(DocumentPaths, RecentListOrder)
{
    const QStringList stored = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    // Already third: moves to the head, nothing drops out.
    EXPECT_EQ(UpdateRecentList(stored, "c"), QStringList({"c", "a", "b", "d", "e", "f", "g", "h", "i", "j"}));
    // An eleventh document drops the oldest.
    EXPECT_EQ(UpdateRecentList(stored, "k"), QStringList({"k", "a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    // Letter case makes two entries.
    EXPECT_EQ(UpdateRecentList({"A"}, "a"), QStringList({"a", "A", "", "", "", "", "", "", "", ""}));
    // An empty store gets all ten keys.
    EXPECT_EQ(UpdateRecentList({}, "x").size(), kRecentFileCount);
    // Listing stops at the first empty entry.
    EXPECT_EQ(ShownRecentEntries({"a", "b", "", "c"}), QStringList({"a", "b"}));
    EXPECT_EQ(ShownRecentEntries({"", "b"}), QStringList());
}

TEST(DocumentPaths, RecentEntriesAndTheFilesTheyOpen)
{
    // Spaces are trimmed, and a bare name is joined to the given folder only when that folder is
    // not empty.
    EXPECT_EQ(RecentEntry("  Реестр 1 ", ""), "Реестр 1");
    EXPECT_EQ(RecentEntry("Реестр 1", "/plan"), "/plan/Реестр 1");
    EXPECT_EQ(RecentEntry("/x/Реестр 1", "/plan"), "/x/Реестр 1");
    EXPECT_EQ(RecentEntry("  ", "/plan"), "");
    // A bare entry opens from the program's "Реестры" folder with the grt extension added.
    EXPECT_EQ(RecentEntryPath("Реестр 1", "/p"), "/p/Реестры/Реестр 1.grt");
    // An entry that already has an extension gets no grt added.
    EXPECT_EQ(RecentEntryPath("Реестр 1.grt.bak", "/p"), "/p/Реестры/Реестр 1.grt.bak");
    // A backslash path counts as having a folder, so it is used as it stands with grt added.
    EXPECT_EQ(RecentEntryPath("C:\\Документы\\Реестр 1", "/p"), "C:\\Документы\\Реестр 1.grt");
}

}  // namespace
