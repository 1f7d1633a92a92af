/*
 * Holds the cadastral XML import's user-facing Russian texts as inline QString constants in one
 * namespace, so every translation unit that includes the header shares a single definition of
 * each. The groups follow the comments: the import command, texts common to every importer,
 * capital-construction objects, parcels, parcel selection and its window, and the graphics options
 * dialog. Several texts carry %1 to %3 markers that QString::arg fills. Some are fragments that
 * are only complete when joined to others. No constant is built from another, so their order of
 * initialisation never matters.
 */
#pragma once
#include <QString>

// The cadastral XML import's own texts: messages, status texts and captions.
namespace ImportTexts {

// The import command.
inline const QString kDialogTitle = QStringLiteral("Импорт");
// Each filter is a description and a pattern, each closed by a pipe. The trailing pipe lets the
// XML filter and the all-files filter be appended one after the other without adding a separator.
inline const QString kFilterXml = QStringLiteral("Файлы XML (*.XML)|*.xml|");
inline const QString kFilterAll = QStringLiteral("Все файлы (*.*)|*.*|");
inline const QString kImportFolderName = QStringLiteral("Импорт");
inline const QString kSettingFilterIndex = QStringLiteral("iImpExt1");
inline const QString kStatusChooseFile = QStringLiteral("Выберите файл для импорта.");
inline const QString kStatusNotImported = QStringLiteral("Импорт не выполнен.");
inline const QString kStatusImporting = QStringLiteral("Идет импорт из XML-файла...");
inline const QString kFileNotFound = QStringLiteral("Файл не был найден.");
// The start ends with a blank, so whatever is appended after it, such as kParseErrorEnd, stays
// separated from the first sentence.
inline const QString kParseErrorStart = QStringLiteral("Обнаружены ошибки в формате файла. ");
inline const QString kParseErrorEnd = QStringLiteral("Файл не был открыт.");
inline const QString kOnlyVersion3 =
    QStringLiteral("Импортировать выбранный xml можно только в файл 3 версии схемы.");
inline const QString kNoVersion =
    QStringLiteral("Невозможно получить сведения о версии схемы файла. Импорт невозможен.");
inline const QString kNoPackage =
    QStringLiteral("В файле нет данных о пакете документов. Импорт невозможен.");

// Every importer.
inline const QString kStatusDone = QStringLiteral("Импорт успешно завершен.");
// Unlike kStatusOneParcel, which is complete with its ellipsis, this text ends with a blank, so
// anything appended to it stays apart.
inline const QString kStatusParcel = QStringLiteral("Импорт участка ");
inline const QString kStatusOneParcel = QStringLiteral("Импорт участка...");
inline const QString kStatusWait = QStringLiteral("Подождите...");
// %1: the selected tab's caption.
inline const QString kFilledAddSection = QStringLiteral(
    "В разделе \"%1\" данные уже заполнены. Очистить все имеющиеся данные - нажмите \"Да\", некоторые "
    "значения полей будут перезаписаны - \"Нет\", добавить новый раздел - \"Отмена\".");
inline const QString kFilledCancelImport = QStringLiteral(
    "В разделе \"%1\" данные уже заполнены. Очистить все имеющиеся данные - нажмите \"Да\", некоторые "
    "значения полей будут перезаписаны - \"Нет\", отменить импорт - \"Отмена\".");
// An import that would fill nothing. %1: the schema version ("02"); %1 of
// the second: the selected tab's caption.
inline const QString kNoFieldsForFile = QStringLiteral(
    "Импорт не выполнен: в документе версии %1 нет полей, которые заполняются из XML-файла этого вида.");
// Each of these two takes a single arg call, because each has only %1.
inline const QString kNothingInFile =
    QStringLiteral("Импорт не выполнен: в XML-файле нет сведений для полей раздела \"%1\".");
// No further instance. %1: one of the reasons below.
inline const QString kCannotAddInstance =
    QStringLiteral("Новый раздел не может быть добавлен: %1. Импорт не выполнен, данные раздела не изменены.");
// %1 entries of %2 imported; %3: the reason.
inline const QString kImportStopped = QStringLiteral(
    "Импортировано участков: %1 из %2. Остальные не импортированы, т.к. новый раздел не может быть добавлен: %3.");
inline const QString kStatusImportedCount = QStringLiteral("Импортировано участков: %1 из %2.");
// Reasons; %1: the limit, or the section's tab name (and %2 the limit).
inline const QString kReasonTabLimit =
    QStringLiteral("открыто максимально допустимое количество разделов (%1)");
inline const QString kReasonInstanceLimit =
    QStringLiteral("в разделе \"%1\" уже максимально допустимое количество экземпляров (%2)");
inline const QString kReasonSingleInstance =
    QStringLiteral("раздел \"%1\" может быть в документе только в одном экземпляре");
inline const QString kReasonNotAdded = QStringLiteral("раздел \"%1\" не был добавлен");

// Capital-construction objects.
inline const QString kNoObject = QStringLiteral(
    "Данный файл невозможно импортировать в программу, так как в нем не содержатся сведения о здании, "
    "объекте незавершенного строительства, помещении или сооружении.");
// Older passport; %1: "Объекты" or "Недвижимость".
inline const QString kOksOldWrongTab = QStringLiteral(
    "Импорт сведений об объекте недвижимости предусмотрен в разделе \"%1\". Выберите данный раздел и "
    "повторите операцию.");
// Newer passports and extracts; %1: "Недвижимость" or "Объекты".
inline const QString kOksNewWrongTab = QStringLiteral(
    "Импорт сведений предусмотрен только в разделе \"%1\". Выберите данный раздел и повторите импорт "
    "сведений.");
// These captions are the two values that the comments above name for %1 in kOksOldWrongTab and
// kOksNewWrongTab. Keep them identical to those names.
inline const QString kTabRealty = QStringLiteral("Недвижимость");
inline const QString kTabObjects = QStringLiteral("Объекты");
inline const QString kTabParcels = QStringLiteral("Участки");
inline const QString kLandParcelKind = QStringLiteral("Земельный участок");
inline const QString kCultureInclusion = QStringLiteral("Включение объекта недвижимости в ЕГРОКН");
inline const QString kCultureAssignment = QStringLiteral(
    "Отнесение объекта недвижимости к выявленным объектам культурного наследия, подлежащим "
    "государственной охране до принятия решения о включении его в ЕГРОКН");

// Parcels. %1: the selected tab's caption, %2: the parcel section's tab name.
inline const QString kParcelWrongTabStart = QStringLiteral("В данный раздел \"%1\"");
inline const QString kParcelWrongTabPlan =
    QStringLiteral(" не предусмотрен импорт сведений кадастрового плана территории. Выберите раздел ");
inline const QString kParcelWrongTabExtract =
    QStringLiteral(" не предусмотрен импорт из государственного кадастра недвижимости. Выберите раздел ");
inline const QString kParcelWrongTabPassport =
    QStringLiteral(" не предусмотрен импорт сведений кадастрового паспорта. Выберите раздел ");
inline const QString kParcelWrongTabEnd = QStringLiteral("\"%1\" и повторите операцию.");
// This is a complete sentence with a single %1. The section it tells the user to pick is written
// into the text, not passed in.
inline const QString kParcelCurrentWrongTab = QStringLiteral(
    "В данный раздел \"%1\" не предусмотрен импорт сведений из XML-файла выписки, паспорта на ЗУ, КПТ. "
    "Выберите раздел \"Объект\" и повторите операцию.");

// Parcel selection.
inline const QString kNothingToImport = QStringLiteral(
    "В XML-файле не содержится данных для импорта. Выберите, пожалуйста, для импорта другой файл.");
inline const QString kNoCoordinates = QStringLiteral(
    "В XML-файле не содержится координат. Выберите, пожалуйста, для импорта в графический раздел "
    "другой файл.");
// The limit 255 is part of the literal, not an argument. The text must be edited here if the limit
// ever differs.
inline const QString kTooManyTabs = QStringLiteral(
    "Невозможно добавить разделы, т.к. это превысит максимально допустимое количество разделов: 255.");
inline const QString kEntrySeparator = QStringLiteral("/*/");
inline const QString kLabelSeparator = QStringLiteral("--");
inline const QString kSingleLandUseMark = QStringLiteral("(ЕЗП)");
inline const QString kParcelLabel = QStringLiteral("ЗУ");
inline const QString kOffspringLabel = QStringLiteral("ЗУ Потомок");

// The parcel selection window.
inline const QString kSelectionCaption = QStringLiteral("Параметры импорта");
inline const QString kSelectionFrame = QStringLiteral("Выбор ЗУ");
inline const QString kPartsFrame = QStringLiteral("Импорт частей ЗУ");
inline const QString kPartsAll = QStringLiteral("Все части ЗУ");
inline const QString kPartsChoose = QStringLiteral("Выбрать части ЗУ");
inline const QString kPartsNone = QStringLiteral("Импорт без частей ЗУ");
inline const QString kSeparateTabs = QStringLiteral("Импорт ЗУ на разные вкладки");
inline const QString kCoordinates = QStringLiteral("Импорт координат участка");
inline const QString kCheckAllTip = QStringLiteral("Отметить все");
inline const QString kOk = QStringLiteral("OK");
inline const QString kCancel = QStringLiteral("Отмена");
inline const QString kHelp = QStringLiteral("Помощь");

// The graphics import options dialog.
inline const QString kGraphicsCaption = QStringLiteral("Импорт сведений");
inline const QString kGraphicsFrame = QStringLiteral("Типы по умолчанию");
inline const QString kGraphicsPoints = QStringLiteral("Точки:");
inline const QString kGraphicsLines = QStringLiteral("Линии:");
inline const QString kLineWidthPrompt = QStringLiteral("Введите толщину линии в миллиметрах:");

}  // namespace ImportTexts
