/*
 * Tests the parcel importers for the older, newer and current registry formats, together with the
 * ImportXmlFile command. Where the importer would open the selection window, the fake target calls
 * onSelection instead. Choose then sets ParcelSelectionList, ImportToSeparateTabs and
 * DialogAccepted as an accepted dialog would, and the importer reads them afterwards. OldTarget
 * gives hand-written rows with column-1 paths from the full registry prefix. CurrentTarget gives
 * version-05 rows with paths relative to a parcel element. RealTarget builds the program's own
 * definition tables for a chosen version. The tests check one instance per chosen parcel,
 * wrong-tab texts, filled-instance answers, a cancelled selection, a very deep document, and real
 * sample files.
 */
#include "xmlimport/parcel_import.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "platform/xml_document.h"
#include "support/scripted_asker.h"
#include "support/test_data.h"
#include "xmlimport/fake_target.h"
#include "xmlimport/import_command.h"
#include "xmlimport/import_state.h"
#include "xmlimport/texts.h"

namespace {

// The key of the parcel section.
const QString kParcels = QStringLiteral("Участки");
// The path prefix down to a cadastral block, shared by most OldTarget rows.
const QString kBlock = QStringLiteral("/Package/Federal/Cadastral_Regions/Cadastral_Region/Cadastral_Districts/"
                                      "Cadastral_District/Cadastral_Blocks/Cadastral_Block");

// The selection window answering with these indexes, separate tabs on.
std::function<void()> Choose(QString indexes)
{
    return [indexes] {
        ParcelSelectionList = indexes;
        ImportToSeparateTabs = true;
        DialogAccepted = true;
    };
}

// Column 14 rows as the program's tables carry them (column index 1).
struct OldTarget : FakeTarget {
    // The caption is "Участки" in version 2 and "Объекты" otherwise. The flag `several` decides
    // whether the section may hold several instances.
    explicit OldTarget(int version, bool several = true)
    {
        def.SchemaVersionCode = short(version);
        addSectionDefinition(QStringLiteral("Титульный"), QStringLiteral("Титульный"), false, {});
        addSectionDefinition(
            kParcels, version == 2 ? kParcels : QStringLiteral("Объекты"), several,
            {{QStringLiteral("ЗУНомер"), QStringLiteral("Комбо"), 1, kBlock + "/Parcels/Parcel/@CadastralNumber"},
             {QStringLiteral("ЗУКатегория"), QStringLiteral("Комбо"), 1, kBlock + "/Parcels/Parcel/Category/@Category"},
             {QStringLiteral("ЗУАдресНовоеXML"), QStringLiteral("Исправить"), 1,
              kBlock + "/Parcels/Parcel/Location/Address"},
             {QStringLiteral("ЗУАдресНовое")},
             {QStringLiteral("ЗУВидИспользования"), QStringLiteral("Комбо"), 1,
              kBlock + "/Parcels/Parcel/Utilization/@Kind"},
             {QStringLiteral("ЗУИспользование"), QStringLiteral("Текст"), 1,
              QStringLiteral("/Package/Cadastral_Blocks/Cadastral_Block/Parcels/Parcel/Utilization/@ByDoc")},
             {QStringLiteral("ЗУАдресЕГРОКНXML"), QStringLiteral("Исправить"), 1,
              kBlock + "/Parcels/Parcel/Location/Address"},
             {QStringLiteral("НВидОбъекта")},
             {QStringLiteral("ЗУПрочее")}});
        // Only code 003002000000 has a category text, so the second parcel's code finds none.
        addDictionaryRow(QStringLiteral("dCategories"), QStringLiteral("003002000000"),
                         QStringLiteral("Земли населенных пунктов"));
        addDictionaryRow(QStringLiteral("dRegionsRF"), QStringLiteral("77"), QStringLiteral("Москва"));
        openTab(kParcels);
    }
};

// A QString overload, for texts built in code; a failed load is reported and the empty document is
// returned.
xml::Document Parse(const QString& text)
{
    xml::Document doc;
    EXPECT_TRUE(doc.loadXml(text)) << text.toStdString();
    return doc;
}

// Contains four parcel elements: a full one, one whose category code has no dictionary row, one
// with no children, and an OffspringParcel.
const QString kOldPlan = QStringLiteral(
    "<Region_Cadastr><eDocument Version='07'/><Package><Federal><Cadastral_Regions><Cadastral_Region>"
    "<Cadastral_Districts><Cadastral_District><Cadastral_Blocks><Cadastral_Block><Parcels>"
    "<Parcel CadastralNumber='77:1:1:1'><Category Category='003002000000'/>"
    "<Location><Address><Code_KLADR>77</Code_KLADR><Region>77</Region><Street Name='Тверская' Type='ул'/>"
    "<Level1 Value='5' Type='д'/></Address></Location><Utilization Kind='1' ByDoc='под дом'/></Parcel>"
    "<Parcel CadastralNumber='77:1:1:2'><Category Category='999'/></Parcel>"
    "<Parcel CadastralNumber='77:1:1:3'/>"
    "<OffspringParcel CadastralNumber='77:1:1:4'/>"
    "</Parcels></Cadastral_Block></Cadastral_Blocks></Cadastral_District></Cadastral_Districts>"
    "</Cadastral_Region></Cadastral_Regions></Federal></Package></Region_Cadastr>");

}  // namespace

