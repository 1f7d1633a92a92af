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

}  // namespace AddressTexts
