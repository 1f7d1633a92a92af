/*
 * User-facing Russian messages of the copy between section instances, kept as C++17 inline
 * constants so each text is one object across every file that includes it. Most are whole
 * messages. kNoOtherTabs ends in a space and kTableFilled begins with one, so each is ready to be
 * joined with a section or table name; kTablePrefix starts that table name. The three "already
 * filled" prompts each spell out what their answers do: clear or skip, or clear, append or skip.
 * kStyleHeaders holds the four headers for point and line colour and type.
 */
#pragma once
#include <QString>

// Texts of the copy between section instances.
namespace CopyTexts {
inline const QString kChooseFieldFirst = QStringLiteral("Сначала выберите показатель для копирования.");
inline const QString kNotMultiple =
    QStringLiteral("Копирование не предусмотрено, так как раздел не является множественным.");
inline const QString kNoOtherTabs =
    QStringLiteral("Копирование не выполнено, так как не найдены другие вкладки раздела ");
inline const QString kCancelled = QStringLiteral("Копирование отменено.");
inline const QString kNotCopyable = QStringLiteral("К сожалению, копирование данного реквизита не предусмотрено.");
inline const QString kNoRows = QStringLiteral("Нет строк для копирования!");
inline const QString kTablePrefix = QStringLiteral("Таблица ");
inline const QString kTableFilled = QStringLiteral(
    " уже заполнена. \"Да\" - очистить таблицу, \"Нет\" - добавить строки в конец таблицы, "
    "\"Отмена\" - не выполнять копирование.");
inline const QString kFieldFilledTwo =
    QStringLiteral("Поле уже заполнено. \"Да\" - очистить поле, \"Нет\" - не выполнять копирование.");
inline const QString kFieldFilledThree = QStringLiteral(
    "Поле уже заполнено. \"Да\" - очистить поле, \"Нет\" - дозаписать поле, \"Отмена\" - не выполнять копирование.");
inline const QString kAllFieldsChoice = QStringLiteral(
    "Выберите действие для уже заполненных полей: \"Да\" - очищать поля, \"Нет\" - дозаписывать поля, "
    "\"Отмена\" - не выполнять копирование полей.");
inline const QString kStyleHeaders[] = {QStringLiteral("Цвет точки"), QStringLiteral("Цвет линии"),
                                        QStringLiteral("Тип точки"), QStringLiteral("Тип линии")};
}  // namespace CopyTexts
