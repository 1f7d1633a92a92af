#pragma once
#include <QString>

// The address editor's own texts: messages, captions and fixed names.
namespace AddressTexts {

// Questions of the Location XML writer (Yes/No, question icon). %1 is the
// element label, %2 the level's default type in lower case.
inline const QString kTypeMissing = QStringLiteral(
    "Не заполнен тип адресного элемента \"%1\". \"Да\" - сохранить значение по умолчанию \"%2\", "
    "\"Нет\" - отменить сохранение.");
inline const QString kTypeMissingOrWrong = QStringLiteral(
    "Не заполнен или некорректно заполнен тип адресного элемента \"%1\". \"Да\" - сохранить значение "
    "по умолчанию \"%2\", \"Нет\" - отменить сохранение.");
inline const QString kRegionMissing = QStringLiteral(
    "Значение в поле \"! Регион\" отсутствует. \"Да\" - сохранить значение - \"99 - Значение "
    "отсутствует\", \"Нет\" - отменить сохранение.");
inline const QString kRegionUnknown = QStringLiteral(
    "Значение в поле \"! Регион\" не соответствует ни одному из списка. \"Да\" - сохранить значение - "
    "\"98 - Неопределено\", \"Нет\" - отменить сохранение.");
inline const QString kKladrMissing =
    QStringLiteral("Не заполнено обязательное поле \"! КЛАДР:\". Всё равно сохранить?");

// The refusal marker returned instead of a value when the user says No.
inline const QString kError = QStringLiteral("Error!");

// Caption of the house line under the address.
inline const QString kHouseLinePrefix = QStringLiteral("Дом в кладр (для сведения): ");

// The KLADR database: file name, the settings field that may name it, and the
// folder it is looked for in.
inline const QString kKladrFileName = QStringLiteral("kladr.sqlite");
inline const QString kKladrPathField = QStringLiteral("ПутьККладр");
inline const QString kKladrFolder = QStringLiteral("Гравион ФИАС");

// The street type that the classifier uses for house rows in STREET.
inline const QString kHouseSocr = QStringLiteral("ДОМ");

// The dictionary of region names.
inline const QString kRegionDictionary = QStringLiteral("dRegionsRF");

// The address dialog.
inline const QString kDialogCaption = QStringLiteral("Адрес");
inline const QString kDialogCaptionNoDatabase = QStringLiteral("Адрес (классификатор не найден)");
inline const QString kCountryPrefix = QStringLiteral("Российская Федерация, ");
inline const QString kCountryCaption = QStringLiteral("Российская Федерация");
inline const QString kOtherFillQuestion = QStringLiteral(
    "Перенести введенный адрес в реквизит \"Иное\"?\n"
    "В реквизит \"Иное\" вводится дополнительная или уточняющая информация об адресе объекта учета, а в "
    "\"Неформализованное описание\" - местоположение объекта, если отсутствует акт органа власти или местного "
    "самоуправления о присвоении адреса.\nПродолжить?");
// Marks the caption of a value that has to be given.
inline const QString kRequiredMark = QStringLiteral("! ");
inline const QString kLabelIndex = QStringLiteral("Почтовый индекс:");
inline const QString kLabelRegion = QStringLiteral("Регион:");
inline const QString kLabelDistrict = QStringLiteral("Район:");
inline const QString kLabelCity = QStringLiteral("Город:");
inline const QString kLabelMunicipality = QStringLiteral("МО:");
inline const QString kLabelUrbanDistrict = QStringLiteral("Городской район:");
inline const QString kLabelSovietVillage = QStringLiteral("Сельсовет:");
inline const QString kLabelLocality = QStringLiteral("Населенный пункт:");
inline const QString kLabelStreet = QStringLiteral("Улица:");
inline const QString kLabelHouse = QStringLiteral("Дом:");
inline const QString kLabelBuilding = QStringLiteral("Корпус:");
inline const QString kLabelConstruction = QStringLiteral("Строение:");
inline const QString kLabelFlat = QStringLiteral("Квартира:");
inline const QString kLabelOther = QStringLiteral("Иное:");
inline const QString kLabelOtherLong = QStringLiteral("Иное описание местоположения:");
inline const QString kLabelNote = QStringLiteral("Неформализованное описание:");
inline const QString kLabelOkato = QStringLiteral("Код ОКАТО:");
inline const QString kLabelOkatoShort = QStringLiteral("ОКАТО:");
inline const QString kLabelKladr = QStringLiteral("Код КЛАДР:");
inline const QString kLabelKladrShort = QStringLiteral("! КЛАДР:");
inline const QString kLabelOktmo = QStringLiteral("ОКТМО:");
inline const QString kLabelNameCons = QStringLiteral("Наименование некоммерческого объединения граждан:");
inline const QString kLabelNumberRoom = QStringLiteral("Номер комнаты в квартире:");
inline const QString kButtonClear = QStringLiteral("Очистить");
inline const QString kButtonOtherFill = QStringLiteral("Заполнить \"Иное\"");
inline const QString kButtonOk = QStringLiteral("ОК");
inline const QString kButtonCancel = QStringLiteral("Отмена");

}  // namespace AddressTexts
