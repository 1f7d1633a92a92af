#pragma once
#include <QString>

// Field keys that field editing acts on by name, and its messages.
namespace FieldKeys {
// Dependent-field triggers and the keys that bound their ranges.
inline const QString НВидОбъекта = QStringLiteral("НВидОбъекта");
inline const QString ЗУКультурВид = QStringLiteral("ЗУКультурВид");
inline const QString НВидНазначения = QStringLiteral("НВидНазначения");
inline const QString ЗдОтметка = QStringLiteral("ЗдОтметка");
inline const QString ЗУИспользованиеР = QStringLiteral("ЗУИспользованиеР");
inline const QString ЗУВидИспользования = QStringLiteral("ЗУВидИспользования");
inline const QString ЗУКультурВидР = QStringLiteral("ЗУКультурВидР");
inline const QString ЗУКатегорияЕГРОКН = QStringLiteral("ЗУКатегорияЕГРОКН");
inline const QString ЗУАдресЕГРОКН = QStringLiteral("ЗУАдресЕГРОКН");
inline const QString ЗУРегНомЕГРОКН = QStringLiteral("ЗУРегНомЕГРОКН");
inline const QString ЗУНаимЕГРОКН = QStringLiteral("ЗУНаимЕГРОКН");
inline const QString ННазначениеР = QStringLiteral("ННазначениеР");
inline const QString ННазначение = QStringLiteral("ННазначение");
inline const QString ННазначениеНежил = QStringLiteral("ННазначениеНежил");
inline const QString ЗУКатегорияЗемель = QStringLiteral("ЗУКатегорияЗемель");
inline const QString ЗУКодКатегорииЗемель = QStringLiteral("ЗУКодКатегорииЗемель");
inline const QString ЗдНаемныйДом = QStringLiteral("ЗдНаемныйДом");
inline const QString ЗдСтороныДоговора = QStringLiteral("ЗдСтороныДоговора");
// Settings check boxes that act when clicked.
inline const QString МПШиринаГраф = QStringLiteral("МПШиринаГраф");
inline const QString МПВсеФайлыОдинПуть = QStringLiteral("МПВсеФайлыОдинПуть");
// Computed fields.
inline const QString ПутьККладр = QStringLiteral("ПутьККладр");
inline const QString XMLДопФайлы = QStringLiteral("XMLДопФайлы");
}  // namespace FieldKeys

namespace FieldTexts {
inline const QString ClearQuestion =
    QStringLiteral("Очистить сведения для печатного и электронного документа в данном поле?");
inline const QString CalculationNotDone = QStringLiteral("Расчет не выполнен.");
inline const QString ChooseFieldFirst = QStringLiteral("Сначала выберите показатель для расчета.");
inline const QString KladrNotFound = QStringLiteral("Адресный классификатор (КЛАДР) не найден.");
inline const QString NoCalculation = QStringLiteral("К сожалению, расчет для данного реквизита не предусмотрен.");
inline const QString ArchiveTableNotEmpty = QStringLiteral(
    "Таблица файлов, вложенных в ZIP-архив, не пуста. Очистить таблицу? - \"Да\", добавить новые строки - \"Нет\", "
    "отменить расчет - \"Отмена\".");
inline const QString ImagesFolderName = QStringLiteral("Растры");
}  // namespace FieldTexts
