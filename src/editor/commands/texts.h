/*
 * User-visible Russian texts of the editing commands, grouped in several openings of the
 * CommandTexts namespace and one AttachmentTexts namespace. All are inline constants, so every
 * including file refers to one shared definition. Nothing here computes.
 */
#pragma once
#include <QString>

#include <array>

// Texts of the editing commands: summaries, messages and captions.

namespace CommandTexts {
// The summary of a stored fragment in which no text was found.
inline const QString kFragmentAdded = QStringLiteral("добавлены сведения");
}  // namespace CommandTexts

namespace CommandTexts {
// The first item of a long dictionary list: opens the dictionary search.
inline const QString kFindItem = QStringLiteral("Найти...");
}  // namespace CommandTexts

// The copy-document command.
namespace CommandTexts {
// Points the user to the "Копировать из другой вкладки..." button for copying data from another
// tab of the same section.
inline const QString kCopyHint = QStringLiteral(
    "Если Вы хотите скопировать сведения, содержащиеся на другой вкладке данного раздела, нажмите кнопку "
    "\"Копировать из другой вкладки...\".");
// Refusals for a field or a table that holds no data of the electronic document.
inline const QString kNoFieldDetails = QStringLiteral("Поле не содержит сведений электронного документа!");
inline const QString kNoTableDetails = QStringLiteral("В таблице не содержится сведений электронного документа!");
// Questions asked before replacing an already filled field, or the document data of one row.
inline const QString kReplaceField = QStringLiteral("Поле уже заполнено! Заменять сведения?");
inline const QString kReplaceRow = QStringLiteral("Заменять сведения электронного документа в данной строке?");
// Reported when no document fits for copying.
inline const QString kNoCandidates = QStringLiteral("Не найдены документы, подходящие для копирования!");
}  // namespace CommandTexts

// The clearing commands of the dialog.
namespace CommandTexts {
// The question warns that clearing cannot be undone. The progress text and the success text follow
// it.
inline const QString kClearQuestion = QStringLiteral("Данное действие невозможно отменить. Очистить поля?");
inline const QString kClearing = QStringLiteral("Идет удаление сведений...");
inline const QString kCleared = QStringLiteral("Поля успешно очищены.");
}  // namespace CommandTexts

// The calculate command of the dialog.
namespace CommandTexts {
// Calculation texts: not done, no indicator chosen yet, and no calculation provided for this
// attribute. The last one asks before overwriting a filled field.
inline const QString kNotCalculated = QStringLiteral("Расчет не выполнен.");
inline const QString kSelectForCalculation = QStringLiteral("Сначала выберите показатель для расчета.");
inline const QString kNoCalculation = QStringLiteral("К сожалению, расчет для данного реквизита не предусмотрен.");
inline const QString kOverwriteCalculated = QStringLiteral("Поле уже заполнено. Продолжить?");
}  // namespace CommandTexts

// The declarant kinds of the dialog's declarant menu.
namespace CommandTexts {
// Four kinds in menu order: natural person, organisation, state authority body, foreign
// organisation.
inline const std::array<QString, 4> kDeclarantKinds = {
    QStringLiteral("Физическое лицо"), QStringLiteral("Организация"), QStringLiteral("Орган государственной власти"),
    QStringLiteral("Иностранная организация")};
}  // namespace CommandTexts

// Texts of the editing commands and editor services: the attachment file and
// folder choosers.
namespace AttachmentTexts {
// Prompts and window titles for choosing any file, an image file or a folder.
inline const QString kChooseFile = QStringLiteral("Выберите файл...");
inline const QString kChooseImageFile = QStringLiteral("Выберите файл изображения...");
inline const QString kChooseFolder = QStringLiteral("Выберите папку с файлами...");
inline const QString kTitleFile = QStringLiteral("Выбрать файл");
inline const QString kTitleImageFile = QStringLiteral("Выбрать файл изображения");

// Each filter is a list of description and pattern pairs, all joined by "|", with the patterns
// separated by ";". Every filter ends in an all-files pair.
inline const QString kFilterAny = QStringLiteral(
    "Формат TIFF|*.tiff;*.tif|Документ Word|*.doc;*.docx|Документ Writer|*.odt|Графические файлы|*.jpg;*.jpeg;*.dwg;*.pdf;|Все файлы (*.*)|*.*");
inline const QString kFilterJpg = QStringLiteral("Графические jpg-файлы|*.jpg;|Все файлы (*.*)|*.*");
inline const QString kFilterPdf = QStringLiteral("Графические pdf-файлы|*.pdf;|Все файлы (*.*)|*.*");
inline const QString kFilterGraphics =
    QStringLiteral("Графические файлы|*.tif;*.tiff;*.jpg;*.jpeg;*.dwg;*.pdf;|Все файлы (*.*)|*.*");
// Differs from kFilterGraphics only in lacking *.jpeg.
inline const QString kFilterImages02 =
    QStringLiteral("Графические файлы|*.tif;*.tiff;*.jpg;*.dwg;*.pdf;|Все файлы (*.*)|*.*");
inline const QString kFilterDocumentImages = QStringLiteral("Образы документов|*.pdf;|Все файлы (*.*)|*.*");

// Status texts after a file or folder choice, for one file or several.
inline const QString kFileNotChosen = QStringLiteral("Файл не выбран.");
inline const QString kFileChosen = QStringLiteral("Файл успешно выбран.");
inline const QString kFilesChosen = QStringLiteral("Файлы успешно выбраны.");
inline const QString kFolderNotChosen = QStringLiteral("Папка не выбрана.");
inline const QString kFolderChosen = QStringLiteral("Папка успешно выбрана.");

// The prefix and middle texts carry their own surrounding spaces, so pieces placed between them
// need none; the middle one ends in two spaces.
inline const QString kBadCharInFile = QStringLiteral("Обнаружен недопустимый символ в имени файла ");
inline const QString kBadCharInNamePrefix = QStringLiteral("Обнаружен в имени файла ");
inline const QString kBadCharInNameMiddle = QStringLiteral(" недопустимый символ  ");
inline const QString kFileNotFound = QStringLiteral("Файл не найден.");
// The prefix and suffix carry their spaces, so a name placed between them reads "Файл name не
// найден."
inline const QString kNamedFilePrefix = QStringLiteral("Файл ");
inline const QString kNamedFileNotFound = QStringLiteral(" не найден.");
inline const QString kFileDoesNotExist = QStringLiteral("Файл не существует.");

// Yes adds, No replaces and Cancel writes nothing. File names are separated by "|", and the text
// breaks lines with CRLF.
inline const QString kAddOrReplaceFiles = QStringLiteral(
    "В эту ячейку уже был(и) добавлен(ы) файл(ы). Выберите действие: \"Да\" - добавить, \"Нет\" - заменить, "
    "\"Отмена\" - не вписывать.\r\n\r\nИмена файлов будут разделены вертикальной чертой \"|\".\r\n"
    "Удалить имя файла при необходимости Вы сможете вручную.");
// Plain overwrite questions for a row that already holds a file, or a file or a folder.
inline const QString kOverwriteFile = QStringLiteral("В эту строку уже был добавлен файл. Перезаписать?");
inline const QString kOverwriteFileOrFolder =
    QStringLiteral("В эту строку уже был добавлен файл или папка. Перезаписать?");

// Separator of a row list: one chosen file per grid row.
inline const QString kRowSeparator = QStringLiteral("/***/");
}  // namespace AttachmentTexts
