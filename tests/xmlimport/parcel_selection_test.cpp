#include "xmlimport/parcel_selection.h"

#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "platform/xml_document.h"
#include "support/scripted_asker.h"
#include "xmlimport/fake_target.h"
#include "xmlimport/import_state.h"
#include "xmlimport/texts.h"

namespace {

// A document that fails to load only fails the current test without stopping it, and the offending
// text is printed. The document is still returned, so later expectations report against it.
xml::Document Parse(const QString& text)
{
    xml::Document doc;
    EXPECT_TRUE(doc.loadXml(text)) << text.toStdString();
    return doc;
}

// One row of the listing table: the input XML, the flag passed as ListImportEntries' second
// argument, and the expected list. An empty expected list means no entry was found.
struct ListCase {
    QString xml;
    bool landRecords;
    QString list;
};

}  // namespace

TEST(ListImportEntries, LabelsIndexesAndCounters)
{
    // Worked example from the first row: the two parcels are labelled 1 and 2 with indexes 0 and
    // 1, and the offspring is labelled 3 with index 2. A parcel that has a cadastral number is
    // listed under that number instead, as "9" and "9:1" show.
    const ListCase cases[] = {
        {QStringLiteral("<R><Parcels><Parcel/><Parcel/><OffspringParcel/></Parcels></R>"), false,
         QStringLiteral("/*/ЗУ1--0/*/ЗУ2--1/*/ЗУ Потомок3--2")},
        // The second offspring counts the entries including itself plus its position.
        {QStringLiteral("<R><Parcels><Parcel/><Parcel CadastralNumber='1:2'/><OffspringParcel/>"
                        "<OffspringParcel/></Parcels></R>"),
         false, QStringLiteral("/*/ЗУ1--0/*/1:2--1/*/ЗУ Потомок3--2/*/ЗУ Потомок5--3")},
        {QStringLiteral("<R><Parcel CadastralNumber='1:1' Name='02'/><Parcel><Name>02</Name></Parcel></R>"), false,
         QStringLiteral("/*/(ЕЗП) 1:1--0/*/(ЕЗП) ЗУ2--1")},
        // A parcel without a number does not shift the numbers of the others.
        {QStringLiteral("<KPZU><Parcel/><Parcel CadastralNumber='9'><OffspringParcel CadastralNumber='9:1'/>"
                        "</Parcel></KPZU>"),
         false, QStringLiteral("/*/ЗУ1--0/*/9--1/*/9:1--2")},
        // Land records: forming parcels only with contours.
        {QStringLiteral("<extract_cadastral_plan_territory><land_record><object><common_data><cad_number>5:5"
                        "</cad_number></common_data></object></land_record><land_record/>"
                        "<forming_parcel><nominal_number>:ЗУ1</nominal_number></forming_parcel>"
                        "<forming_parcel><contours_location><contours><contour><entity_spatial/></contour>"
                        "</contours></contours_location></forming_parcel></extract_cadastral_plan_territory>"),
         true, QStringLiteral("/*/5:5--0/*/ЗУ2--1/*/ЗУ Потомок4--3")},
        {QStringLiteral("<R><Other/></R>"), false, QString()},
    };
    // GraphicImport is a global that persists between tests, so it is cleared before the loop that
    // checks these expected lists.
    GraphicImport = false;
    for (const ListCase& c : cases)
        EXPECT_EQ(ListImportEntries(Parse(c.xml), c.landRecords), c.list) << c.xml.toStdString();
}

