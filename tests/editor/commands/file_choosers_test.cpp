/*
 * Checks the file choosers of the editor fields against a scripted open-file dialog and a scripted
 * message box. The tests create real files under the program folder. They check where each chooser
 * opens, which filters it offers and what it returns. They also check the status lines it reports,
 * the questions it asks and the remembered XML folder sOpenXMLPath. That folder is global state,
 * so tests that depend on it set it first.
 */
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
    // An empty optional stands for a dismissed dialog. An empty string stands for confirming with
    // no name.
    std::optional<QString> answer;
    // Every request the chooser made, in order, so a test can check the folder, file name and
    // filters it was given.
    std::vector<OpenFileRequest> asked;
    DialogScript()
    {
        // This replaces the process-wide dialog runner, so every chooser called after construction
        // talks to this script.
        OpenFileDialogRunner() = [this](const OpenFileRequest& r) {
            asked.push_back(r);
            return answer;
        };
    }
};

// Creates any missing parent folders and an empty file, then returns the full path. QFile closes
// the file when f goes out of scope.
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
    // A current value wins with its own folder. Otherwise the remembered folder is used if it
    // exists, and then a setting, either relative to the program folder or absolute. Anything
    // missing falls back to the Экспорт folder under the program folder.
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
    // The answer carries surrounding spaces to show that the chosen path is trimmed before the
    // existence check.
    dialog.answer = " " + file + " ";
    // This is cleared so that the remembered folder seen afterwards can only come from this
    // choice.
    sOpenXMLPath.clear();
    EXPECT_EQ(BrowseXmlFileField("/data/old.xml", "", status), file);
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].folder, "/data");
    EXPECT_EQ(dialog.asked[0].fileName, "old.xml");
    EXPECT_EQ(dialog.asked[0].filters, (QStringList{"Все файлы (*.*)", "XML-файл (*.xml)"}));
    // Index 1 preselects the XML filter, which is the second entry.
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
    // A dismissed dialog shows no message. An empty name, a missing file and a forbidden character
    // each raise their own message. Each case returns nothing and ends with the same status.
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
    // A sentinel value, so any write by the KLADR chooser would show up.
    sOpenXMLPath = "/kept";
    const QString file = MakeFile("kladr.sqlite");
    dialog.answer = file;
    EXPECT_EQ(BrowseKladrFileField("", [](const QString&) {}), file);
    EXPECT_EQ(dialog.asked[0].folder, ProgramFolder());
    // The database the KLADR importer makes is offered, preselected.
    EXPECT_EQ(dialog.asked[0].filters.value(1), "Файл базы данных КЛАДР (*.sqlite)");
    EXPECT_EQ(dialog.asked[0].filterIndex, 1);
    EXPECT_EQ(sOpenXMLPath, "/kept");
}

TEST(FileChoosers, OneFolderDocumentName)
{
    // The ticked form puts the plan in the Реестры folder under the program folder and keeps the
    // bare name for the text file.
    const QString documents = JoinPath(ProgramFolder(), "Реестры");
    const OneFolderName ticked = OneFolderTickedName("План 1");
    EXPECT_EQ(ticked.planFolder, documents);
    EXPECT_EQ(ticked.textFile, "План 1");
    // Unticked, a name in that folder stays bare, and any other folder is joined in front of it.
    EXPECT_EQ(OneFolderUntickedName(documents, "План 1"), "План 1");
    EXPECT_EQ(OneFolderUntickedName("/d/Реестры/Объект 5", "План 1"), "/d/Реестры/Объект 5/План 1");
    EXPECT_EQ(OneFolderTickedName("/d/x/План 2.grt").planFolder, "/d/x");
}

TEST(FileChoosers, FileNameOperations)
{
    // Only an extension with something after the dot is removed, and only the last one.
    EXPECT_EQ(GetFileNameWithoutExtension("отчет."), "отчет.");
    EXPECT_EQ(GetFileNameWithoutExtension("отчет"), "отчет");
    EXPECT_EQ(GetFileNameWithoutExtension("архив.zip"), "архив");
    // The name is the text after the last backslash, so a path without one, or one ending in one,
    // gives an empty name.
    EXPECT_EQ(GetFileNameFromPath("a.txt"), "");
    EXPECT_EQ(GetFileNameFromPath("C:\\temp\\"), "");
    EXPECT_EQ(GetFileNameFromPath("C:\\temp\\a.txt"), "a.txt");
    QString bad;
    // In these cases '<', ':' and '?' are dropped while '>' stays. bad receives the first
    // character dropped, or empty when none was.
    EXPECT_EQ(editПроверкаИмениФайла("a<b>c", bad), "ab>c");
    EXPECT_EQ(bad, "<");
    EXPECT_EQ(editПроверкаИмениФайла("x:y?", bad), "xy");
    EXPECT_EQ(bad, ":");
    EXPECT_EQ(editПроверкаИмениФайла("чисто", bad), "чисто");
    EXPECT_EQ(bad, "");
}

