// The package commands run from the main window as start-up makes it: the
// ZIP archive and the signature items of the toolbar and its drop-downs.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>

#include "export_fixture.h"

#include "app/program_folder.h"
#include "app/settings_keys.h"
#include "app/startup.h"
#include "dialogs/text_viewer_window.h"
#include "dialogs/texts.h"
#include "definition/document_definition.h"
#include "editor/commands/file_choosers.h"
#include "editor/grids/grid.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"
#include "platform/app_settings.h"
#include "platform/archiver.h"
#include "platform/signer.h"
#include "support/gost_test_key.h"
#include "support/modal_windows.h"
#include "support/scripted_asker.h"
#include "xmlexport/form1_package.h"

namespace {

class Form1PackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(ProgramFolder()).removeRecursively();
        QDir().mkpath(ProgramFolder());
        SectionInstances.clear();
        DocumentModified = false;
        SaveAppSetting(SettingsSection::User, SettingsKey::SignKeyFile, QString());
        window = CreateMainWindow(def);
        window->Form_Load();
        OpenFileDialogRunner() = [this](const OpenFileRequest& r) -> std::optional<QString> {
            dialogs << r.title;
            if (r.title.contains(QStringLiteral("ключа")))
                return keyFile;
            return chosen;
        };
        PasswordPromptRunner() = [this](const QString& prompt) -> std::optional<QString> {
            prompts << prompt;
            return passwords.isEmpty() ? QStringLiteral("секрет") : passwords.takeFirst();
        };
    }
    void TearDown() override
    {
        window.reset();
        OpenFileDialogRunner() = nullptr;
        PasswordPromptRunner() = nullptr;
    }

    QString in(const QString& relative) const { return JoinPath(ProgramFolder(), relative); }

    // The signer's key file, made for the test.
    void makeKey()
    {
        QString error;
        keyFile = MakeGostTestKey(ProgramFolder(), TestKeyForm::Pkcs12, QStringLiteral("секрет"),
                                  QStringLiteral("Кадастровый инженер"), &error);
        ASSERT_FALSE(keyFile.isEmpty()) << error.toStdString();
    }

    // A document number, one attached scan and one file of XMLДопФайлы.
    void fillDocument()
    {
        scan = MakeTestFile(in("сканы/договор.pdf"));
        extra = MakeTestFile(in("доп/акт.pdf"));
        setText("ТИТНомДок", QStringLiteral("12"));
        setText("ДокументИзоТ", scan);
        setFirstCell("XMLДопФайлы", extra);
    }

    void setText(const char* key, const QString& text)
    {
        QWidget* control = window->Элемент(window->НомерЗакладки(QString::fromUtf8(key)), 0).control;
        if (auto* e = qobject_cast<QLineEdit*>(control))
            e->setText(text);
        else if (auto* e = qobject_cast<QPlainTextEdit*>(control))
            e->setPlainText(text);
        else
            ADD_FAILURE() << "no text control for " << key;
    }
    QString text(const char* key) const
    {
        auto* e = qobject_cast<QLineEdit*>(window->Элемент(window->НомерЗакладки(QString::fromUtf8(key)), 0).control);
        return e ? e->text() : QString();
    }
    void setFirstCell(const char* table, const QString& text)
    {
        auto* grid = dynamic_cast<Grid*>(window->Элемент(window->НомерЗакладки(QString::fromUtf8(table)), 0).control);
        ASSERT_NE(grid, nullptr) << table;
        grid->setTextMatrix(1, 1, text);
    }

    // What a user clicks: a toolbar button, or an item of a button's drop-down.
    void click(const char* button)
    {
        for (QAction* a : window->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions())
            if (a->objectName() == QLatin1String(button))
                return a->trigger();
        ADD_FAILURE() << "no button " << button;
    }
    void pick(const char* button, const char* item)
    {
        QMenu* menu = window->buttonMenu(QString::fromUtf8(button));
        ASSERT_NE(menu, nullptr) << button;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(item)) {
                EXPECT_TRUE(a->isVisible()) << item;
                return a->trigger();
            }
        ADD_FAILURE() << "no item " << item;
    }

    DocumentDefinition def;
    std::unique_ptr<Form1> window;
    QString scan;
    QString extra;
    QString keyFile;
    QString chosen;
    QStringList dialogs;
    QStringList prompts;
    QStringList passwords;  // typed before the right one
};

}  // namespace

