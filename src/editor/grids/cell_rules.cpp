/*
 * Window-free rules of in-cell editing. They read numbers out of definition cells, choose the
 * editor for a column kind and pick the style combo item for a cell's text. They also compute what
 * a commit writes and the colours of a colour cell, and build the item lists for kind 4 and kind 5
 * combos. The functions share no state, so each result depends only on its arguments.
 */
#include "editor/grids/cell_rules.h"

#include <QLocale>

#include <cmath>
#include <limits>

#include "app/utilities/colors.h"
#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"
#include "definition/definition_types.h"

namespace {

// NaN, infinities and values at or past the int limits give 0 instead of an undefined conversion.
int ToInt(double value)
{
    if (!std::isfinite(value) || value >= std::numeric_limits<int>::max() || value <= std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(value);
}

// A definition cell that holds a number of its own ("20", " 7"), as against
// one that is empty or holds text.
bool HoldsNumber(const QString& text)
{
    bool ok = false;
    TrimBlanks(text).toDouble(&ok);
    return ok;
}

}  // namespace

int DefinitionCellNumber(const QString& text)
{
    // The "0" prefix gives the parse a digit to start from, so empty text yields 0.
    return ToInt(LeadingNumber(QStringLiteral("0") + text));
}

int GridColumnKind(const ColumnDefinition& column)
{
    return DefinitionCellNumber(column.ColumnKind);
}

CellPosition ClampToDataArea(int rows, int cols, int row, int col)
{
    CellPosition p;
    // The lower bound is applied first and the upper bound second, so with rows 1 a row of 5
    // becomes 0.
    p.row = row < 1 ? 1 : row > rows - 1 ? rows - 1 : row;
    p.col = col < 1 ? 1 : col > cols - 1 ? cols - 1 : col;
    return p;
}

CellEditorChoice CellComboEditor(int kind, int columnRow, bool columnComboExists)
{
    CellEditorChoice c;
    c.kind = kind;
    // Kinds 1, 2 and 3 each have their own style combo, chosen by the kind as the index.
    if (kind >= 1 && kind <= 3) {
        c.editor = CellEditor::StyleCombo;
        c.index = kind;
    } else if (kind == 10 && columnComboExists) {
        c.editor = CellEditor::ColumnCombo;
        c.index = columnRow;
    } else {
        c.editor = CellEditor::RowCombo;
    }
    return c;
}

CellEditorChoice ChooseCellEditor(const ColumnDefinition* column, int columnRow, bool columnComboExists)
{
    if (!column || columnRow < 0)
        return {};
    const int kind = GridColumnKind(*column);
    // Kind 20, kind 0 and negative kinds get the text editor.
    if (kind >= 1 && kind != 20)
        return CellComboEditor(kind, columnRow, columnComboExists);
    CellEditorChoice c;
    c.editor = CellEditor::Text;
    c.kind = kind;
    // An empty width also reads as 0, so it disables the editor as well.
    c.enabled = DefinitionCellNumber(column->WidthPercent) != 0;
    // Locked only when a dictionary is set, and either the kind is 20 or the kind cell holds no
    // number.
    c.locked = (kind == 20 || !HoldsNumber(column->ColumnKind)) && !column->Dictionary.isEmpty();
    return c;
}

StyleComboSelection SelectStyleItem(int kind, const QList<StyleItem>& items, const QString& cellText)
{
    StyleComboSelection s;
    if (items.isEmpty())
        return s;
    // With no match, the first item is shown unless a rule below picks the last one.
    s.index = 0;
    s.text = items.first().text;
    const QString upper = cellText.toUpper();
    // Matching ignores case, but the combo shows the item's own spelling.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].text.toUpper() == upper) {
            s.index = static_cast<int>(i);
            s.text = items[i].text;
            return s;
        }
    }
    const QString trimmed = TrimBlanks(cellText);
    const int last = static_cast<int>(items.size() - 1);
    // For kinds 3 and 2, a cell that starts with a positive number keeps its text and selects the
    // last item. Kind 2 also accepts a decimal comma.
    if (kind == 3 && LeadingNumber(QStringLiteral("0") + trimmed) > 0) {
        s = {last, cellText};
    } else if (kind == 2 && LeadingNumber(QString(QStringLiteral("0") + trimmed).replace(QLatin1Char(','), QLatin1Char('.'))) > 0) {
        s = {last, cellText};
    } else if (kind == 1) {
        double radius = 0;
        const QString name = ParsePointMarker(cellText, radius);
        // A point marker with a radius is shown again as its name and the radius, using the system
        // decimal point.
        if (radius > 0) {
            QString number = PlainNumberText(radius);
            number.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
            s = {last, TrimBlanks(QString(name + QLatin1Char(' ') + number))};
        }
    }
    return s;
}