TEST(ParcelShapes, ContoursSpatialAndSingleLandUse)
{
    // The four flags are the expected results of CountContours, HasEntitySpatial,
    // HasNestedEntitySpatial and IsSingleLandUseParcel, in that order.
    struct Case {
        QString xml;
        bool contours, spatial, nested, single;
    };
    // Both a Name attribute of "02" and a child Name element of "02" mark single land use. An
    // attribute of "2" overrides a child of "02", and a value with a leading space does not count.
    const Case cases[] = {
        {QStringLiteral("<P><Entity_Spatial/></P>"), true, true, false, false},
        {QStringLiteral("<P><Contours><Contour><EntitySpatial/></Contour></Contours></P>"), true, false, false, false},
        {QStringLiteral("<P><Contours><EntitySpatial/></Contours></P>"), false, false, true, false},
        {QStringLiteral("<P Name='02'/>"), false, false, false, true},
        {QStringLiteral("<P Name='2'><Name>02</Name></P>"), false, false, false, false},
        {QStringLiteral("<P><x/><Name>02</Name></P>"), false, false, false, true},
        {QStringLiteral("<P><Name> 02</Name></P>"), false, false, false, false},
    };
    for (const Case& c : cases) {
        const xml::Document doc = Parse(c.xml);
        const xml::Node p = doc.documentElement();
        EXPECT_EQ(CountContours(p), c.contours) << c.xml.toStdString();
        EXPECT_EQ(HasEntitySpatial(p), c.spatial) << c.xml.toStdString();
        EXPECT_EQ(HasNestedEntitySpatial(p), c.nested) << c.xml.toStdString();
        EXPECT_EQ(IsSingleLandUseParcel(p), c.single) << c.xml.toStdString();
    }
}

TEST(SelectParcelsToImport, ResultCodes)
{
    // The target gets a section definition and has its tab opened before any selection runs.
    FakeTarget t;
    t.addSectionDefinition(QStringLiteral("Участки"), QStringLiteral("Объекты"), true, {});
    t.openTab(QStringLiteral("Участки"));
    const xml::Document doc = Parse(QStringLiteral("<R><Parcel/><Parcel/><Parcel/></R>"));
    QString answer;
    bool accept = true;
    QString shown;
    // This hook stands in for the dialog. It records the list that was offered, replaces it with
    // the scripted answer, and sets whether the dialog was accepted.
    t.onSelection = [&] {
        shown = ParcelSelectionList;
        ParcelSelectionList = answer;
        DialogAccepted = accept;
    };
    struct Case {
        QString answer;
        bool accept;
        int result;
    };
    // The result is 0 when exactly one index is chosen and 1 when several are. It is 2 for an
    // empty answer or a declined dialog, and SingleEntryChosen is true only for result 0.
    const Case cases[] = {
        {QStringLiteral("/*/2"), true, 0},
        {QStringLiteral("/*/0/*/2"), true, 1},
        {QString(), true, 2},
        {QStringLiteral("/*/0"), false, 2},
    };
    for (const Case& c : cases) {
        answer = c.answer;
        accept = c.accept;
        EXPECT_EQ(SelectParcelsToImport(t, doc, false), c.result) << c.answer.toStdString();
        EXPECT_EQ(SingleEntryChosen, c.result == 0);
        // The offered list is the same on every pass, so it is rebuilt from the document and not
        // from the previous answer.
        EXPECT_EQ(shown, QStringLiteral("/*/ЗУ1--0/*/ЗУ2--1/*/ЗУ3--2"));
    }
    EXPECT_EQ(t.statuses.last(), ImportTexts::kStatusWait);

    // ScriptedAsker records the messages shown. An empty document returns 2, shows only the
    // nothing-to-import text and never opens the selection, so the counter stays unchanged.
    ScriptedAsker asker;
    const int before = t.selections;
    EXPECT_EQ(SelectParcelsToImport(t, Parse(QStringLiteral("<R/>")), false), 2);
    EXPECT_EQ(t.selections, before);
    EXPECT_EQ(asker.texts, QStringList{ImportTexts::kNothingToImport});
    // Pieces that are not numeric, such as "x", are skipped.
    EXPECT_EQ(ChosenIndexes(QStringLiteral("/*/3/*/x/*/12")), (std::vector<qint64>{3, 12}));
}

