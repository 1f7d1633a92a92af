/*
 * Tests DocumentSession against a fake window that keeps content, name box, status lines,
 * settings, recent list and dialog answers in plain fields. ScriptedAsker records the message
 * texts the session shows and gives scripted answers to questions. The tests cover opening files
 * and refusing bad ones, the version fallback for files without a version, new documents with
 * stored defaults, saving and failed saves, one-folder mode, the save question before commands
 * that replace the document, the open dialog and the recent list. Each test checks both the window
 * fields the session changed and the files left on disk.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

#include "document/document_paths.h"
#include "document/document_session.h"
#include "document/text_file.h"
#include "document/texts.h"
#include "support/scripted_asker.h"
#include "test_layout.h"

namespace {

// A window that holds its document as plain content.
class FakeWindow : public DocumentWindow {
public:
    // Each window gets its own temporary folder named from its address, so two live windows never
    // share files.
    FakeWindow() : folder(QDir::tempPath() + "/fake-" + QString::number(quintptr(this)))
    {
        // Leftovers from an earlier run are removed before the "Реестры" subfolder is made.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + "/Реестры");
        // The window starts with the reset content of the test layout, as an empty document.
        shown = ResetContent(TestLayout());
    }
    ~FakeWindow() override { QDir(folder).removeRecursively(); }

    QString programFolder() const override { return folder; }
    int schemaVersion() const override { return version; }
    void switchSchemaVersion(int v) override { version = v; ++switches; }
    DocumentLayout layout() const override { return TestLayout(); }
    void showContent(const DocumentContent& c) override { shown = c; ++shows; }
    const DocumentContent& content() override { return shown; }
    void clearComputedValues() override { ++computedClears; }
    QString fieldText(const QString& key) const override
    {
        const int row = TestLayout().fieldRow(key);
        // An unknown key or a field without a value gives an empty text.
        return row < 0 ? QString() : QString(shown.values.count(row) ? shown.values.at(row) : QString());
    }
    void setFieldText(const QString& key, const QString& text) override
    {
        const int row = TestLayout().fieldRow(key);
        // Keys missing from the layout are ignored.
        if (row >= 0)
            shown.values[row] = text;
    }
    QString nameBox() const override { return name; }
    void setNameBox(const QString& text) override { name = text; }
    void setStatus(const QString& text) override { statuses.append(text); }
    bool isModified() const override { return modified; }
    void setModified(bool m) override { modified = m; }
    void refreshExportParameters() override { ++parameterRefreshes; }
    void tickVersionMenu(const QString& text) override { ticked = text; }
    void showRecentEntries(const QStringList& entries) override { recent = entries; }
    void hideCellEditors() override {}
    QString setting(const QString& section, const QString& key) const override
    {
        // Settings are kept under one key joining section and key with a slash, as
        // "User/LastFiles0" is read below.
        return settings.value(section + "/" + key);
    }
    void setSetting(const QString& section, const QString& key, const QString& value) override
    {
        settings[section + "/" + key] = value;
    }
    QString lastDocumentFolder() const override { return lastFolder; }
    void setLastDocumentFolder(const QString& f) override { lastFolder = f; }
    std::optional<QString> chooseFileToOpen(const QString& start) override
    {
        dialogStart = start;
        ++dialogs;
        // An empty optional stands for a cancelled dialog.
        return chosen;
    }
    void openXmlFile(const QString& path) override { xmlOpened = path; }

    QString folder;
    int version = 5;
    int switches = 0, shows = 0, computedClears = 0, parameterRefreshes = 0, dialogs = 0;
    DocumentContent shown;
    QString name = "Реестр 1";
    QStringList statuses;
    bool modified = false;
    QString ticked;
    QStringList recent;
    QHash<QString, QString> settings;
    QString lastFolder, dialogStart, xmlOpened;
    std::optional<QString> chosen;
};

// The same field rows and section index as the model test's constants of these names.
constexpr int kNumber = 1, kAutoPrint = 11, kPlanFolder = 12, kFiles = 18, kParcels = 4;

void WriteFile(const QString& path, const QString& text)
{
    // A failed ASSERT here only leaves the helper; the calling test goes on.
    ASSERT_TRUE(WriteAnsiFileAtomically(path, text));
}

TEST(DocumentSession, OpenReadsTheFileAndRefreshesEverything)
{
    FakeWindow w;
    ScriptedAsker asker;
    const QString path = w.folder + "/Реестры/Реестр 7.GRT";
    // Lines end in bare LF and there is no header; the section record adds instances 1 and 2 and
    // prints only instance 2.
    WriteFile(path, "\"Раздел\",\"Участки\",\"2\",\"1\",\"1\",\"0\",\"1\"\n"
                    "\"x\",\"1\",\"МПВерсияXML\",\"Версия 02\"\n"
                    "\"x\",\"1\",\"ТЛНомер\",\"12\"\n");
    w.modified = true;
    DocumentSession session(w);
    ASSERT_TRUE(session.Открыть(path));
    // The window was switched to the file's version 2.
    EXPECT_EQ(w.version, 2);
    EXPECT_EQ(w.shown.values.at(kNumber), "12");
    EXPECT_EQ(w.shown.values.at(0), "Версия 02");
    EXPECT_TRUE(w.shown.isAdded(2, kParcels));
    EXPECT_TRUE(w.shown.isPrinted(2, kParcels));
    EXPECT_EQ(w.name, "Реестр 7");
    // A freshly opened document is not modified, although the window was before.
    EXPECT_FALSE(w.modified);
    EXPECT_EQ(w.statuses.first(), DocTexts::kOpening + path);
    EXPECT_EQ(w.statuses.last(), DocTexts::kOpened);
    EXPECT_EQ(w.recent, QStringList({"Реестр 7"}));
    EXPECT_EQ(w.settings.value("User/LastFiles0"), "Реестр 7");
    // The recent list is stored in ten keys, LastFiles0 to LastFiles9; unused keys hold empty
    // text.
    EXPECT_EQ(w.settings.value("User/LastFiles9"), "");
    EXPECT_EQ(w.lastFolder, w.folder + "/Реестры");
    EXPECT_EQ(w.computedClears, 1);
    EXPECT_EQ(w.parameterRefreshes, 1);
    // A sound file opens without any message.
    EXPECT_TRUE(asker.texts.isEmpty());
}

TEST(DocumentSession, RefusedFilesLeaveTheDocumentAndItsName)
{
    FakeWindow w;
    WriteFile(w.folder + "/note.txt", "x");
    WriteFile(w.folder + "/a.grt", "x");
    struct Case { QString path; QString message; };
    const Case cases[] = {
        {w.folder + "/missing.grt", DocTexts::kFileMissing + w.folder + "/missing.grt"},
        {w.folder + "/note.txt", DocTexts::kBadExtension + "grt."},
    };
    for (const auto& c : cases) {
        ScriptedAsker asker;
        DocumentSession session(w);
        EXPECT_FALSE(session.Открыть(c.path));
        EXPECT_EQ(asker.texts, QStringList({c.message}));
        // A refused file changes neither the name box nor the content, and nothing is shown.
        EXPECT_EQ(w.statuses.last(), DocTexts::kNotOpened);
        EXPECT_EQ(w.name, "Реестр 1");
        EXPECT_EQ(w.shows, 0);
    }
}

TEST(DocumentSession, FileWithoutVersionIsReadAsVersion3AfterANotice)
{
    FakeWindow w;
    ScriptedAsker asker;
    const QString path = w.folder + "/old.grt";
    WriteFile(path, "\"x\",\"1\",\"ТЛНомер\",\"12\"\r\n");
    DocumentSession session(w);
    ASSERT_TRUE(session.Открыть(path));
    // A file without a version record gets a notice and is read as version 3, with that version
    // written into its value.
    EXPECT_EQ(asker.texts, QStringList({DocTexts::kNoVersion}));
    EXPECT_EQ(w.version, 3);
    EXPECT_EQ(w.shown.values.at(0), "Версия 03");
    // The file lies outside the default documents folder, so the name box holds its folder and
    // name without extension.
    EXPECT_EQ(w.name, w.folder + "/old");
}

TEST(DocumentSession, NewDocumentTakesVersionDefaultsRowsAndAFreeName)
{
    FakeWindow w;
    // Number 1 is taken, so the new document is named number 2.
    WriteFile(w.folder + "/Реестры/Реестр 1.grt", "");
    // A table file in the program folder supplies the default rows of the files grid; the test
    // expects two rows.
    WriteFile(w.folder + "/tabl03.txt", "\r\n|XMLДопФайлы\r\n//a//b*//c//d\r\n");
    w.settings["Settings/МПВерсияXML"] = "Версия 03";
    // The stored "1" becomes the checked text, the plan folder setting is not applied and the
    // template setting fills row 16.
    w.settings["Settings/МПАвтоПечать"] = "1";
    w.settings["Settings/МППутьПлана"] = "/never/applied";
    w.settings["Settings/ШБЮрлицо"] = "/templates/org.docx";
    w.version = 5;
    ScriptedAsker asker;
    DocumentSession session(w);
    session.СоздатьФайл();
    EXPECT_EQ(w.version, 3);
    EXPECT_EQ(w.ticked, "Версия 03");
    EXPECT_EQ(w.shown.values.at(0), "Версия 03");
    EXPECT_EQ(w.shown.values.at(kAutoPrint), "ДА");
    EXPECT_FALSE(w.shown.values.count(kPlanFolder));
    EXPECT_EQ(w.shown.values.at(16), "/templates/org.docx");  // instance 1 of a section not added
    const GridContent& files = w.shown.grids.at(kFiles);
    EXPECT_EQ(files.rowCount(), 2);
    EXPECT_EQ(files.cell(2, 2), "d");
    EXPECT_EQ(w.name, "Реестр 2");
    EXPECT_FALSE(w.modified);
    EXPECT_EQ(w.computedClears, 1);
    EXPECT_EQ(w.statuses, QStringList({DocTexts::kCreating, DocTexts::kCreated}));

    // No stored version, or one the dictionary does not know: version 5.
    w.settings["Settings/МПВерсияXML"] = "Версия 04";
    session.СоздатьФайл();
    EXPECT_EQ(w.version, 5);
}

