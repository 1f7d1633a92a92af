#pragma once
#include "definition/definition_types.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Row widths of the three kinds of definition table.
inline constexpr int kFieldRowWidth = 19;
inline constexpr int kColumnRowWidth = 11;
inline constexpr int kDictionaryRowWidth = 4;

// Splits an apostrophe-terminated table text into `width` column arrays: the
// value numbered r * width + c goes to row r of column c. The piece after the
// last apostrophe is not a value; values that do not fill a whole last row are
// dropped, so every column has the same number of rows. A width below 1 gives
// no columns.
QList<QStringList> SplitDefinitionTable(const QString& text, int width);

// Row structs from a table text. Field rows get LinesDefault = Lines,
// FieldRowHeight and TableFirstColumn = the number in Lines.
std::vector<FieldDefinition> ParseFieldTable(const QString& text);
std::vector<ColumnDefinition> ParseColumnTable(const QString& text);
std::vector<DictionaryEntry> ParseDictionaryTable(const QString& text);

// Reads a compiled-in table text (UTF-8, one row per line for readability) and
// joins its lines into the single text that SplitDefinitionTable takes. An
// unreadable resource gives an empty text.
QString LoadDefinitionText(const QString& resourcePath);