TEST(ParcelSelectionModel, ChecksSingleLandUseAndPaging)
{
    SubEntrySelectionMode = false;
    ParcelSelectionList = QStringLiteral("/*/(ЕЗП) 1:1--0/*/1:2--1/*/ЗУ3--2");
    ParcelSelectionModel m;
    m.load();
    // Each box takes its caption from the text before "--" and its tag from the index after it.
    ASSERT_EQ(m.boxes().size(), 3u);
    EXPECT_EQ(m.boxes()[0].caption, QStringLiteral("(ЕЗП) 1:1"));
    EXPECT_EQ(m.boxes()[2].tag, QStringLiteral("2"));
    // On load, the entry prefixed "(ЕЗП)" starts unchecked while the others start checked. With
    // only three entries the page buttons are disabled.
    EXPECT_FALSE(m.boxes()[0].checked);
    EXPECT_TRUE(m.boxes()[1].checked);
    EXPECT_FALSE(m.pageButtonsEnabled());

    m.click(0, true);  // the single-land-use entry becomes the only one
    EXPECT_TRUE(m.boxes()[0].checked);
    EXPECT_FALSE(m.boxes()[1].checked || m.boxes()[2].checked);
    m.click(2, true);  // another entry moves the single check
    EXPECT_FALSE(m.boxes()[0].checked);
    EXPECT_TRUE(m.boxes()[2].checked);
    // Marking all entries checks every one except the single-land-use entry.
    m.markAll(true);
    EXPECT_FALSE(m.boxes()[0].checked);
    EXPECT_TRUE(m.boxes()[1].checked && m.boxes()[2].checked);

    QString message;
    EXPECT_FALSE(m.accept(253, true, 2, false, &message));  // 253 + 2 + 1 > 255
    EXPECT_EQ(message, ImportTexts::kTooManyTabs);
    // 252 + 2 + 1 reaches exactly 255 and is accepted. The list then holds only the tags of the
    // checked boxes, and both DialogAccepted and ImportToSeparateTabs are set.
    EXPECT_TRUE(m.accept(252, true, 2, false, &message));
    EXPECT_EQ(ParcelSelectionList, QStringLiteral("/*/1/*/2"));
    EXPECT_TRUE(DialogAccepted);
    EXPECT_TRUE(ImportToSeparateTabs);
    m.markAll(false);
    // Accepting with nothing checked still succeeds and leaves the list empty.
    EXPECT_TRUE(m.accept(252, true, 2, false, &message));
    EXPECT_EQ(ParcelSelectionList, QString());

    // Two columns of 15 are shown; each forward press moves one column.
    struct PageCase {
        int entries, presses, first, lastVisible;
    };
    // Worked example: 31 entries fill three columns of 15. One forward press moves firstColumn to
    // 1, which shows entries 15 to 30. More presses stop at 1 because the last column is already
    // visible. With 40 entries and no press, columns 0 and 1 show entries up to 29.
    const PageCase pages[] = {{15, 1, 0, 14}, {31, 1, 1, 30}, {31, 3, 1, 30}, {40, 0, 0, 29}};
    for (const PageCase& c : pages) {
        ParcelSelectionList.clear();
        for (int i = 0; i < c.entries; ++i)
            ParcelSelectionList += QStringLiteral("/*/ЗУ%1--%2").arg(i + 1).arg(i);
        ParcelSelectionModel p;
        p.load();
        for (int i = 0; i < c.presses; ++i)
            p.page(1);
        EXPECT_EQ(p.firstColumn(), c.first) << c.entries;
        // The page buttons are enabled in every one of these cases, including the single column of
        // 15 entries.
        EXPECT_TRUE(p.pageButtonsEnabled());
        int last = -1;
        for (int k = 0; k < c.entries; ++k)
            if (p.boxes()[size_t(k)].visible)
                last = k;
        EXPECT_EQ(last, c.lastVisible) << c.entries;
        // The first box of the leftmost visible column is always placed at 240, 240, whichever
        // column that is.
        const auto& firstShown = p.boxes()[size_t(c.first * 15)];
        EXPECT_EQ(firstShown.left, 240);
        EXPECT_EQ(firstShown.top, 240);
        // Each backward press moves one column, so two presses return to column 0 from any case
        // above.
        p.page(0);
        p.page(0);
        EXPECT_EQ(p.firstColumn(), 0);
    }
}