TEST_F(Form1PackageTest, ZipArchiveExportsFirstOnlyWhenTheDocumentChanged)
{
    fillDocument();

    ScriptedAsker asker;
    click("keyZip");
    ASSERT_EQ(asker.texts.size(), 1);
    const QString xml = text("XMLПутьКФайлу");
    ASSERT_TRUE(QFileInfo::exists(xml)) << asker.texts[0].toStdString();
    EXPECT_TRUE(asker.texts[0].contains(QStringLiteral("Электронный документ сформирован заново."))) << asker.texts[0].toStdString();
    const QString zip = in(QStringLiteral("Архив/") + QFileInfo(xml).completeBaseName() + QStringLiteral(".zip"));
    EXPECT_TRUE(asker.texts[0].contains(QStringLiteral("ZIP-архив сохранен в файл ") + zip)) << asker.texts[0].toStdString();
    EXPECT_EQ(Archiver::entryNames(zip).value_or(QStringList()),
              QStringList({QFileInfo(xml).fileName(), "Images/", "Images/договор.pdf", "Images/акт.pdf"}));

    // Unchanged: the same XML goes in again, from the Save drop-down.
    pick("Save", "keyZip");
    ASSERT_EQ(asker.texts.size(), 2);
    EXPECT_FALSE(asker.texts[1].contains(QStringLiteral("сформирован заново"))) << asker.texts[1].toStdString();
    EXPECT_EQ(text("XMLПутьКФайлу"), xml);

    // Changed: exported anew under a new unique name.
    setText("ТИТНомДок", QStringLiteral("13"));
    click("keyZip");
    ASSERT_EQ(asker.texts.size(), 3);
    EXPECT_TRUE(asker.texts[2].contains(QStringLiteral("сформирован заново"))) << asker.texts[2].toStdString();
    EXPECT_NE(text("XMLПутьКФайлу"), xml);

    // A missing attachment: told by name, no archive.
    QFile::remove(scan);
    setText("ТИТНомДок", QStringLiteral("14"));
    click("keyZip");
    ASSERT_EQ(asker.texts.size(), 4);
    EXPECT_TRUE(asker.texts[3].contains(scan)) << asker.texts[3].toStdString();
    EXPECT_FALSE(QFileInfo::exists(in(QStringLiteral("Архив/") + QFileInfo(text("XMLПутьКФайлу")).completeBaseName() +
                                      QStringLiteral(".zip"))));
}

TEST_F(Form1PackageTest, EverySignatureItemSignsItsFilesAndTheCheckSeesAChange)
{
    ASSERT_NO_FATAL_FAILURE(makeKey());
    fillDocument();
    // A mistyped password is asked again.
    passwords << QStringLiteral("не тот");
    ScriptedAsker asker({Msg::Yes});

    // The exported XML; the key file is asked for once and remembered.
    pick("keyEDS1", "keyEDSMP");
    EXPECT_TRUE(asker.texts.front().startsWith(QStringLiteral("Ключ электронной подписи не открыт: неверный пароль")))
        << asker.texts.front().toStdString();
    EXPECT_EQ(prompts.size(), 2);
    const QString xml = text("XMLПутьКФайлу");
    ASSERT_TRUE(QFileInfo::exists(xml + ".sig")) << asker.texts.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(scan + ".sig"));
    EXPECT_EQ(GetAppSetting(SettingsSection::User, SettingsKey::SignKeyFile), keyFile);
    EXPECT_EQ(dialogs.filter(QStringLiteral("ключа")).size(), 1);

    // The attached files.
    pick("keyEDS1", "keyEDSApp");
    EXPECT_TRUE(QFileInfo::exists(scan + ".sig"));
    EXPECT_FALSE(QFileInfo::exists(extra + ".sig"));

    // Everything: the XML, the attachments and the files of XMLДопФайлы.
    QFile::remove(xml + ".sig");
    pick("keyEDS1", "keyEDSAll");
    EXPECT_TRUE(QFileInfo::exists(xml + ".sig"));
    EXPECT_TRUE(QFileInfo::exists(extra + ".sig"));
    EXPECT_TRUE(asker.texts.last().startsWith(QStringLiteral("Подписано файлов: 3 из 3."))) << asker.texts.last().toStdString();

    // A file the user chooses, from both places that offer it.
    chosen = MakeTestFile(in("письмо.txt"), "текст");
    pick("keyEDS1", "keyEDSF");
    EXPECT_TRUE(QFileInfo::exists(chosen + ".sig"));
    QFile::remove(chosen + ".sig");
    pick("Save", "keyEDS");
    EXPECT_TRUE(QFileInfo::exists(chosen + ".sig"));

    // The password was asked every time and kept nowhere.
    EXPECT_EQ(prompts.size(), 6);
    EXPECT_EQ(dialogs.filter(QStringLiteral("ключа")).size(), 1);
    QFile settings(AppSettings::instance().filePath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(settings.readAll()).contains(QStringLiteral("секрет")));

    // The check: signer, time and verdict; a changed file fails.
    pick("Save", "keyREDS");
    EXPECT_TRUE(asker.texts.last().contains(QStringLiteral("Подписал: Кадастровый инженер"))) << asker.texts.last().toStdString();
    EXPECT_TRUE(asker.texts.last().contains(QStringLiteral("Подпись верна")));
    MakeTestFile(chosen, "другой текст");
    pick("Save", "keyREDS");
    EXPECT_TRUE(asker.texts.last().contains(QStringLiteral("Подпись неверна"))) << asker.texts.last().toStdString();
}

