#pragma once
#include <QString>
#include <vector>

#include "document/document_layout.h"

// The table-settings file: the user's field heights ("Размер" records) and
// table-column widths in percent of the grid width, one file per editor and
// group of schema versions beside the program.

QString TableSettingsFileName(int schemaVersion);  // "inigrt.txt" / "inigrt_03.txt"
inline const QString kDialogTableSettingsFileName = QStringLiteral("iniMgrt.txt");

// (The "Размер" records are read by the definition, with the field tables.)
// Merges the width records into the percents of the layout's column rows;
// a column at -1 is not managed and stays -1.
void ApplyWidthRecords(const QString& text, const DocumentLayout& layout, std::vector<int>& percents);

// Whole percent of a column's width in its grid's width, a half to even.
int WidthPercent(double columnWidth, double gridWidth);
// A measured width is remembered only when it is off its compiled default by
// more than 3 and below 100.
bool WidthRecordWanted(int percent, int defaultPercent);

// The grid measured for one table field: percents of its columns 1.. in order.
struct MeasuredTable {
    int fieldRow = -1;
    std::vector<int> percents;
};

// The file's text: changed heights first, then the remembered widths.
QString TableSettingsText(const DocumentLayout& layout, const std::vector<int>& lines,
                          const std::vector<int>& defaultLines, const std::vector<int>& defaultPercents,
                          const std::vector<MeasuredTable>& tables);

// The settings and sub-record dialog's file serves the settings and every
// sub-record kind: its own records (`ownText`, written for the dialog's
// layout) take the place of the earlier records of its fields and tables,
// and the records of fields and tables it does not have are kept, heights
// before widths.
QString MergedTableSettingsText(const QString& ownText, const QString& previousText, const DocumentLayout& layout);

// Copies the file to its "_bak" name and writes the text in its place; a
// file that already holds the text is left as it is.
bool RewriteWithBackup(const QString& path, const QString& text);
