#pragma once
#include <QHash>
#include <QList>
#include <QStringList>

#include "editor/commands/copy_document.h"

// The field texts and grids of a window, by element number; a grid is its
// rows of cells, row 0 the header and column 0 the row numbers.
template <typename Base>
struct FakeElementTexts : Base {
    QHash<int, QString> texts;
    QHash<int, QList<QStringList>> grids;

    QString fieldText(int e) const override { return texts.value(e); }
    bool gridSize(int e, int& rows, int& cols) const override
    {
        if (!grids.contains(e))
            return false;
        rows = int(grids[e].size());
        cols = rows ? int(grids[e][0].size()) : 0;
        return true;
    }
    QString cell(int e, int r, int c) const override { return grids.value(e).value(r).value(c); }
};
