#pragma once
#include <QString>

// Texts of the dictionary search window and its launcher.
namespace ClsfTexts {
inline const QString FindItem = QStringLiteral("Найти...");
inline const QString CaptionPrefix = QStringLiteral("Найти: ");
inline const QString SearchFrame = QStringLiteral("Введите символы для поиска (буквы, цифры):");
inline const QString TreeFrame = QStringLiteral("Выберите найденную строку:");
inline const QString Choose = QStringLiteral("Выбрать");
inline const QString Cancel = QStringLiteral("Отмена");
inline const QString Help = QStringLiteral("Помощь");
inline const QString SortByName = QStringLiteral("Сортировать по алфавиту");
inline const QString SortByCode = QStringLiteral("Сортировать по кодам");
inline const QString CollapseAll = QStringLiteral("Свернуть всё");
inline const QString ExpandAll = QStringLiteral("Развернуть всё");
inline const QString ChooseRowFirst = QStringLiteral("Сначала выберите строку!");
// The search history beside the program.
inline const QString HistoryFileName = QStringLiteral("clsflist.txt");
// Settings prefix of the window's placement.
inline const QString PlacementPrefix = QStringLiteral("frmClsf");
}  // namespace ClsfTexts

// Dictionary ids with rules of their own.
namespace ClsfIds {
inline const QString AllDocumentsPart = QStringLiteral("dAllDocuments");
inline const QString Constructions = QStringLiteral("dConstructions");
}  // namespace ClsfIds
