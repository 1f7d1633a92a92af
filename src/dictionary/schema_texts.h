/*
 * Every fixed text the schema viewer shows, as inline constants shared by the tree builder, the
 * viewer and its window, so each text has one definition across translation units.
 */
#pragma once
#include <QString>

// Texts of the schema viewer: captions, status texts, messages, prompts and
// the marks written into the tree.
namespace SchemaText {
inline const QString DesignCaption = QStringLiteral("Анализатор схемы STD_TP");
inline const QString CaptionPrefix = QStringLiteral("Просмотр схемы ");
inline const QString StatusLoading = QStringLiteral("Идет загрузка XSD-схемы...");
inline const QString StatusReady = QStringLiteral("Готово.");
inline const QString HintFrame = QStringLiteral("Подсказка:");
inline const QString FileNotFound = QStringLiteral("Файл XSD-схемы не найден.");
inline const QString RootNotFound = QStringLiteral("Не найден корневой элемент схемы: ");

// Schema titles and the root element of every schema.
inline const QString TitleStdKais = QStringLiteral("STD_KAIS");
inline const QString TitleKais = QStringLiteral("KAISToGKN");
inline const QString RootKais = QStringLiteral("KAISToGKN");

// Tree marks: occurrence and attribute marks are Latin letters, the choice
// and group marks Cyrillic ones.
inline const QString MarkObligatory = QStringLiteral("O ");
inline const QString MarkUnbounded = QStringLiteral("M ");
// This mark has no trailing space because GetOccurrenceMarks writes it, then the maxOccurs count
// and a space, giving "M3 " for maxOccurs 3.
inline const QString MarkMultiple = QStringLiteral("M");
inline const QString MarkAttribute = QStringLiteral("A");
inline const QString MarkRequiredAttribute = QStringLiteral("O");
inline const QString MarkChoice = QStringLiteral("У ");
inline const QString MarkOptionalChoice = QStringLiteral("У Н ");
// This is exactly MarkOptionalChoice followed by MarkObligatory. addElement looks for this prefix
// and swaps it for MarkChoice, so a change to either part must be made here too.
inline const QString MarkChoiceOptionalObligatory = QStringLiteral("У Н O ");
// Group marks carry no space. groupMark puts MarkGroupOptional before MarkGroupRepeated, giving
// "НМ" for a group with minOccurs 0 and maxOccurs above 1.
inline const QString MarkGroupRepeated = QStringLiteral("М");
inline const QString MarkGroupOptional = QStringLiteral("Н");
// The text of group nodes: a group or choice mark comes before it, and the group's occurrence
// marks come after it.
inline const QString SequenceNode = QStringLiteral("(Последовательность узлов)");
// Placed between a name or value and its annotation or permitted-value comment in node texts.
inline const QString CommentSeparator = QStringLiteral(" / ");

// Commands.
inline const QString ToolFind = QStringLiteral("Поиск узла (Ctrl+F)");
inline const QString ToolPath = QStringLiteral("Путь к узлу (F2)");
inline const QString ToolGoTo = QStringLiteral("Перейти для ввода данных (F12)");
inline const QString PromptNodeText = QStringLiteral("Имя узла / комментарий:");
inline const QString PromptNodePath = QStringLiteral("Путь к узлу:");
inline const QString PromptNodeName = QStringLiteral("Имя узла:");
inline const QString PromptFind = QStringLiteral("Искать текст:");
inline const QString NoMatches = QStringLiteral("Совпадений не обнаружено: ");
inline const QString FindFromStart = QStringLiteral("Начать поиск с начала?");
inline const QString CannotGoTo = QStringLiteral("Невозможно перейти к элементу  ");
inline const QString OfTable = QStringLiteral("таблицы ");
inline const QString BecauseSection = QStringLiteral(", так как раздел ");
inline const QString NotAdded = QStringLiteral(" не добавлен.");
}  // namespace SchemaText
