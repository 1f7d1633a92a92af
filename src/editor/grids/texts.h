/*
 * Holds the fixed messages, questions and prompts of grid editing and of the clipboard commands as
 * inline constants, one shared definition for every file that includes them.
 */
#pragma once
#include <QString>

// Texts of grid editing: the questions of the row commands and of the
// sub-record cells.
namespace GridTexts {
// Asks whether to insert a whole row (Yes), one cell shifting the column's contents down (No), or
// nothing (Cancel).
inline const QString kInsertOneCell = QStringLiteral(
    "Вставить одну строку - нажмите \"Да\", вставить одну ячейку со сдвигом вниз содержимого столбца - нажмите "
    "\"Нет\", не выполнять вставку - нажмите \"Отмена\"?");
// The same three choices for deletion, with the column's contents shifting up.
inline const QString kDeleteOneCell = QStringLiteral(
    "Удалить одну строку - нажмите \"Да\", удалить одну ячейку со сдвигом вверх содержимого столбца - нажмите "
    "\"Нет\", не выполнять удаление - нажмите \"Отмена\"?");
// The verbs end with a space and the tails begin with one, so a verb, a row word and a tail can be
// joined directly into one question.
inline const QString kInsertWord = QStringLiteral("Вставить ");
inline const QString kDeleteWord = QStringLiteral("Удалить ");
inline const QString kOneRow = QStringLiteral("строку");
inline const QString kSeveralRows = QStringLiteral("строки");
inline const QString kInsertRowsTail =
    QStringLiteral(" - нажмите \"Ok\", не выполнять вставку - нажмите \"Отмена\"?");
inline const QString kDeleteRowsTail =
    QStringLiteral(" - нажмите \"Ok\", не выполнять удаление - нажмите \"Отмена\"?");
// Block version: Yes acts on whole rows, No on the selected cells with the columns' contents
// shifting down, Cancel does nothing.
inline const QString kInsertBlock = QStringLiteral(
    "Вставить строки - нажмите \"Да\", вставить ячейки (блок) со сдвигом вниз содержимого столбцов - нажмите "
    "\"Нет\", не выполнять вставку - нажмите \"Отмена\"?");
inline const QString kDeleteBlock = QStringLiteral(
    "Удалить строки - нажмите \"Да\", удалить ячейки (блок) со сдвигом вверх содержимого столбцов - нажмите "
    "\"Нет\", не выполнять удаление - нажмите \"Отмена\"?");
// Told when no table cell holds the cursor, since rows go only into a table.
inline const QString kNoGridToInsertInto =
    QStringLiteral("Строки вставляются в таблицу: сначала установите курсор в ячейку таблицы.");
inline const QString kNoGridToDeleteFrom =
    QStringLiteral("Строки удаляются из таблицы: сначала установите курсор в ячейку таблицы.");
inline const QString kClearSelectedCells = QStringLiteral("Очистить выделенные ячейки?");
inline const QString kClearSubRecordRow =
    QStringLiteral("Очистить сведения для печатного и электронного документа в данной строке?");
// The row already has a file: Yes overwrites it, No adds a row.
inline const QString kOverwriteOrAddRow = QStringLiteral(
    "В эту строку уже был добавлен файл. Перезаписать? \"Да\" - перезаписать, \"Нет\" - добавить строку.");
inline const QString kFindItem = QStringLiteral("Найти...");
// Asks for a line thickness in millimetres; the next asks for a circle radius in metres.
inline const QString kThicknessPrompt = QStringLiteral("Введите толщину линии в миллиметрах:");
inline const QString kRadiusPrompt = QStringLiteral("Введите радиус окружности в метрах:");
}  // namespace GridTexts

// Texts of the copy and paste commands.
namespace ClipboardTexts {
// Yes copies every selected cell, No only the content of one cell.
inline const QString kCopyAllSelected = QStringLiteral(
    "Скопировать все выделенные ячейки - нажмите \"Да\", скопировать только содержимое одной ячейки - нажмите "
    "\"Нет\"?");
inline const QString kCopyDone = QStringLiteral("Копирование в буфер обмена выполнено.");
inline const QString kCopyRefused = QStringLiteral("Копирование в буфер обмена не выполнено.");
inline const QString kClipboardEmpty = QStringLiteral("Буфер обмена пуст. Вставка не выполнена.");
inline const QString kPasteDone = QStringLiteral("Вставка успешно выполнена.");
inline const QString kPasteRefused = QStringLiteral("Вставка не выполнена.");
inline const QString kPasteIntoAll = QStringLiteral("Вставить текст во все выделенные ячейки?");
inline const QString kPasteIntoSelection = QStringLiteral("Вставить данные в выделенную область?");
// The selection is smaller than the pasted data: Yes widens it, No pastes only into it, Cancel
// pastes nothing.
inline const QString kWidenSelection = QStringLiteral(
    "Выделенная Вами область меньше вставляемой. Расширить выделенную область? \"Да\" - расширить, \"Нет\" - "
    "вставить только в выделенную область, \"Отмена\" - не вставлять.");
inline const QString kTooFewColumns = QStringLiteral("Не хватает столбцов для вставки. Все равно вставить?");
}  // namespace ClipboardTexts