TEST(DocumentSession, SaveWritesWhatOpenReadsAndFailureKeepsTheChanges)
{
    FakeWindow w;
    ScriptedAsker asker;
    DocumentSession session(w);
    w.shown.values[0] = "Версия 05";
    // The LF here comes back as CR LF when another session opens the saved file.
    w.shown.values[kNumber] = "two\nlines";
    w.name = "Реестр 5";
    w.modified = true;
    ASSERT_TRUE(session.SaveDocumentCommand());
    // A bare name is saved into the program's "Реестры" folder.
    const QString path = w.folder + "/Реестры/Реестр 5.grt";
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(w.modified);
    EXPECT_EQ(w.settings.value("User/LastFiles0"), "Реестр 5");

    FakeWindow other;
    DocumentSession reader(other);
    ASSERT_TRUE(reader.Открыть(path));
    EXPECT_EQ(other.shown.values.at(kNumber), "two\r\nlines");

    // A failing write: reported, the document stays modified.
    w.modified = true;
    // A name inside a missing folder makes the write fail.
    w.name = w.folder + "/no such folder/Реестр 6";
    EXPECT_FALSE(session.SaveDocumentCommand());
    EXPECT_TRUE(w.modified);
    ASSERT_EQ(asker.texts.size(), 1);
    EXPECT_TRUE(asker.texts[0].startsWith(DocTexts::kSaveError));
    EXPECT_EQ(w.statuses.last(), DocTexts::kNotSaved);
}

