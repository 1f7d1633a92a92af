/*
 * Exercises the document text format through the model functions and the small test layout. It
 * covers quoting a single record, parsing each record kind (section, raster, value and the header
 * line), writing content back and the round trip through a Windows-1251 file. It also covers how
 * damaged or oversized input is clamped or skipped. Parsing yields content plus a count of skipped
 * records, and content is keyed by field row, by ElementOf(instance, row) for later instances, and
 * by instance times kMaxSections plus section for rasters. The main invariant checked is that what
 * a save writes and what a load then reads give the same text again.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/utilities/quoted_text.h"
#include "document/document_model.h"
#include "document/text_file.h"
#include "support/test_data.h"
#include "test_layout.h"

namespace {

// Field rows and section indexes of the test layout.
constexpr int kVersion = 0, kNumber = 1, kDate = 2, kTime = 3, kKind = 4, kLabel = 5, kPassword = 7,
              kTemplate = 8, kPrintDashes = 9, kAutoPrint = 11, kPlanFolder = 12, kSum = 13,
              kOrgName = 15, kDocNumber = 17, kFiles = 18, kParcelNumber = 19, kPoints = 21, kArea = 22;
// Section indexes are a separate numbering from field rows, so kTitle and kVersion both being 0 is
// no clash.
constexpr int kTitle = 0, kSettings = 1, kOrg = 2, kParcels = 4;

// Parses without options, so there is no program folder and no progress callback.
ParsedDocument Parse(const QStringList& lines) { return ParseDocument(lines, TestLayout()); }

TEST(DocumentModel, RecordOfAnyValueSplitsBackToIt)
{
    // Values as the editor holds them: Qt widgets give LF, files hold CR LF.
    const QStringList values = {"a,b", "x\"\"y", "two\r\nlines", "two\nlines", "\"", "", "Версия 05"};
    // QuotedRecord joins the values into one record line; SplitQuotedFields splits it again,
    // leaving <ENTER> in place of each line break.
    const QStringList fields = SplitQuotedFields(QuotedRecord(values));
    ASSERT_EQ(fields.size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_EQ(QString(fields[i]).replace("<ENTER>", "\n"), QString(values[i]).replace("\r\n", "\n"));
    // The record must stay on one line, since the reader splits the file into lines before parsing
    // records.
    EXPECT_FALSE(QuotedRecord(values).contains('\n'));
}

TEST(DocumentModel, ReadsEveryRecordKindAndSkipsWhatIsNoValue)
{
    // Keys are matched whatever their letter case, as the lowercase section and field names below
    // show.
    const auto doc = Parse({
        R"("Гравион:Схема","ТЛНомер","ТЛНомер","wrong")",
        R"("Раздел","Участки","3","1","0","1","0","1","1")",
        R"("Растр","участки","0","1","2","3","4","5","6","1","2","3","4","5","6","7","8","plan.png")",
        R"("x","1","ТЛНомер","12<ENTER>34")",
        R"("x","1","тлвид","Межевой ""план""")",
        R"("x","1","ТЛНадпись","caption")",
        R"("x","1","ТЛПароль","secret")",
        R"("x","1","МППечататьПрочерки","да")",
        R"("x","1","МПАвтоПечать","НЕТ")",
        R"("x","3","ЗУПлощадь","15<ENTER>16")",
        R"("x","3","ЗУТочки","2","Y","7,5")",
        R"("Раздел","ТЛНомер","ТЛНомер","wrong")",
        R"("x","1","Неизвестный","v")",
        "no quotes at all",
    });
    const DocumentContent& c = doc.content;
    // After the count come one added flag per instance and then one printed flag per instance:
    // 1,0,1 gives added T,F,T and 0,1,1 gives printed F,T,T.
    EXPECT_EQ(c.counts[kParcels], 3);
    EXPECT_TRUE(c.isAdded(1, kParcels));
    EXPECT_FALSE(c.isAdded(2, kParcels));
    EXPECT_TRUE(c.isAdded(3, kParcels));
    EXPECT_FALSE(c.isPrinted(1, kParcels));
    EXPECT_TRUE(c.isPrinted(2, kParcels));
    EXPECT_TRUE(c.isPrinted(3, kParcels));
    EXPECT_EQ(c.values.at(kNumber), "12\r\n34");
    // The value came from a lowercase key and its doubled quotes are read as single quotes.
    EXPECT_EQ(c.values.at(kKind), "Межевой \"план\"");
    // The label and password records are read but give no value.
    EXPECT_FALSE(c.values.count(kLabel));
    EXPECT_FALSE(c.values.count(kPassword));
    EXPECT_EQ(c.values.at(kPrintDashes), "ДА");
    EXPECT_EQ(c.values.at(kAutoPrint), "НЕТ");
    EXPECT_EQ(c.values.at(ElementOf(3, kArea)), "15\r\n16");
    // The grid record names row 2 and column Y; the grid grows to two rows and Y is column 2 of
    // this grid.
    const GridContent& grid = c.grids.at(ElementOf(3, kPoints));
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(2, 2), "7,5");
    // The raster record gave instance 0, which is stored as instance 1; fourteen numbers follow
    // it, so numbers[13] is the last of them, 8.
    const RasterEntry& raster = c.rasters.at(1 * kMaxSections + kParcels);
    EXPECT_TRUE(raster.loaded);
    EXPECT_DOUBLE_EQ(raster.numbers[13], 8);
    EXPECT_EQ(raster.path, "plan.png");  // no program folder given
    // Five values: the header line, the section record naming a field, the unknown key and the
    // unquoted line add none, and the grid and raster go to their own maps.
    EXPECT_EQ(c.values.size(), 5u);
}

TEST(DocumentModel, InstanceRulesOfSectionAndValueRecords)
{
    const auto doc = Parse({
        R"("Раздел","Юрлицо","3","1","1","1")",   // a single-instance section adds only instance 1
        R"("Раздел","Титульный","0")",            // a mandatory section keeps its first instance
        R"("Раздел","Участки","2","1","1")",
        R"("x","0","ЮЛНаименование","first")",    // instance 0 is instance 1
        R"("x","2","ЮЛНаименование","second")",
        R"("x","","ТЛНомер","7")",
        R"("x","3","ЗУНомер","not added")",
        R"("x","2","ЗУНомер","added")",
        R"("x","2","ЗУОписание")",                // a text without its value is emptied
        R"("x","2","ЗУПлощадь")",                 // other kinds keep what they hold
    });
    const DocumentContent& c = doc.content;
    EXPECT_TRUE(c.isAdded(1, kOrg));
    EXPECT_FALSE(c.isAdded(2, kOrg));
    // The count is kept as written although only instance 1 of this single-instance section is
    // marked added.
    EXPECT_EQ(c.counts[kOrg], 3);
    EXPECT_TRUE(c.isAdded(1, kTitle));
    // The count of 0 is raised to 1 because the mandatory first instance stays.
    EXPECT_EQ(c.counts[kTitle], 1);
    EXPECT_EQ(c.values.at(kOrgName), "first");
    // Instance 2 of a single-instance section has nowhere to go and is dropped.
    EXPECT_FALSE(c.values.count(ElementOf(2, kOrgName)));
    // An empty instance field is read as instance 1.
    EXPECT_EQ(c.values.at(kNumber), "7");
    EXPECT_FALSE(c.values.count(ElementOf(3, kParcelNumber)));
    EXPECT_EQ(c.values.at(ElementOf(2, kParcelNumber)), "added");
    // Row 20 has no named constant; it is the text field whose record came without a value, stored
    // as an empty text.
    EXPECT_EQ(c.values.at(ElementOf(2, 20)), "");
    EXPECT_FALSE(c.values.count(ElementOf(2, kArea)));
}

TEST(DocumentModel, SectionRecordsAfterTheFirstValueAddNothing)
{
    const auto doc = Parse({
        R"("Раздел","Участки","1","1")",
        R"("x","1","ЗУНомер","one")",
        R"("Раздел","Участки","2","1","1")",
        R"("x","2","ЗУНомер","two")",
    });
    // The second section record comes after a value record, so the count stays 1 and the
    // instance-2 value is dropped.
    EXPECT_EQ(doc.content.counts[kParcels], 1);
    EXPECT_FALSE(doc.content.isAdded(2, kParcels));
    EXPECT_EQ(doc.content.values.at(ElementOf(1, kParcelNumber)), "one");
    EXPECT_FALSE(doc.content.values.count(ElementOf(2, kParcelNumber)));
}

// Builds content that touches each value form of the test layout: multi-line and quoted texts, an
// empty text, a files grid, three parcel instances with the second not added and only the third
// printed, one organisation instance and one raster.
DocumentContent EveryKindContent()
{
    const DocumentLayout layout = TestLayout();
    DocumentContent c = ResetContent(layout);
    c.values[kVersion] = "Версия 05";
    // The LF here comes back as CR LF after a round trip, as the checks below expect.
    c.values[kNumber] = "line 1\nline 2 with \"quotes\" and \"\" and, commas";
    c.values[kDate] = "05.03.2012";
    c.values[kTime] = "10:20:30";
    c.values[kKind] = "Межевой план";
    c.values[kTemplate] = "/home/user/шаблон.docx";
    c.values[kPrintDashes] = "ДА";
    c.values[kAutoPrint] = "НЕТ";
    // An empty value checks that an empty field is written and read back rather than lost.
    c.values[kPlanFolder] = "";
    c.values[kSum] = "computed\r\nvalue";
    c.values[ElementOf(1, kDocNumber)] = "12-45";
    GridContent files;
    files.columns = 2;
    files.resizeRows(2);
    files.setCell(1, 1, "a.pdf");
    files.setCell(2, 2, "скан");
    c.grids[kFiles] = files;
    c.counts[kParcels] = 3;
    for (int i = 1; i <= 3; ++i) {
        // Instances 1 and 3 are added; instance 2 is kept with its values but not added.
        c.setAdded(i, kParcels, i != 2);
        c.setPrinted(i, kParcels, i == 3);
        c.values[ElementOf(i, kParcelNumber)] = QString("50:01:%1").arg(i);
        c.values[ElementOf(i, kArea)] = QString::number(i * 100);
        GridContent points;
        points.columns = 4;
        points.resizeRows(3);
        points.setCell(1, 1, "1,5");
        // Row 3 column 2 holds the instance number, so each instance's grid differs and a mix-up
        // between instances would show.
        points.setCell(3, 2, QString::number(i));
        points.setCell(2, 3, "Знак \"1\"");
        points.setCell(2, 4, "КРАСНЫЙ");
        c.grids[ElementOf(i, kPoints)] = points;
    }
    c.counts[kOrg] = 1;
    c.setAdded(1, kOrg, true);
    c.values[kOrgName] = "ООО \"Ромашка\"";
    RasterEntry raster;
    // Fourteen number texts, some with decimal commas, matching the fourteen numbers a raster
    // record carries.
    raster.numberTexts = QStringList{"1", "2", "3", "4", "5", "6", "0,5", "1,5", "2,5", "3,5", "10", "20", "30", "40"};
    raster.path = "/data/растр.png";
    raster.loaded = true;
    // The key for instance 3 of the parcel section's raster.
    c.rasters[3 * kMaxSections + kParcels] = raster;
    return c;
}

TEST(DocumentModel, WriteReadWriteIsByteEqual)
{
    const DocumentLayout layout = TestLayout();
    const DocumentContent original = EveryKindContent();
    const QString first = WriteDocumentText(original, layout);
    // The text ends in a line break and, below, every LF is preceded by CR, including those inside
    // values.
    ASSERT_TRUE(first.endsWith("\r\n"));
    EXPECT_FALSE(first.contains(QRegularExpression("[^\r]\n")));

    // The text is split into lines exactly as a loaded file would be before parsing.
    const auto doc = ParseDocument(SplitTextLines(first), layout);
    EXPECT_EQ(doc.skippedRecords, 0);
    const QString second = WriteDocumentText(doc.content, layout);
    EXPECT_EQ(first, second);

    // The content itself came back: line breaks as CR LF, everything else equal.
    const DocumentContent& c = doc.content;
    EXPECT_EQ(c.values.at(kNumber), "line 1\r\nline 2 with \"quotes\" and \"\" and, commas");
    EXPECT_EQ(c.values.at(kSum), "computed\r\nvalue");
    EXPECT_EQ(c.values.at(kOrgName), "ООО \"Ромашка\"");
    EXPECT_FALSE(c.isAdded(2, kParcels));
    EXPECT_TRUE(c.isPrinted(3, kParcels));
    EXPECT_EQ(c.grids.at(ElementOf(3, kPoints)).cell(2, 3), "Знак \"1\"");
    EXPECT_EQ(c.grids.at(ElementOf(3, kPoints)).rowCount(), 3);
    EXPECT_EQ(c.grids.at(kFiles).cell(2, 2), "скан");
    EXPECT_EQ(c.rasters.at(3 * kMaxSections + kParcels).path, "/data/растр.png");

    // Through the file: Windows-1251 bytes, the same text back.
    QTemporaryDir dir;
    const QString path = dir.filePath("Реестр 1.grt");
    // The parsed content, not the original, is saved, so the file reflects what a load produced.
    ASSERT_TRUE(SaveDocumentFile(path, c, layout));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\"\xc3\xf0\xe0\xe2\xe8\xee\xed:"));  // "Гравион:" in Windows-1251
    // ReadDocumentLines returns an optional; its lines must equal the lines of the text written
    // earlier.
    EXPECT_EQ(*ReadDocumentLines(path), SplitTextLines(first));
}

TEST(DocumentModel, ReadsAWindowsMadeFile)
{
    const auto lines = ReadDocumentLines(TestDataFolder() + "/document/windows_made.grt");
    ASSERT_TRUE(lines);
    // value_or gives an empty text when no version record exists, which SchemaVersionFromText
    // turns into 0.
    EXPECT_EQ(SchemaVersionFromText(FindVersionValue(*lines).value_or("")), 3);
    QTemporaryDir program;
    // The raster subfolder exists, yet the raster path below keeps its own folder.
    QDir(program.path()).mkdir("Растры");
    ParseOptions options;
    options.programFolder = program.path();
    const auto doc = ParseDocument(*lines, TestLayout(), options);
    const DocumentContent& c = doc.content;
    EXPECT_EQ(doc.skippedRecords, 0);
    EXPECT_EQ(c.values.at(kNumber), "12\r\n34");
    EXPECT_EQ(c.values.at(kKind), "Межевой план");
    EXPECT_EQ(c.values.at(kPlanFolder), "C:\\Реестры\\Реестр 1");
    EXPECT_EQ(c.values.at(kAutoPrint), "ДА");
    EXPECT_TRUE(c.isPrinted(2, kParcels));
    EXPECT_FALSE(c.isPrinted(1, kParcels));
    EXPECT_EQ(c.values.at(ElementOf(2, kParcelNumber)), "50:01:0000000:1");
    const GridContent& grid = c.grids.at(ElementOf(2, kPoints));
    // Doubled quotes inside the cell are read back as plain quotes.
    EXPECT_EQ(grid.cell(1, 1), "\"Q\"");
    EXPECT_EQ(grid.cell(2, 2), "100,5");
    const RasterEntry& raster = c.rasters.at(2 * kMaxSections + kParcels);
    EXPECT_EQ(raster.path, "C:\\Растры\\план.jpg");  // a path with a folder stays as written
    EXPECT_DOUBLE_EQ(raster.numbers[6], 0.5);
}

TEST(DocumentModel, BareRasterNameLivesInTheRasterFolder)
{
    QTemporaryDir program;
    ParseOptions options;
    options.programFolder = program.path();
    const QStringList lines = {R"("Растр","Участки","1","","","","","","","","","","","","","","","plan.png")"};
    // Without a raster subfolder, a bare raster name is joined to the program folder.
    EXPECT_EQ(ParseDocument(lines, TestLayout(), options).content.rasters.begin()->second.path,
              program.path() + "/plan.png");
    QDir(program.path()).mkdir("Растры");
    // Once the raster subfolder exists, the same bare name is placed inside it.
    EXPECT_EQ(ParseDocument(lines, TestLayout(), options).content.rasters.begin()->second.path,
              program.path() + "/Растры/plan.png");
}

TEST(DocumentModel, DamagedFilesOpenAsFarAsTheyAreSound)
{
    // Out-of-range, negative, non-numeric or missing numbers, unknown names and broken quoting
    // each appear in turn; the reader must skip each without failing.
    const QStringList damaged = {
        R"("Раздел","Участки","99999999999999999999","1")",
        R"("Раздел","Участки","-4","1")",
        R"("Раздел","Участки","two","1")",
        R"("Раздел")",
        R"("Раздел","Неизвестный","1","1")",
        R"("Растр","Участки","-1")",
        R"("Растр","Участки","301")",
        R"("Растр","Участки","x1")",
        R"("Растр")",
        R"("x","-3","ТЛНомер","negative instance")",
        R"("x","301","ЗУНомер","beyond")",
        R"("x","99999999999999999999999","ЗУНомер","huge")",
        R"("x","1")",
        R"("x","1","ЗУТочки","999999999","X","far row")",
        R"("x","1","ЗУТочки","-2","X","negative row")",
        R"("x","1","ЗУТочки","0","X","header row")",
        R"("x","1","ЗУТочки","1","Нет","unknown column")",
        R"("x","1","ЗУТочки","1")",
        R"("x","1","ЗУТочки","3","Y")",
        R"("x","1","ТЛНомер","unterminated)",
        "\"",
        ",,,",
        R"("x","1","ЗУТочки","5000","X","sound row")",
    };
    const auto doc = Parse(damaged);
    const DocumentContent& c = doc.content;
    EXPECT_EQ(c.counts[kParcels], 1);  // only the section records that were sound
    EXPECT_EQ(c.rasters.size(), 0u);
    // An unterminated quote still gives the value it holds.
    EXPECT_EQ(c.values.at(kNumber), "unterminated");
    EXPECT_FALSE(c.values.count(ElementOf(1, kParcelNumber)));
    const GridContent& grid = c.grids.at(ElementOf(1, kPoints));
    // Only the last grid record is within range; the far, negative, header-row, unknown-column and
    // valueless records change no cell.
    EXPECT_EQ(grid.rowCount(), 5000);
    EXPECT_EQ(grid.cell(5000, 1), "sound row");
    EXPECT_EQ(grid.cell(1, 1), "");
    // Most of the twenty-three lines are counted as skipped.
    EXPECT_GT(doc.skippedRecords, 15);

    // Truncated anywhere, every prefix of a sound file reads without failing.
    const QString text = WriteDocumentText(EveryKindContent(), TestLayout());
    // Cuts every seven characters; the test only requires that parsing each prefix returns.
    for (qsizetype cut = 0; cut < text.size(); cut += 7)
        ParseDocument(SplitTextLines(text.left(cut)), TestLayout());
}

// Damaged files whose content a save would change: each is read as the save
// writes it, so that what was read and what a save reads back are the same.
TEST(DocumentModel, DamagedRecordsAreReadAsASaveWritesThem)
{
    const QStringList damaged = {
        R"("Раздел","Титульный","1","0")",        // a mandatory first instance flagged as absent
        R"("Раздел","Участки","3","1","1","1","1","1","1")",
        R"("Раздел","Участки","1","1")",          // a second record of a section replaces the first
        "\"Растр\",\"Участки\",\"1\",\"1\r\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\",\"14\",\"a\rb.png\"",
        "\"x\",\"1\",\"ТЛНомер\",\"stray\rbreak\"",
        "\"x\",\"1\",\"ТЛДата\",\"01.02.2010\r\"",
        R"("x","1","МПВерсияXML","Версия 05")",
        R"("x","2","ЗУНомер","dropped")",
    };
    const DocumentLayout layout = TestLayout();
    // Parse reads the damaged lines as they are; the checks below show how each is read.
    const DocumentContent c = Parse(damaged).content;
    // The mandatory first instance stays added despite its 0 flag.
    EXPECT_TRUE(c.isAdded(1, kTitle));
    EXPECT_EQ(c.values.at(kVersion), "Версия 05");
    EXPECT_EQ(c.counts[kParcels], 1);
    EXPECT_FALSE(c.isAdded(2, kParcels));
    // The replacing record holds only an added flag, so instance 1 is not printed.
    EXPECT_FALSE(c.isPrinted(1, kParcels));
    EXPECT_FALSE(c.values.count(ElementOf(2, kParcelNumber)));
    // A lone CR inside a value is read as CR LF, the line break a save writes.
    EXPECT_EQ(c.values.at(kNumber), "stray\r\nbreak");
    EXPECT_EQ(c.values.at(kDate), "01.02.2010\r\n");
    const RasterEntry& raster = c.rasters.at(1 * kMaxSections + kParcels);
    // Raster numbers keep their texts, stray CR LF included, which keeps a save byte-equal.
    EXPECT_EQ(raster.numberTexts[0], "1\r\n");
    EXPECT_EQ(raster.path, "a\r\nb.png");

    // Writing what was read and reading it again must give the same values, flags, counts and
    // raster.
    const DocumentContent again = ParseDocument(SplitTextLines(WriteDocumentText(c, layout)), layout).content;
    EXPECT_EQ(again.values, c.values);
    EXPECT_EQ(again.added, c.added);
    EXPECT_EQ(again.printed, c.printed);
    EXPECT_EQ(again.counts, c.counts);
    EXPECT_EQ(again.rasters.at(1 * kMaxSections + kParcels).numberTexts, raster.numberTexts);
    EXPECT_EQ(again.rasters.at(1 * kMaxSections + kParcels).path, raster.path);
}

TEST(DocumentModel, FarRowsInManyGridsStopAtTheCellsOfADocument)
{
    // A count of 300 followed by 300 added flags, one per instance.
    QStringList lines = {R"("Раздел","Участки","300")" + QString(R"(,"1")").repeated(300)};
    for (int i = 1; i <= kMaxInstances; ++i)
        lines.append(QStringLiteral(R"("x","%1","ЗУТочки","%2","X","far")").arg(i).arg(kMaxGridRows));
    lines.append(R"("x","1","ЗУТочки","2","Y","near")");
    const DocumentContent c = Parse(lines).content;
    qint64 cells = 0;
    for (const auto& [element, grid] : c.grids)
        cells += qint64(grid.rowCount()) * grid.columns;
    // The total of rows times columns over all grids stays within the document cell limit.
    EXPECT_LE(cells, kMaxDocumentCells);
    EXPECT_EQ(c.grids.at(ElementOf(1, kPoints)).cell(kMaxGridRows, 1), "far");
    EXPECT_EQ(c.grids.at(ElementOf(1, kPoints)).cell(2, 2), "near");  // within a grid's rows, nothing more to hold
    // The last instance's grid is never made, since the cell limit was reached first.
    EXPECT_FALSE(c.grids.count(ElementOf(kMaxInstances, kPoints)));
}

TEST(DocumentModel, HugeSectionCountIsClamped)
{
    const auto doc = Parse({R"("Раздел","Участки","5000","1","1")"});
    // The count of 5000 is clamped to kMaxInstances.
    EXPECT_EQ(doc.content.counts[kParcels], kMaxInstances);
    // Only two added flags follow the count, so instance 2 is added and instance 3 is not.
    EXPECT_TRUE(doc.content.isAdded(2, kParcels));
    EXPECT_FALSE(doc.content.isAdded(3, kParcels));
}

TEST(DocumentModel, VersionRecordIsFoundOnlyInValueRecords)
{
    // Section and header records holding the key are passed over; only the value record's text is
    // returned.
    EXPECT_EQ(FindVersionValue({R"("Раздел","Титульный","МПВерсияXML","Версия 02")",
                                R"("Гравион:Реконтур","","МПВерсияXML","Версия 02")",
                                R"("x","1","МПВерсияXML","Версия 05")"}),
              QString("Версия 05"));
    // The key text standing as a value does not make a version record.
    EXPECT_FALSE(FindVersionValue({R"("x","1","ТЛНомер","МПВерсияXML")"}));
    struct Case { const char* text; int version; };
    // Versions 2, 3 and 5 are found with spaces or a prefix around them; 04, an empty text and
    // 2017 give 0.
    const Case cases[] = {{"Версия 02", 2}, {"Версия 03", 3}, {"Версия 05", 5}, {"05", 5},
                          {"05 - Версия 05", 5}, {" Версия 03 ", 3}, {"Версия 04", 0}, {"", 0}, {"Версия 2017", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SchemaVersionFromText(QString::fromUtf8(c.text)), c.version) << c.text;
}

TEST(DocumentModel, ProgressTicksFiftyTimesAtMost)
{
    struct Case { int lines; int step; int calls; };
    // The step is a fiftieth of the line count, at least 1: 1000 lines give 20, 100000 give 2000
    // and 10 give 1.
    const Case cases[] = {{1000, 20, 47}, {10, 1, 5}, {0, 1, 0}, {100000, 2000, 49}};
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressStep(c.lines), c.step);
        QStringList texts;
        ParseOptions options;
        options.progressStep = ProgressStep(c.lines);
        options.progress = [&texts](const QString& t) { texts.append(t); };
        ParseDocument(QStringList(c.lines, QString()), TestLayout(), options);
        EXPECT_EQ(texts.size(), c.calls) << c.lines;
    }
    // The argument counts fiftieths: 1 gives 2% with one colon and 49 dots, 50 gives 100% with 50
    // colons.
    EXPECT_EQ(ProgressText(1), "Открытие файла: 2% :" + QString(49, '.'));
    EXPECT_EQ(ProgressText(50), "Открытие файла: 100% " + QString(50, ':'));
}

TEST(DocumentModel, LineEndsOfBothKindsAreAccepted)
{
    // CR LF and LF both end a line, and no empty line follows the final break.
    EXPECT_EQ(SplitTextLines("a\r\nb\nc\r\n"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(SplitTextLines(""), QStringList());
    // Two line ends give 2; the last line without a break is not counted.
    EXPECT_EQ(CountTextLines("a\r\nb\nc"), 2);
}

TEST(DocumentModel, FailedSaveIsReportedAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    QString error;
    // The parent folder is missing, so the save fails and fills the error text.
    EXPECT_FALSE(SaveDocumentFile(dir.filePath("missing/Реестр 1.grt"), EveryKindContent(), TestLayout(), &error));
    EXPECT_FALSE(error.isEmpty());
    // A folder where the file should be: the write fails, nothing is replaced.
    QDir(dir.path()).mkdir("Реестр 2.grt");
    // No error text is asked for here; the save still returns false.
    EXPECT_FALSE(SaveDocumentFile(dir.filePath("Реестр 2.grt"), EveryKindContent(), TestLayout()));
    EXPECT_TRUE(QFileInfo(dir.filePath("Реестр 2.grt")).isDir());
}

}  // namespace
