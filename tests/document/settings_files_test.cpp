/*
 * Checks the helper files kept beside the program: table settings with row heights and column
 * widths, field and column list files, the default rows file and the section default ranges. Most
 * checks run on text held in memory. RewriteWithBackup and AppendListRecords write into a
 * temporary folder and keep the previous file under a _bak name. File names depend on the
 * definition version passed in.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/process_names.h"
#include "document/default_rows.h"
#include "document/document_model.h"
#include "document/list_files.h"
#include "document/section_defaults.h"
#include "document/table_settings.h"
#include "document/text_file.h"
#include "test_layout.h"

namespace {

// Compiled width share of each layout column, in column order; -1 marks a column whose width is
// not managed.
std::vector<int> CompiledWidths(const DocumentLayout& layout)
{
    std::vector<int> widths;
    for (const auto& c : layout.columns())
        widths.push_back(c.widthPercent);
    return widths;
}

TEST(TableSettings, FileNamesByVersion)
{
    // Version 2 uses the plain names and the later versions use the 03 names. The backup name puts
    // _bak before the extension.
    EXPECT_EQ(TableSettingsFileName(2), "inigrt.txt");
    EXPECT_EQ(TableSettingsFileName(5), "inigrt_03.txt");
    EXPECT_EQ(BackupName("/p/inigrt_03.txt"), "/p/inigrt_03_bak.txt");
    EXPECT_EQ(FieldListsFileName(2), "listgrt.txt");
    EXPECT_EQ(FieldListsFileName(3), "listgrt03.txt");
    EXPECT_EQ(ColumnListsFileName(5), "listtgrt03.txt");
    EXPECT_EQ(DefaultRowsFileName(2), "tabl.txt");
    EXPECT_EQ(DefaultRowsFileName(5), "tabl03.txt");
}

TEST(TableSettings, WidthThresholds)
{
    // A width is written only when it differs from its default by more than 3 and is under 100: 24
    // or 16 against 20 are written, 23 and 17 are not. A default of -1 means nothing is written.
    struct Case { int percent; int def; bool wanted; };
    const Case cases[] = {{23, 20, false}, {24, 20, true}, {16, 20, true}, {17, 20, false},
                          {100, 20, false}, {150, 20, false}, {50, -1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(WidthRecordWanted(c.percent, c.def), c.wanted) << c.percent << " " << c.def;
    // The share is part * 100 / whole with halves rounded to even: 125 of 1000 is 12.5, giving 12,
    // and 135 is 13.5, giving 14. A whole of zero gives 0.
    EXPECT_EQ(WidthPercent(1000, 5000), 20);
    EXPECT_EQ(WidthPercent(125, 1000), 12);  // 12.5: a half to the even neighbour
    EXPECT_EQ(WidthPercent(135, 1000), 14);
    EXPECT_EQ(WidthPercent(10, 0), 0);
}

TEST(TableSettings, WritesChangedHeightsFirstThenWidthsAndReadsWidthsBack)
{
    const DocumentLayout layout = TestLayout();
    // Every field defaults to one line. Field 21, the points grid, is set to seven, so only its
    // height is written.
    const std::vector<int> defaults(layout.fields().size(), 1);
    std::vector<int> lines = defaults;
    lines[21] = 7;
    const std::vector<int> compiled = CompiledWidths(layout);
    // Points grid measured: X 30 (default 20), Y 22 (close to 20), Знак unmanaged, Цвет 40.
    const QString text = TableSettingsText(layout, lines, defaults, compiled, {{21, {30, 22, 50, 40}}});
    // Height records come first as Размер, table key and line count. Width records follow as
    // section, table key, column key and percent.
    EXPECT_EQ(text, "\"Размер\",\"ЗУТочки\",\"7\"\r\n"
                    "\"Участки\",\"ЗУТочки\",\"X\",\"30\"\r\n"
                    "\"Участки\",\"ЗУТочки\",\"Цвет\",\"40\"\r\n");

    std::vector<int> widths = compiled;
    // Further records follow: one for the unmanaged Знак, which stays -1, a table key in other
    // case, a value that is no number, a record without a value and a height record. The resulting
    // widths are checked below.
    ApplyWidthRecords(text + "\"Участки\",\"ЗУТочки\",\"Знак\",\"33\"\r\n"   // unmanaged stays -1
                             "\"Участки\",\"зуточки\",\"Y\",\"33\"\r\n"      // table key in other case
                             "\"Участки\",\"ЗУТочки\",\"Y\",\"abc\"\r\n"
                             "\"Участки\",\"ЗУТочки\",\"Y\"\r\n"
                             "\"Размер\",\"ЗУТочки\",\"999999\"\n",
                      layout, widths);
    EXPECT_EQ(widths, std::vector<int>({60, 30, 30, 20, -1, 40}));
}

TEST(TableSettings, RewriteKeepsThePreviousFileAsBackup)
{
    // Each rewrite keeps the file it replaces as _bak, but rewriting the same text leaves the
    // backup alone. Writing an empty text leaves an empty file.
    QTemporaryDir dir;
    const QString path = dir.filePath("inigrt_03.txt");
    ASSERT_TRUE(RewriteWithBackup(path, "first\r\n"));
    ASSERT_TRUE(RewriteWithBackup(path, "second\r\n"));
    ASSERT_TRUE(RewriteWithBackup(path, "second\r\n"));  // unchanged: the backup keeps "first"
    EXPECT_EQ(*ReadAnsiFile(dir.filePath("inigrt_03_bak.txt")), "first\r\n");
    ASSERT_TRUE(RewriteWithBackup(path, ""));
    EXPECT_EQ(*ReadAnsiFile(path), "");
    EXPECT_EQ(*ReadAnsiFile(dir.filePath("inigrt_03_bak.txt")), "second\r\n");
}

TEST(ListFiles, HeaderIsRequiredAndRecordsAreCutByPosition)
{
    const QString header = ListHeaderRecord();
    // The header record carries ProgramVersionText. A text whose first record is not the header is
    // refused, while an empty text, a bare header or a header-like first line with extra text
    // gives no records.
    EXPECT_EQ(header, "\"Гравион:Реконтур\",\"\",\"" + ProgramVersionText() + "\"");
    EXPECT_FALSE(ParseFieldLists("\"Документы\",\"ДокументНомер\",\"1\"\r\n" + header + "\r\n"));
    EXPECT_TRUE(ParseFieldLists("")->empty());
    EXPECT_TRUE(ParseFieldLists(header)->empty());
    EXPECT_TRUE(ParseFieldLists("\"Гравион:Реконтур\" and more, 9.9")->empty());

    // Values keep their inner and outer spaces, and <ENTER> comes back as CR LF. A record with an
    // empty value, one without a value, and one with an empty first field are dropped. LF line
    // ends are accepted.
    const auto records = ParseFieldLists(header + "\r\n"
                                         "\"Документы\",\"ДокументНомер\",\"12-45\"\r\n"
                                         "\"Документы\",\"ДокументНомер\",\"a, b \"\"c\"\"<ENTER>d\"\n"
                                         "\"Документы\",\"ДокументНомер\",\"\"\r\n"
                                         "\"Документы\",\"ДокументНомер\"\r\n"
                                         ",\"x\",\"y\"\r\n"
                                         "\"Документы\",\"ДокументНомер\",\" spaced \"\r\n");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[0].keys, QStringList({"Документы", "ДокументНомер"}));
    EXPECT_EQ((*records)[0].value, "12-45");
    EXPECT_EQ((*records)[1].value, "a, b \"c\"\r\nd");
    EXPECT_EQ((*records)[2].value, " spaced ");

    // Column list values are trimmed, and a value of only spaces is dropped like a missing one.
    const auto columns = ParseColumnLists(header + "\r\n\"Участки\",\"ЗУТочки\",\"X\",\" 1:500 \"\r\n"
                                                   "\"Участки\",\"ЗУТочки\",\"X\",\" \"\r\n"
                                                   "\"Участки\",\"ЗУТочки\",\"X\"\r\n");
    ASSERT_TRUE(columns);
    ASSERT_EQ(columns->size(), 1u);
    EXPECT_EQ((*columns)[0].keys, QStringList({"Участки", "ЗУТочки", "X"}));
    EXPECT_EQ((*columns)[0].value, "1:500");
}

TEST(ListFiles, MainEditorWritesEachValueOnce)
{
    // Known items are followed by the typed values, all trimmed and each written once, with empty
    // values and "-" left out. A typed "a\nb" is written with <ENTER>.
    std::vector<ListFieldValues> fields = {
        {"Документы", "ДокументНомер", {"12", "-", " 7 ", ""}, {"45", " 45 ", "12", "", "-", "a\nb"}},
        {"Юрлицо", "ЮЛ", {}, {"45"}},
    };
    const QString text = FieldListsText(fields);
    EXPECT_EQ(text, ListHeaderRecord() + "\r\n"
                        "\"Документы\",\"ДокументНомер\",\"12\"\r\n"
                        "\"Документы\",\"ДокументНомер\",\"7\"\r\n"
                        "\"Документы\",\"ДокументНомер\",\"45\"\r\n"
                        "\"Документы\",\"ДокументНомер\",\"a<ENTER>b\"\r\n"
                        "\"Юрлицо\",\"ЮЛ\",\"45\"\r\n");
    EXPECT_EQ(ParseFieldLists(text)->size(), 5u);

    // ColumnListsText also leaves the merged list, b, a, c, in items.
    std::vector<ListColumnValues> columns = {{"Участки", "ЗУТочки", "X", {"b", "a"}, {" c ", "a", "", "c"}}};
    EXPECT_EQ(ColumnListsText(columns), ListHeaderRecord() + "\r\n"
                                            "\"Участки\",\"ЗУТочки\",\"X\",\"b\"\r\n"
                                            "\"Участки\",\"ЗУТочки\",\"X\",\"a\"\r\n"
                                            "\"Участки\",\"ЗУТочки\",\"X\",\"c\"\r\n");
    EXPECT_EQ(columns[0].items, QStringList({"b", "a", "c"}));
}

TEST(ListFiles, DialogFileOnlyGrows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("listMgrt.txt");
    const QStringList records = {"\"Р\",\"П\",\"1\"", "\"Р\",\"П\",\"2\""};
    ASSERT_TRUE(AppendListRecords(path, records));
    EXPECT_EQ(*ReadAnsiFile(path), ListHeaderRecord() + "\r\n" + records.join("\r\n") + "\r\n");
    const QString once = *ReadAnsiFile(path);
    ASSERT_TRUE(AppendListRecords(path, records));
    EXPECT_EQ(*ReadAnsiFile(path), once);
    EXPECT_EQ(*ReadAnsiFile(dir.filePath("listMgrt_bak.txt")), once);
    ASSERT_TRUE(AppendListRecords(path, {"\"Р\",\"П\",\"3\""}));
    EXPECT_EQ(ParseFieldLists(*ReadAnsiFile(path))->size(), 3u);
}

TEST(DefaultRows, BlocksRowsAndCells)
{
    // A block starts with "|" and its key, and the next line holds rows split by * and cells split
    // by //, with text before the first // dropped; later lines are ignored. The last "|" after CR
    // LF opens a block with an empty key, giving four blocks.
    const auto blocks = ParseDefaultRows("\r\n|XMLДопФайлы\r\n//a//b*//c//d\r\n"
                                         "|ЗУТочки\r\nx//1//2//3//4//5*//6**//7\r\nrest is ignored\r\n"
                                         "|Ключ без строк|\r\n|");
    ASSERT_EQ(blocks.size(), 4u);  // the piece between "|" and CR LF "|" has an empty key
    EXPECT_EQ(blocks[0].key, "XMLДопФайлы");
    EXPECT_EQ(blocks[0].rows, QList<QStringList>({{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(blocks[1].rows.size(), 4);
    EXPECT_FALSE(blocks[2].hasRowsLine);

    GridContent files;
    files.columns = 2;
    files.resizeRows(1);
    // Block rows overwrite the grid from the top and grow it to the block's row count.
    ApplyDefaultRows(files, blocks[0]);
    EXPECT_EQ(files.rowCount(), 2);
    EXPECT_EQ(files.cell(1, 2), "b");
    EXPECT_EQ(files.cell(2, 1), "c");

    GridContent points;
    points.columns = 2;
    points.resizeRows(1);
    ApplyDefaultRows(points, blocks[1]);
    EXPECT_EQ(points.rowCount(), 4);
    EXPECT_EQ(points.rows[0], QStringList({"1", "2"}));  // leading x and the cells beyond the grid dropped
    EXPECT_EQ(points.rows[2], QStringList({"", ""}));
    EXPECT_EQ(points.cell(4, 1), "7");

    // Two blocks for one grid: 3 rows then 2 rows give 4 rows.
    const auto twice = ParseDefaultRows("|K\n//1*//2*//3\n|K\n//4*//5\n");  // LF alone is accepted too
    GridContent grid;
    grid.columns = 1;
    grid.resizeRows(1);
    for (const auto& block : twice)
        ApplyDefaultRows(grid, block);
    EXPECT_EQ(grid.rows, QList<QStringList>({{"4"}, {"5"}, {"3"}, {""}}));

    EXPECT_TRUE(ParseDefaultRows("").empty());
    EXPECT_TRUE(ParseDefaultRows("\r\n").empty());
    EXPECT_TRUE(ParseDefaultRows("|").empty());
    // Text before the first "|" is skipped, so a block that lacks its "|" is lost.
    EXPECT_TRUE(ParseDefaultRows("K\r\n//a").empty());  // a block without its leading "|" is lost
}

TEST(SectionDefaults, RangesCoverTheRightRows)
{
    const DocumentLayout layout = TestLayout();
    // Настройки from МППечататьПрочерки to its end: no МППутьПлана, no computed field.
    EXPECT_EQ(DefaultsRows(layout, {"Настройки", "МППечататьПрочерки", ""}), std::vector<int>({9, 10, 11, 14}));
    EXPECT_EQ(DefaultsRows(layout, {"Титульный", "ШБТитульный", "ШБТитульный"}), std::vector<int>({8}));
    EXPECT_EQ(DefaultsRows(layout, {"Титульный", "ТЛНомер", "ТЛВид"}), std::vector<int>({1, 2, 3, 4}));
    EXPECT_TRUE(DefaultsRows(layout, {"Титульный", "ТЛВид", "ТЛНомер"}).empty());
    EXPECT_TRUE(DefaultsRows(layout, {"Титульный", "Нет", ""}).empty());
    // Version 5 has nine ranges for a new document and version 2 has ten; the third range of
    // version 2 belongs to Титульный.
    EXPECT_EQ(NewDocumentDefaultsRanges(5).size(), 9u);
    EXPECT_EQ(NewDocumentDefaultsRanges(2).size(), 10u);
    EXPECT_EQ(NewDocumentDefaultsRanges(2)[2].section, "Титульный");
}

}  // namespace