TEST(ImportParcelsOldFormat, SeveralParcelsGoIntoInstancesOfTheirOwn)
{
    ScriptedAsker asker;
    OldTarget t(2);
    // Indexes 0, 1 and 3; index 3 is the OffspringParcel, because offspring elements are counted
    // after the plain Parcels.
    t.onSelection = Choose(QStringLiteral("/*/0/*/1/*/3"));
    ImportParcelsOldFormat(t, Parse(kOldPlan), ParcelFileKind::TerritoryPlan);
    EXPECT_TRUE(asker.texts.isEmpty());
    // Three chosen parcels give three instances, and the last one is left selected.
    ASSERT_EQ(t.tabs.size(), 3u);
    EXPECT_EQ(t.selected, 2);
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер"), 1), QStringLiteral("77:1:1:1"));
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУКатегория"), 1), QStringLiteral("Земли населенных пунктов"));
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУИспользование"), 1), QStringLiteral("под дом"));
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУАдресНовое"), 1), QStringLiteral("Москва,Тверская ул,5 д"));
    // The parts here are: 0 the KLADR code, 3 the region text, 7 the street, and 8 the house.
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУАдресНовоеXML"), 1), QStringLiteral("77'''Москва''''Тверская ул'5 д'''''''"));
    // Version 2 leaves the object kind empty.
    EXPECT_EQ(t.valueOf(QStringLiteral("НВидОбъекта"), 1), QString());
    // A code without a dictionary row empties the field.
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер"), 2), QStringLiteral("77:1:1:2"));
    // An entry exists and holds an empty value; the field is not simply skipped.
    EXPECT_TRUE(t.values.count(ElementNumber(2, t.def.НомерЗакладки(QStringLiteral("ЗУКатегория")))));
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУКатегория"), 2), QString());
    // The offspring parcel's own number.
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер"), 3), QStringLiteral("77:1:1:4"));
    // The status line for a parcel carries its ordinal, here 4.
    EXPECT_TRUE(t.statuses.contains(ImportTexts::kStatusParcel + "4"));
    EXPECT_EQ(t.statuses.last(), ImportTexts::kStatusDone);
    EXPECT_EQ(t.finished, 1);
    // The importer leaves the document unmarked; ImportXmlFile below marks it.
    EXPECT_FALSE(t.modified);
}

TEST(ImportParcelsOldFormat, AddressFormByVersion)
{
    for (const int version : {3, 5}) {
        ScriptedAsker asker;
        OldTarget t(version);
        t.onSelection = Choose(QStringLiteral("/*/0"));
        ImportParcelsOldFormat(t, Parse(kOldPlan), ParcelFileKind::TerritoryPlan);
        const QString value = t.valueOf(QStringLiteral("ЗУАдресНовоеXML"));
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУАдресНовое")), QStringLiteral("Москва,Тверская ул,5 д"));
        // Version 3 stores Location XML and writes the fixed land-parcel kind.
        if (version == 3) {
            EXPECT_TRUE(value.startsWith(QStringLiteral("<Location"))) << value.toStdString();
            EXPECT_EQ(t.valueOf(QStringLiteral("НВидОбъекта")), ImportTexts::kLandParcelKind);
        } else {
            // Version 5 falls back to sixteen parts and leaves the kind empty.
            EXPECT_EQ(value.count(u'\''), 15);
            EXPECT_EQ(t.valueOf(QStringLiteral("НВидОбъекта")), QString());
        }
        // A cultural-heritage address is not taken from a parcel.
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУАдресЕГРОКНXML")), QString());
    }
}

