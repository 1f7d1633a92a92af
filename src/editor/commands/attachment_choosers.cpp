/*
 * Lets grid cells and folder fields pick attachment files or folders through a ChooserHost,
 * returning either the new text or the unchanged current value. Both file choosers go through
 * RunFileDialog, which resolves the start folder from the shared sOpenRisPath and sets
 * MultipleFilesChosen. Chosen files are then checked by CheckFile and, for a filled cell,
 * confirmed by AskAboutFilledCell. A several-file cell result is either a "|"-joined value or a
 * kRowSeparator list that CellFilesFromChooser splits into the current cell and new rows.
 */
#include "editor/commands/attachment_choosers.h"

#include "app/asker.h"
#include "app/files.h"
#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/shared_state.h"
#include "app/utilities/text_helpers.h"
#include "dialogs/folder_pickers.h"
#include "editor/commands/texts.h"
#include "platform/fso.h"

using namespace AttachmentTexts;

namespace {

bool IsFilled(const QString& value)
{
    // A lone "-" counts as empty, so such a cell is filled without asking.
    return !value.isEmpty() && value != QLatin1String("-");
}

QString ImagesFolder()
{
    return JoinPath(ProgramFolder(), QStringLiteral("Растры"));
}

// Steps shared by the start of both file choosers: the start folder, the
// choosing text, the attachment folder replaced by a fallback when it has
// gone, then the dialog. nullopt when it was cancelled.
std::optional<QStringList> RunFileDialog(ChooserHost& host, const QString& choosingText,
                                         const QString& fallbackFolder, FileDialogRequest request)
{
    MultipleFilesChosen = false;
    const Fso& fso = TheFso();
    // The start folder is taken from the remembered folder before that folder is replaced, and
    // falls back to the replacement only when the start folder does not exist either.
    QString start = sOpenRisPath.isEmpty() ? ImagesFolder() : sOpenRisPath;
    host.setStatusText(choosingText);
    if (!fso.FolderExists(sOpenRisPath))
        sOpenRisPath = fso.FolderExists(fallbackFolder) ? fallbackFolder : ProgramFolder();
    if (!fso.FolderExists(start))
        start = sOpenRisPath;
    request.startFolder = start;
    std::optional<QStringList> chosen = host.showOpenDialog(request);
    // Empty entries are dropped, so a dialog returning only empty paths counts as no choice.
    if (chosen)
        chosen->removeAll(QString());
    if (!chosen || chosen->isEmpty()) {
        host.setStatusText(kFileNotChosen);
        return std::nullopt;
    }
    MultipleFilesChosen = chosen->size() > 1;
    return chosen;
}

// The check of one chosen file: a character a file name may not hold, then
// existence. Messages are the caller's, so only the failure is returned.
enum class FileCheck { Ok, BadChar, Missing };
FileCheck CheckFile(const QString& path, QString& badChar)
{
    // An empty badChar after this call means no forbidden character was found.
    FindBadFileNameChar(path, badChar);
    if (!badChar.isEmpty())
        return FileCheck::BadChar;
    return TheFso().FileExists(path) ? FileCheck::Ok : FileCheck::Missing;
}

void RememberFolderOf(const QString& path)
{
    const QString folder = TheFso().GetParentFolderName(path);
    if (!folder.isEmpty())
        sOpenRisPath = folder;
}

// The one file chosen: its folder remembered, then refused with a message
// when its name holds a bad character or it does not exist.
bool AcceptOneFile(ChooserHost& host, const QString& path, const QString& missingMessage)
{
    // The folder is remembered before the checks, so even a refused file moves the next dialog's
    // start folder.
    RememberFolderOf(path);
    QString badChar;
    switch (CheckFile(path, badChar)) {
    case FileCheck::BadChar:
        MsgBox(kBadCharInFile + badChar, Msg::Exclamation);
        host.setStatusText(kFileNotChosen);
        return false;
    case FileCheck::Missing:
        host.setStatusText(kFileNotChosen);
        MsgBox(missingMessage, Msg::Exclamation);
        return false;
    case FileCheck::Ok:
        break;
    }
    return true;
}

// The question before files go into a cell that already holds a value:
// joining in the cell, Yes adds, No replaces, Cancel keeps; one file per row,
// Yes overwrites and No keeps.
enum class FilledChoice { Empty, Add, Replace, Keep };
// In join mode Yes adds, No replaces and any other answer keeps; in row mode only No keeps.
FilledChoice AskAboutFilledCell(const QString& currentValue, bool joinInCell)
{
    if (!IsFilled(currentValue))
        return FilledChoice::Empty;
    if (joinInCell) {
        const int answer = MsgBox(kAddOrReplaceFiles, Msg::YesNoCancel | Msg::Question);
        return answer == Msg::Yes ? FilledChoice::Add : answer == Msg::No ? FilledChoice::Replace : FilledChoice::Keep;
    }
    return MsgBox(kOverwriteFile, Msg::YesNo | Msg::Question) == Msg::No ? FilledChoice::Keep : FilledChoice::Replace;
}

QString ChooseSeveralCellFiles(ChooserHost& host, const QString& currentValue, bool joinInCell,
                               const QStringList& paths)
{
    QString collected;
    switch (AskAboutFilledCell(currentValue, joinInCell)) {
    case FilledChoice::Keep:
        if (joinInCell)
            return currentValue;
        collected = kRowSeparator + currentValue;  // the current row keeps its value
        break;
    case FilledChoice::Add: collected = currentValue; break;
    case FilledChoice::Empty:
    case FilledChoice::Replace: break;
    }
    // In join mode, a current value "a" with p1 and p2 becomes "a|p1|p2"; starting from empty it
    // is "|p1|p2", and CellFilesFromChooser removes the leading "|".
    const QString separator = joinInCell ? QStringLiteral("|") : kRowSeparator;
    const Fso& fso = TheFso();
    for (const QString& path : paths) {
        RememberFolderOf(path);
        const QString name = fso.GetFileName(path);
        QString badChar;
        switch (CheckFile(path, badChar)) {
        case FileCheck::BadChar:
            MsgBox(kBadCharInNamePrefix + name + kBadCharInNameMiddle + badChar, Msg::Exclamation);
            continue;
        case FileCheck::Missing:
            MsgBox(kNamedFilePrefix + name + kNamedFileNotFound, Msg::Exclamation);
            continue;
        case FileCheck::Ok:
            collected += separator + path;
        }
    }
    host.setStatusText(kFilesChosen);
    return collected;
}

}  // namespace

