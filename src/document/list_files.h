#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The field-lists and column-lists files: values typed into combo boxes and
// grid columns without a dictionary, remembered beside the program and
// offered again. Both start with a header record of the document-type marker.

QString FieldListsFileName(int schemaVersion);   // "listgrt.txt" / "listgrt03.txt"
QString ColumnListsFileName(int schemaVersion);  // "listtgrt.txt" / "listtgrt03.txt"
inline const QString kDialogFieldListsFileName = QStringLiteral("listMgrt.txt");
inline const QString kDialogColumnListsFileName = QStringLiteral("listtMgrt.txt");

QString ListHeaderRecord();
bool HasListHeader(const QString& firstLine);

// One remembered value: keys[0..] are the section and field keys (field
// lists) or the section, table and column keys (column lists).
struct ListRecord {
    QStringList keys;
    QString value;
};

// The records of a list file, cut at their commas by position as the
// original reader did. Nothing when the first line is not the header (the
// caller shows "Некорректная структура файла списков."); an empty file has no
// records. Column-list values are trimmed, field-list values are not.
std::optional<std::vector<ListRecord>> ParseFieldLists(const QString& text);
std::optional<std::vector<ListRecord>> ParseColumnLists(const QString& text);

// A list field of the main editor: its keys, the items of its combo box in
// instance 1, and its text in every added instance. `offered` is false for a
// field whose section has no instance 1: the document then holds none of its
// remembered values.
struct ListFieldValues {
    QString section;
    QString key;
    QStringList instance1Items;
    QStringList instanceTexts;
    bool offered = true;
};
// What a save writes besides the fields the document offered: a field not
// offered keeps the values the old file remembers for it, and the old file's
// records of fields that are no list field here (another version's) follow
// at the end, as they stood.
std::vector<ListFieldValues> WithKeptFieldLists(std::vector<ListFieldValues> fields,
                                                const std::vector<ListRecord>& oldRecords);
// The whole field-lists file: each value once per field, trimmed, never
// empty or "-".
QString FieldListsText(const std::vector<ListFieldValues>& fields);

// A list column: its keys, the items of its in-cell combo box (new cell
// values are added to them) and the texts of its cells in every grid.
struct ListColumnValues {
    QString section;
    QString table;
    QString column;
    QStringList items;
    QStringList cellTexts;
};
QString ColumnListsText(std::vector<ListColumnValues>& columns);

// The settings dialog's files only grow: after a backup copy, the records not
// yet in the file are appended (the file is created with its header first).
bool AppendListRecords(const QString& path, const QStringList& records);