// The refusal text names the open section and the section to choose. It changes with the file kind
// and with the parcel section's caption for the version. Both the old and the new importer give
// the same text.
TEST(ImportParcels, WrongTabMessagesByKindAndVersion)
{
    struct Case {
        int version;
        ParcelFileKind kind;
        QString text;
    };
    const Case cases[] = {
        {5, ParcelFileKind::TerritoryPlan,
         QStringLiteral("В данный раздел \"Титульный\" не предусмотрен импорт сведений кадастрового плана "
                        "территории. Выберите раздел \"Объекты\" и повторите операцию.")},
        {2, ParcelFileKind::Extract,
         QStringLiteral("В данный раздел \"Титульный\" не предусмотрен импорт из государственного кадастра "
                        "недвижимости. Выберите раздел \"Участки\" и повторите операцию.")},
        {3, ParcelFileKind::Passport,
         QStringLiteral("В данный раздел \"Титульный\" не предусмотрен импорт сведений кадастрового паспорта. "
                        "Выберите раздел \"Объекты\" и повторите операцию.")},
    };
    for (const Case& c : cases) {
        for (const bool newer : {false, true}) {
            ScriptedAsker asker;
            OldTarget t(c.version);
            t.openTab(QStringLiteral("Титульный"));
            if (newer)
                ImportParcelsNewFormat(t, Parse(kOldPlan), c.kind);
            else
                ImportParcelsOldFormat(t, Parse(kOldPlan), c.kind);
            EXPECT_EQ(asker.texts, QStringList{c.text});
            // The refusal comes before any selection is offered or any value is written.
            EXPECT_EQ(t.selections, 0);
            EXPECT_TRUE(t.values.empty());
        }
    }
    ScriptedAsker asker;
    OldTarget t(5);
    t.openTab(QStringLiteral("Титульный"));
    // The current-format entry point gives its own text, naming the open section.
    ImportLandRecords(t, Parse(QStringLiteral("<extract_cadastral_plan_territory/>")));
    EXPECT_EQ(asker.texts, QStringList{ImportTexts::kParcelCurrentWrongTab.arg(QStringLiteral("Титульный"))});
}

TEST(ImportParcels, FilledInstanceQuestionAndCancelledSelection)
{
    {
        // A single-instance section: Cancel ends the import before the selection.
        ScriptedAsker asker({Msg::Cancel});
        // `false` makes the section single-instance, so the question offers to cancel rather than
        // to add an instance.
        OldTarget t(2, false);
        t.setValueOf(QStringLiteral("ЗУПрочее"), QStringLiteral("x"));
        ImportParcelsOldFormat(t, Parse(kOldPlan), ParcelFileKind::TerritoryPlan);
        // Cancel ends the import before the selection window and before the closing step.
        EXPECT_EQ(asker.texts, QStringList{ImportTexts::kFilledCancelImport.arg(kParcels)});
        EXPECT_EQ(t.selections, 0);
        EXPECT_EQ(t.finished, 0);
    }
    {
        // Several instances: Yes, then a cancelled selection: nothing is
        // cleared and the closing steps are skipped.
        ScriptedAsker asker({Msg::Yes});
        OldTarget t(2);
        t.setValueOf(QStringLiteral("ЗУПрочее"), QStringLiteral("x"));
        // The selection window is declined.
        t.onSelection = [] { DialogAccepted = false; };
        // A declined selection makes the import return false.
        EXPECT_FALSE(ImportParcelsOldFormat(t, Parse(kOldPlan), ParcelFileKind::TerritoryPlan));
        EXPECT_EQ(asker.texts, QStringList{ImportTexts::kFilledAddSection.arg(kParcels)});
        // The Yes answer has not yet emptied the instance when the selection is declined.
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУПрочее")), QStringLiteral("x"));
        EXPECT_EQ(t.finished, 0);
        EXPECT_NE(t.statuses.last(), ImportTexts::kStatusDone);
    }
    {
        // No: fields the file has no value for keep theirs.
        ScriptedAsker asker({Msg::No});
        OldTarget t(2);
        t.setValueOf(QStringLiteral("ЗУПрочее"), QStringLiteral("x"));
        t.setValueOf(QStringLiteral("ЗУИспользование"), QStringLiteral("old"));
        // Index 2 is the parcel element with no children.
        t.onSelection = Choose(QStringLiteral("/*/2"));
        ImportParcelsOldFormat(t, Parse(kOldPlan), ParcelFileKind::TerritoryPlan);
        // That parcel has no Utilization, so No keeps the old text.
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУИспользование")), QStringLiteral("old"));
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер")), QStringLiteral("77:1:1:3"));
        EXPECT_EQ(t.statuses.last(), ImportTexts::kStatusDone);
        // A single chosen parcel gets a status of its own.
        EXPECT_TRUE(t.statuses.contains(ImportTexts::kStatusOneParcel));
    }
    {
        // An index beyond the file's parcels is passed over.
        ScriptedAsker asker;
        OldTarget t(2);
        // Index 77 lies past the four parcels, so only index 0 is imported.
        t.onSelection = Choose(QStringLiteral("/*/77/*/0"));
        ImportParcelsOldFormat(t, Parse(kOldPlan), ParcelFileKind::TerritoryPlan);
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер"), 1), QStringLiteral("77:1:1:1"));
        // The skipped index opens no instance.
        EXPECT_EQ(t.tabs.size(), 1u);
    }
}

