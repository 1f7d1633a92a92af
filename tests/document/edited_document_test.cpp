/*
 * Exercises EditedDocument, which works over a section instance table and a computed-value store
 * that the test owns. Each test builds a Model: it loads content for TestLayout, then records
 * every element the document reports through its changed and cellChanged callbacks. The tests
 * check what setValue, the grid calls, clearInstance and list items leave in the stored values, in
 * the two stores and in those reports. Loading reports nothing, and a write that is taken reports
 * once. The first test also writes the saved content as text and parses it back.
 */
#include <QDate>
#include <gtest/gtest.h>

#include "definition/element_addressing.h"
#include "document/edited_document.h"
#include "document/texts.h"
#include "support/qt_printers.h"
#include "test_layout.h"

namespace {

// Field rows and sections of the test layout.
constexpr int kVersion = 0, kDate = 2, kTime = 3, kKind = 4, kLabel = 5, kPrintDashes = 9, kAutoPrint = 11,
              kSum = 13, kOrgName = 15, kFiles = 18, kDescription = 20, kPoints = 21, kArea = 22;
// Section numbers of the test layout, used with instance counts, added flags and clearInstance.
constexpr int kSettings = 1, kOrg = 2, kParcels = 4;

// Today's date in the dd.MM.yyyy form the date field takes as its default, so expectations for
// unset dates compare against it.
const QString kToday = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

// A model over its own instance table and computed-value store, recording
// the elements it reports.
struct Model {
    // The content is loaded before the callbacks are set, which is why loading itself puts nothing
    // into reported.
    Model(const DocumentContent& content = ResetContent(TestLayout()))
    {
        document.load(TestLayout(), content);
        document.changed = [this](int element) { reported.push_back(element); };
        document.cellChanged = [this](int element, int, int) { reported.push_back(element); };
    }
    SectionInstanceTable instances;
    CalculatedValueStore computed;
    // Members are built in declaration order, so instances and computed exist before the document
    // is built on them; the tests read both stores directly after load and writes.
    EditedDocument document{instances, computed};
    std::vector<int> reported;
};

// Always four columns, whatever the row widths; setGrid trims wider rows, so a five-cell row keeps
// only a to d.
GridContent Cells(const QList<QStringList>& rows)
{
    GridContent grid;
    grid.columns = 4;
    grid.rows = rows;
    return grid;
}

TEST(EditedDocument, LoadingTakesInstancesComputedValuesAndTheDefaultsOfAddedInstances)
{
    DocumentContent content = ResetContent(TestLayout());
    // Three parcel instances, with the third marked added; instance 2 is neither added nor given
    // values, so nothing is saved for it.
    content.counts[kParcels] = 3;
    content.setAdded(3, kParcels, true);
    content.values[ElementOf(1, kDescription)] = "первый";
    // Area is a computed field: the loaded value lands in the computed store and is still carried
    // into the saved content.
    content.values[ElementOf(3, kArea)] = "12";  // computed
    content.setPrinted(3, kParcels, true);
    Model m(content);

    EXPECT_EQ(m.instances.count(kParcels), 3);
    EXPECT_TRUE(m.instances.added(kParcels, 3));
    EXPECT_FALSE(m.instances.added(kParcels, 2));
    EXPECT_FALSE(m.instances.added(kOrg, 1));
    EXPECT_EQ(m.computed.value(ElementOf(3, kArea)), "12");
    EXPECT_TRUE(m.reported.empty());

    const DocumentContent& saved = m.document.content();
    EXPECT_TRUE(saved.isPrinted(3, kParcels));
    EXPECT_EQ(saved.counts[kParcels], 3);
    // Every field of an added instance has its value, computed ones included.
    struct Case { int element; const char* value; };
    // Unset text and list fields save as empty, the two check boxes save their defaults ДА and
    // НЕТ, and a typed value is kept as loaded.
    const Case cases[] = {
        {ElementOf(1, kDescription), "первый"}, {ElementOf(3, kDescription), ""},
        {ElementOf(1, kPrintDashes), "ДА"},     {ElementOf(1, kAutoPrint), "НЕТ"},
        {ElementOf(3, kArea), "12"},            {ElementOf(1, kKind), ""},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(saved.values.count(c.element), 1u) << c.element;
        EXPECT_EQ(saved.values.at(c.element), QString::fromUtf8(c.value)) << c.element;
    }
    // The date field has no fixed default; it takes the current date.
    EXPECT_EQ(saved.values.at(ElementOf(1, kDate)), kToday);
    // The points grid of an added instance is saved as one empty row of four columns.
    ASSERT_EQ(saved.grids.count(ElementOf(3, kPoints)), 1u);
    EXPECT_EQ(saved.grids.at(ElementOf(3, kPoints)).rowCount(), 1);
    EXPECT_EQ(saved.grids.at(ElementOf(3, kPoints)).columns, 4);
    // Nothing for instances that are not added, nor for captions.
    EXPECT_EQ(saved.values.count(ElementOf(2, kDescription)), 0u);
    EXPECT_EQ(saved.values.count(ElementOf(1, kOrgName)), 0u);
    // kLabel is a caption row addressed without ElementOf; captions never get a saved value.
    EXPECT_EQ(saved.values.count(kLabel), 0u);

    // Written and read back, the document is the same.
    const ParsedDocument back = ParseDocument(SplitTextLines(WriteDocumentText(saved, TestLayout())), TestLayout());
    for (const auto& [element, value] : saved.values)
        EXPECT_EQ(back.content.values.at(element), value) << element;
}

TEST(EditedDocument, ValuesByFormAndChangesReportedOnce)
{
    Model m;
    // taken is what setValue returns, stored is what value() gives afterwards, and a report is
    // expected only when the value was taken.
    struct Case { int element; const char* text; bool taken; const char* stored; };
    const Case cases[] = {
        {kVersion, "Версия 05", true, "Версия 05"},
        {ElementOf(2, kDescription), "two\r\nlines", true, "two\r\nlines"},  // an instance not added too
        {kPrintDashes, "нет", true, "НЕТ"},
        {kPrintDashes, "да", true, "ДА"},
        {ElementOf(1, kSum), "7", true, "7"},
        {ElementOf(1, kPoints), "x", false, ""},
        {kLabel, "x", false, ""},
        {999, "x", false, ""},
        {-5, "x", false, ""},
        {ElementOf(301, kVersion), "x", false, ""},
    };
    for (const Case& c : cases) {
        m.reported.clear();
        EXPECT_EQ(m.document.setValue(c.element, QString::fromUtf8(c.text)), c.taken) << c.element;
        EXPECT_EQ(m.document.value(c.element), QString::fromUtf8(c.stored)) << c.element;
        EXPECT_EQ(m.reported.size(), c.taken ? 1u : 0u) << c.element;
    }
    EXPECT_EQ(m.computed.value(ElementOf(1, kSum)), "7");
    m.reported.clear();
    // Writing the value already stored reports nothing, because only a real change is reported.
    m.document.setValue(kVersion, QStringLiteral("Версия 05"));  // the same value: no change
    EXPECT_TRUE(m.reported.empty());
    // A value never set reads as its control's default.
    EXPECT_EQ(m.document.value(ElementOf(5, kPrintDashes)), "ДА");
    EXPECT_EQ(m.document.value(ElementOf(5, kDate)), kToday);
    // The time default depends on the clock, so only its length of eight characters is checked.
    EXPECT_EQ(m.document.value(ElementOf(5, kTime)).size(), 8);
}

TEST(EditedDocument, GridRowsAndCellsFollowTheWrites)
{
    Model m;
    const int e = ElementOf(1, kPoints);
    // Rows and columns count from 1. Writing row 3 of a one-row grid grows it to three rows.
    m.document.setCell(e, 3, 2, "y3");  // the grid grows to the row
    ASSERT_NE(m.document.grid(e), nullptr);
    EXPECT_EQ(m.document.grid(e)->rowCount(), 3);
    // An empty row goes in before row 1, so "y3" moves from row 3 to row 4, as cell(4, 2)
    // confirms.
    m.document.insertRow(e, 1);
    m.document.setCell(e, 1, 1, "new");
    EXPECT_EQ(m.document.grid(e)->cell(4, 2), "y3");
    // Removing row 2 drops the row that was first before the insert, leaving {new}, {}, {_, y3}.
    m.document.removeRow(e, 2);
    EXPECT_EQ(m.document.grid(e)->rows, (QList<QStringList>{{"new", "", "", ""}, {"", "", "", ""}, {"", "y3", "", ""}}));
    // A row count of zero still leaves one row.
    m.document.setRowCount(e, 0);  // one row stays
    EXPECT_EQ(m.document.grid(e)->rowCount(), 1);
    // Out of the grid: nothing.
    m.reported.clear();
    // Row 0, column 0, column 5 of four and a row past kMaxGridRows are all ignored. So are
    // removeRow and insertRow past the single remaining row, and setCell on a text field; none of
    // them reports.
    for (auto [row, column] : {std::pair{0, 1}, {1, 0}, {1, 5}, {kMaxGridRows + 1, 1}})
        m.document.setCell(e, row, column, "x");
    m.document.removeRow(e, 7);
    m.document.insertRow(e, 9);
    m.document.setCell(ElementOf(1, kDescription), 1, 1, "x");
    EXPECT_TRUE(m.reported.empty());
    // A whole grid keeps the table's columns.
    m.document.setGrid(e, Cells({{"a", "b", "c", "d", "e"}}));
    EXPECT_EQ(m.document.grid(e)->rows, (QList<QStringList>{{"a", "b", "c", "d"}}));
}

TEST(EditedDocument, ClearingAnInstanceKeepsCheckBoxesCaptionsAndComputedValues)
{
    DocumentContent content = ResetContent(TestLayout());
    content.values[ElementOf(1, kDescription)] = "текст";
    content.values[ElementOf(1, kDate)] = "01.01.2000";
    content.values[ElementOf(1, kArea)] = "5";
    content.grids[ElementOf(1, kPoints)] = Cells({{"1", "2", "", ""}, {"3", "", "", ""}});
    content.grids[ElementOf(1, kFiles)] = Cells({{"-", "", "", ""}});
    content.values[kPrintDashes] = "НЕТ";
    Model m(content);
    // Clears instance 1 of Участки, Настройки, section 3 and section 0. Text is emptied and the
    // date returns to today, while the computed area and the check box keep their values.
    m.document.clearInstance(kParcels, 1);
    m.document.clearInstance(kSettings, 1);
    m.document.clearInstance(3, 1);  // Документы
    m.document.clearInstance(0, 1);  // Титульный
    EXPECT_EQ(m.document.value(ElementOf(1, kDescription)), "");
    EXPECT_EQ(m.document.value(ElementOf(1, kDate)), kToday);
    EXPECT_EQ(m.document.value(ElementOf(1, kArea)), "5");
    EXPECT_EQ(m.document.value(kPrintDashes), "НЕТ");
    EXPECT_EQ(m.document.grid(ElementOf(1, kPoints))->rows, (QList<QStringList>{{"", "", "", ""}}));
    // "-" is data: a grid holding it is emptied too
    EXPECT_EQ(m.document.grid(ElementOf(1, kFiles))->rows, (QList<QStringList>{{"", ""}}));
}

TEST(EditedDocument, ListItemsBelongToTheirElementAndGoWithTheDocument)
{
    Model m;
    // Items belong to the exact element: instance 2 of the same field has none, and adding to a
    // caption is ignored.
    m.document.addListItem(ElementOf(1, kKind), "a");
    m.document.addListItem(ElementOf(1, kKind), "b");
    m.document.addListItem(kLabel, "never");
    EXPECT_EQ(m.document.listItems(ElementOf(1, kKind)), (QStringList{"a", "b"}));
    EXPECT_TRUE(m.document.listItems(ElementOf(2, kKind)).isEmpty());
    EXPECT_TRUE(m.document.listItems(kLabel).isEmpty());
    // Loading a document again drops every list item.
    m.document.load(TestLayout(), ResetContent(TestLayout()));
    EXPECT_TRUE(m.document.listItems(ElementOf(1, kKind)).isEmpty());
}

}  // namespace
