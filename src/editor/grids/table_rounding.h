#pragma once
#include <QString>
#include <QStringView>

// Rounding of the numbers of a table by the number formats of its columns,
// run after every commit of a cell edit. Pure.

// Which window's rule applies to a format other than "", "-1" and "-2": the
// main window writes "0." followed by the format's places, the settings and
// sub-record dialog always two decimals.
enum class RoundingRule { MainWindow, Dialog };

// The text of one data cell after rounding by its column's number format:
// "" leaves numbers alone; "-1" turns decimal commas into points; "-2" rounds
// to a whole number; any other format writes the value with as many decimals
// as the format has digit places. Empty cells, "-" and cells whose value is 0
// keep their text (apart from commas). Then, whatever the format, a text made
// only of dashes and blanks becomes "-".
QString RoundedCellText(const QString& text, const QString& numberFormat, RoundingRule rule);

// Rounds the data cells (rows 1.., columns 1..) of a table. Table has rows(),
// cols(), textMatrix(row, col) and setTextMatrix(row, col, text);
// formatOf(col) gives the number format of a grid column. A cell is written
// only when its text changes.
template <typename Table, typename FormatOf>
void RoundTableCells(Table& table, FormatOf&& formatOf, RoundingRule rule)
{
    const int rows = table.rows();
    const int cols = table.cols();
    for (int c = 1; c < cols; ++c) {
        const QString format = formatOf(c);
        for (int r = 1; r < rows; ++r) {
            const QString text = table.textMatrix(r, c);
            const QString rounded = RoundedCellText(text, format, rule);
            if (rounded != text)
                table.setTextMatrix(r, c, rounded);
        }
    }
}