namespace {

// A version-05 parcel section with the number's column-18 row and more rows.
struct CurrentTarget : FakeTarget {
    // The number row is inserted first, at column 5, reading the parcel's CadastralNumber
    // attribute.
    explicit CurrentTarget(std::vector<FieldSpec> fields)
    {
        def.SchemaVersionCode = 5;
        fields.insert(fields.begin(),
                      {QStringLiteral("ЗУНомер"), QStringLiteral("Комбо"), 5, QStringLiteral("@CadastralNumber")});
        addSectionDefinition(kParcels, QStringLiteral("Объекты"), true, fields);
        openTab(kParcels);
    }
};

}  // namespace

TEST(ImportParcelsCurrentFormat, AlternativesAndOffspring)
{
    ScriptedAsker asker;
    // A path with commas lists alternatives. Here parcel 1 has only B/@Y and the offspring only
    // A/@X, and each gets the value from the one it holds.
    CurrentTarget t({{QStringLiteral("ЗУВидИспользования"), QStringLiteral("Комбо"), 5, QStringLiteral("Utilization")},
                     {QStringLiteral("ЗУКод"), QStringLiteral("Текст"), 5, QStringLiteral("A/@X,B/@Y")}});
    t.addDictionaryRow(QStringLiteral("dUtilizations"), QStringLiteral("141001000000"),
                       QStringLiteral("Для сельскохозяйственного производства"));
    t.onSelection = Choose(QStringLiteral("/*/0/*/1"));
    ImportParcelsCurrentFormat(
        t, Parse(QStringLiteral("<KPZU><Parcels><Parcel CadastralNumber='1:1'><Utilization Utilization='141001000000'/>"
                                "<B Y='y'/></Parcel><OffspringParcel CadastralNumber='1:2'><A X='x'/></OffspringParcel>"
                                "</Parcels></KPZU>")));
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер"), 1), QStringLiteral("1:1"));
    // The element Utilization carries its code in an attribute of the same name, and the result is
    // that code's dUtilizations text.
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУВидИспользования"), 1),
              QStringLiteral("Для сельскохозяйственного производства"));
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУКод"), 1), QStringLiteral("y"));
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер"), 2), QStringLiteral("1:2"));
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУКод"), 2), QStringLiteral("x"));
    // Two repaints, with two parcels imported.
    EXPECT_EQ(t.repaints, 2);
    EXPECT_EQ(t.finished, 1);
}

TEST(ImportParcelsCurrentFormat, DeeplyNestedFileDoesNotExhaustTheStack)
{
    ScriptedAsker asker;
    CurrentTarget t({{QStringLiteral("ЗУТекст"), QStringLiteral("Текст"), 5, QStringLiteral("a")}});
    t.onSelection = Choose(QStringLiteral("/*/0"));
    const int depth = 100000;
    // The number attribute carries a namespace prefix, yet the expectation below reads it as
    // CadastralNumber.
    QString text = QStringLiteral("<KPZU><Parcel p:CadastralNumber='1:1' xmlns:p='urn:p'>");
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("<a>");
    text += u'x';
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("</a>");
    text += QStringLiteral("</Parcel></KPZU>");
    xml::Document doc;
    // If the XML layer will not load this depth, the test is skipped rather than failed.
    if (!doc.loadXml(text))
        GTEST_SKIP() << "the XML layer refuses the depth";
    ImportParcelsCurrentFormat(t, doc);
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер")), QStringLiteral("1:1"));
    // The text "x" sits 100000 levels below the parcel and is still read through the path "a".
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУТекст")), QStringLiteral("x"));
}

namespace {

// The program's own definition tables.
struct RealTarget : FakeTarget {
    // The definition tables are built first, then the version is set, then applied, so the tables
    // reflect that version.
    explicit RealTarget(int version)
    {
        def.BuildDocumentDefinition();
        def.SchemaVersionCode = short(version);
        def.ApplySchemaVersion();
        openTab(kParcels);
    }
};

}  // namespace

