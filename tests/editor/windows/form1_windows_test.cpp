// The windows that the main window's toolbar keys, drop-down items, shortcut
// keys and first activation open, through the program's own services.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "app/program_folder.h"
#include "app/shared_state.h"
#include "app/texts.h"
#include "dialogs/print_dialogs.h"
#include "dialogs/support_letter_window.h"
#include "dialogs/text_viewer_window.h"
#include "dialogs/tips_window.h"
#include "dictionary/schema_sources.h"
#include "dictionary/schema_test_files.h"
#include "dictionary/schema_viewer_window.h"
#include "editor/windows/command_tables.h"
#include "editor/windows/form1.h"
#include "editor/windows/form1_letter_context.h"
#include "editor/windows/form1_printing.h"
#include "editor/windows/form1_schema_host.h"
#include "editor/windows/form1_section_printer.h"
#include "platform/process.h"
#include "editor/windows/main_window_services.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"
#include "platform/app_settings.h"
#include "support/fresh_program.h"
#include "support/modal_windows.h"
#include "support/scripted_asker.h"
#include "support/test_data.h"

namespace {

// A file in the program folder with the given bytes; its path.
QString ProgramFile(const QString& name, const QByteArray& bytes)
{
    // The path is returned even when the file cannot be opened, so a case that needs its bytes
    // fails later at its own check rather than here.
    const QString path = JoinPath(ProgramFolder(), name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Each case gets a fresh program folder, then a new main window built on the fixture's definition,
// resized and loaded, so no state carries over between cases.
struct MainWindowCommands : ::testing::Test {
    void SetUp() override
    {
        // No schema, document or recent file of an earlier case.
        StartWithFreshProgramFolder();
        window = std::make_unique<Form1>(def, MainWindowServices());
        window->resize(1200, 900);
        // Form_Load is called directly because the window is never shown; cases that need
        // activation call Form_Activate themselves.
        window->Form_Load();
    }
    Form1& w() { return *window; }
    // The section index is the key's position in SectionKey, or -1 when the key is absent.
    int section(const QString& key) const { return int(def.Sections.SectionKey.indexOf(key)); }
    void selectTabOf(const QString& key) { w().SelectTab(w().lastTabOfKey(key), true); }
    // The item index is always 1 here, so only the item key tells the menu items apart.
    void openMenuItem(const char* button, const char* item) { w().Toolbar1_ButtonMenuClick(button, 1, item); }

    // Declared before window, so it is built first and destroyed last; the schema host returns the
    // address of def.Fields, so the window works on this object itself.
    DocumentDefinition def;
    std::unique_ptr<Form1> window;
};

}  // namespace

TEST_F(MainWindowCommands, SupportLetterOpensModallyOverTheWindowsDocument)
{
    const QString document = ProgramFile(QStringLiteral("Письмо.grt"), "x");
    // The services lambda captures document by reference, so the letter and its context see this
    // file as the window's document.
    w().services().documentPath = [&] { return document; };

    ScriptedAsker asker;
    QString attachment;
    QWidget* owner = nullptr;
    // The handler must be set before the click because the letter runs modally; rejecting it ends
    // the modal loop so the click returns.
    OnNextModal([&](QWidget* modal) {
        auto* letter = dynamic_cast<frmTPmail*>(modal);
        ASSERT_NE(letter, nullptr);
        owner = letter->parentWidget();
        attachment = letter->attachmentPath(0);
        letter->reject();
    });
    w().Toolbar1_ButtonClick("keySendMail");
    EXPECT_EQ(owner, window.get());
    // The archive is named after the document, so Письмо.grt becomes Письмо.zip.
    EXPECT_TRUE(attachment.endsWith(QStringLiteral("Письмо.zip"))) << attachment.toStdString();
    EXPECT_FALSE(QFileInfo::exists(attachment));  // the archive goes with the window

    // The settings fields the letter packs are read from instance 1.
    Form1LetterContext context(w());
    const int row = def.НомерЗакладки(QStringLiteral("XMLПутьКФайлу"));
    ASSERT_GE(row, 0);
    auto* field = qobject_cast<QLineEdit*>(w().Элемент(row, 0).control);
    ASSERT_NE(field, nullptr);
    // The context reads the live widget, so text typed after the context was made is what it
    // reports.
    field->setText(QStringLiteral("/tmp/out.xml"));
    EXPECT_EQ(context.firstInstanceFieldText(QStringLiteral("XMLПутьКФайлу")), QStringLiteral("/tmp/out.xml"));
    // An unknown field key yields an empty string.
    EXPECT_EQ(context.firstInstanceFieldText(QStringLiteral("НетТакогоПоля")), QString());
    EXPECT_EQ(context.documentFile(), document);
    context.setStatusText(QStringLiteral("письмо"));
    EXPECT_EQ(w().statusText(), QStringLiteral("письмо"));
}

TEST_F(MainWindowCommands, SchemaItemOpensTheViewerOfTheDocumentsVersion)
{
    ScriptedAsker asker;
    // No schema beside the program: the user is told and no window stays.
    openMenuItem("Open", "keyXCD");
    // The missing schema gives exactly one message.
    EXPECT_EQ(asker.texts.size(), 1);
    EXPECT_TRUE(TopLevel<FrmSH>().isEmpty());

    const QString folder = SchemaFolder(ProgramFolder()) + QStringLiteral("/KAISToGKN_v05");
    ASSERT_TRUE(CopyFolder(TestDataFolder() + "/dictionary/schema_small/V", folder));
    // The second opening adds no message: the count stays at the one from the first attempt.
    openMenuItem("Open", "keyXCD");
    ASSERT_EQ(asker.texts.size(), 1);
    const QList<FrmSH*> viewers = TopLevel<FrmSH>();
    ASSERT_EQ(viewers.size(), 1);
    QPointer<FrmSH> viewer = viewers.first();
    // The title carries the folder name KAISToGKN_v05 written as "KAISToGKN v.05".
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Просмотр схемы KAISToGKN v.05"));
    EXPECT_EQ(viewer->parentWidget(), window.get());
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(w().statusText(), QStringLiteral("Готово."));  // the viewer writes the main window's status bar
    EXPECT_EQ(viewer->TreeView1->topLevelItem(0)->text(0), QStringLiteral("KAISToGKN"));
    viewer->close();
    // Flushing deferred deletes runs any deleteLater; the QPointer turning null shows that closing
    // destroys the viewer rather than hiding it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
}

TEST_F(MainWindowCommands, SchemaHostJumpsToAFieldOnItsTab)
{
    Form1SchemaHost host(w());
    EXPECT_EQ(host.tabCount(), w().TS1->count());
    // Host tab numbers start at 1: caption 1 is the bar's tab 0, tag 2 is tab 1's data, and number
    // 0 has an empty caption.
    EXPECT_EQ(host.tabCaption(1), w().TS1->tabText(0));
    EXPECT_EQ(host.tabTag(2), w().TS1->tabData(1).toString());
    EXPECT_EQ(host.tabCaption(0), QString());
    EXPECT_EQ(&host.fieldDefinitions(), &def.Fields);

    // The first field with a path on a tab other than the first, whose
    // section has instance 1 added.
    int target = -1;
    // The search needs a field whose path maps back, through FindEditorField, to this same row as
    // a plain field and not a column. That way the jump has exactly one target, and that target
    // lies away from the first tab.
    for (int r = 0; r < int(def.Fields.size()) && target < 0; ++r) {
        const FieldDefinition& f = def.Fields[size_t(r)];
        // Only the first space-separated word of XmlPath is the path; for "A/B extra" that is
        // "A/B".
        const QString path = f.XmlPath.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        const int s = section(f.SectionKey);
        if (!path.isEmpty() && s > 0 && SectionInstances.added(s, 1) && w().lastTabOfKey(f.SectionKey) > 0
            && f.Caption.trimmed().size() > 0) {
            const auto match = FindEditorField(path, def.Fields, def.Columns);
            if (match && !match->isColumn && match->row == r)
                target = r;
        }
    }
    ASSERT_GE(target, 0);
    const FieldDefinition& f = def.Fields[size_t(target)];
    // Only instance 1 was required to be added, and instance 2 is expected to be absent.
    EXPECT_TRUE(host.isInstanceAdded(f.SectionKey, 1));
    EXPECT_FALSE(host.isInstanceAdded(f.SectionKey, 2));
    ScriptedAsker asker;
    GoToEditorField(f.XmlPath.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty), host);
    // Because the target lies on a later tab, a tab index other than 0 shows that the jump
    // switched tabs.
    EXPECT_NE(w().TS1->currentIndex(), 0);
    EXPECT_EQ(w().TS1->tabData(w().TS1->currentIndex()).toString(), f.SectionKey);
    EXPECT_TRUE(host.isControlVisible(target));
    EXPECT_TRUE(asker.texts.isEmpty());
}

TEST_F(MainWindowCommands, PrintKeysAskForTheCurrentSection)
{
    struct Case {
        const char* tab;
        std::function<void(Form1&)> command;
        QString expected;
    };
    const QString word = QStringLiteral("Печатать текущий раздел?");
    const QString writer = QStringLiteral("Печатать текущий раздел в Writer (OpenOffice.org)?");
    const QString settings = QStringLiteral("Данный раздел не предназначен для печати.");
    const std::vector<Case> cases{
        {"Титульный", [](Form1& f) { f.Toolbar1_ButtonClick("Print"); }, word},
        {"Титульный", [](Form1& f) { f.Form_KeyDown(KeyCodes::P, kCtrlMask, nullptr); }, word},
        {"Титульный", [](Form1& f) { f.Toolbar1_ButtonMenuClick("Print", 1, "PrintOne"); }, word},
        {"Титульный", [](Form1& f) { f.Toolbar1_ButtonMenuClick("Print", 7, "PrintOneOO"); }, writer},
        {"Настройки", [](Form1& f) { f.Toolbar1_ButtonClick("Print"); }, settings},
    };
    for (const Case& c : cases) {
        selectTabOf(QString::fromUtf8(c.tab));
        // The marker text lets the check below prove that a No answer runs no print routine.
        w().setStatusText(QStringLiteral("before"));
        // One scripted No answers the single question each command asks.
        ScriptedAsker asker({Msg::No});
        c.command(w());
        EXPECT_EQ(asker.texts, QStringList{c.expected}) << c.tab;
        EXPECT_EQ(w().statusText(), QStringLiteral("before"));
    }
    // Yes runs the print routine between its status texts.
    selectTabOf(QStringLiteral("Титульный"));
    ScriptedAsker asker({Msg::Yes});
    w().Toolbar1_ButtonClick("Print");
    // Only the Yes path replaces the marker with the final status text.
    EXPECT_EQ(w().statusText(), QStringLiteral("Готово."));
}

TEST_F(MainWindowCommands, FullPrintAsksForTheInstancesAndKeepsTheChoice)
{
    ScriptedAsker asker;
    // Cancelled choice: nothing printed.
    for (const char* item : {"Print", "PrintOO"}) {
        bool shown = false;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<frmUrDial*>(modal);
            ASSERT_NE(dialog, nullptr);
            shown = true;
            dialog->CancelButton_Click();
        });
        openMenuItem("Print", item);
        EXPECT_TRUE(shown) << item;
        // Cancelling the instance choice for either item leaves this status and prints nothing.
        EXPECT_EQ(w().statusText(), QStringLiteral("Печать не была выполнена.")) << item;
    }

    // Every box checked: every added instance but the settings is printed, in order.
    QList<std::tuple<PrintTool, int, int>> printed;
    // The printer records each call instead of printing, so order and arguments can be compared.
    const SectionPrinter printer = [&](PrintTool tool, int s, int n) { printed.append({tool, s, n}); };
    OnNextModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<frmUrDial*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->Отметить_Click(1);
        dialog->OKButton_Click();
    });
    // The recorder replaces the real section printer, so the choice dialog drives only the
    // recorded calls.
    PrintSectionsOf(w(), PrintTool::Writer, false, printer);
    QList<std::tuple<PrintTool, int, int>> expected;
    // Expected order: sections by index, then instances 1 to count. Only added instances are
    // listed, and the settings section is skipped.
    for (int s = 0; s < def.Sections.size(); ++s)
        for (int n = 1; n <= SectionInstances.count(s); ++n)
            if (SectionInstances.added(s, n) && def.Sections.SectionKey[s] != QStringLiteral("Настройки"))
                expected.append({PrintTool::Writer, s, n});
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(w().statusText(), QStringLiteral("Готово."));

    // The current section alone, then the full choice is back.
    printed.clear();
    selectTabOf(QStringLiteral("Титульный"));
    // The queued Yes answers the current-section question.
    asker.push(Msg::Yes);
    PrintCurrentSectionOf(w(), PrintTool::Word, printer);
    // Only instance 1 of the current section is printed, with the tool passed in.
    EXPECT_EQ(printed, (QList<std::tuple<PrintTool, int, int>>{{PrintTool::Word, section("Титульный"), 1}}));
    printed.clear();
    // No modal handler is set here, yet the same number of sections prints: with true, the choice
    // made at 230 is used again.
    PrintSectionsOf(w(), PrintTool::Word, true, printer);
    EXPECT_EQ(printed.size(), expected.size());
}

