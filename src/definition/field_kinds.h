/*
 * Names each field kind by the exact text the definition tables put in a field row's kind column,
 * so code compares FieldDefinition::Kind against these constants. Comparisons with == are exact
 * and case-sensitive, so a table spelling that differs matches no kind.
 */
#pragma once
#include <QString>

// The field kinds exactly as the definition tables write them (the kind column
// of a field row).
namespace FieldKinds {
inline const QString kText = QStringLiteral("Текст");
inline const QString kTextDate = QStringLiteral("ТекстДата");
inline const QString kTextHidden = QStringLiteral("ТекстН");
inline const QString kCombo = QStringLiteral("Комбо");
inline const QString kChoice = QStringLiteral("Выбор");
inline const QString kPassword = QStringLiteral("Пароль");
inline const QString kDate = QStringLiteral("Дата");
inline const QString kTime = QStringLiteral("Время");
inline const QString kCheckYes = QStringLiteral("ГалочкаДа");
inline const QString kCheckNo = QStringLiteral("ГалочкаНет");
inline const QString kTable = QStringLiteral("Таблица");
inline const QString kBrowse = QStringLiteral("Обзор");
inline const QString kFont = QStringLiteral("Шрифт");
inline const QString kColor = QStringLiteral("Цвет");
inline const QString kEdit = QStringLiteral("Исправить");
inline const QString kEditOkato = QStringLiteral("ИсправитьОКАТО");
inline const QString kCaption = QStringLiteral("Надпись");
inline const QString kSeparator = QStringLiteral("Разделитель");
// ElementFamilyForKind gives no control family for this kind.
inline const QString kCalculated = QStringLiteral("Расчет");
}  // namespace FieldKinds