int ExactItemIndex(const QStringList& items, const QString& text)
{
    return static_cast<int>(items.indexOf(text));
}

QStringList ParcelPartItems(const QString& parcelNumber, const QStringList& boundaryContourTexts)
{
    int n = 0;
    for (const QString& text : boundaryContourTexts)
        if (TrimBlanks(text).startsWith(QStringLiteral("Контур")))
            ++n;
    QStringList items;
    const QString number = TrimBlanks(parcelNumber);
    // With no contour rows, a single item ending in "/чзу1" is still listed.
    for (int j = 1; j <= std::max(n, 1); ++j)
        items << number + QStringLiteral("/чзу") + QString::number(j);
    return items;
}

QStringList RowReferenceItems(const QList<QStringList>& rows)
{
    QStringList items;
    for (const QStringList& row : rows) {
        const auto cell = [&row](int c) { return c < row.size() ? TrimBlanks(row[c]) : QString(); };
        const QString c3 = cell(3), c4 = cell(4);
        // Rows with an empty or "-" text in column 3 or 4 are left out of the list.
        if (c3.isEmpty() || c4.isEmpty() || c3 == QLatin1String("-") || c4 == QLatin1String("-"))
            continue;
        // Rows are labelled by columns 1 and 2 when column 2 has text, otherwise by the row number
        // in column 0.
        if (!cell(2).isEmpty())
            items << TrimBlanks(QString(cell(1) + QStringLiteral(" | ") + cell(2)));
        else
            items << QStringLiteral("Строка ") + cell(0);
    }
    return items;
}

bool IsFileNameCell(const QString& cellText, const QString& caption, bool zeroWidth)
{
    if (zeroWidth || cellText.toLower().contains(QStringLiteral("appliedfile")))
        return true;
    const QString c = caption.toLower();
    return c.contains(QStringLiteral("имя pdf-файла")) || c.contains(QStringLiteral("имя файла"))
           || c.contains(QStringLiteral("путь к файлу"));
}

QString CommittedCellText(const QString& text, bool fileNameCell)
{
    return fileNameCell ? text : CleanFieldText(text, false);
}

RowComboCommit CommitRowCombo(const QStringList& items, int listIndex, const QString& text)
{
    // A valid list index wins over whatever text was typed.
    if (listIndex >= 0 && listIndex < items.size())
        return {items[listIndex], listIndex};
    // Empty text writes nothing but keeps the index as it was.
    if (text.isEmpty())
        return {QString(), listIndex};
    const int found = ExactItemIndex(items, text);
    return found >= 0 ? RowComboCommit{items[found], found} : RowComboCommit{QString(), listIndex};
}

int CommittedStylePicture(const QList<StyleItem>& items, const QString& text)
{
    int picture = 0;
    // Later matches overwrite earlier ones, so the last item that matches and has a picture wins.
    for (const StyleItem& item : items)
        if (item.text == text && item.picture > 0)
            picture = item.picture;
    return picture;
}

CellColors ColorCellColors(const QString& comboText)
{
    CellColors c;
    c.back = ColorNameToValue(comboText);
    // A name that maps to 0 is stored as 1, so the stored back colour is never 0.
    if (c.back == 0)
        c.back = 1;
    c.fore = ContrastColor(c.back);
    return c;
}

int ColumnMaxLength(const QString& maxLengthText)
{
    if (maxLengthText.isEmpty())
        return -1;
    // Text that parses to a negative number gives 0.
    return std::max(0, DefinitionCellNumber(maxLengthText));
}
