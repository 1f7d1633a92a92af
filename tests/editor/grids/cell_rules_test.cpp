/*
 * Checks the editor's pure cell rules: clamping a position into the data area, choosing the editor
 * for a column, what a style combo shows for a cell's text, building combo lists, and cleaning
 * text on commit. It also covers the pictures, colours and length limits that a commit yields.
 * Each test runs a table of cases through one function and streams the input into the failure
 * message, so a failing case names itself. The helpers build UTF-8 QStrings and minimal column
 * definitions.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "support/qt_printers.h"

#include "definition/definition_types.h"
#include "editor/grids/cell_rules.h"

namespace {

// Cyrillic literals must be read as UTF-8 to compare equal to the QString values under test.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Only kind, width and dictionary are set and every other field stays default. The default width
// "20" keeps the column visible, so only the width cases disable the editor.
ColumnDefinition Column(const char* kind, const char* width = "20", const char* dictionary = "")
{
    ColumnDefinition c;
    c.ColumnKind = U(kind);
    c.WidthPercent = U(width);
    c.Dictionary = U(dictionary);
    return c;
}

TEST(ClampToDataArea, CellsSelectsInsideTheDataArea)
{
    struct Case {
        int rows, cols, row, col;
        CellPosition expected;
    };
    // Rows are clamped to 1..rows-1 and columns to 1..cols-1, which keeps the header row and the
    // row-number column out. For example, with 4 rows and 3 columns, (99,99) gives (3,2), a row of
    // -5 gives 1, and (0,0) gives (1,1).
    const Case cases[] = {
        {4, 3, 0, 0, {1, 1}},   {4, 3, -5, 2, {1, 2}}, {4, 3, 99, 99, {3, 2}},
        {4, 3, 2, 1, {2, 1}},   {2, 2, 1, 1, {1, 1}},  {4, 3, 3, -1, {3, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampToDataArea(c.rows, c.cols, c.row, c.col), c.expected) << c.row << "," << c.col;
}

TEST(ChooseCellEditor, EditorByColumnKind)
{
    struct Case {
        ColumnDefinition column;
        bool comboExists;
        CellEditorChoice expected;
    };
    // A nonzero row shows that only the column-combo choice carries the row through; the other
    // choices carry 0 or the kind index there.
    const int row = 42;
    // The fields are, in order: the editor, a row or kind index, the parsed kind number, enabled,
    // and locked. Locking needs a dictionary together with an empty kind or kind 20, since kind
    // "0" with a dictionary stays unlocked. A width of "0" or a non-numeric width disables the
    // editor. Kind 10 gets the column combo only when one exists and otherwise falls back to the
    // row combo, as kinds 4, 5 and 7 do.
    const Case cases[] = {
        // text box: editable, disabled over a zero-width column, locked for a sub-record column with a dictionary
        {Column(""), true, {CellEditor::Text, 0, 0, true, false}},
        {Column("", "20", "dSome"), true, {CellEditor::Text, 0, 0, true, true}},
        {Column("0", "20", "dSome"), true, {CellEditor::Text, 0, 0, true, false}},
        {Column("", "0"), true, {CellEditor::Text, 0, 0, false, false}},
        {Column("", "abc"), true, {CellEditor::Text, 0, 0, false, false}},
        {Column("20", "30", "Document"), true, {CellEditor::Text, 0, 20, true, true}},
        {Column("20", "30"), true, {CellEditor::Text, 0, 20, true, false}},
        {Column("-3"), true, {CellEditor::Text, 0, 0, true, false}},  // "0-3" reads as 0
        // combos
        {Column("1"), true, {CellEditor::StyleCombo, 1, 1, true, false}},
        {Column("2"), true, {CellEditor::StyleCombo, 2, 2, true, false}},
        {Column("3"), true, {CellEditor::StyleCombo, 3, 3, true, false}},
        {Column("4"), true, {CellEditor::RowCombo, 0, 4, true, false}},
        {Column("5"), true, {CellEditor::RowCombo, 0, 5, true, false}},
        {Column("10", "20", "dAllDocuments"), true, {CellEditor::ColumnCombo, row, 10, true, false}},
        {Column("10"), false, {CellEditor::RowCombo, 0, 10, true, false}},
        {Column("7"), true, {CellEditor::RowCombo, 0, 7, true, false}},
    };
    for (const Case& c : cases) {
        const CellEditorChoice got = ChooseCellEditor(&c.column, row, c.comboExists);
        EXPECT_EQ(got, c.expected) << c.column.ColumnKind.toStdString() << " / " << c.column.WidthPercent.toStdString()
                                   << " / " << c.column.Dictionary.toStdString();
    }
    // A missing column and a negative row both give no editor, even for a plain text column.
    EXPECT_EQ(ChooseCellEditor(nullptr, row, true).editor, CellEditor::None);
    const ColumnDefinition text = Column("");
    EXPECT_EQ(ChooseCellEditor(&text, -1, true).editor, CellEditor::None);
}

TEST(SelectStyleItem, WhatTheStyleComboShows)
{
    // The marker text with a fraction is expected back with the system locale's decimal separator,
    // so the expected value is built from the locale rather than written out.
    const QString dec = QLocale::system().decimalPoint();
    struct Case {
        int kind;
        const char* cell;
        int index;
        QString text;
    };
    // Matching ignores letter case, and the item's own text is returned, so "КРАСНЫЙ" shows
    // "красный" at index 1. Empty or unknown text falls back to index 0 with item 0's text. A
    // numeric colour selects index 7 and keeps its digits. A numbered marker selects index 18 and
    // keeps its text, while "R=3" is shown as "радиус 3".
    const Case cases[] = {
        {3, "КРАСНЫЙ", 1, U("красный")},
        {3, "255", 7, U("255")},
        {3, "", 0, U("черный")},
        {3, "розовый", 0, U("черный")},
        {2, "0,5", 11, U("0,5")},
        {2, "сплошная", 1, U("сплошная")},
        {2, "", 0, U("нет")},
        {1, "точка 2", 18, U("точка 2")},
        {1, "точка 2,5", 18, U("точка 2") + dec + U("5")},
        {1, "R=3", 18, U("радиус 3")},
        {1, "", 0, U("нет")},
        {1, "ТОЧКА", 9, U("точка")},
    };
    for (const Case& c : cases) {
        // Kind 1 uses the point markers, kind 2 the line styles, and any other kind the colours.
        const QList<StyleItem>& items = c.kind == 1 ? PointMarkerItems() : c.kind == 2 ? LineStyleItems() : ColorItems();
        const StyleComboSelection got = SelectStyleItem(c.kind, items, U(c.cell));
        EXPECT_EQ(got.index, c.index) << c.cell;
        EXPECT_EQ(got.text, c.text) << c.cell;
    }
    // An empty item list gives index -1, even for text that would match a marker.
    EXPECT_EQ(SelectStyleItem(1, {}, U("точка")).index, -1);
}

TEST(ComboLists, ColumnComboAndKinds4And5)
{
    // The first item is the search entry; the two lower items differ only in case, to show that
    // the match is exact.
    const QStringList items = {U("Найти..."), U("Паспорт"), U("паспорт")};
    EXPECT_EQ(ExactItemIndex(items, U("паспорт")), 2);
    EXPECT_EQ(ExactItemIndex(items, U("ПАСПОРТ")), -1);  // case counts

    // The parcel number is trimmed and the parts are numbered from 1. Only two of the four
    // boundary texts yield a part, and a list with no contour text still yields one part.
    EXPECT_EQ(ParcelPartItems(U(" 50:01:1 "), {U(" Контур 1"), U("контур 2"), U("Контур3"), U("")}),
              (QStringList{U("50:01:1/чзу1"), U("50:01:1/чзу2")}));
    EXPECT_EQ(ParcelPartItems(U("7"), {U("Граница")}), QStringList{U("7/чзу1")});

    // The fields are read as number, name, label and two values. A blank or "-" in either value
    // drops the row. A blank label gives "Строка" plus the row's number, and name and label are
    // trimmed and joined with " | ".
    const QList<QStringList> rows = {
        {"1", " Пункт ", " А ", "10", "20"},
        {"2", "Пункт", "", "10", "20"},
        {"3", "Пункт", "Б", "-", "20"},
        {"4", "Пункт", "В", "10", ""},
    };
    EXPECT_EQ(RowReferenceItems(rows), (QStringList{U("Пункт | А"), U("Строка 2")}));
}

TEST(CommitRules, CleaningAndItsExceptions)
{
    struct Case {
        const char* text;
        const char* caption;
        bool zeroWidth;
        const char* committed;
    };
    // Runs of spaces collapse and the ends are trimmed, unless the cell is a file-name cell. A
    // cell counts as one when its caption names a file or path in any letter case, when its column
    // has zero width, or when its text contains "/AppliedFile". "- -" becomes "-", and a trailing
    // CR LF is stripped.
    const Case cases[] = {
        {"  два   слова  ", "Наименование", false, "два слова"},
        {"  два   слова  ", "Имя файла", false, "  два   слова  "},
        {"  два   слова  ", "Путь к файлу с изображением", false, "  два   слова  "},
        {"  два   слова  ", "ИМЯ PDF-ФАЙЛА", false, "  два   слова  "},
        {"  два   слова  ", "Наименование", true, "  два   слова  "},
        {" x/AppliedFile  y ", "Наименование", false, " x/AppliedFile  y "},
        {"- -", "Наименование", false, "-"},
        {"строка\r\n", "Наименование", false, "строка"},
    };
    for (const Case& c : cases) {
        const bool fileCell = IsFileNameCell(U(c.text), U(c.caption), c.zeroWidth);
        EXPECT_EQ(CommittedCellText(U(c.text), fileCell), U(c.committed)) << c.text << " / " << c.caption;
    }
}

TEST(CommitRules, RowComboMatching)
{
    const QStringList items = {U("1/чзу1"), U("1/чзу2")};
    // A selected index wins over the typed text. With no index, the typed text must equal an item
    // exactly to be committed with that item's index; otherwise the commit is empty with -1.
    EXPECT_EQ(CommitRowCombo(items, 1, U("typed")), (RowComboCommit{U("1/чзу2"), 1}));
    EXPECT_EQ(CommitRowCombo(items, -1, U("")), (RowComboCommit{U(""), -1}));
    EXPECT_EQ(CommitRowCombo(items, -1, U("1/чзу2")), (RowComboCommit{U("1/чзу2"), 1}));
    EXPECT_EQ(CommitRowCombo(items, -1, U("1/ЧЗУ2")), (RowComboCommit{U(""), -1}));  // differs in case only
    EXPECT_EQ(CommitRowCombo(items, -1, U("другое")), (RowComboCommit{U(""), -1}));
}

TEST(CommitRules, StylePicturesAndColours)
{
    // An exact text match returns the item's picture number, and any other text returns 0.
    EXPECT_EQ(CommittedStylePicture(LineStyleItems(), U("сплошная")), 1);
    EXPECT_EQ(CommittedStylePicture(LineStyleItems(), U("нет")), 0);
    EXPECT_EQ(CommittedStylePicture(LineStyleItems(), U("Сплошная")), 0);  // exact text
    EXPECT_EQ(CommittedStylePicture(PointMarkerItems(), U("окружн.")), 1);
    EXPECT_EQ(CommittedStylePicture({{U("a"), 2}, {U("a"), 5}}, U("a")), 5);  // the scan runs to the end

    // A named colour sets both back and fore colours; decimal digits are taken as the back colour
    // with fore 0, and empty text is treated like "черный".
    EXPECT_EQ(ColorCellColors(U("черный")), (CellColors{1, 0xFFFFFF}));
    EXPECT_EQ(ColorCellColors(U("желтый")), (CellColors{0xFFFF, 0}));
    EXPECT_EQ(ColorCellColors(U("16777215")), (CellColors{0xFFFFFF, 0}));
    EXPECT_EQ(ColorCellColors(U("")), (CellColors{1, 0xFFFFFF}));

    // Empty text gives -1, digits give their value, and other text gives 0.
    EXPECT_EQ(ColumnMaxLength(U("")), -1);
    EXPECT_EQ(ColumnMaxLength(U("255")), 255);
    EXPECT_EQ(ColumnMaxLength(U("abc")), 0);
}

}  // namespace
