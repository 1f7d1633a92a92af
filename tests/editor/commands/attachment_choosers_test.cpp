/*
 * Tests the attachment choosers, which pick files for a table cell, an image file or a folder
 * through a ChooserHost, and the splitting of a chooser result into cell text and new rows.
 * FakeHost answers from its chosen and folder members and records statuses, dialog requests and
 * the folder dialog's start. ScriptedAsker supplies message-box answers and records the questions.
 * The fixture creates three empty files in a temporary folder and resets the shared sOpenRisPath
 * and MultipleFilesChosen globals before each test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/qt_printers.h"
#include "support/scripted_asker.h"

#include "app/shared_state.h"
#include "dialogs/folder_pickers.h"
#include "editor/commands/attachment_choosers.h"
#include "editor/commands/texts.h"

namespace {

using namespace AttachmentTexts;

// A window for the choosers: the file dialog answers from a queue.
class FakeHost : public ChooserHost {
public:
    void setStatusText(const QString& text) override { statuses << text; }
    // Every request gets the same answer, and nullopt stands for a cancelled dialog.
    std::optional<QStringList> showOpenDialog(const FileDialogRequest& request) override
    {
        requests.push_back(request);
        return chosen;
    }
    // Sets the shared FolderDialogCancelled itself, true when no folder is set, and then returns
    // an empty path.
    QString browseForFolder(const QString& start) override
    {
        browseStart = start;
        FolderDialogCancelled = !folder.has_value();
        return folder.value_or(QString());
    }
    // The field index is ignored, so every field reports the same text and key.
    QString fieldText(int) override { return field; }
    QString fieldKey(int) override { return key; }
    int schemaVersion() override { return version; }

    std::optional<QStringList> chosen;
    std::optional<QString> folder;
    QString field, key, browseStart;
    int version = 5;
    QStringList statuses;
    std::vector<FileDialogRequest> requests;
};

class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        a = file("a.pdf");
        b = file("b.pdf");
        c = file("c.pdf");
        // Dialogs start here; the settings test checks the first request's startFolder against it.
        sOpenRisPath = dir.path();
        MultipleFilesChosen = false;
    }
    // Opening the file for writing creates it empty, and it is closed when f leaves scope.
    QString file(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
    QTemporaryDir dir;
    QString a, b, c;
    FakeHost host;
};

TEST_F(ChooserTest, CellFilesComposesTheResult)
{
    const QString old = QStringLiteral("/old/x.pdf");
    const QString rs = kRowSeparator;
    struct Case {
        const char* what;
        QString current;
        bool join;
        std::optional<QStringList> chosen;
        QList<int> answers;
        QString result;
        int questions;
    };
    // In join mode several files give a leading "|" whenever the old value is dropped. Rows mode
    // puts kRowSeparator before each path. One file in join mode asks add, replace or cancel,
    // while rows mode asks whether to overwrite. A "-" cell counts as empty and is replaced
    // without a question.
    const Case cases[] = {
        {"cancelled, filled", old, true, std::nullopt, {}, old, 0},
        {"one file, empty cell", "", true, QStringList{a}, {}, a, 0},
        {"one file, dash replaced without a question", "-", false, QStringList{a}, {}, a, 0},
        {"one file, join, add", old, true, QStringList{a}, {Msg::Yes}, old + "|" + a, 1},
        {"one file, join, replace", old, true, QStringList{a}, {Msg::No}, a, 1},
        {"one file, join, cancel", old, true, QStringList{a}, {Msg::Cancel}, old, 1},
        {"one file, row, overwrite", old, false, QStringList{a}, {Msg::Yes}, a, 1},
        {"one file, row, keep", old, false, QStringList{a}, {Msg::No}, old, 1},
        {"two files, join, empty", "", true, QStringList{a, b}, {}, "|" + a + "|" + b, 0},
        {"two files, join, add", old, true, QStringList{a, b}, {Msg::Yes}, old + "|" + a + "|" + b, 1},
        {"two files, join, replace", old, true, QStringList{a, b}, {Msg::No}, "|" + a + "|" + b, 1},
        {"two files, join, cancel", old, true, QStringList{a, b}, {Msg::Cancel}, old, 1},
        {"two files, rows, empty", "", false, QStringList{a, b}, {}, rs + a + rs + b, 0},
        {"two files, rows, overwrite", old, false, QStringList{a, b}, {Msg::Yes}, rs + a + rs + b, 1},
        {"two files, rows, keep", old, false, QStringList{a, b}, {Msg::No}, rs + old + rs + a + rs + b, 1},
    };
    for (const Case& k : cases) {
        ScriptedAsker asker(k.answers);
        host.chosen = k.chosen;
        EXPECT_EQ(ChooseCellFiles(host, k.current, k.join, 0), k.result) << k.what;
        EXPECT_EQ(asker.texts.size(), k.questions) << k.what;
        // The flag must be true exactly when more than one file came back, and false after a
        // cancel.
        EXPECT_EQ(MultipleFilesChosen, k.chosen && k.chosen->size() > 1) << k.what;
    }
}

TEST_F(ChooserTest, CancelAfterSeveralFilesClearsTheFlag)
{
    // The flag of an earlier multiple choice must not survive a cancelled
    // dialog: the grid would then cut the first character off the cell.
    host.chosen = QStringList{a, b};
    ChooseCellFiles(host, QString(), true, 0);
    ASSERT_TRUE(MultipleFilesChosen);
    host.chosen.reset();
    const QString result = ChooseCellFiles(host, QStringLiteral("/old/x.pdf"), true, 0);
    EXPECT_FALSE(MultipleFilesChosen);
    // A cancel returns the old value, and CellFilesFromChooser passes it through whole.
    EXPECT_EQ(CellFilesFromChooser(result, MultipleFilesChosen).cellText, QStringLiteral("/old/x.pdf"));
    EXPECT_EQ(host.statuses.last(), kFileNotChosen);
}

TEST_F(ChooserTest, SeveralFilesSkipMissingOnesWithAMessage)
{
    ScriptedAsker asker;
    // Each missing name gets its own message, and the remaining files keep their order.
    host.chosen = QStringList{a, dir.filePath("gone.pdf"), c};
    EXPECT_EQ(ChooseCellFiles(host, QString(), true, 0), "|" + a + "|" + c);
    EXPECT_EQ(asker.texts, QStringList{kNamedFilePrefix + "gone.pdf" + kNamedFileNotFound});
    EXPECT_EQ(host.statuses.last(), kFilesChosen);
}

TEST_F(ChooserTest, OneFileRefusedKeepsTheValue)
{
    ScriptedAsker asker;
    host.chosen = QStringList{dir.filePath("gone.pdf")};
    // A single missing file shows kFileNotFound, and a name containing '?' is refused with a text
    // starting kBadCharInFile; both keep the value.
    EXPECT_EQ(ChooseCellFiles(host, QStringLiteral("keep"), true, -1), QStringLiteral("keep"));
    EXPECT_EQ(asker.texts, QStringList{kFileNotFound});
    host.chosen = QStringList{dir.filePath("bad?.pdf")};
    EXPECT_EQ(ChooseImageFile(host, QStringLiteral("keep"), false), QStringLiteral("keep"));
    EXPECT_TRUE(asker.texts.last().startsWith(kBadCharInFile));
    EXPECT_EQ(host.statuses.last(), kFileNotChosen);
}

TEST_F(ChooserTest, DialogSettingsByModeAndVersion)
{
    host.chosen.reset();
    ChooseCellFiles(host, QString(), false, -1);
    ChooseCellFiles(host, QString(), false, 2);
    ChooseCellFiles(host, QString(), false, 3);
    ChooseCellFiles(host, QString(), false, 0);
    host.version = 2;
    ChooseImageFile(host, QString(), true);
    host.version = 5;
    ChooseImageFile(host, QString(), false);
    // Cell requests by third argument: -1 gives any file with filter index 4, 2 gives JPG, 3 gives
    // PDF, and 0 gives graphics with several allowed. Image requests depend on the version and the
    // several flag.
    ASSERT_EQ(host.requests.size(), 6u);
    EXPECT_EQ(host.requests[0].title, kTitleFile);
    EXPECT_EQ(host.requests[0].filter, kFilterAny);
    EXPECT_EQ(host.requests[0].filterIndex, 4);
    EXPECT_EQ(host.requests[1].filter, kFilterJpg);
    EXPECT_EQ(host.requests[2].filter, kFilterPdf);
    EXPECT_EQ(host.requests[3].filter, kFilterGraphics);
    EXPECT_TRUE(host.requests[3].several);
    EXPECT_EQ(host.requests[4].filter, kFilterImages02);
    EXPECT_TRUE(host.requests[4].several);
    EXPECT_EQ(host.requests[5].filter, kFilterDocumentImages);
    EXPECT_FALSE(host.requests[5].several);
    EXPECT_EQ(host.requests[0].startFolder, dir.path());
}

TEST_F(ChooserTest, ImageFileSeveralGivesTheMultipleFileText)
{
    host.chosen = QStringList{a, b};
    const QString text = ChooseImageFile(host, QString(), true);
    EXPECT_TRUE(MultipleFilesChosen);
    // Several files come back as the folder followed by NUL-separated names, and
    // SplitMultipleFileText rebuilds the full paths. A single file gives its plain path.
    EXPECT_EQ(text, dir.path() + QChar(0) + "a.pdf" + QChar(0) + "b.pdf");
    EXPECT_EQ(SplitMultipleFileText(text), (QStringList{a, b}));
    host.chosen = QStringList{a};
    EXPECT_EQ(ChooseImageFile(host, QString(), true), a);
    EXPECT_FALSE(MultipleFilesChosen);
}

TEST_F(ChooserTest, FolderPathForCellsAndFields)
{
    ScriptedAsker asker({Msg::No});
    host.folder = dir.path();
    // A folder chosen over "/old" asks before overwriting and No keeps the old value. A "-" cell
    // takes the folder without asking, since only one answer is scripted, and updates
    // sOpenRisPath.
    EXPECT_EQ(ChooseFolderPath(host, QStringLiteral("/old"), false, -1), QStringLiteral("/old"));
    EXPECT_EQ(asker.texts, QStringList{kOverwriteFileOrFolder});
    EXPECT_EQ(ChooseFolderPath(host, QStringLiteral("-"), false, -1), dir.path());
    EXPECT_EQ(host.statuses.last(), kFolderChosen);
    EXPECT_EQ(sOpenRisPath, dir.path());

    host.folder.reset();
    EXPECT_EQ(ChooseFolderPath(host, QStringLiteral("/old"), true, 7), QStringLiteral("/old"));
    EXPECT_TRUE(FolderDialogCancelled);

    // In field mode the dialog starts at the field's folder when it exists. For a missing folder
    // under key МППутьXMLПапка it starts at a path ending in /Экспорт.
    host.field = QStringLiteral("/missing/folder");
    host.key = QStringLiteral("МППутьXMLПапка");
    ChooseFolderPath(host, QString(), true, 7);
    EXPECT_TRUE(host.browseStart.endsWith(QStringLiteral("/Экспорт"))) << host.browseStart.toStdString();
    host.field = dir.path();
    ChooseFolderPath(host, QString(), true, 7);
    EXPECT_EQ(host.browseStart, dir.path());
}

TEST(CellFilesFromChooser, HowTheCellTakesTheResult)
{
    const QString rs = kRowSeparator;
    struct Case {
        QString result;
        bool several;
        QString cell;
        QStringList rows;
    };
    // Without the several flag the text passes unchanged, even with a leading "|". With it, a
    // leading "|" is stripped, and a leading kRowSeparator puts the first path in the cell and the
    // rest in newRows.
    const Case cases[] = {
        {"/a.pdf", false, "/a.pdf", {}},
        {"|/a.pdf|/b.pdf", true, "/a.pdf|/b.pdf", {}},
        {"/old.pdf|/a.pdf|/b.pdf", true, "/old.pdf|/a.pdf|/b.pdf", {}},  // no "|" to strip
        {"/old.pdf", true, "/old.pdf", {}},  // Cancel answered: the value comes back whole
        {rs + "/a.pdf" + rs + "/b.pdf", true, "/a.pdf", {"/b.pdf"}},
        {rs + "/old.pdf" + rs + "/a.pdf" + rs + "/b.pdf", true, "/old.pdf", {"/a.pdf", "/b.pdf"}},
        {"|x", false, "|x", {}},
    };
    for (const Case& c : cases) {
        const CellFilesResult r = CellFilesFromChooser(c.result, c.several);
        EXPECT_EQ(r.cellText, c.cell) << c.result.toStdString();
        EXPECT_EQ(r.newRows, c.rows) << c.result.toStdString();
    }
}

}  // namespace
