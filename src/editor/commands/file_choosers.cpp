/*
 * Shows open-file dialogs for browse fields and checks the chosen path before it goes into a
 * field. Each Browse function picks a start folder and a ChooserSpec, then calls RunChooser.
 * RunChooser builds an OpenFileRequest, runs it through the replaceable OpenFileDialogRunner,
 * trims the result, hands it to an optional callback that moves the remembered folder
 * (sOpenXMLPath or sOpenRisPath), and finally passes it through CheckChosenPath. Around this sit
 * the filter-string conversion, the start-folder and free-copy-name rules, the one-folder naming
 * and small file-name helpers.
 */
#include "editor/commands/file_choosers.h"

#include <QFileDialog>

#include "app/asker.h"
#include "app/files.h"
#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/shared_state.h"
#include "editor/commands/texts.h"
#include "platform/fso.h"

namespace {

// The default runner. It allows only an existing file, and it preselects a filter line only when
// filterIndex falls inside the list.
std::optional<QString> RunQFileDialog(const OpenFileRequest& request)
{
    QFileDialog dialog(nullptr, request.title, request.folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    if (request.filterIndex >= 0 && request.filterIndex < request.filters.size())
        dialog.selectNameFilter(request.filters[request.filterIndex]);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Counts as chosen only when the dialog was accepted and gave back at least one file.
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Reported even when the dialog was cancelled; it is -1 when the closing filter is not one of
    // the request's lines.
    if (request.closingFilterIndex)
        *request.closingFilterIndex = int(request.filters.indexOf(dialog.selectedNameFilter()));
    if (!chosen)
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// Checks the chosen path and gives it back when it may go into the field.
std::optional<QString> CheckChosenPath(const QString& chosen, const QString& success,
                                       const std::function<void(const QString&)>& status,
                                       const QString& emptyMessage = ChooserTexts::NotChosen)
{
    // Checks run in this order: empty path, bad character, missing file. Each rejection sets the
    // NotChosen status and shows a message box.
    if (chosen.isEmpty()) {
        status(ChooserTexts::NotChosen);
        MsgBox(emptyMessage, Msg::Exclamation);
        return std::nullopt;
    }
    QString bad;
    FindBadFileNameChar(chosen, bad);
    if (!bad.isEmpty()) {
        MsgBox(ChooserTexts::BadChar + bad, Msg::Exclamation);
        status(ChooserTexts::NotChosen);
        return std::nullopt;
    }
    if (!TheFso().FileExists(chosen)) {
        status(ChooserTexts::NotChosen);
        MsgBox(ChooserTexts::Missing, Msg::Exclamation);
        return std::nullopt;
    }
    // The success text goes out only after every check has passed.
    status(success);
    return chosen;
}

// Shows the open-file dialog and checks its choice; `chosen` sees the path
// before the checks.
// What one chooser shows and says.
struct ChooserSpec {
    // filterIndex is 0-based, so the default 1 preselects the second filter line, for example
    // "XML-файл (*.xml)" of XmlFilter.
    QString title = ChooserTexts::ChooseFile;
    QString filter;
    int filterIndex = 1;
    QString success;
    QString emptyMessage = ChooserTexts::NotChosen;
};

std::optional<QString> RunChooser(const QString& value, const QString& startFolder, const ChooserSpec& chooser,
                                  const std::function<void(const QString&)>& status,
                                  const std::function<void(const QString&)>& chosenPath = {})
{
    OpenFileRequest request;
    request.title = chooser.title;
    request.filters = QtFileFilters(chooser.filter);
    request.filterIndex = chooser.filterIndex;
    request.folder = startFolder;
    // Only the file name is preselected; the folder always comes from startFolder.
    request.fileName = value.isEmpty() ? QString() : TheFso().GetFileName(value);
    const std::optional<QString> chosen = OpenFileDialogRunner()(request);
    if (!chosen) {
        status(ChooserTexts::NotChosen);
        return std::nullopt;
    }
    // The callback sees the trimmed path before the checks, so a path rejected later still moves
    // the remembered folder.
    const QString path = chosen->trimmed();
    if (chosenPath)
        chosenPath(path);
    return CheckChosenPath(path, chooser.success, status, chooser.emptyMessage);
}

}  // namespace

OpenFileRunner& OpenFileDialogRunner()
{
    // A single static function object: replacing it changes the dialog for every chooser.
    static OpenFileRunner runner = RunQFileDialog;
    return runner;
}

QStringList QtFileFilters(const QString& barSeparated)
{
    const QStringList parts = barSeparated.split(QLatin1Char('|'));
    QStringList lines;
    // Items are read in name/pattern pairs, and an odd last item is dropped. For example, "Все
    // файлы (*.*)|*.*|XML-файл|*.xml" gives "Все файлы (*.*)" and "XML-файл (*.xml)". A trailing
    // ";" turns into a space, which trimming removes.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
        QString name = parts[i];
        // A name that already shows its patterns keeps only its words before them.
        const qsizetype open = name.indexOf(QLatin1Char('('));
        // Uses `open > 0`, so a name that begins with "(" is kept whole.
        if (open > 0)
            name = name.left(open).trimmed();
        lines << name + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return lines;
}

QString XmlChooserStartFolder(const QString& value, const QString& rememberedFolder, const QString& settingFolderText)
{
    const Fso& fso = TheFso();
    QString start = value.isEmpty() ? QString() : fso.GetParentFolderName(value).trimmed();
    if (!start.isEmpty())
        return start;
    // The remembered folder counts only while it exists. The setting is tried first as given, then
    // relative to the program folder.
    if (fso.FolderExists(rememberedFolder))
        return rememberedFolder;
    const QString setting = settingFolderText.trimmed();
    if (!setting.isEmpty()) {
        if (fso.FolderExists(setting))
            return setting;
        const QString beside = JoinPath(ProgramFolder(), setting);
        if (fso.FolderExists(beside))
            return beside;
    }
    return JoinPath(ProgramFolder(), ChooserTexts::ExportFolder);
}

std::optional<QString> BrowseXmlFileField(const QString& fieldValue, const QString& settingFolderText,
                                          const std::function<void(const QString&)>& status)
{
    const QString value = fieldValue.trimmed();
    const QString start = XmlChooserStartFolder(value, sOpenXMLPath, settingFolderText);
    // Stored before the dialog opens, so even a cancelled choice remembers the start folder.
    sOpenXMLPath = start;
    status(ChooserTexts::ChooseXml);
    return RunChooser(value, start, {.filter = ChooserTexts::XmlFilter, .success = ChooserTexts::XmlChosen}, status,
                      [](const QString& path) { sOpenXMLPath = TheFso().GetParentFolderName(path); });
}

std::optional<QString> BrowseKladrFileField(const QString& fieldValue,
                                            const std::function<void(const QString&)>& status)
{
    const QString value = fieldValue.trimmed();
    // This chooser reads and writes no remembered folder; a value with no folder starts in the
    // program folder.
    QString start = value.isEmpty() ? QString() : TheFso().GetParentFolderName(value).trimmed();
    if (start.isEmpty())
        start = ProgramFolder();
    status(ChooserTexts::ChooseKladr);
    return RunChooser(value, start, {.filter = ChooserTexts::KladrFilter, .success = ChooserTexts::KladrChosen}, status);
}

ImageChooserDialog ImageChooserFor(const QString& subtype)
{
    // filterIndex 1 selects "Все изображения" in ImageFilter, and 0 selects "Все доступные
    // форматы" in PxzFilter. Any other subtype, such as "pdf", gives "Все файлы
    // (*.*)|*.*|Изображения pdf|*.pdf", and index 1 selects its own extension line.
    if (subtype.isEmpty())
        return {ChooserTexts::ChooseFile, ChooserTexts::ImageFilter, 1};
    if (subtype == QLatin1String("pxz"))
        return {AttachmentTexts::kTitleFile, ChooserTexts::PxzFilter, 0};
    return {ChooserTexts::ChooseFile,
            ChooserTexts::AllFilesFilter + QStringLiteral("|") + ChooserTexts::ImagesOf + subtype + QStringLiteral("|*.") + subtype, 1};
}

QString FreeCopyName(const QString& folder, const QString& baseName, const QString& extension,
                     const std::function<bool(const QString&)>& exists)
{
    const QString suffix = extension.isEmpty() ? QString() : QStringLiteral(".") + extension;
    QString path = JoinPath(folder, baseName + suffix);
    // Example: with "a.png" and "a (1).png" present, this returns "a (2).png". After 99999
    // numbered tries, the last name tried is returned without another check.
    for (int attempt = 1; exists(path) && attempt < 100000; ++attempt)
        path = JoinPath(folder, baseName + QStringLiteral(" (%1)").arg(attempt) + suffix);
    return path;
}

std::optional<QString> BrowseAttachedFileField(const QString& fieldValue, const QString& settingFolderText,
                                               const std::function<void(const QString&)>& status)
{
    const QString value = fieldValue.trimmed();
    const QString start = XmlChooserStartFolder(value, sOpenXMLPath, settingFolderText);
    sOpenXMLPath = start;
    status(ChooserTexts::ChooseAttached);
    // Index 2 is the "Все изображения" line, after all files (0) and XML (1).
    const ChooserSpec chooser{.filter = ChooserTexts::AttachedFilter, .filterIndex = 2, .success = AttachmentTexts::kFileChosen};
    return RunChooser(value, start, chooser, status,
                      [](const QString& path) { sOpenXMLPath = TheFso().GetParentFolderName(path); });
}

std::optional<QString> BrowseImageFileField(const QString& fieldValue, const QString& subtype,
                                            const std::function<void(const QString&)>& status)
{
    const Fso& fso = TheFso();
    const QString images = JoinPath(ProgramFolder(), ChooserTexts::ImagesFolder);
    const QString value = fieldValue.trimmed();
    QString start;
    // A value with a folder starts there. A bare name starts in the images folder. An empty value
    // starts in the remembered image folder, or in the images folder when none is remembered.
    if (!value.isEmpty()) {
        start = fso.GetParentFolderName(value).trimmed();
        if (start.isEmpty())
            start = images;
    }
    if (start.isEmpty())
        start = sOpenRisPath.isEmpty() ? images : sOpenRisPath;
    status(AttachmentTexts::kChooseFile);
    // This reset comes after the start folder is picked, so it affects only later calls.
    if (!fso.FolderExists(sOpenRisPath))
        sOpenRisPath = fso.FolderExists(images) ? images : ProgramFolder();

    const ImageChooserDialog dialog = ImageChooserFor(subtype);
    const ChooserSpec chooser{dialog.title, dialog.filter, dialog.filterIndex, AttachmentTexts::kFileChosen, ChooserTexts::NotChosenAtAll};
    // The success text waits until the copy question is over.
    QString success;
    // Holds back only the success text; every other status goes straight through, so "chosen" is
    // not shown before the copy question.
    auto quiet = [&](const QString& text) {
        if (text == AttachmentTexts::kFileChosen)
            success = text;
        else
            status(text);
    };
    std::optional<QString> path =
        RunChooser(value, start, chooser, quiet, [](const QString& p) { sOpenRisPath = TheFso().GetParentFolderName(p); });
    if (!path)
        return std::nullopt;
    auto inImages = [&](const QString& p) {
        return fso.GetParentFolderName(p).compare(images, Qt::CaseInsensitive) == 0;
    };
    // Asks only when the file's own folder is not the images folder; the comparison ignores case.
    if (!inImages(*path)
        && MsgBox(ChooserTexts::CopyImageQuestion + QLatin1Char('"') + images + QStringLiteral("\" ?"),
                  Msg::YesNo | Msg::Question) == Msg::Yes) {
        // When the images folder does not exist, the copy goes beside the program. Its full path
        // then stays in the field, because the inImages check below fails.
        const QString target = fso.FolderExists(images) ? images : ProgramFolder();
        const QString copy = FreeCopyName(target, fso.GetBaseName(*path), fso.GetExtensionName(*path),
                                          [&fso](const QString& p) { return fso.FileExists(p); });
        if (fso.CopyFile(*path, copy, true))
            *path = copy;
        else
            MsgBox(ChooserTexts::CopyFailed + images, Msg::Exclamation);
    }
    // A file that sits directly in the images folder is stored by its bare name. This includes a
    // copy just made there.
    if (inImages(*path))
        *path = fso.GetFileName(*path);
    // Sent whether the copy was declined, failed or succeeded.
    status(AttachmentTexts::kFileChosen);
    return path;
}

OneFolderName OneFolderTickedName(const QString& textFile)
{
    QString name = textFile;
    // A name with no folder is placed in the documents folder beside the program.
    if (TheFso().GetParentFolderName(name).isEmpty())
        name = JoinPath(JoinPath(ProgramFolder(), DocumentsFolderName), name);
    OneFolderName out;
    out.planFolder = TheFso().GetParentFolderName(name);
    out.textFile = DocumentNameFromPath(name);
    return out;
}

QString OneFolderUntickedName(const QString& planFolder, const QString& textFile)
{
    QString folder = planFolder;
    // An exact, case-sensitive match; any other spelling of that folder keeps its prefix.
    if (folder == JoinPath(ProgramFolder(), DocumentsFolderName))
        folder.clear();
    if (!folder.isEmpty())
        folder += QLatin1Char('/');
    QString name = textFile;
    return folder + DocumentNameFromPath(name);
}

QString GetFileNameWithoutExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Examples: "a.b.txt" gives "a.b" and "name." stays "name.". ".hidden" gives "" because the
    // dot is at index 0.
    if (dot < 0 || dot == name.size() - 1)
        return name;
    return name.left(dot);
}

QString GetFileNameFromPath(const QString& path)
{
    // Takes whichever separator comes later. For example, "C:\dir/file.txt" gives "file.txt", and
    // a path with no separator gives "".
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (slash < 0)
        return QString();
    return path.mid(slash + 1);
}

QString editПроверкаИмениФайла(const QString& name, QString& bad)
{
    // "<", ">" and "|" are reported and removed only once, at their first occurrence. ";" is
    // always removed but never reported. For example, "a<b<c" reports "<" and returns "ab<c".
    static const QString kForbidden = QStringLiteral("\":<>|?*/\\");
    static const QString kAlwaysRemoved = QStringLiteral("\":;?*/\\");
    bad.clear();
    for (const QChar c : kForbidden) {
        if (name.contains(c)) {
            bad = c;
            break;
        }
    }
    QString out = name;
    if (!bad.isEmpty())
        out.remove(out.indexOf(bad), 1);
    for (const QChar c : kAlwaysRemoved)
        out.remove(c);
    return out;
}