TEST(DocumentSession, OneFolderModeSavesBesideTheOpenedFile)
{
    FakeWindow w;
    ScriptedAsker asker;
    const QString opened = w.folder + "/план";
    QDir().mkpath(opened);
    // The file turns on one-folder mode and names a plan folder other than the one it lies in.
    WriteFile(opened + "/Реестр 3.grt",
              "\"x\",\"1\",\"МПВерсияXML\",\"Версия 05\"\r\n"
              "\"x\",\"1\",\"МПВсеФайлыОдинПуть\",\"ДА\"\r\n"
              "\"x\",\"1\",\"МППутьПлана\",\"C:\\Другая\\папка\"\r\n");
    DocumentSession session(w);
    ASSERT_TRUE(session.Открыть(opened + "/Реестр 3.grt"));
    // The name box shows the bare name; the recent entry and the save use the
    // folder the file came from, not the one the file names.
    EXPECT_EQ(w.name, "Реестр 3");
    EXPECT_EQ(w.recent, QStringList({opened + "/Реестр 3"}));
    // The file is removed so the save below must write it again beside where it was opened.
    QFile::remove(opened + "/Реестр 3.grt");
    w.modified = true;
    ASSERT_TRUE(session.SaveDocumentCommand());
    EXPECT_TRUE(QFile::exists(opened + "/Реестр 3.grt"));
    // The save records the opened folder as the plan folder.
    EXPECT_EQ(w.shown.values.at(kPlanFolder), opened);
}

