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
inline const QString KladrFilter = QStringLiteral("Все файлы (*.*)|*.*|Файл базы данных *.mdb|*.mdb");
inline const QString ChooseXml = QStringLiteral("Выберите XML-файл...");
inline const QString ChooseKladr = QStringLiteral("Выберите файл КЛАДР...");
inline const QString XmlChosen = QStringLiteral("XML-файл успешно выбран.");
inline const QString KladrChosen = QStringLiteral("Файл КЛАДР успешно выбран.");
inline const QString NotChosen = QStringLiteral("Файл не выбран.");
inline const QString BadChar = QStringLiteral("Обнаружен недопустимый символ в имени файла ");
inline const QString Missing = QStringLiteral("Файл не существует.");
inline const QString ExportFolder = QStringLiteral("Экспорт");
}  // namespace ChooserTexts
