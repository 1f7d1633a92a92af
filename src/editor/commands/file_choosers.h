#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The file choosers of browse fields, the one-folder rule's document name and
// small file-name operations of the main window.

// An open-file dialog as the choosers ask for it.
struct OpenFileRequest {
    QString title;
    QStringList filters;  // Qt filter lines, "Name (*.ext)"
    int filterIndex = 0;  // 0-based line preselected
    QString folder;
    QString fileName;
    // When set, receives the 0-based filter line the dialog closed on.
    int* closingFilterIndex = nullptr;
};
// Shows the dialog; the chosen path, or nothing when it was cancelled.
using OpenFileRunner = std::function<std::optional<QString>(const OpenFileRequest&)>;
// The process-wide runner (a QFileDialog by default); tests replace it.
OpenFileRunner& OpenFileDialogRunner();

// "Name|*.a;*.b|Other|*.*" written as Qt filter lines.
QStringList QtFileFilters(const QString& barSeparated);

// Where the XML-file chooser starts: the folder of the field's value; else the
// remembered XML folder when it exists; else the settings field's folder (as
// given, or beside the program); else the program folder's "Экспорт".
QString XmlChooserStartFolder(const QString& value, const QString& rememberedFolder, const QString& settingFolderText);

// The XML-file chooser of a browse field (`Form1.BrowseXmlFileField`): the
// path to write into the field, or nothing when the field stays as it is.
// Updates the remembered XML folder (sOpenXMLPath) and reports through
// `status` and message boxes.
std::optional<QString> BrowseXmlFileField(const QString& fieldValue, const QString& settingFolderText,
                                          const std::function<void(const QString&)>& status);
// The address-database chooser of "ПутьККладр" (`Form1.BrowseKladrFileField`).
std::optional<QString> BrowseKladrFileField(const QString& fieldValue,
                                            const std::function<void(const QString&)>& status);

// The sub-record dialog's attached-file chooser (browse type "12"): starts
// like the XML-file chooser, offers XML files and images; the full path, or
// nothing when the field stays as it is.
std::optional<QString> BrowseAttachedFileField(const QString& fieldValue, const QString& settingFolderText,
                                               const std::function<void(const QString&)>& status);

// The title, the bar-separated filter and the preselected line of the
// dialog's image chooser: "" all images, "pxz" PDF, XML and ZIP, any other
// text the files of that extension.
struct ImageChooserDialog {
    QString title;
    QString filter;
    int filterIndex = 0;
};
ImageChooserDialog ImageChooserFor(const QString& subtype);

// The first of "base.ext", "base (1).ext", "base (2).ext", ... in the
// folder that does not exist yet.
QString FreeCopyName(const QString& folder, const QString& baseName, const QString& extension,
                     const std::function<bool(const QString&)>& exists);

// The dialog's image chooser (browse types "6", "pdf", "pxz"): offers to
// copy a file from elsewhere into the program's images folder; a file in
// that folder is stored by its name alone. Nothing when the field stays.
std::optional<QString> BrowseImageFileField(const QString& fieldValue, const QString& subtype,
                                            const std::function<void(const QString&)>& status);

// The one-folder rule's document name. Ticked: the plan folder is the folder
// of the document (the documents folder for a bare name) and the name box
// shows the bare name. Unticked: the name box shows the plan folder and the
// name, except for the documents folder beside the program.
struct OneFolderName {
    QString planFolder;
    QString textFile;
};
OneFolderName OneFolderTickedName(const QString& textFile);
QString OneFolderUntickedName(const QString& planFolder, const QString& textFile);

// `Form1.GetFileNameWithoutExtension`: the text before the last ".", the
// whole text when there is none or it is the last character.
QString GetFileNameWithoutExtension(const QString& name);
// `Form1.GetFileNameFromPath`: the text after the last "\" or "/" ("" when none
// or last).
QString GetFileNameFromPath(const QString& path);
// `Form1.editПроверкаИмениФайла`: reports in `bad` the first forbidden
// character found (in the order " : < > | ? * / \) and returns the name
// without its first occurrence and without every " : ; ? * / \.
QString editПроверкаИмениФайла(const QString& name, QString& bad);

namespace ChooserTexts {
inline const QString ChooseFile = QStringLiteral("Выберите файл");
inline const QString XmlFilter = QStringLiteral("Все файлы (*.*)|*.*|XML-файл|*.xml");
// The address database is the SQLite file "kladr.sqlite" made by the KLADR importer.
inline const QString KladrFilter = QStringLiteral("Все файлы (*.*)|*.*|Файл базы данных КЛАДР|*.sqlite");
inline const QString ChooseXml = QStringLiteral("Выберите XML-файл...");
inline const QString ChooseKladr = QStringLiteral("Выберите файл КЛАДР...");
inline const QString XmlChosen = QStringLiteral("XML-файл успешно выбран.");
inline const QString KladrChosen = QStringLiteral("Файл КЛАДР успешно выбран.");
inline const QString NotChosen = QStringLiteral("Файл не выбран.");
inline const QString BadChar = QStringLiteral("Обнаружен недопустимый символ в имени файла ");
inline const QString Missing = QStringLiteral("Файл не существует.");
inline const QString ExportFolder = QStringLiteral("Экспорт");
inline const QString ImagesFolder = QStringLiteral("Растры");
inline const QString ChooseAttached = QStringLiteral("Выберите приложенный файл...");
inline const QString NotChosenAtAll = QStringLiteral("Файл не был выбран.");
inline const QString AllFilesFilter = QStringLiteral("Все файлы (*.*)|*.*");
inline const QString ImagesOf = QStringLiteral("Изображения ");
inline const QString AttachedFilter = QStringLiteral(
    "Все файлы (*.*)|*.*|XML-файл|*.xml|Все изображения|*.jpg;*.jpeg;*.png;*.bmp;*.gif;*.tif;*.tiff;*.cgm;*.pict;*.wmf;*.pdf;");
inline const QString ImageFilter = QStringLiteral(
    "Все файлы (*.*)|*.*|Все изображения|*.jpg;*.jpeg;*.png;*.bmp;*.gif;*.tif;*.tiff;*.cgm;*.pict;*.wmf;*.pdf;|"
    "Формат JPEG|*.jpg;*.jpeg|Формат PNG|*.png|Точечный рисунок Windows (BMP)|*.bmp|Формат GIF|*.gif|"
    "Формат TIFF|*.tif;*.tiff|Формат CGM|*.cgm|Macintosh PICT|*.pict|Метафайл Windows|*.wmf");
inline const QString PxzFilter = QStringLiteral(
    "Все доступные форматы|*.pdf;*.xml;*.zip;|Образы (PDF)|*.pdf;|Электронные документы (XML)|*.xml;|ZIP-архивы|*.zip;|"
    "Все файлы (*.*)|*.*");
inline const QString CopyImageQuestion = QStringLiteral("Копировать файл изображения в папку: ");
inline const QString CopyFailed = QStringLiteral(
    "Произошла ошибка при копировании файла, файл будет взят из указанной Вами папки. Возможно нет права на запись в папку: ");
}  // namespace ChooserTexts