// The text viewer the main window opens on its last exported document: its
// check, sign and ZIP buttons work on the file it shows.
TEST_F(Form1PackageTest, TextViewerChecksSignsAndPacksTheDocumentItShows)
{
    ASSERT_NO_FATAL_FAILURE(makeKey());
    fillDocument();
    ScriptedAsker asker({Msg::Ok, Msg::Yes});
    click("keyV");
    const QString xml = text("XMLПутьКФайлу");
    ASSERT_TRUE(QFileInfo::exists(xml));
    // The export names the document the XML editor offers first.
    EXPECT_EQ(GetAppSetting(SettingsSection::User, SettingsKey::LastFileXml), xml);
    pick("Open", "OpenEdit");
    const QList<frmEditor*> viewers = TopLevel<frmEditor>();
    ASSERT_EQ(viewers.size(), 1);
    frmEditor& viewer = *viewers[0];
    EXPECT_EQ(viewer.shownPath(), xml);
    auto press = [&](const char* key) {
        QAction* button = viewer.buttons.value(QString::fromLatin1(key));
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << key;
        asker.texts.clear();
        button->trigger();
        ASSERT_EQ(asker.texts.size(), 1) << key << asker.texts.join(u'|').toStdString();
    };

    // Checked as far as it can be without the official schema, which is not installed.
    press("Macro");
    EXPECT_TRUE(asker.texts[0].contains(ViewerText::CheckKind.arg("05"))) << asker.texts[0].toStdString();
    EXPECT_TRUE(asker.texts[0].contains(ViewerText::CheckWellFormed));
    EXPECT_TRUE(asker.texts[0].contains(ViewerText::CheckNoSchema.arg("05", JoinPath(ProgramFolder(), "xmlGRT/KAISToGKN_v05/KAISToGKN/KAISToGKN_v05.xsd"))))
        << asker.texts[0].toStdString();

    press("keySign");
    EXPECT_TRUE(asker.texts[0].startsWith(QStringLiteral("Подписано файлов: 1 из 1."))) << asker.texts[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(xml + ".sig"));

    // The document's XML goes with its signature and the document's attachments.
    press("keyZip");
    const QString name = QFileInfo(xml).fileName();
    const QStringList entries =
        Archiver::entryNames(in("Архив/" + QFileInfo(xml).completeBaseName() + ".zip")).value_or(QStringList());
    EXPECT_EQ(entries.mid(0, 2), QStringList({name, name + ".sig"})) << asker.texts[0].toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("Images/договор.pdf")));

    // Another electronic document goes alone.
    const QString other = MakeTestFile(in("чужой.xml"), "<KAISToGKN xmlns=\"urn://other\"/>");
    ASSERT_TRUE(viewer.ОткрытьФайл(other));
    press("keyZip");
    EXPECT_EQ(Archiver::entryNames(in("Архив/чужой.zip")).value_or(QStringList()), QStringList{"чужой.xml"})
        << asker.texts[0].toStdString();

    // An XML file that is no electronic document: said so, and its document buttons go.
    ASSERT_TRUE(viewer.ОткрытьФайл(MakeTestFile(in("other.xml"), "<Other/>")));
    press("Macro");
    EXPECT_TRUE(asker.texts[0].contains(ViewerText::CheckNotDocument)) << asker.texts[0].toStdString();
    EXPECT_FALSE(viewer.buttons.value("keySign")->isVisible());
    viewer.close();
}

