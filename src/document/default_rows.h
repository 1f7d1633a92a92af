#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

struct GridContent;

// The default-rows file: the rows the tables of a new document start with.
// Blocks begin at "|": the key of a table field on the first line, its rows
// on the second, rows separated by "*", cells introduced by "//".

QString DefaultRowsFileName(int schemaVersion);  // "tabl.txt" / "tabl03.txt"
inline const QString kDialogDefaultRowsFileName = QStringLiteral("tablM.txt");

struct DefaultRowsBlock {
    QString key;
    bool hasRowsLine = false;
    // Cells 1.. of each row; an empty list leaves its grid row as it is.
    QList<QStringList> rows;
};

std::vector<DefaultRowsBlock> ParseDefaultRows(const QString& text);

// Applies a block to a grid of `columns` data columns: the grid grows by the
// number of rows less one, then rows 1.. take the cells that fit.
void ApplyDefaultRows(GridContent& grid, const DefaultRowsBlock& block);