QString ChooseCellFiles(ChooserHost& host, const QString& currentValue, bool joinInCell, int mode)
{
    FileDialogRequest request;
    request.several = true;
    QString choosingText = kChooseImageFile;
    QString fallback = ImagesFolder();
    request.title = kTitleImageFile;
    // Mode -1 switches to any-document files, starting in the WordDocsFolderName folder with
    // filter entry 4 preselected.
    if (mode == -1) {
        choosingText = kChooseFile;
        fallback = JoinPath(ProgramFolder(), WordDocsFolderName);
        request.title = kTitleFile;
        request.filter = kFilterAny;
        request.filterIndex = 4;
    } else {
        // Modes 2 and 3 narrow the filter to JPEG and PDF; any other mode value, including 0 or 1,
        // gets the graphics filter.
        request.filter = mode == 2 ? kFilterJpg : mode == 3 ? kFilterPdf : kFilterGraphics;
    }
    const std::optional<QStringList> chosen = RunFileDialog(host, choosingText, fallback, request);
    if (!chosen)
        return currentValue;
    if (MultipleFilesChosen)
        return ChooseSeveralCellFiles(host, currentValue, joinInCell, *chosen);

    const QString path = TrimBlanks(chosen->first());
    if (!AcceptOneFile(host, path, kFileNotFound))
        return currentValue;
    QString result = path;
    // The question comes after the checks, so a refused file never prompts. In row mode Add cannot
    // occur, and Replace returns the path alone.
    switch (AskAboutFilledCell(currentValue, joinInCell)) {
    case FilledChoice::Keep: return currentValue;
    case FilledChoice::Add: result = currentValue + QLatin1Char('|') + path; break;
    case FilledChoice::Empty:
    case FilledChoice::Replace: break;
    }
    host.setStatusText(kFileChosen);
    return result;
}