TEST_F(MainWindowCommands, TipsOnTheFirstActivationOnly)
{
    // The setting is saved before activation because the tips window is shown only when it reads
    // "1".
    SaveAppSetting("Settings", "ShowOnStart", "1");
    int shown = 0;
    QWidget* owner = nullptr;
    OnNextModal([&](QWidget* modal) {
        auto* tips = dynamic_cast<frmDoYouKnow*>(modal);
        ASSERT_NE(tips, nullptr);
        ++shown;
        owner = tips->parentWidget();
        tips->btnClose->click();
    });
    w().Form_Activate();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(owner, window.get());
    // A second activation of the same window shows nothing more.
    w().Form_Activate();
    EXPECT_EQ(shown, 1);

    // Not wanted: a new window shows none.
    SaveAppSetting("Settings", "ShowOnStart", "0");
    // A new window on the same definition reads "0" and opens no tips even on its first
    // activation.
    Form1 other(def, MainWindowServices());
    other.Form_Load();
    other.Form_Activate();
    EXPECT_EQ(shown, 1);
    // No modal window is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowCommands, XmlEditorItemOpensTheTextWindow)
{
    const QString xml = ProgramFile(QStringLiteral("last.xml"),
                                    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>Текст</Root>\n");

    struct Case {
        QString last;
        int answer;
        bool asksForFile;
        QString shownFile;
    };
    // Each row gives the saved last file, the answer to the question, whether a file dialog
    // appears, and the file name the editor should hold.
    const std::vector<Case> cases{
        {xml, Msg::Yes, false, QStringLiteral("last.xml")},  // the last formed document
        {xml, Msg::No, true, QString()},                     // a file the user chooses
        {QString(), Msg::No, false, QString()},              // without a last one, No is the empty window
    };
    for (const Case& c : cases) {
        // The setting is rewritten each round, so a case does not depend on the one before.
        SaveAppSetting("User", "LastFileXML", c.last);
        ScriptedAsker asker({c.answer});
        bool asked = false;
        if (c.asksForFile) {
            OnNextModal([&](QWidget* modal) {
                // Rejecting the file dialog leaves the editor open with no file.
                asked = dynamic_cast<QFileDialog*>(modal) != nullptr;
                if (auto* d = qobject_cast<QDialog*>(modal))
                    d->reject();
            });
        }
        openMenuItem("Open", "OpenEdit");
        // Exactly one editor each round relies on the close and deferred delete at the end of the
        // previous round.
        const QList<frmEditor*> editors = TopLevel<frmEditor>();
        ASSERT_EQ(editors.size(), 1) << c.answer;
        frmEditor* editor = editors.first();
        EXPECT_FALSE(editor->isModal());
        EXPECT_EQ(asked, c.asksForFile);
        // sfl holds the bare file name, not the full path.
        EXPECT_EQ(editor->sfl, c.shownFile);
        if (!c.shownFile.isEmpty()) {
            EXPECT_TRUE(editor->Text1->toPlainText().contains(QStringLiteral("<Root>Текст</Root>")));
        }
        // These three toolbar keys are enabled whatever file, if any, was loaded.
        for (const char* key : {"Macro", "keySign", "keyZip"})
            EXPECT_TRUE(editor->buttons.value(QString::fromLatin1(key))->isEnabled()) << key;
        EXPECT_EQ(w().statusText(), Form1Texts::kXmlEditorOpened);
        editor->close();
        // Flushing deferred deletes removes the closed editor before the next round counts
        // editors.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindowCommands, HelpKeysOpenTheUserManual)
{
    // The toolbar key and F1 with no modifier take the same path.
    for (auto command : {std::function<void()>([&] { w().Toolbar1_ButtonClick("Help"); }),
                         std::function<void()>([&] { w().Form_KeyDown(KeyCodes::F1, 0, nullptr); })}) {
        ScriptedAsker asker;
        command();
        // A fresh folder has no manual, so each command gives one message whose text begins with
        // the not-found introduction.
        ASSERT_EQ(asker.texts.size(), 1);  // no manual beside the program in a fresh home
        EXPECT_TRUE(asker.texts[0].startsWith(ShellText::ManualNotFoundIntro));
    }
}

TEST_F(MainWindowCommands, PrintingWritesOneDocumentPerInstanceAndOpensIt)
{
    // The first field of the title section that is a line edit gets a value.
    DocumentDefinition& def = w().definition();
    // The local def refers to the window's own definition, and the section is the index of its
    // first section key.
    const int section = def.НомерРаздела(def.Sections.SectionKey.value(0));
    QString caption;
    // Fields of a section lie in the half-open range from its SectionFirstField entry to the next
    // one's.
    for (int r = def.SectionFirstField[size_t(section)]; r < def.SectionFirstField[size_t(section) + 1]; ++r)
        if (auto* line = qobject_cast<QLineEdit*>(w().Элемент(ElementNumber(1, r), 0).control);
            line && !def.Fields[size_t(r)].Caption.trimmed().isEmpty()) {
            line->setText(QStringLiteral("значение для печати"));
            caption = def.Fields[size_t(r)].Caption.trimmed();
            break;
        }
    ASSERT_FALSE(caption.isEmpty());
    QStringList opened;
    // The recorder stands in for the shell so that nothing is launched; the previous opener is
    // kept so it can be put back below.
    const ShellOpener previous = SetShellOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    for (PrintTool tool : {PrintTool::Writer, PrintTool::Word})
        Form1SectionPrinter(w())(tool, section, 1);
    SetShellOpener(previous);

    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], PrintedSectionPath(w(), PrintTool::Writer, section, 1));
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".odt")));
    EXPECT_TRUE(opened[1].endsWith(QStringLiteral(".doc")));
    QFile word(opened[1]);
    ASSERT_TRUE(word.open(QIODevice::ReadOnly));
    // The .doc file is read as UTF-8 text holding HTML, so the caption is searched for in its
    // escaped form.
    const QString html = QString::fromUtf8(word.readAll());
    EXPECT_TRUE(html.contains(caption.toHtmlEscaped())) << caption.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("значение для печати")));
    // For the .odt only a non-zero size is checked.
    EXPECT_GT(QFileInfo(opened[0]).size(), 0);
}