TEST(ImportXmlFile, RegistryFilesIntoTheProgramsTables)
{
    {
        ScriptedAsker asker;
        RealTarget t(2);
        t.onSelection = Choose(QStringLiteral("/*/0/*/1"));
        // The real registry sample is read by the RealTarget tables, with no message shown.
        EXPECT_TRUE(ImportXmlFile(t, TestDataFolder() + "/xmlimport/region-cadastr-08-two-parcels.xml"));
        EXPECT_TRUE(asker.texts.isEmpty()) << asker.texts.join(u'|').toStdString();
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер"), 1), QStringLiteral("26:05:023415:1"));
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер"), 2), QStringLiteral("26:05:023415:2"));
        EXPECT_FALSE(t.valueOf(QStringLiteral("ЗУКатегория"), 1).isEmpty());
        EXPECT_TRUE(t.valueOf(QStringLiteral("ЗУАдресНовое"), 1).contains(QStringLiteral("Безопасное с")));
        // Version 2's tables store the address as sixteen parts.
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУАдресНовоеXML"), 1).count(u'\''), 15);
        EXPECT_TRUE(t.modified);  // the command marks the document after the importer
    }
    {
        ScriptedAsker asker;
        RealTarget t(5);
        // Only the second parcel is chosen; it goes into the open instance.
        t.onSelection = Choose(QStringLiteral("/*/1"));
        EXPECT_TRUE(ImportXmlFile(t, TestDataFolder() + "/xmlimport/kpt10-two-parcels.xml"));
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер")), QStringLiteral("21:02:010107:11"));
        // Version 5's real tables write the land-parcel kind.
        EXPECT_EQ(t.valueOf(QStringLiteral("НВидОбъекта")), ImportTexts::kLandParcelKind);
        EXPECT_TRUE(t.valueOf(QStringLiteral("ЗУАдресНовое")).contains(QStringLiteral("Новочебоксарск г")));
        EXPECT_TRUE(t.valueOf(QStringLiteral("ЗУАдресНовоеXML")).contains(QStringLiteral("Новочебоксарск")));
        EXPECT_FALSE(t.valueOf(QStringLiteral("ЗУВидИспользования")).isEmpty());
    }
}

TEST(ImportXmlFile, PassportsIntoTheProgramsRealtySection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kp.xml"));
    // Truncate lets each call replace the file's earlier contents; the ASSERT only ends the
    // lambda.
    const auto write = [&](const char* text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    // A version 01 passport whose number sits inside Register.
    write(R"(<?xml version="1.0" encoding="utf-8"?>
<KP_OKS Version="01"><Realty><Building><Name>Жилой дом</Name>
<Register><Number_Register><CadastralNumber>77:01:0001:12</CadastralNumber></Number_Register></Register>
<Location><Region>77</Region><Street Name="Тверская" Type="ул"/></Location>
<Assignation_Code>204002000000</Assignation_Code></Building></Realty></KP_OKS>)");
    {
        ScriptedAsker asker;
        RealTarget t(2);
        t.openTab(QStringLiteral("Недвижимость"));
        ASSERT_TRUE(ImportXmlFile(t, path));
        EXPECT_TRUE(asker.texts.isEmpty()) << asker.texts.join(u'|').toStdString();
        EXPECT_EQ(t.valueOf(QStringLiteral("НКадНомер")), QStringLiteral("77:01:0001:12"));
        EXPECT_EQ(t.valueOf(QStringLiteral("ННаименование")), QStringLiteral("Жилой дом"));
        EXPECT_EQ(t.valueOf(QStringLiteral("НВидОбъекта")), QStringLiteral("Здание"));
        // The real tables turn code 204002000000 into "Жилое".
        EXPECT_EQ(t.valueOf(QStringLiteral("НВидНазначения")), QStringLiteral("Жилое"));
        EXPECT_TRUE(t.valueOf(QStringLiteral("НАдресСтарое")).endsWith(QStringLiteral(",Тверская ул")));
        // Version 2's real tables store the passport address as sixteen parts.
        EXPECT_EQ(t.valueOf(QStringLiteral("НАдресНовоеXML")).count(u'\''), 15);
    }
    // The newer passport: the number from the object's attribute.
    write(R"(<KP_OKS Version="02"><Realty><Flat CadastralNumber="77:01:0001:12:5"/></Realty></KP_OKS>)");
    {
        ScriptedAsker asker;
        RealTarget t(2);
        t.openTab(QStringLiteral("Недвижимость"));
        ASSERT_TRUE(ImportXmlFile(t, path));
        EXPECT_EQ(t.valueOf(QStringLiteral("НКадНомер")), QStringLiteral("77:01:0001:12:5"));
        EXPECT_EQ(t.valueOf(QStringLiteral("НВидОбъекта")), QStringLiteral("Помещение"));
    }
}