QString ChooseImageFile(ChooserHost& host, const QString& currentValue, bool allowSeveral)
{
    FileDialogRequest request;
    request.title = kTitleImageFile;
    request.filter = host.schemaVersion() < 3 ? kFilterImages02 : kFilterDocumentImages;
    request.several = allowSeveral;
    const std::optional<QStringList> chosen = RunFileDialog(host, kChooseFile, ImagesFolder(), request);
    if (!chosen)
        return currentValue;
    const Fso& fso = TheFso();
    if (MultipleFilesChosen) {
        // Only the first path's folder is kept, and each name follows a NUL: "C:/img" with a.jpg
        // and b.jpg becomes "C:/img\0a.jpg\0b.jpg". No existence check or overwrite question runs
        // on this branch.
        QString text = fso.GetParentFolderName(chosen->first());
        for (const QString& path : *chosen)
            text += QChar(0) + fso.GetFileName(path);
        host.setStatusText(kFilesChosen);
        return text;
    }
    const QString path = TrimBlanks(chosen->first());
    if (!AcceptOneFile(host, path, kFileDoesNotExist))
        return currentValue;
    if (IsFilled(currentValue) && MsgBox(kOverwriteFile, Msg::YesNo | Msg::Question) == Msg::No)
        return currentValue;
    host.setStatusText(kFileChosen);
    return path;
}

QString ChooseFolderPath(ChooserHost& host, const QString& currentValue, bool useFieldMemory, int element)
{
    const Fso& fso = TheFso();
    // memory aliases whichever shared folder is in use, so the assignments below update that
    // folder in place.
    QString& memory = useFieldMemory ? FieldFolderMemory : sOpenRisPath;
    QString start;
    if (element < 0) {
        // A missing memory folder is replaced by the images folder when that exists, else by the
        // program folder. The start uses the old memory unless that folder is gone.
        start = !memory.isEmpty() ? memory : useFieldMemory ? ProgramFolder() : ImagesFolder();
        if (!fso.FolderExists(memory))
            memory = fso.FolderExists(ImagesFolder()) ? ImagesFolder() : ProgramFolder();
        if (!fso.FolderExists(start))
            start = memory;
    } else {
        // For a field, its own text is the start; a blank or missing folder falls back to a folder
        // chosen by the field key.
        start = TrimBlanks(host.fieldText(element));
        if (start.isEmpty() || !fso.FolderExists(start)) {
            const QString key = host.fieldKey(element);
            if (key == QStringLiteral("МППутьПлана") || key == QStringLiteral("МППутьНовыхПланов")
                || key == QStringLiteral("МППутьФайлМП"))
                start = JoinPath(ProgramFolder(), DocumentsFolderName);
            else if (key == QStringLiteral("МППутьДокументы"))
                start = JoinPath(ProgramFolder(), WordDocsFolderName);
            else if (key == QStringLiteral("МППутьXMLПапка"))
                start = JoinPath(ProgramFolder(), QStringLiteral("Экспорт"));
            else
                start = ProgramFolder();
        }
    }
    host.setStatusText(kChooseFolder);
    const QString chosen = host.browseForFolder(start);
    // This is checked before memory is assigned, so cancelling keeps the remembered folder.
    if (FolderDialogCancelled)
        return currentValue;
    // An empty result that was not cancelled still clears the memory, so the next call starts from
    // its default folder.
    memory = chosen;
    if (chosen.isEmpty()) {
        host.setStatusText(kFolderNotChosen);
        MsgBox(kFolderNotChosen, Msg::Exclamation);
        return currentValue;
    }
    if (IsFilled(currentValue) && MsgBox(kOverwriteFileOrFolder, Msg::YesNo | Msg::Question) == Msg::No)
        return currentValue;
    host.setStatusText(kFolderChosen);
    return chosen;
}

QStringList SplitMultipleFileText(const QString& text)
{
    // parts[0] is the folder. Empty names, such as one after a trailing NUL, are skipped, and a
    // text with no NUL gives an empty list.
    const QStringList parts = text.split(QChar(0));
    QStringList paths;
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (!parts[i].isEmpty())
            paths << TheFso().BuildPath(parts[0], parts[i]);
    return paths;
}

CellFilesResult CellFilesFromChooser(const QString& result, bool severalChosen)
{
    CellFilesResult out;
    if (!severalChosen) {
        out.cellText = result;
        return out;
    }
    // Containing the separator guarantees at least two items, so takeFirst still has an item after
    // removeFirst.
    if (result.contains(kRowSeparator)) {
        QStringList items = result.split(kRowSeparator);
        items.removeFirst();  // the text before the first separator
        out.cellText = items.takeFirst();
        out.newRows = items;
        return out;
    }
    // Only one leading "|" is removed: "|p1|p2" becomes "p1|p2".
    out.cellText = result.startsWith(QLatin1Char('|')) ? result.mid(1) : result;
    return out;
}
