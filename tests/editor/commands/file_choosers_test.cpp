#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scripted_asker.h"

#include <QDir>
#include <QFile>

#include "app/program_folder.h"
#include "app/shared_state.h"
#include "editor/commands/file_choosers.h"

namespace {

// Answers the open-file dialog and records what it was asked.
struct DialogScript {
    std::optional<QString> answer;
    std::vector<OpenFileRequest> asked;
    DialogScript()
    {
        OpenFileDialogRunner() = [this](const OpenFileRequest& r) {
            asked.push_back(r);
            return answer;
        };
    }
};

QString MakeFile(const QString& relative)
{
    const QString path = JoinPath(ProgramFolder(), relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

}  // namespace

TEST(FileChoosers, XmlChooserStartFolders)
{
    const QString program = ProgramFolder();
    QDir().mkpath(program + "/Выгрузка");
    QDir().mkpath(program + "/remembered");
    struct Case {
        QString value, remembered, setting, start;
    };
    const Case cases[] = {
        {"/data/a.xml", program + "/remembered", "", "/data"},
        {"", program + "/remembered", "", program + "/remembered"},
        {"", program + "/missing", "", program + "/Экспорт"},
        {"", "", "Выгрузка", program + "/Выгрузка"},
        {"", "", program + "/Выгрузка", program + "/Выгрузка"},
        {"", "", "Нет такой", program + "/Экспорт"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XmlChooserStartFolder(c.value, c.remembered, c.setting), c.start) << c.value.toStdString();
}

TEST(FileChoosers, XmlChooserWritesAnExistingFileAndRemembersItsFolder)
{
    DialogScript dialog;
    ScriptedAsker asker;
    QStringList statuses;
    const auto status = [&](const QString& s) { statuses << s; };
    const QString file = MakeFile("out/doc.xml");
    dialog.answer = " " + file + " ";
    sOpenXMLPath.clear();
    EXPECT_EQ(BrowseXmlFileField("/data/old.xml", "", status), file);
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].folder, "/data");
    EXPECT_EQ(dialog.asked[0].fileName, "old.xml");
    EXPECT_EQ(dialog.asked[0].filters, (QStringList{"Все файлы (*.*)", "XML-файл (*.xml)"}));
    EXPECT_EQ(dialog.asked[0].filterIndex, 1);
    EXPECT_EQ(sOpenXMLPath, JoinPath(ProgramFolder(), "out"));
    EXPECT_EQ(statuses, (QStringList{"Выберите XML-файл...", "XML-файл успешно выбран."}));
    EXPECT_TRUE(asker.texts.isEmpty());
}

TEST(FileChoosers, RefusedChoicesLeaveTheField)
{
    struct Case {
        std::optional<QString> answer;
        QStringList messages;
    };
    const QString missing = JoinPath(ProgramFolder(), "нет/такого.xml");
    const Case cases[] = {
        {std::nullopt, {}},
        {QString(), {"Файл не выбран."}},
        {missing, {"Файл не существует."}},
        {JoinPath(ProgramFolder(), "a?.xml"), {"Обнаружен недопустимый символ в имени файла ?"}},
    };
    for (const Case& c : cases) {
        DialogScript dialog;
        ScriptedAsker asker;
        QStringList statuses;
        dialog.answer = c.answer;
        EXPECT_EQ(BrowseXmlFileField("", "", [&](const QString& s) { statuses << s; }), std::nullopt);
        EXPECT_EQ(asker.texts, c.messages);
        EXPECT_EQ(statuses.last(), "Файл не выбран.");
    }
    // The typed file's folder is remembered even though the file is missing.
    EXPECT_EQ(sOpenXMLPath, ProgramFolder());
}

TEST(FileChoosers, KladrChooserStartsInTheProgramFolderAndKeepsTheXmlFolder)
{
    DialogScript dialog;
    sOpenXMLPath = "/kept";
    const QString file = MakeFile("kladr.mdb");
    dialog.answer = file;
    EXPECT_EQ(BrowseKladrFileField("", [](const QString&) {}), file);
    EXPECT_EQ(dialog.asked[0].folder, ProgramFolder());
    EXPECT_EQ(dialog.asked[0].filters.value(1), "Файл базы данных *.mdb (*.mdb)");
    EXPECT_EQ(sOpenXMLPath, "/kept");
}

TEST(FileChoosers, OneFolderDocumentName)
{
    const QString documents = JoinPath(ProgramFolder(), "Реестры");
    const OneFolderName ticked = OneFolderTickedName("План 1");
    EXPECT_EQ(ticked.planFolder, documents);
    EXPECT_EQ(ticked.textFile, "План 1");
    EXPECT_EQ(OneFolderUntickedName(documents, "План 1"), "План 1");
    EXPECT_EQ(OneFolderUntickedName("/d/Реестры/Объект 5", "План 1"), "/d/Реестры/Объект 5/План 1");
    EXPECT_EQ(OneFolderTickedName("/d/x/План 2.grt").planFolder, "/d/x");
}

TEST(FileChoosers, FileNameOperations)
{
    EXPECT_EQ(GetFileNameWithoutExtension("отчет."), "отчет.");
    EXPECT_EQ(GetFileNameWithoutExtension("отчет"), "отчет");
    EXPECT_EQ(GetFileNameWithoutExtension("архив.zip"), "архив");
    EXPECT_EQ(GetFileNameFromPath("a.txt"), "");
    EXPECT_EQ(GetFileNameFromPath("C:\\temp\\"), "");
    EXPECT_EQ(GetFileNameFromPath("C:\\temp\\a.txt"), "a.txt");
    QString bad;
    EXPECT_EQ(editПроверкаИмениФайла("a<b>c", bad), "ab>c");
    EXPECT_EQ(bad, "<");
    EXPECT_EQ(editПроверкаИмениФайла("x:y?", bad), "xy");
    EXPECT_EQ(bad, ":");
    EXPECT_EQ(editПроверкаИмениФайла("чисто", bad), "чисто");
    EXPECT_EQ(bad, "");
}
