#pragma once
#include <QString>

// Texts of grid editing: the questions of the row commands and of the
// sub-record cells.
namespace GridTexts {
inline const QString kInsertOneCell = QStringLiteral(
    "Вставить одну строку - нажмите \"Да\", вставить одну ячейку со сдвигом вниз содержимого столбца - нажмите "
    "\"Нет\", не выполнять вставку - нажмите \"Отмена\"?");
inline const QString kDeleteOneCell = QStringLiteral(
    "Удалить одну строку - нажмите \"Да\", удалить одну ячейку со сдвигом вверх содержимого столбца - нажмите "
    "\"Нет\", не выполнять удаление - нажмите \"Отмена\"?");
inline const QString kInsertWord = QStringLiteral("Вставить ");
inline const QString kDeleteWord = QStringLiteral("Удалить ");
inline const QString kOneRow = QStringLiteral("строку");
inline const QString kSeveralRows = QStringLiteral("строки");
inline const QString kInsertRowsTail =
    QStringLiteral(" - нажмите \"Ok\", не выполнять вставку - нажмите \"Отмена\"?");
inline const QString kDeleteRowsTail =
    QStringLiteral(" - нажмите \"Ok\", не выполнять удаление - нажмите \"Отмена\"?");
inline const QString kInsertBlock = QStringLiteral(
    "Вставить строки - нажмите \"Да\", вставить ячейки (блок) со сдвигом вниз содержимого столбцов - нажмите "
    "\"Нет\", не выполнять вставку - нажмите \"Отмена\"?");
inline const QString kDeleteBlock = QStringLiteral(
    "Удалить строки - нажмите \"Да\", удалить ячейки (блок) со сдвигом вверх содержимого столбцов - нажмите "
    "\"Нет\", не выполнять удаление - нажмите \"Отмена\"?");
inline const QString kClearSelectedCells = QStringLiteral("Очистить выделенные ячейки?");
inline const QString kClearSubRecordRow =
    QStringLiteral("Очистить сведения для печатного и электронного документа в данной строке?");
inline const QString kOverwriteOrAddRow = QStringLiteral(
    "В эту строку уже был добавлен файл. Перезаписать? \"Да\" - перезаписать, \"Нет\" - добавить строку.");
inline const QString kFindItem = QStringLiteral("Найти...");
}  // namespace GridTexts