TEST(FileChoosers, ImageChooserDialogsAndCopyNames)
{
    EXPECT_EQ(ImageChooserFor(QString()).filterIndex, 1);
    const ImageChooserDialog pxz = ImageChooserFor(QStringLiteral("pxz"));
    EXPECT_EQ(pxz.title, QStringLiteral("Выбрать файл"));
    // An unrecognised extension such as "pxz" offers the combined pdf, xml and zip filter first
    // and preselects it. QtFileFilters turns the pipe-separated filter into Qt entries.
    EXPECT_EQ(QtFileFilters(pxz.filter).first(), QStringLiteral("Все доступные форматы (*.pdf *.xml *.zip)"));
    EXPECT_EQ(pxz.filterIndex, 0);
    EXPECT_EQ(ImageChooserFor(QStringLiteral("pdf")).filter, QStringLiteral("Все файлы (*.*)|*.*|Изображения pdf|*.pdf"));

    const QStringList taken = {"/r/plan.jpg", "/r/plan (1).jpg"};
    // The bare name and "(1)" are taken, so the first free copy number is 2. An untaken name is
    // used bare.
    EXPECT_EQ(FreeCopyName("/r", "plan", "jpg", [&](const QString& p) { return taken.contains(p); }),
              QStringLiteral("/r/plan (2).jpg"));
    EXPECT_EQ(FreeCopyName("/r", "new", "jpg", [&](const QString& p) { return taken.contains(p); }),
              QStringLiteral("/r/new.jpg"));
}

TEST(FileChoosers, ImageFieldCopiesIntoTheImagesFolder)
{
    const QString images = JoinPath(ProgramFolder(), QStringLiteral("Растры"));
    MakeFile(QStringLiteral("Растры/plan.jpg"));
    MakeFile(QStringLiteral("Растры/plan (1).jpg"));
    const QString outside = MakeFile(QStringLiteral("elsewhere/plan.jpg"));
    DialogScript dialog;
    QStringList statuses;
    auto status = [&](const QString& s) { statuses << s; };

    dialog.answer = outside;
    {
        // A file outside the images folder raises a question. Yes copies it under the first free
        // name and returns only that name. No, below, returns the outside path unchanged.
        ScriptedAsker asker({Msg::Yes});
        EXPECT_EQ(BrowseImageFileField(QString(), QString(), status), std::optional<QString>(QStringLiteral("plan (2).jpg")));
        EXPECT_TRUE(QFile::exists(JoinPath(images, QStringLiteral("plan (2).jpg"))));
        EXPECT_TRUE(asker.texts.first().startsWith(QStringLiteral("Копировать файл изображения в папку: \"")));
    }
    {
        ScriptedAsker asker({Msg::No});
        EXPECT_EQ(BrowseImageFileField(QString(), QString(), status), std::optional<QString>(outside));
    }
    // A file in the images folder, whatever the case of its path: no question, the bare name.
    dialog.answer = JoinPath(images, QStringLiteral("plan.jpg"));
    {
        ScriptedAsker asker;
        EXPECT_EQ(BrowseImageFileField(QStringLiteral("plan.jpg"), QString(), status),
                  std::optional<QString>(QStringLiteral("plan.jpg")));
        EXPECT_TRUE(asker.texts.isEmpty());
        // The folder comes from the images folder because the current value is a bare name.
        EXPECT_EQ(dialog.asked.back().folder, images);  // a bare name opens in the images folder
        EXPECT_EQ(dialog.asked.back().fileName, QStringLiteral("plan.jpg"));
    }
    EXPECT_EQ(statuses.last(), QStringLiteral("Файл успешно выбран."));

    dialog.answer = std::nullopt;
    EXPECT_FALSE(BrowseImageFileField(QString(), QString(), status).has_value());
    EXPECT_EQ(statuses.last(), QStringLiteral("Файл не выбран."));
}

TEST(FileChoosers, AttachedFileOpensInTheValuesFolder)
{
    // sOpenXMLPath points elsewhere, yet the dialog opens in the folder of the current value. The
    // choice then overwrites sOpenXMLPath.
    const QString file = MakeFile(QStringLiteral("att/a.xml"));
    sOpenXMLPath = JoinPath(ProgramFolder(), QStringLiteral("nowhere"));
    DialogScript dialog;
    dialog.answer = file;
    QStringList statuses;
    const auto chosen = BrowseAttachedFileField(file, QString(), [&](const QString& s) { statuses << s; });
    EXPECT_EQ(chosen, std::optional<QString>(file));
    EXPECT_EQ(dialog.asked.back().folder, JoinPath(ProgramFolder(), QStringLiteral("att")));
    EXPECT_EQ(dialog.asked.back().filterIndex, 2);
    EXPECT_EQ(sOpenXMLPath, JoinPath(ProgramFolder(), QStringLiteral("att")));
    EXPECT_EQ(statuses.last(), QStringLiteral("Файл успешно выбран."));
}
