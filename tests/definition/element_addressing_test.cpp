/*
 * Checks how element numbers split into instance, field row, control set and index, and how a
 * `DocumentDefinition` resolves them and looks up fields, sections, tables, columns and
 * dictionaries by key. The `Lookups` fixture fills a small definition with ten field rows, five
 * column rows in tables А and Б, and seven sections. Tests then change single rows to reach each
 * branch. Several lookups remember their last hit (`sectionPosition`, `tablePosition`), so the
 * order of calls within a test matters.
 */
#include "definition/document_definition.h"

#include <gtest/gtest.h>

struct ArithmeticCase {
    int element, instance, row, set, index;
};

TEST(ElementNumber, SplitsIntoInstanceRowSetAndIndex)
{
    // Each row is {element, instance, row, set, index}. The results follow floor division:
    // instance = e/1000 + 1, row = e mod 1000, set = e/30000 + 1, index = e mod 30000. For -1 that
    // gives instance 0, row 999, set 0 and index 29999, because negatives round down.
    const ArithmeticCase cases[] = {
        {0, 1, 0, 1, 0},
        {29999, 30, 999, 1, 29999},
        {30000, 31, 0, 2, 0},
        {299999, 300, 999, 10, 29999},
        {-1, 0, 999, 0, 29999},
        {-1000, 0, 0, 0, 29000},
        {300000, 301, 0, 11, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElementInstance(c.element), c.instance) << c.element;
        EXPECT_EQ(ElementFieldRow(c.element), c.row) << c.element;
        EXPECT_EQ(ElementControlSet(c.element), c.set) << c.element;
        EXPECT_EQ(ElementIndex(c.element), c.index) << c.element;
    }
    // ElementNumber is the inverse of the split: (instance - 1) * 1000 + row, so (31, 0) gives
    // 30000 and (300, 999) gives 299999.
    EXPECT_EQ(ElementNumber(31, 0), 30000);
    EXPECT_EQ(ElementNumber(300, 999), 299999);
}

TEST(ElementNumber, FromControlNameAndIndex)
{
    // The trailing digits n of the control name pick set n, giving (n - 1) * 30000 + index:
    // "Text10" is 9 * 30000 + 7 and "Text1" is just 7. "CmT" has no digits and is expected at set
    // 10.
    EXPECT_EQ(ElementNumberFromControl(QStringLiteral("Text10"), 7), 9 * 30000 + 7);
    EXPECT_EQ(ElementNumberFromControl(QStringLiteral("Text1"), 7), 7);
    EXPECT_EQ(ElementNumberFromControl(QStringLiteral("Label3"), 5), 2 * 30000 + 5);
    EXPECT_EQ(ElementNumberFromControl(QStringLiteral("CmT"), 7), 9 * 30000 + 7);
    EXPECT_EQ(ElementNumberFromControl(QStringLiteral("Text3"), -1), -1);  // not a member of an indexed set
}

// A small definition to look things up in.
class Lookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Builds a field row in section "S" whose kind and line count steer which control family
        // Элемент reports.
        auto field = [](const char* key, const char* kind, const char* lines) {
            FieldDefinition f;
            f.SectionKey = QStringLiteral("S");
            f.FieldKey = QString::fromUtf8(key);
            f.Kind = QString::fromUtf8(kind);
            f.Lines = QString::fromUtf8(lines);
            return f;
        };
        // Rows 0 to 9 in this order. The Lookups tests address them by position, so reordering
        // breaks them.
        d.Fields = {field("ТЛОтметки", "Текст", "3"), field("Номер", "ТекстН", "3"), field("Надп", "Надпись", "1"),
                    field("Расч", "Расчет", "0"), field("Выб", "Выбор", "1"), field("Грид", "Таблица", "3"),
                    field("Ком", "Комбо", "1"), field("Дт", "Время", "1"), field("Гал", "ГалочкаНет", "1"),
                    field("", "Разделитель", "1")};
        auto column = [](const char* table, const char* key, const char* dictionary) {
            ColumnDefinition c;
            c.TableKey = QString::fromUtf8(table);
            c.ColumnKey = QString::fromUtf8(key);
            c.Dictionary = QString::fromUtf8(dictionary);
            return c;
        };
        // Table А occupies rows 0 and 1 and table Б rows 2 to 4. Both tables have a column "К",
        // but only Б's carries a dictionary.
        d.Columns = {column("А", "А1", ""), column("А", "К", ""), column("Б", "Б1", "dX"),
                     column("Б", "К", "dY"), column("Б", "Б3", "")};
        d.Sections.SectionKey = {"С0", "С1", "С2", "С3", "С4", "С5", "С6"};
    }
    DocumentDefinition d;
};