TEST(DocumentSession, SaveQuestionGuardsNewOpenAndRecentFiles)
{
    struct Case { int answer; bool saveWorks; bool goesOn; bool saved; };
    // Yes saves and goes on unless the save fails, No goes on without saving, Cancel stops.
    const Case cases[] = {
        {Msg::Yes, true, true, true},
        {Msg::No, true, true, false},
        {Msg::Cancel, true, false, false},
        {Msg::Yes, false, false, false},
    };
    for (const auto& c : cases) {
        for (int command = 0; command < 3; ++command) {
            FakeWindow w;
            WriteFile(w.folder + "/Реестры/Реестр 9.grt", "\"x\",\"1\",\"МПВерсияXML\",\"Версия 05\"\r\n");
            // A name in a missing folder makes the answered save fail.
            w.name = c.saveWorks ? "Реестр 4" : w.folder + "/missing/Реестр 4";
            w.modified = true;
            w.chosen = w.folder + "/Реестры/Реестр 9.grt";
            ScriptedAsker asker({c.answer});
            DocumentSession session(w);
            if (command == 0)
                session.СоздатьФайл();
            else if (command == 1)
                session.OpenDocumentCommand();
            else
                session.OpenRecentEntry(" Реестр 9 ");
            // A command that goes on shows the new document exactly once.
            EXPECT_EQ(w.shows == 1, c.goesOn) << c.answer << " " << command;
            EXPECT_EQ(QFile::exists(w.folder + "/Реестры/Реестр 4.grt"), c.saved) << c.answer << " " << command;
            EXPECT_EQ(asker.texts.value(0), DocTexts::kSaveQuestion);
            if (!c.goesOn) {
                // A stopped command leaves the name box as it was.
                EXPECT_EQ(w.name, c.saveWorks ? "Реестр 4" : w.folder + "/missing/Реестр 4");
            }
        }
    }
}

TEST(DocumentSession, OpenCommandDialogStartAndChoices)
{
    FakeWindow w;
    ScriptedAsker asker;
    DocumentSession session(w);
    w.lastFolder = "/removed/folder";
    w.chosen = std::nullopt;
    session.OpenDocumentCommand();
    // The stored last folder no longer exists, so the dialog starts in the program's "Реестры"
    // folder.
    EXPECT_EQ(w.dialogStart, w.folder + "/Реестры");
    EXPECT_EQ(w.statuses.last(), DocTexts::kNoFileChosen);
    EXPECT_TRUE(asker.texts.isEmpty());  // nothing modified: no question

    // An xml extension in any letter case is passed to openXmlFile; the last folder is updated and
    // nothing is shown.
    w.chosen = w.folder + "/import/plan.Xml";
    session.OpenDocumentCommand();
    EXPECT_EQ(w.xmlOpened, w.folder + "/import/plan.Xml");
    EXPECT_EQ(w.lastFolder, w.folder + "/import");
    EXPECT_EQ(w.shows, 0);
}

TEST(DocumentSession, RecentFilesKeepTheirOrder)
{
    FakeWindow w;
    DocumentSession session(w);
    for (const char* name : {"a", "b", "c", "b"}) {
        w.name = name;
        // Adds the current name box text to the recent list; a repeated name moves to the head
        // rather than appearing twice.
        session.ПоследнийФайл();
    }
    EXPECT_EQ(w.recent, QStringList({"b", "c", "a"}));
    // The stored list keeps its ten places, with empty entries after the used ones.
    EXPECT_EQ(session.storedRecentEntries().mid(0, 4), QStringList({"b", "c", "a", ""}));
    w.name = "   ";
    // A blank name box adds nothing to the list.
    session.ПоследнийФайл();
    EXPECT_EQ(w.recent, QStringList({"b", "c", "a"}));
}

}  // namespace
