/*
 * Shared string constants for field editing: field keys that the editor matches by name, user
 * messages, and the texts of the field buttons and dialogs. They are C++17 inline variables, so
 * each constant is a single object across every file that includes this header, and they are
 * grouped into three namespaces by use.
 */
#pragma once
#include <QString>
#include <QStringList>

// Field keys that field editing acts on by name, and its messages.
namespace FieldKeys {
// Settings check boxes that act when clicked.
inline const QString МПШиринаГраф = QStringLiteral("МПШиринаГраф");
// Matched against a field's key when its check box is clicked.
inline const QString МПВсеФайлыОдинПуть = QStringLiteral("МПВсеФайлыОдинПуть");
// Computed fields.
inline const QString ПутьККладр = QStringLiteral("ПутьККладр");
// Key of a computed field.
inline const QString XMLДопФайлы = QStringLiteral("XMLДопФайлы");
// The document option that writes an address element's type word first.
inline const QString МПАдресПреф = QStringLiteral("МПАдресПреф");
// The dialog's request kind: its box opens the organisation fields and
// locks the delivery fields, or the reverse.
inline const QString KindPersonal = QStringLiteral("Requests_GZK_Realty/KindPersonal");
// Paths, each relative to the request element, of the organisation fields and the paper field that
// the request-kind box opens.
inline const QStringList KindPersonalOpens = {
    QStringLiteral("Requests_GZK_Realty/Organization_RR/Name_RR"), QStringLiteral("Requests_GZK_Realty/Organization_RR/INN_RR"),
    QStringLiteral("Requests_GZK_Realty/Organization_RR/KPP_RR"), QStringLiteral("Requests_GZK_Realty/Organization_RR/OGRN_RR"),
    QStringLiteral("Requests_GZK_Realty/Organization_RR/Code_RR"), QStringLiteral("Requests_GZK_Realty/Paper")};
// Paths of the delivery fields that the same box locks.
inline const QStringList KindPersonalLocks = {QStringLiteral("Requests_GZK_Realty/Kind_Delivery"),
                                              QStringLiteral("Requests_GZK_Realty/Recipient"),
                                              QStringLiteral("Requests_GZK_Realty/Address")};
}  // namespace FieldKeys

namespace FieldTexts {
// Asked before a field's contents are cleared.
inline const QString ClearQuestion =
    QStringLiteral("Очистить сведения для печатного и электронного документа в данном поле?");
inline const QString CalculationNotDone = QStringLiteral("Расчет не выполнен.");
inline const QString ChooseFieldFirst = QStringLiteral("Сначала выберите показатель для расчета.");
inline const QString KladrNotFound = QStringLiteral("Адресный классификатор (КЛАДР) не найден.");
inline const QString NoCalculation = QStringLiteral("К сожалению, расчет для данного реквизита не предусмотрен.");
// A three-way question whose text maps Yes to clearing the table, No to adding rows and Cancel to
// stopping the calculation.
inline const QString ArchiveTableNotEmpty = QStringLiteral(
    "Таблица файлов, вложенных в ZIP-архив, не пуста. Очистить таблицу? - \"Да\", добавить новые строки - \"Нет\", "
    "отменить расчет - \"Отмена\".");
// Folder name used for image files.
inline const QString ImagesFolderName = QStringLiteral("Растры");
// Shown when an undo is asked for while no input box holds the caret.
inline const QString NothingToUndo = QStringLiteral("Отмена не выполнена: курсор не стоит в поле ввода.");
}  // namespace FieldTexts

// The field buttons and the edit command.
namespace FieldButtonTexts {
inline const QString ChooseTemplate = QStringLiteral("Выберите файл шаблона...");
inline const QString TemplateNotChosen = QStringLiteral("Файл шаблона не был выбран.");
inline const QString FileNotChosen = QStringLiteral("Файл не был выбран.");
inline const QString TemplateChosen = QStringLiteral("Выбран файл шаблона: ");
inline const QString OpenTitle = QStringLiteral("Открыть");
// Pairs of description and pattern, each part ended by '|', including the last one.
inline const QString TemplateFilter = QStringLiteral(
    "Шаблоны документов MS Word (*.dot)|*.dot|Шаблоны таблиц MS Excel (*.xlt)|*.xlt|"
    "Шаблоны документов Writer (*.ott)|*.ott|Все файлы (*.*)|*.*|");
// Asked when the chosen template file has none of the listed extensions.
inline const QString TemplateExtensionQuestion = QStringLiteral(
    "Файл шаблона MS Word должен иметь расширение dot, шаблона MS Excel - xlt, шаблона Writer - ott. "
    "Вы уверены, что хотите выбрать этот файл?");
inline const QString ColourNotChosen = QStringLiteral("Цвет не был выбран.");
// Shown for a field that has no editor.
inline const QString NotEditable = QStringLiteral("Извините, но для данного показателя редактирование не предусмотрено.");
}  // namespace FieldButtonTexts