TEST_F(Lookups, ElementResolvesFamiliesByKindAndCurrentHeight)
{
    using T = ElementTarget::Type;
    // ElementNumber(4, 0) is 3000; adding 60000 moves it to set 3 while keeping row 0. The
    // expected target carries set 3 and index 3000 (e - 60000).
    const int e = ElementNumber(4, 0) + 2 * 30000;  // set 3
    EXPECT_EQ(d.Элемент(e, 0), (ElementTarget{T::Control, "TextM", 3, e - 60000, {}}));
    // With three lines, row 0 resolves to "TextM"; with one line it resolves to "Text". The family
    // depends on the current height, not on the kind alone.
    d.Fields[0].Lines = QStringLiteral("1");  // height set to 1 by the table-settings file
    EXPECT_EQ(d.Элемент(e, 0).family, QStringLiteral("Text"));
    EXPECT_EQ(d.Элемент(1, 0).family, QStringLiteral("Text"));  // ТекстН with 3 lines: one-line box
    EXPECT_EQ(d.Элемент(2, 0), d.Элемент(2, 1));                 // Надпись: its caption label
    EXPECT_EQ(d.Элемент(5, 0).family, QStringLiteral("FG"));
    EXPECT_EQ(d.Элемент(6, 0).family, QStringLiteral("Cm"));
    EXPECT_EQ(d.Элемент(7, 0).family, QStringLiteral("DT"));
    EXPECT_EQ(d.Элемент(8, 0).family, QStringLiteral("Ch"));
    EXPECT_EQ(d.Элемент(9, 0).family, QStringLiteral("Line"));
    EXPECT_EQ(d.Элемент(9, 2).family, QStringLiteral("LabelH"));
    EXPECT_EQ(d.Элемент(9, 3).family, QStringLiteral("Cmd"));
    EXPECT_TRUE(d.Элемент(4, 0).isNothing());   // Выбор has no control in the main window
    EXPECT_TRUE(d.Элемент(9, 4).isNothing());   // no such part
    // -1 splits to instance 0, row 999, so it is refused both for the instance and for the row.
    EXPECT_TRUE(d.Элемент(-1, 1).isNothing());
    EXPECT_TRUE(d.Элемент(15, 0).isNothing());  // row beyond the table
    // 300000 is set 11. The Lookups tests treat any set past 10 as having no members.
    EXPECT_TRUE(d.Элемент(300000, 1).isNothing());  // set 11 has no members
}

TEST_F(Lookups, ElementOfACalculatedFieldReadsTheValueStore)
{
    // ElementNumber(2, 3) is 1003, which is row 3, the Расчет field. A calculated row yields a
    // Value target read from CalculatedValues rather than a control.
    d.CalculatedValues.setValue(ElementNumber(2, 3), QStringLiteral("v2"));
    // 300003 is above 300000, so setValue does not store it, yet 300000 itself is accepted further
    // down.
    d.CalculatedValues.setValue(300003, QStringLiteral("far"));  // beyond the store: refused
    EXPECT_EQ(d.Элемент(ElementNumber(2, 3), 0).value, QStringLiteral("v2"));
    EXPECT_EQ(d.Элемент(ElementNumber(2, 3), 0).type, ElementTarget::Type::Value);
    // -997 is instance 0, row 3. The row is calculated, but instance 0 is still refused.
    EXPECT_TRUE(d.Элемент(-997, 0).isNothing());  // instance 0, row 3
    d.Fields[0].Kind = QStringLiteral("Расчет");
    d.CalculatedValues.setValue(300000, QStringLiteral("last"));
    EXPECT_EQ(d.Элемент(300000, 0).value, QStringLiteral("last"));
    // 301000 is instance 302, one past the 301 instances the store holds.
    EXPECT_TRUE(d.Элемент(300000 + 1000, 0).isNothing());  // one instance beyond the store
}

TEST_F(Lookups, FieldRowByKeyIgnoresCase)
{
    // The key matches row 0 despite lowercase. A miss, or an empty field list, returns -1.
    EXPECT_EQ(d.НомерЗакладки(QStringLiteral("тлотметки")), 0);
    EXPECT_EQ(d.НомерЗакладки(QStringLiteral("Нет")), -1);
    d.Fields.clear();
    EXPECT_EQ(d.НомерЗакладки(QStringLiteral("ТЛОтметки")), -1);
}

