// What goes into the package and under which names, over a file system
// held in memory.
#include "export_fixture.h"

#include <set>

#include "xmlexport/package.h"

namespace {

// Files and folders as paths; a folder lists the files directly in it.
struct FakeFiles {
    std::set<QString> files;
    std::set<QString> folders;

    // The lambdas capture this, so the view may be used only while this FakeFiles lives.
    FileSystemView view() const
    {
        FileSystemView v;
        v.isFile = [this](const QString& p) { return files.count(p) > 0; };
        v.isFolder = [this](const QString& p) { return folders.count(p) > 0; };
        // Lists only direct children. For "/home/u/доп", the remainder "вложенная/не.pdf" still
        // contains '/', so that file is left out. std::set keeps the result sorted, which fixes
        // "акт" before "справка".
        v.filesIn = [this](const QString& folder) {
            QStringList in;
            for (const QString& f : files)
                if (f.startsWith(folder + u'/') && !f.mid(folder.size() + 1).contains(u'/'))
                    in << f;
            return in;
        };
        return v;
    }
};

// Renders each entry as "name in archive <- source path", so a whole plan compares as one list.
QStringList Entries(const PackagePlan& plan)
{
    QStringList names;
    for (const PackageEntry& e : plan.entries)
        names << e.entry + QStringLiteral(" <- ") + e.source;
    return names;
}

// Bare attachment names are looked up in the search folders, and every packed file goes under
// "Images".
PackageSources Sources()
{
    PackageSources s;
    s.xmlPath = QStringLiteral("/x/Экспорт/KAISToGKN_1.xml");
    s.attachmentFolder = QStringLiteral("Images");
    s.searchFolders = {QStringLiteral("/x/Экспорт"), QStringLiteral("/x/Растры")};
    return s;
}

}  // namespace

TEST(Package, EntriesOfAttachmentsExtraFilesFoldersAndSignatures)
{
    FakeFiles fs;
    fs.files = {"/x/Экспорт/KAISToGKN_1.xml", "/x/Экспорт/KAISToGKN_1.xml.sig", "/home/u/скан/договор.pdf",
                "/home/u/скан/договор.pdf.sig", "/x/Растры/план.jpg", "/home/u/доп/акт.pdf",
                "/home/u/доп/акт.pdf.sig", "/home/u/доп/справка.pdf", "/home/u/доп/вложенная/не.pdf",
                "/home/u/отдельный.txt"};
    fs.folders = {"/home/u/доп", "/home/u/доп/вложенная"};
    PackageSources s = Sources();
    // A full path, a bare name found among the images, the same file again.
    s.attachments = {"/home/u/скан/договор.pdf", "план.jpg", "/home/u/скан/договор.pdf"};
    // A folder row packs the files directly in it; a file row the file.
    s.extraRows = {"/home/u/доп", "/home/u/отдельный.txt"};

    const PackagePlan plan = PlanPackage(s, fs.view());
    EXPECT_TRUE(plan.ok());
    // The repeated contract is packed once. "план.jpg" is found in the second search folder, and
    // the nested "не.pdf" is absent.
    EXPECT_EQ(Entries(plan), QStringList({
                                 "KAISToGKN_1.xml <- /x/Экспорт/KAISToGKN_1.xml",
                                 "KAISToGKN_1.xml.sig <- /x/Экспорт/KAISToGKN_1.xml.sig",
                                 "Images/договор.pdf <- /home/u/скан/договор.pdf",
                                 "Images/договор.pdf.sig <- /home/u/скан/договор.pdf.sig",
                                 "Images/план.jpg <- /x/Растры/план.jpg",
                                 "Images/акт.pdf <- /home/u/доп/акт.pdf",
                                 "Images/акт.pdf.sig <- /home/u/доп/акт.pdf.sig",
                                 "Images/справка.pdf <- /home/u/доп/справка.pdf",
                                 "Images/отдельный.txt <- /home/u/отдельный.txt",
                             }));
    // These are the packed files that have no ".sig" in the set, in entry order; the XML is signed
    // and so not listed.
    EXPECT_EQ(plan.unsignedFiles, QStringList({"/x/Растры/план.jpg", "/home/u/доп/справка.pdf", "/home/u/отдельный.txt"}));

    // Without signatures no ".sig" goes in, not even one lying in a folder row.
    s.includeSignatures = false;
    const PackagePlan bare = PlanPackage(s, fs.view());
    for (const PackageEntry& e : bare.entries)
        EXPECT_FALSE(e.entry.endsWith(QStringLiteral(".sig"))) << e.entry.toStdString();
    // Six entries: the XML, договор, план, акт, справка and отдельный.
    EXPECT_EQ(bare.entries.size(), 6u);
    // With signatures off, no file is reported as unsigned.
    EXPECT_TRUE(bare.unsignedFiles.isEmpty());
}

TEST(Package, MissingFilesAndFilesSharingANameStopThePackage)
{
    FakeFiles fs;
    fs.files = {"/x/Экспорт/KAISToGKN_1.xml", "/a/скан.pdf", "/b/Скан.PDF", "/c/скан.pdf"};
    PackageSources s = Sources();
    s.includeSignatures = false;
    s.attachments = {"/a/скан.pdf", "C:\\Документы\\нет.pdf", "/b/Скан.PDF"};
    s.extraRows = {"/c/скан.pdf", "/нет/папки"};

    const PackagePlan plan = PlanPackage(s, fs.view());
    EXPECT_FALSE(plan.ok());
    // Missing files come in source order: the attachment path is not in the set, and the folder
    // row is neither a file nor a folder.
    EXPECT_EQ(plan.missing, QStringList({"C:\\Документы\\нет.pdf", "/нет/папки"}));
    ASSERT_EQ(plan.collisions.size(), 1);
    // Names differing only in letter case clash, across attachments and extra rows alike. The
    // group lists the entry name first, then every source in order.
    EXPECT_EQ(plan.collisions.front(), QStringList({"Images/Скан.PDF", "/a/скан.pdf", "/b/Скан.PDF", "/c/скан.pdf"}));

    // The signature commands sign every file named, clashing ones included.
    const SigningTargets all = SigningTargetsOf(4, s, fs.view());
    EXPECT_EQ(all.files, QStringList({"/x/Экспорт/KAISToGKN_1.xml", "/a/скан.pdf", "/b/Скан.PDF", "/c/скан.pdf"}));
    EXPECT_EQ(all.missing, plan.missing);
    EXPECT_EQ(SigningTargetsOf(1, s, fs.view()).files, QStringList({"/x/Экспорт/KAISToGKN_1.xml"}));
    EXPECT_EQ(SigningTargetsOf(3, s, fs.view()).files, QStringList({"/a/скан.pdf", "/b/Скан.PDF"}));
}
