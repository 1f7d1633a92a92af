/*
 * Holds the document subsystem's fixed texts as inline const QString constants, so each has one
 * definition shared by every translation unit that includes it. DocTexts covers record words,
 * folder and file names, schema-version names, settings and field keys, status lines, messages,
 * and dialog titles and filters. SnapshotTexts names the parts of the section snapshot used
 * between schema versions. A few values are derived from the process-wide names in
 * app/process_names.h rather than written out.
 */
#pragma once
#include <QString>

#include "app/process_names.h"

// The document-file subsystem's own texts: record words, file names, status
// texts and messages, kept in one place so that code and tests share them.
namespace DocTexts {

// Record words and markers.
// The marker without the quotes that belong to DocumentTypeMarker.
inline const QString kMarker = DocumentTypeMarker.mid(1, DocumentTypeMarker.size() - 2);
inline const QString kSection = QStringLiteral("Раздел");
inline const QString kRaster = QStringLiteral("Растр");
// TableSettingsText and MergedTableSettingsText use this first field to tell height records from
// width records.
inline const QString kLinesRecord = QStringLiteral("Размер");
// These are the stored texts of a ticked and an unticked value.
inline const QString kTicked = QStringLiteral("ДА");
inline const QString kUnticked = QStringLiteral("НЕТ");
inline const QString kVersionKey = QStringLiteral("МПВерсияXML");
// Document kinds of the same family whose files are read like our own.
inline const QString kSiblingMarkers[] = {
    QStringLiteral("Гравион:Межевой"),   QStringLiteral("Гравион:Технический"), QStringLiteral("Гравион:Схема"),
    QStringLiteral("Гравион:Граница"),   QStringLiteral("Гравион:Зона"),        QStringLiteral("Гравион:Декларация"),
};

// Process-wide names.
inline const QString kDocExtension = DocExtension.toLower();
// These copy process-wide names into DocTexts so the subsystem reaches them in one place;
// kDocExtension above is lowercased, and TableSettingsFileName builds on it.
inline const QString kDocumentsFolderName = DocumentsFolderName;
inline const QString kDocDefaultName = DocDefaultName;
// ImagesFolder in the attachment choosers builds the same folder name from its own literal, so the
// two name the same folder only while the texts match.
inline const QString kRasterFolderName = QStringLiteral("Растры");

// Schema-version texts (dictionary dVersion).
inline const QString kVersion02 = QStringLiteral("Версия 02");
// These are schema-version names; TableSettingsFileName separates versions below 3 from the rest
// by number, not by these texts.
inline const QString kVersion03 = QStringLiteral("Версия 03");
inline const QString kVersion05 = QStringLiteral("Версия 05");

// Settings store.
inline const QString kUserSection = QStringLiteral("User");
inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kLastFilesKey = QStringLiteral("LastFiles");
// ChooseFolderPath compares field keys against this same text, and against kDocumentFolderField's,
// written as its own literals.
inline const QString kPlanFolderKey = QStringLiteral("МППутьПлана");

// Setting fields of the document.
inline const QString kOneFolderField = QStringLiteral("МПВсеФайлыОдинПуть");
inline const QString kKeepWidthsField = QStringLiteral("МПШиринаГраф");
inline const QString kDocumentFolderField = QStringLiteral("МППутьФайлМП");

// Status texts.
inline const QString kOpening = QStringLiteral("Открытие файла: ");
// These are status lines; kOpening ends with a space so a file name can be appended to it.
inline const QString kNotOpened = QStringLiteral("Файл не открыт.");
inline const QString kOpened = QStringLiteral("Файл успешно открыт.");
inline const QString kCreating = QStringLiteral("Идет создание нового файла...");
inline const QString kCreated = QStringLiteral("Новый файл успешно создан.");
inline const QString kChooseFile = QStringLiteral("Выберите файл для открытия...");
inline const QString kNoFileChosen = QStringLiteral("Файл не был выбран.");
inline const QString kSaved = QStringLiteral("Файл успешно сохранен.");
inline const QString kNotSaved = QStringLiteral("Файл не сохранен.");
inline const QString kBadListFile = QStringLiteral("Некорректная структура файла списков.");

// Messages.
inline const QString kFileMissing = QStringLiteral("Файл не существует. ");
inline const QString kNameTooShort = QStringLiteral("Длина имени файла меньше необходимой.");
inline const QString kBadExtension = QStringLiteral("Расширение файла не соответствует необходимому расширению *.");
// kOpenError ends with ": " and its tail starts with a space, so a reason is placed between
// kOpenError and kOpenErrorTail; kSaveError and kSaveErrorTail pair the same way.
inline const QString kOpenError = QStringLiteral("Возникла ошибка при открытии файла: ");
inline const QString kOpenErrorTail = QStringLiteral(" Файл не был открыт.");
// This message text states that version 03 is chosen when no schema version is found in the file.
inline const QString kNoVersion = QStringLiteral(
    "При открытии в файле не найдено сведений о версии XML-схемы. Выбрана версия \"03\" по умолчанию.");
inline const QString kSaveQuestion = QStringLiteral(
    "Документ был изменен. Сохранить изменения?\n\n"
    "Да - сохранить изменения, Нет - не сохранять изменения, Отмена - вернуться к документу.");
inline const QString kSaveError = QStringLiteral("Возникла ошибка при сохранении файла: ");
inline const QString kSaveErrorTail = QStringLiteral(" Файл не был сохранен.");
// The characters the document file cannot hold: the fields that hold them,
// one a line, between the two texts.
inline const QString kBeyondCodePage = QStringLiteral(
    "Следующие поля содержат символы, которые нельзя сохранить в файле документа (кодировка Windows-1251). "
    "В файле они будут заменены знаком \"?\":");
// %1 takes the count of further fields beyond those listed.
inline const QString kBeyondCodePageMore = QStringLiteral("и другие поля (еще %1)");
inline const QString kBeyondCodePageQuestion = QStringLiteral(
    "Сохранить файл? \"Да\" - сохранить с заменой символов, \"Нет\" - не сохранять и вернуться к документу.");
// %1 takes the row and %2 the column caption; the leading comma lets the text follow a field name.
inline const QString kCellOfTable = QStringLiteral(", строка %1, графа \"%2\"");

// Open dialog.
inline const QString kOpenTitle = QStringLiteral("Открыть");
// This is a Qt-style filter with ";;" between entries, unlike the "caption|patterns" format of
// FileDialogRequest.
inline const QString kOpenFilter = QStringLiteral(
    "Реконтур (*.grt *.GRT);;Реконтур XML-файл (*.XML *.xml);;Все файлы (*)");
// Save-as dialog.
inline const QString kSaveAsTitle = QStringLiteral("Сохранить как");
inline const QString kSaveAsFilter = QStringLiteral("Реконтур (*.grt *.GRT);;Все файлы (*)");

}  // namespace DocTexts

// The section snapshot between schema versions and its conversion.
namespace SnapshotTexts {
// These names are used in the section snapshot: the root element, prefixes for row and column
// elements, and the field that carries the snapshot.
inline const QString kRoot = QStringLiteral("root");
inline const QString kRowPrefix = QStringLiteral("строка");
inline const QString kColumnPrefix = QStringLiteral("столбец");
inline const QString kSnapshotField = QStringLiteral("XMLConvert");
inline const QString kLegal = QStringLiteral("Юрлицо");
inline const QString kAuthority = QStringLiteral("ОрганВласти");
inline const QString kAgent = QStringLiteral("Представитель");
inline const QString kParcels = QStringLiteral("Участки");
inline const QString kRealty = QStringLiteral("Недвижимость");
inline const QString kDocuments = QStringLiteral("Документы");
inline const QString kObjectKind = QStringLiteral("НВидОбъекта");
inline const QString kLandParcel = QStringLiteral("Земельный участок");
inline const QString kImageTable = QStringLiteral("ДокументИзоТ");
inline const QString kParcelNumber = QStringLiteral("ЗУНомер");
inline const QString kRealtyNumber = QStringLiteral("НКадНомер");
}  // namespace SnapshotTexts
