#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "app/utilities/style_lists.h"

struct ColumnDefinition;

// The rules of the in-cell editing cycle that need no window: which editor a
// column kind gets, what a style combo shows for a cell, what a commit writes
// and cleans. Pure.

// The back colour (&HBBGGRR) of the dialog's grid cells that open a nested
// sub-record.
inline constexpr qint32 kSubRecordCellColor = 0x80C0FF;

// A number in a definition cell: the leading number of "0" followed by the
// cell's text, so "" and texts that do not begin with a digit give 0.
int DefinitionCellNumber(const QString& text);

// GridColumnKind of a column definition.
int GridColumnKind(const ColumnDefinition& column);

// The cell that Cells makes current: row clamped to 1..rows-1, column to
// 1..cols-1 (each bound applied in that order, so a grid without data rows
// or columns yields row or column rows-1 / cols-1).
struct CellPosition {
    int row = 0;
    int col = 0;
    bool operator==(const CellPosition&) const = default;
};
CellPosition ClampToDataArea(int rows, int cols, int row, int col);

// The in-cell editors.
enum class CellEditor {
    None,          // no column definition: nothing is shown
    Text,          // txtEdit
    StyleCombo,    // ICm1(index): 1 point markers, 2 line styles, 3 colours
    RowCombo,      // CmU2
    ColumnCombo,   // CmT(index): index is the column's definition row
};

struct CellEditorChoice {
    CellEditor editor = CellEditor::None;
    int index = 0;
    int kind = 0;
    bool enabled = true;   // text editor only: false over a column of width "0"
    bool locked = false;   // text editor only: a sub-record column with a dictionary
    bool operator==(const CellEditorChoice&) const = default;
};

// GetCellComboEditor: ICm1(kind) for kinds 1..3, CmT(row) for kind 10 when
// that combo exists, CmU2 for everything else.
CellEditorChoice CellComboEditor(int kind, int columnRow, bool columnComboExists);

// The editor laid over a cell whose column is described by `column` (nullptr:
// no definition row, no editor).
CellEditorChoice ChooseCellEditor(const ColumnDefinition* column, int columnRow, bool columnComboExists);

// What a style combo (kind 1, 2 or 3) shows when a cell is entered: the index
// of the selected item (-1 with an empty list) and the combo's text.
struct StyleComboSelection {
    int index = -1;
    QString text;
    bool operator==(const StyleComboSelection&) const = default;
};
StyleComboSelection SelectStyleItem(int kind, const QList<StyleItem>& items, const QString& cellText);

// The index of the first item equal to the text, case counting; -1 when none.
int ExactItemIndex(const QStringList& items, const QString& text);

// Kind 5: the part designations of a land parcel: the parcel number followed
// by "/чзу" and 1..n, n the number of boundary rows whose third-column text
// begins with "Контур" (at least one).
QStringList ParcelPartItems(const QString& parcelNumber, const QStringList& boundaryContourTexts);

// Kind 4: the references to the rows of a source table. rows[v] holds the
// texts of columns 0..4 of data row v.
QStringList RowReferenceItems(const QList<QStringList>& rows);

// --- committing

// A file-name cell is not cleaned: its own text holds "appliedfile", or its
// column's caption holds "имя pdf-файла", "имя файла" or "путь к файлу"
// (compared in lower case), or its column has width 0.
bool IsFileNameCell(const QString& cellText, const QString& caption, bool zeroWidth);

// The text a commit leaves in a cell.
QString CommittedCellText(const QString& text, bool fileNameCell);

// What CmU2 writes at a commit: the selected item; "" for an empty text; else
// the first item equal to the typed text (which also becomes the selection),
// or "" when none is.
struct RowComboCommit {
    QString cellText;
    int listIndex = -1;
    bool operator==(const RowComboCommit&) const = default;
};
RowComboCommit CommitRowCombo(const QStringList& items, int listIndex, const QString& text);

// The picture of a committed point or line cell: the picture of the last item
// whose text equals the cell's text exactly and that has one; 0 for none.
int CommittedStylePicture(const QList<StyleItem>& items, const QString& text);

// The colours of a committed colour cell: back colour from the colour name
// (black stored as 1, since 0 means the grid's standard colour) and a
// contrasting fore colour.
struct CellColors {
    qint32 back = 0;
    qint32 fore = 0;
    bool operator==(const CellColors&) const = default;
};
CellColors ColorCellColors(const QString& comboText);

// A column's maximum length from its definition cell: nullopt-like -1 for an
// empty cell (no limit).
int ColumnMaxLength(const QString& maxLengthText);
