/*
 * Holds the texts of the XML export and its protocols, the cadastral-number and value checks, the
 * ZIP and signature commands, as UTF-8 string constants grouped by the code that uses them.
 * Callers turn a constant into a QString with u, wrap values with quoted, and join pieces by plain
 * concatenation. The leading and trailing spaces, dots and colons inside the constants are
 * therefore the only separators, and a changed space shows up in every message built from that
 * piece. Texts holding %1, %2 or %3 are meant for QString::arg, filled in that order.
 */
#pragma once
#include <QString>

// The texts of the check protocols, the cadastral-number checks, the value
// normalisation and the official XML. Kept together so that tests and code
// share one spelling, character for character.

namespace xmlexport_texts {

// A text of this file as a QString.
inline QString u(const char* text) { return QString::fromUtf8(text); }
// A text enclosed in straight double quotes, as the messages quote values.
inline QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// ---- Protocol files (relative to the program folder) ----
inline constexpr const char* kSignatureProtocolFile = "Архив/Протокол электронной подписи.txt";
inline constexpr const char* kXmlFolderPrefix = "xml";  // followed by DocExtension
// A bare file name with no folder part, unlike the paths around it.
inline constexpr const char* kErrorProtocolName = "Протокол ошибок.txt";
// Carries no file extension, unlike the other protocol paths.
inline constexpr const char* kZipProtocolStem = "Архив/Протокол формирования ZIP";
inline constexpr const char* kPdfProtocolFile = "Экспорт/Протокол PDF.txt";

// ---- Protocol headers ----
// The program's name as the export and printing protocols write it.
inline constexpr const char* kProgramTitle = "Гравион: Реконтур";
// Headers ending in a space leave room for text appended directly after them; headers ending in a
// colon close their line.
inline constexpr const char* kHeaderSignature = "Протокол электронной подписи ";
inline constexpr const char* kHeaderXmlExport = "Ошибки и предупреждения при XML-выгрузке изменений кадастра:";
inline constexpr const char* kHeaderSave = "Ошибки и предупреждения при сохранении сведений ";
inline constexpr const char* kHeaderZip = "Протокол формирования ZIP-архива ";
inline constexpr const char* kHeaderPrint = "Ошибки и предупреждения при печати изменений кадастра:";
inline constexpr const char* kHeaderPdf = "Протокол преобразования печатных документов в формат pdf";
// kHeaderMadeBy opens a parenthesis that neither constant closes, and kHeaderVersion starts with a
// comma and a space so it can follow a name directly.
inline constexpr const char* kHeaderMadeBy = "(сформировано программой ";
inline constexpr const char* kHeaderVersion = ", версия ";

// ---- Protocol lines ----
inline constexpr const char* kLineError = "Ошибка: ";
inline constexpr const char* kLineWarning = "Предупреждение: ";
// Same text as kRequiredCellMissing; it starts with a dot and a space so it can continue a
// sentence about a field or row.
inline constexpr const char* kLineRequiredMissing = ". Не заполнено обязательное поле ";
// Differs from kTableWrong only by the leading ". ", which lets it continue a sentence instead of
// opening one.
inline constexpr const char* kLineTableWrong = ". Некорректно заполнена таблица ";
// A whole sentence with the field and section names already quoted, unlike the pieces that take a
// quoted value from the caller.
inline constexpr const char* kTitleRequisitesMissing =
    "Не заполнено обязательное поле \"! * Реквизиты документа\" в разделе \"Титульный\"";
// Starts with a space so it can be appended straight after a finished sentence, as
// kNoteTitleSection also does.
inline constexpr const char* kNoteRequisites =
    " В соответствии с Описанием к XML-схеме элемент \"! * Реквизиты документа\" должен содержать реквизиты "
    "XML-документа, воспроизводящего необходимые для внесения в государственный кадастр недвижимости сведения, "
    "который передаётся в орган кадастрового учёта в соответствии с Постановлением Правительства от 03.02.2014 №71.";
inline constexpr const char* kNoteTitleSection = " Не заполнен обязательный раздел \"Титульный\".";
// kTitleEmpty03 and kTitleEmpty05 differ only in the version inside the namespace of the quoted
// element name.
inline constexpr const char* kTitleEmpty03 =
    "Согласно DTD и схеме, элемент \"{urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/3.0.8}Title\" не может быть пустым";
inline constexpr const char* kTitleEmpty05 =
    "Согласно DTD и схеме, элемент \"{urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/5.0.4}Title\" не может быть пустым";

// Said to the caller when a protocol file cannot be written.
inline constexpr const char* kProtocolWriteFailed = "Не удалось записать протокол в файл ";

// ---- Cadastral-number checks ----
inline constexpr const char* kFieldWrong = "Некорректно заполнено поле ";
inline constexpr const char* kTableWrong = "Некорректно заполнена таблица ";
inline constexpr const char* kFieldDoubt = "Возможно, некорректно заполнено поле ";
inline constexpr const char* kTableDoubt = "Возможно, некорректно заполнена таблица ";
// kFieldDoubt is kDoubtMarker followed by kFieldWrong without its first letter, and kTableDoubt is
// built from kTableWrong the same way. Replacing kCertainMarker at the start of such a message
// with kDoubtMarker therefore turns the certain wording into the doubtful one.
inline constexpr const char* kDoubtMarker = "Возможно, н";
inline constexpr const char* kCertainMarker = "Н";
// These pieces carry their own spaces and punctuation, so they join names and quoted values
// without extra separators.
inline constexpr const char* kInSection = " в разделе ";
inline constexpr const char* kInField = ". В поле ";
inline constexpr const char* kOfRow = " строки ";
inline constexpr const char* kEnteredValue = "введено значение ";
inline constexpr const char* kNotMatchingFormat = ", не соответствующее формату ";
// Ends with a colon and a space, ready for the stored value.
inline constexpr const char* kForeignChars =
    ", где найдены символы, не являющиеся цифрами или знаком \":\". Сохраненное значение: ";
inline constexpr const char* kRequired = ". Требуется: ";
// Begins with ". " and has no closing full stop.
inline constexpr const char* kNoteRealtyNumber =
    ". Кадастровый номер объекта недвижимости, расположенного на ЗУ, должен быть актуальным номером здания, "
    "сооружения или объекта незавершенного строительства. Условные номера, номера, содержащие буквы, номера "
    "помещений (например, квартир) не следует указывать в XML-документе. Эти номера можно указать в заключении "
    "кадастрового инженера";

// ---- Value normalisation ----
inline constexpr const char* kZoneColumnKey = "ЗУУчНомерЕГРОКН";
// NormalizeXmlValue compares these keys with a column's key. A column keyed kZoneColumnKey has its
// value checked by IsZoneAccountNumber, and a column with either point key is passed through
// FilterNumericChars before it is read as a number.
inline constexpr const char* kPointColumnKey1 = "ИРТочка";
inline constexpr const char* kPointColumnKey2 = "ИРТКадастрНомерЗемУч";
inline constexpr const char* kOfTable = " таблицы ";
inline constexpr const char* kEnteredValueCap = ". Введенное значение ";
// Appended by reportZoneNumber after the quoted value. It starts with a space and describes the
// four-part form that IsZoneAccountNumber checks.
inline constexpr const char* kZoneFormat =
    " не соответствует формату кадастрового номера зоны. Формат значения: «Кадастровый номер КО».«Кадастровый "
    "номер КР».«Номер типа зоны».Порядковый номер зоны в данном типе. Типы зоны: 0 - территория, 1 - ЗОУИТ, "
    "2 - ТЗ, 3 - особая экономическая зона. Если это особая экономическая зона, то может указыватся код 3, 30,31..39";

// ---- Password values ----
inline constexpr const char* kPasswordSecretKey = "sPasswordSecret";
inline constexpr const char* kPasswordNoSecret = "Не удалось получить ключ шифрования паролей.";
inline constexpr const char* kPasswordEncryptFailed = "Не удалось зашифровать значение пароля.";


// ---- Table rows of the official XML ----
inline constexpr const char* kInRow = " в строке ";
// kInRow and kOfField start with a space, while kValueWord and kValuesOfField end with one, so a
// quoted name or value fits between them.
inline constexpr const char* kValueWord = "Значение ";
inline constexpr const char* kValuesOfField = "Значения поля ";
inline constexpr const char* kOfField = " поля ";
// Ends with a space so the following sentence about the value joins directly. kReplacePathsTick
// ends after the word for section with a space, where a quoted section name such as
// kSettingsSection can follow.
inline constexpr const char* kReplacePathsAdvice =
    "При выгрузке электронного документа рекомендуется заменять полные пути к файлам на пути, построенные от "
    "корневой папки ZIP-архива. ";
inline constexpr const char* kReplacePathsTick =
    " не соответствует данным рекомендациям. При необходимости установите галочку \"Заменять в электронном "
    "документе полные пути к прилагающимся файлам на пути, построенные от корневой папки ZIP-архива\" в разделе ";
inline constexpr const char* kSettingsSection = "Настройки";
inline constexpr const char* kContentsSection = "Содержание";
inline constexpr const char* kImageFormatsAdvice =
    "При выгрузке электронного документа рекомендуется прикладывать файлы изображений в форматах jpg, dwg, tiff "
    "(tif), pdf. ";
inline constexpr const char* kImageFormatsTail =
    " не соответствует данным рекомендациям, так как формат файла не соответствует указанным";
// These tails start with a space so they can follow a quoted value.
inline constexpr const char* kNotADate = " не соответствует формату даты";
inline constexpr const char* kChangeKindTail =
    " не соответствует выбранному в поле \"! Цель обращения (регистрационные действия)\" значению ";
inline constexpr const char* kDashOnlyWithBuilding =
    " \"-\" допускается только в случаях, когда помещение ставится на учет одновременно со зданием или "
    "сооружением, в котором оно расположено";
inline constexpr const char* kRequiredCellMissing = ". Не заполнено обязательное поле ";
inline constexpr const char* kValueNotSaved = " не является корректным и не сохранено в электронный документ";
// kWrongStructure opens a sentence, while kFieldStructureWrong and kNotExported start with ". "
// and close one.
inline constexpr const char* kWrongStructure = "Некорректная структура в поле ";
inline constexpr const char* kFieldStructureWrong =
    ". Некорректная структура значения. Сведения не выгружены в электронный документ";
inline constexpr const char* kNotExported = ". Сведения не выгружены в электронный документ";

// ---- Fields of the official XML ----
inline constexpr const char* kValueOf = ". Значение ";
// Both tails start with a space so they can follow the quoted value that kValueOf introduces.
inline constexpr const char* kNotAvailableTail =
    " не выгружено в электронный документ, так как при выбранных значениях других полей это поле не заполняется";
inline constexpr const char* kNoPlaceTail =
    " не соответствует ни одному элементу электронного документа. Сведения не выгружены в электронный документ";
inline constexpr const char* kRegionRefused =
    ". Регион адреса не указан (при вводе адреса было отказано в сохранении региона). Регион не выгружен в "
    "электронный документ";

// ---- The export command ----
inline constexpr const char* kExportFolder = "Экспорт";
// OfficialXmlFileName uses kDefaultPrefix02 for schema versions below 3 and kDefaultPrefix0305 for
// the rest, and only when the prefix setting is empty after cleaning.
inline constexpr const char* kDefaultPrefix02 = "KAIS";
inline constexpr const char* kDefaultPrefix0305 = "KAISToGKN";
inline constexpr const char* kDefaultAttachmentFolder = "Images";
inline constexpr const char* kExportDone = "Электронный документ сохранен в файл ";
// %1 is the error count and %2 the warning count; XmlExportReport appends the protocol path after
// the trailing space.
inline constexpr const char* kExportCounts = "Ошибок: %1, предупреждений: %2. Протокол: ";
inline constexpr const char* kExportFailed = "Не удалось сохранить электронный документ в файл ";
inline constexpr const char* kExportFolderFailed = "Не удалось создать папку для XML-файлов: ";
inline constexpr const char* kExportTitle = "Выгрузка в XML";

// ---- The package: ZIP archive and electronic signatures ----
inline constexpr const char* kArchiveFolder = "Архив";
// The extension of a signature file, as kChooseFileToCheck also names it.
inline constexpr const char* kSignatureSuffix = ".sig";
inline constexpr const char* kProtocolIs = "Протокол: ";
inline constexpr const char* kExportedAgain = "Электронный документ сформирован заново.\n";
inline constexpr const char* kZipTitle = "Создание ZIP-архива";
inline constexpr const char* kZipDone = "ZIP-архив сохранен в файл ";
// %1 is a count of files.
inline constexpr const char* kZipEntries = "Файлов в архиве: %1.";
inline constexpr const char* kZipUnsigned = "Файлов без электронной подписи: %1.";
inline constexpr const char* kZipNotMade = "ZIP-архив не создан.";
inline constexpr const char* kZipMissingFiles = "Не найдены файлы, которые должны войти в ZIP-архив:";
inline constexpr const char* kZipClashingFiles = "Разные файлы получили бы в ZIP-архиве одно имя:";
inline constexpr const char* kZipFailed = "Не удалось записать ZIP-архив ";
// %1 and %2 take file names: in kZipLineClash, %1 is the clashing files and %2 the name they would
// share in the archive.
inline constexpr const char* kZipLineMissing = "Файл %1 не найден. ZIP-архив не создан";
inline constexpr const char* kZipLineClash = "Файлы %1 получили бы в ZIP-архиве одно имя %2. ZIP-архив не создан";
inline constexpr const char* kZipLineUnsigned =
    "Возможно, файл %1 не подписан: файл электронной подписи %2 не найден и в ZIP-архив не вложен";
inline constexpr const char* kZipLineFailed = "ZIP-архив %1 не записан: %2";
inline constexpr const char* kSignTitle = "Электронная подпись";
inline constexpr const char* kChooseFileToSign = "Выберите файл для подписи";
inline constexpr const char* kChooseKeyFile = "Выберите файл ключа электронной подписи";
// Filters are pairs of a caption and a pattern list, each part ended by "|", with patterns inside
// a list separated by ";".
inline constexpr const char* kKeyFileFilter =
    "Ключи электронной подписи (*.p12 *.pfx *.pem *.key)|*.p12;*.pfx;*.pem;*.key|Все файлы (*.*)|*.*|";
inline constexpr const char* kAllFilesFilter = "Все файлы (*.*)|*.*|";
// %1 stands on its own line after the line break.
inline constexpr const char* kPasswordPrompt = "Пароль ключа электронной подписи\n%1:";
inline constexpr const char* kKeyNotOpened = "Ключ электронной подписи не открыт: ";
// The text names three answers: enter the password again, choose another key file, or cancel
// signing.
inline constexpr const char* kKeyRetry =
    "Ввести пароль еще раз? \"Да\" - ввести пароль, \"Нет\" - выбрать другой файл ключа, \"Отмена\" - отменить "
    "подпись.";
inline constexpr const char* kCancelButton = "Отмена";
inline constexpr const char* kSignatureUnavailable = "Электронная подпись недоступна: ";
inline constexpr const char* kNothingToSign = "Нет файлов для подписи.";
// %1 is the number of files signed and %2 the number tried.
inline constexpr const char* kSignDone = "Подписано файлов: %1 из %2.";
// %1 is the signed file, %2 goes in parentheses, and %3 is the file the signature was written to.
inline constexpr const char* kSignLineSigned = "Файл %1 подписан (%2), подпись записана в файл %3";
inline constexpr const char* kSignLineRefused = "Файл %1 не подписан: %2";
inline constexpr const char* kFileNotFound = "файл не найден";
inline constexpr const char* kChooseFileToCheck = "Выберите подписанный файл или его файл подписи (.sig)";
inline constexpr const char* kCheckTitle = "Проверка электронной подписи";
// Labels that end with a colon and a space, each followed by its value.
inline constexpr const char* kCheckFile = "Файл: ";
inline constexpr const char* kCheckSignature = "Файл подписи: ";
inline constexpr const char* kCheckSigner = "Подписал: ";
inline constexpr const char* kCheckTime = "Время подписи: ";
inline constexpr const char* kCheckValid = "Подпись верна: файл не изменялся после подписания.";
inline constexpr const char* kCheckInvalid =
    "Подпись неверна: файл изменен после подписания или подпись сделана для другого файла.";
inline constexpr const char* kCheckNoSignature = "Файл подписи не найден.";
inline constexpr const char* kCheckUnreadable = "Файл подписи не читается: ";
inline constexpr const char* kCheckTrustNote =
    "Сертификат подписавшего не сверялся со списками доверенных удостоверяющих центров.";

}  // namespace xmlexport_texts
