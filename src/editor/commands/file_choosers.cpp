#include "editor/commands/file_choosers.h"

#include <QFileDialog>

#include "app/asker.h"
#include "app/files.h"
#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/shared_state.h"
#include "platform/fso.h"

namespace {

std::optional<QString> RunQFileDialog(const OpenFileRequest& request)
{
    QFileDialog dialog(nullptr, request.title, request.folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    if (request.filterIndex >= 0 && request.filterIndex < request.filters.size())
        dialog.selectNameFilter(request.filters[request.filterIndex]);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (request.closingFilterIndex)
        *request.closingFilterIndex = int(request.filters.indexOf(dialog.selectedNameFilter()));
    if (!chosen)
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// Checks the chosen path and gives it back when it may go into the field.
std::optional<QString> CheckChosenPath(const QString& chosen, const QString& success,
                                       const std::function<void(const QString&)>& status)
{
    if (chosen.isEmpty()) {
        status(ChooserTexts::NotChosen);
        MsgBox(ChooserTexts::NotChosen, Msg::Exclamation);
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
    status(success);
    return chosen;
}

// Shows the open-file dialog and checks its choice; `chosen` sees the path
// before the checks.
std::optional<QString> RunChooser(const QString& value, const QString& startFolder, const QString& filter,
                                  const QString& success, const std::function<void(const QString&)>& status,
                                  const std::function<void(const QString&)>& chosenPath = {})
{
    OpenFileRequest request;
    request.title = ChooserTexts::ChooseFile;
    request.filters = QtFileFilters(filter);
    request.filterIndex = 1;
    request.folder = startFolder;
    request.fileName = value.isEmpty() ? QString() : TheFso().GetFileName(value);
    const std::optional<QString> chosen = OpenFileDialogRunner()(request);
    if (!chosen) {
        status(ChooserTexts::NotChosen);
        return std::nullopt;
    }
    const QString path = chosen->trimmed();
    if (chosenPath)
        chosenPath(path);
    return CheckChosenPath(path, success, status);
}

}  // namespace

OpenFileRunner& OpenFileDialogRunner()
{
    static OpenFileRunner runner = RunQFileDialog;
    return runner;
}

QStringList QtFileFilters(const QString& barSeparated)
{
    const QStringList parts = barSeparated.split(QLatin1Char('|'));
    QStringList lines;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
        QString name = parts[i];
        // A name that already shows its patterns keeps only its words before them.
        const qsizetype open = name.indexOf(QLatin1Char('('));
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
    sOpenXMLPath = start;
    status(ChooserTexts::ChooseXml);
    return RunChooser(value, start, ChooserTexts::XmlFilter, ChooserTexts::XmlChosen, status,
                      [](const QString& path) { sOpenXMLPath = TheFso().GetParentFolderName(path); });
}

std::optional<QString> BrowseKladrFileField(const QString& fieldValue,
                                            const std::function<void(const QString&)>& status)
{
    const QString value = fieldValue.trimmed();
    QString start = value.isEmpty() ? QString() : TheFso().GetParentFolderName(value).trimmed();
    if (start.isEmpty())
        start = ProgramFolder();
    status(ChooserTexts::ChooseKladr);
    return RunChooser(value, start, ChooserTexts::KladrFilter, ChooserTexts::KladrChosen, status);
}

OneFolderName OneFolderTickedName(const QString& textFile)
{
    QString name = textFile;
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
    if (dot < 0 || dot == name.size() - 1)
        return name;
    return name.left(dot);
}

QString GetFileNameFromPath(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (slash < 0)
        return QString();
    return path.mid(slash + 1);
}

QString editПроверкаИмениФайла(const QString& name, QString& bad)
{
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
