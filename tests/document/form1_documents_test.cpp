/*
 * Drives the main window Form1 through creating, saving, opening and closing documents, with the
 * document services installed on a fresh program folder. SetUp replaces the file chooser with one
 * that returns the fixture's chosen path. ScriptedAsker answers message boxes with the scripted
 * buttons and records their texts. Edits go through the application number field and set the
 * global DocumentModified flag directly. The tests check document names and the documents folder,
 * the recent-file setting, the save question, damaged files, and the list and width files read at
 * each new document.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <gtest/gtest.h>

#include "app/program_folder.h"
#include "app/shared_state.h"
#include "editor/windows/document_services.h"
#include "document/text_file.h"
#include "document/texts.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"
#include "platform/app_settings.h"
#include "support/fresh_program.h"
#include "support/scripted_asker.h"

namespace {

// Key of the application number field, a line edit that the tests type into and read back.
const QString kApplication = QStringLiteral("ТИТНомерЗаявки");

// The main window with the document services, on the program's definition.
struct DocumentWindowTest : ::testing::Test {
    void SetUp() override
    {
        StartWithFreshProgramFolder();
        // Form_Load runs last, after the services, the chooser and the size are in place, so the
        // first new document is created with all of them.
        window = std::make_unique<Form1>(def);
        InstallDocumentServices(*window);
        SetDocumentFileChooser([this](QWidget*, const QString&) { return chosen; });
        window->resize(1200, 900);
        window->Form_Load();
    }
    // Clearing the chooser keeps its lambda, which captures this, from being used after the
    // fixture is gone.
    void TearDown() override { SetDocumentFileChooser(nullptr); }

    Form1& w() { return *window; }
    // The control of a field, found by its tab number in the definition at instance 0. The result
    // is null when that control is not a line edit.
    QLineEdit* field(const QString& key) { return qobject_cast<QLineEdit*>(w().Элемент(def.НомерЗакладки(key), 0).control); }
    void edit(const QString& text)
    {
        field(kApplication)->setText(text);
        // The flag is set here so that the save question is asked for this edit.
        DocumentModified = true;
    }
    QString documents() const { return JoinPath(ProgramFolder(), DocumentsFolderName); }

    DocumentDefinition def;
    std::unique_ptr<Form1> window;
    std::optional<QString> chosen;
};

TEST_F(DocumentWindowTest, NewDocumentGetsTheFirstFreeNameAndNoChangeMark)
{
    // The first new document takes the first free name and starts unmodified, with the created
    // status and version button 0 checked.
    EXPECT_EQ(w().TextFile->text(), "Реестр 1");
    EXPECT_FALSE(DocumentModified);
    EXPECT_EQ(w().statusText(), DocTexts::kCreated);
    EXPECT_TRUE(w().Версия1[0]->isChecked());
}

TEST_F(DocumentWindowTest, SavedDocumentOpensAgainWithItsValues)
{
    ScriptedAsker asker;
    edit("12/345 \"срочно\"");
    // Saving writes Реестр 1.grt into the documents folder, clears the change mark and records the
    // name as LastFiles0.
    w().services().saveDocumentCommand();
    const QString path = documents() + "/Реестр 1.grt";
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(DocumentModified);
    EXPECT_EQ(GetAppSetting("User", "LastFiles0"), "Реестр 1");

    // Реестр 1 is now taken, so the next new document becomes Реестр 2 with empty fields.
    w().services().createDocument();
    EXPECT_EQ(w().TextFile->text(), "Реестр 2");
    EXPECT_EQ(field(kApplication)->text(), "");
    ASSERT_TRUE(w().services().openDocument(path));
    EXPECT_EQ(field(kApplication)->text(), "12/345 \"срочно\"");
    EXPECT_EQ(w().TextFile->text(), "Реестр 1");
    EXPECT_FALSE(DocumentModified);
    EXPECT_EQ(w().statusText(), DocTexts::kOpened);
    // No message box was shown at any step.
    EXPECT_TRUE(asker.texts.isEmpty());
}

// New, Open, a recent file and closing all ask first; a save that fails after
// Yes counts as Cancel.
TEST_F(DocumentWindowTest, SaveQuestionOnNewOpenRecentAndClose)
{
    // A document to open and a recent entry naming it.
    edit("other");
    w().services().saveDocumentCommand();
    const QString other = documents() + "/Реестр 1.grt";
    // answer is the button given to the save question. failingSave points the document name into a
    // folder that does not exist, so Yes cannot save. goesOn says whether the command should
    // proceed.
    struct Case { int answer; bool failingSave; bool goesOn; };
    const Case cases[] = {{Msg::Yes, false, true}, {Msg::No, false, true}, {Msg::Cancel, false, false},
                          {Msg::Yes, true, false}};
    for (const auto& c : cases) {
        // Command 0 is New, 1 is Open, 2 is a recent entry of the Open menu and 3 is closing the
        // window; each is tried with every answer.
        for (int command = 0; command < 4; ++command) {
            DocumentModified = false;
            w().services().createDocument();
            // With a failing save the name holds a path into a missing folder. The scripted Ok is
            // there for any further message box.
            const QString name = c.failingSave ? documents() + "/нет такой папки/Реестр 7" : "Реестр 7";
            w().TextFile->setText(name);
            edit("changed");
            // The file is removed first, so the exists check below shows only whether this round
            // saved it.
            QFile::remove(documents() + "/Реестр 7.grt");
            // Open and the recent entry both lead to the document saved before the loop.
            chosen = other;
            ScriptedAsker asker({c.answer, Msg::Ok});
            bool wentOn = false;
            switch (command) {
            case 0:
                w().Toolbar1_ButtonClick("New");
                wentOn = w().TextFile->text() != name;
                break;
            case 1:
                w().Toolbar1_ButtonClick("Open");
                wentOn = w().TextFile->text() == "Реестр 1";
                break;
            case 2: {
                QMenu* menu = w().buttonMenu("Open");
                ASSERT_TRUE(menu);
                // Menu positions count from 1 and the recent entries come after the fixed items,
                // so this entry's action is at index position - 1.
                const int position = w().openMenuFixedItemCount + 2;
                ASSERT_GE(menu->actions().size(), position);
                const QString entry = menu->actions().at(position - 1)->text();
                w().Toolbar1_ButtonMenuClick("Open", position, QString());
                wentOn = w().TextFile->text() == entry;
                break;
            }
            // Form_QueryUnload returns whether closing may go on.
            case 3: wentOn = w().Form_QueryUnload(); break;
            }
            EXPECT_EQ(wentOn, c.goesOn) << c.answer << " " << c.failingSave << " command " << command;
            ASSERT_FALSE(asker.texts.isEmpty());
            EXPECT_EQ(asker.texts[0], DocTexts::kSaveQuestion);
            // The document is saved only after Yes with a working path; No, Cancel and a failed
            // save leave no file.
            EXPECT_EQ(QFile::exists(documents() + "/Реестр 7.grt"), c.answer == Msg::Yes && !c.failingSave);
            // A refused command keeps both the change mark and the document name.
            if (!c.goesOn) {
                EXPECT_TRUE(DocumentModified);
                EXPECT_EQ(w().TextFile->text(), name);
            }
        }
    }
}

TEST_F(DocumentWindowTest, DamagedAndRefusedFilesKeepTheOpenDocument)
{
    ScriptedAsker asker;
    edit("kept");
    const QString damaged = documents() + "/damaged.grt";
    // The header claims a huge instance count, one record names instance -5, and the last value
    // has no closing quote.
    ASSERT_TRUE(WriteAnsiFileAtomically(damaged, "\"Раздел\",\"Участки\",\"99999999\",\"1\"\r\n\"x\",\"-5\",\"ТИТНомерЗаявки\",\"neg\"\r\n"
            "\"x\",\"1\",\"МПВерсияXML\",\"Версия 05\"\r\n\"x\",\"1\",\"ТИТНомерЗаявки\",\"open"));
    // A missing file fails to open, keeps the typed value and sets the not-opened status.
    EXPECT_FALSE(w().services().openDocument(documents() + "/missing.grt"));
    ASSERT_TRUE(field(kApplication));
    EXPECT_EQ(field(kApplication)->text(), "kept");
    EXPECT_EQ(w().statusText(), DocTexts::kNotOpened);
    ASSERT_TRUE(w().services().openDocument(damaged));
    // The damaged file still opens: the instance count is held to 300 and the unterminated last
    // value reads as "open".
    EXPECT_EQ(SectionInstances.count(def.НомерРаздела("Участки")), 300);
    ASSERT_TRUE(field(kApplication));
    EXPECT_EQ(field(kApplication)->text(), "open");
}

TEST_F(DocumentWindowTest, FieldListsFillTheComboBoxesAndSavingRemembersTypedValues)
{
    ScriptedAsker asker;
    // The field lists file, whose first record is the header record; a record naming an unknown
    // field is also included.
    const QString lists = JoinPath(ProgramFolder(), "listgrt03.txt");
    ASSERT_TRUE(WriteAnsiFileAtomically(lists, "\"Гравион:Реконтур\",\"\",\"4.1.0\"\r\n"
                                               "\"Документы\",\"ДокументНомер\",\"12-45\"\r\n"
                                               "\"Документы\",\"Нет такого\",\"x\"\r\n"));
    // A new document reads the lists file and fills the combo box of the field named in a record.
    w().services().createDocument();
    auto* combo = qobject_cast<QComboBox*>(w().Элемент(def.НомерЗакладки("ДокументНомер"), 0).control);
    ASSERT_TRUE(combo);
    EXPECT_GE(combo->findText("12-45"), 0);

    // A value typed into the field is remembered by the next save.
    combo->setEditText(" 77 ");
    w().TextFile->setText("Реестр 3");
    w().services().saveDocumentCommand();
    const QString text = *ReadAnsiFile(lists);
    EXPECT_TRUE(text.contains("\"Документы\",\"ДокументНомер\",\"12-45\"\r\n"));
    EXPECT_TRUE(text.contains("\"Документы\",\"ДокументНомер\",\"77\"\r\n"));
    EXPECT_TRUE(QFile::exists(JoinPath(ProgramFolder(), "listgrt03_bak.txt")));

    // A file whose first line is no header: the status says so, nothing is added.
    ASSERT_TRUE(WriteAnsiFileAtomically(lists, "\"Документы\",\"ДокументНомер\",\"99\"\r\n"));
    DocumentModified = false;
    w().services().createDocument();
    combo = qobject_cast<QComboBox*>(w().Элемент(def.НомерЗакладки("ДокументНомер"), 0).control);
    ASSERT_TRUE(combo);
    EXPECT_LT(combo->findText("99"), 0);
}

TEST_F(DocumentWindowTest, RememberedColumnWidthsAreReadAtEveryNewDocument)
{
    ScriptedAsker asker;
    // The remembered width of 60 replaces the compiled share, while DefaultWidthPercent keeps the
    // compiled 85.
    const int column = 1;  // ЗУУчНомерЕГРОКН, compiled width 85
    ASSERT_EQ(def.Columns[column].ColumnKey, "ЗУУчНомерЕГРОКН");
    ASSERT_TRUE(WriteAnsiFileAtomically(JoinPath(ProgramFolder(), "inigrt_03.txt"),
                                        "\"Участки\",\"ЗУУчНомераЕГРОКН\",\"ЗУУчНомерЕГРОКН\",\"60\"\r\n"
                                        "\"Участки\",\"ЗУУчНомераЕГРОКН\",\"Нет\",\"10\"\r\n"));
    w().services().createDocument();
    // The setting "keep widths" is ticked by default: the remembered share stays.
    EXPECT_EQ(def.Columns[column].WidthPercent, "60");
    EXPECT_EQ(def.Columns[column].DefaultWidthPercent, "85");
}

}  // namespace