TEST_F(Lookups, SectionSearchStartsAtThePreviousHitAndWraps)
{
    // The match ignores case. The hit index is kept in sectionPosition and becomes the start of
    // the next search, which wraps to the front.
    EXPECT_EQ(d.НомерРаздела(QStringLiteral("с6")), 6);
    EXPECT_EQ(d.sectionPosition(), 6);
    EXPECT_EQ(d.НомерРаздела(QStringLiteral("С0")), 0);
    // A miss returns -1 but leaves the position at the last hit, 0.
    EXPECT_EQ(d.НомерРаздела(QStringLiteral("Нет")), -1);
    EXPECT_EQ(d.sectionPosition(), 0);
    d.НомерРаздела(QStringLiteral("С6"));
    // The remembered position 6 is now past the end of a three-key list. The search must still
    // find С1 instead of indexing out of range.
    d.Sections.SectionKey = {"С0", "С1", "С2"};  // a shorter list after a switch
    EXPECT_EQ(d.НомерРаздела(QStringLiteral("С1")), 1);
    d.Sections.SectionKey.clear();
    EXPECT_EQ(d.НомерРаздела(QStringLiteral("С1")), -1);
}

TEST_F(Lookups, FirstColumnRowIsAbsentNotZeroForAnUnknownTable)
{
    // Returns the first column row of table Б, matched without case, and remembers it in
    // tablePosition. The next search for А starts there and wraps back to row 0.
    EXPECT_EQ(d.НомерНачальныйТаблицы(QStringLiteral("б"), false), 2);
    EXPECT_EQ(d.tablePosition(), 2);
    EXPECT_EQ(d.НомерНачальныйТаблицы(QStringLiteral("А"), false), 0);  // wraps around
    // An unknown table gives nullopt, which stays distinct from row 0. FirstColumnRowOrZero
    // collapses that miss to 0.
    EXPECT_EQ(d.НомерНачальныйТаблицы(QStringLiteral("Нет"), false), std::nullopt);
    EXPECT_EQ(d.FirstColumnRowOrZero(QStringLiteral("Нет"), false), 0);
    d.НомерНачальныйТаблицы(QStringLiteral("Б"), false);
    EXPECT_EQ(d.НомерНачальныйТаблицы(QStringLiteral("Б"), true), 2);
}

TEST_F(Lookups, ColumnPositionWalksTheGridWithExactKeys)
{
    // Returns the 1-based position of the column inside its table. In А, "А1" is 1 and "К" is 2;
    // in Б, "Б3" is 3. An unknown table or column gives 0.
    EXPECT_EQ(d.НомерГрафы(QStringLiteral("А"), QStringLiteral("К")), 2);
    EXPECT_EQ(d.НомерГрафы(QStringLiteral("Б"), QStringLiteral("Б3")), 3);
    EXPECT_EQ(d.НомерГрафы(QStringLiteral("Б"), QStringLiteral("Нет")), 0);  // last grid, unknown column
    EXPECT_EQ(d.НомерГрафы(QStringLiteral("Нет"), QStringLiteral("К")), 0);
    // the start is found without regard to case, the walk compares exactly
    EXPECT_EQ(d.НомерГрафы(QStringLiteral("б"), QStringLiteral("Б1")), 1);
    // The walk from the first row requires the table key exactly as passed. Row 3 carries "Б", not
    // "б", so "К" is never reached and the result is 0.
    EXPECT_EQ(d.НомерГрафы(QStringLiteral("б"), QStringLiteral("К")), 0);
}

TEST_F(Lookups, ColumnWithDictionarySkipsRowsWithoutOne)
{
    // Matches the column key without case and skips rows with an empty dictionary. Row 1 "К" has
    // none, so row 3 with "dY" wins; "А1" has none at all and gives -1.
    EXPECT_EQ(d.НайтиИдентификаторСправочника(QStringLiteral("к")), 3);
    EXPECT_EQ(d.НайтиИдентификаторСправочника(QStringLiteral("А1")), -1);
    d.Columns.clear();
    EXPECT_EQ(d.НайтиИдентификаторСправочника(QStringLiteral("К")), -1);
}

TEST_F(Lookups, GridColumnsAndSectionRangesAreBoundsChecked)
{
    // Turns row 5 into grid Б starting at column row 2. GridColumnRows then returns every
    // consecutive column row of table Б, which is 2, 3 and 4.
    d.Fields[5].FieldKey = QStringLiteral("Б");
    d.Fields[5].TableFirstColumn = 2;
    EXPECT_EQ(d.GridColumnRows(5), (std::vector<int>{2, 3, 4}));
    // A first column past the column list, or a negative field row, gives an empty list.
    d.Fields[5].TableFirstColumn = 40;
    EXPECT_TRUE(d.GridColumnRows(5).empty());
    EXPECT_TRUE(d.GridColumnRows(-1).empty());
    d.ComputeSectionFirstFields();
    // Every field is in section "S", so no row starts С0. Its range collapses to {10, 10}, the
    // field count. A section index out of range gives {0, 0}.
    EXPECT_EQ(d.SectionFieldRows(0), (std::pair<int, int>{10, 10}));  // no row carries section С0: empty range
    EXPECT_EQ(d.SectionFieldRows(99), (std::pair<int, int>{0, 0}));
}
