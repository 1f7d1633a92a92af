/*
 * Tests the two OKS importers against OksTarget, a FakeTarget built for schema version 2, 3 or 5.
 * The version decides which section holds the object rows. In version 2 they sit in the realty
 * section; in 03 and 05 they sit in the parcel section captioned "Объекты", and the realty copies
 * are renamed out of the way. ScriptedAsker records the texts and styles of the messages shown and
 * answers questions with the replies given to it. That lets the tests check wrong-tab refusals,
 * the filled-instance question, and how each answer treats existing values. Other checks cover
 * dictionary lookups and the address form each version stores: sixteen apostrophe-separated parts
 * in version 2, Location XML in version 3.
 */
#include "xmlimport/oks_import.h"

#include <gtest/gtest.h>

#include "platform/xml_document.h"
#include "support/scripted_asker.h"
#include "xmlimport/fake_target.h"
#include "xmlimport/texts.h"

namespace {

using F = FakeTarget::FieldSpec;
// The key and caption of the realty section.
const QString kRealty = QStringLiteral("Недвижимость");
// The key of the parcel section; its caption in these targets is "Объекты".
const QString kParcels = QStringLiteral("Участки");

// Rows as the program's tables carry them (column 13 in version 02, columns
// 16 and 17 in versions 03 and 05).
struct OksTarget : FakeTarget {
    // Each FieldSpec holds a field key, a control type, a column index and an import path for that
    // column. A spec with only a key has no import path and is filled by the importer from another
    // field, such as the readable address.
    explicit OksTarget(int version)
    {
        // The version is stored first; the loop below then rewrites the rows to fit it.
        def.SchemaVersionCode = short(version);
        addSectionDefinition(QStringLiteral("Титульный"), QStringLiteral("Титульный"), false,
                             {{QStringLiteral("ТЛНомер")}});
        // Realty rows carry their paths in column 0.
        addSectionDefinition(kRealty, kRealty, true,
                             {{QStringLiteral("НКадНомер"), QStringLiteral("Текст"), 0,
                               QStringLiteral("/Register/Number_Register/CadastralNumber")},
                              {QStringLiteral("ННаименование"), QStringLiteral("Текст"), 0, QStringLiteral("/Name")},
                              {QStringLiteral("НВидОбъекта"), QStringLiteral("Комбо"), 0, QStringLiteral("/TypeOTI")},
                              {QStringLiteral("НАдресНовоеXML"), QStringLiteral("Исправить"), 0,
                               QStringLiteral("/Location")},
                              {QStringLiteral("НАдресНовое")},
                              {QStringLiteral("НВидНазначения"), QStringLiteral("Комбо"), 0,
                               QStringLiteral("/Assignation_Code")},
                              {QStringLiteral("НКод"), QStringLiteral("Текст"), 0, QStringLiteral("/@Code")},
                              {QStringLiteral("НПрочее")}});
        // Parcel rows carry their paths in column 4. The keys ending in "2" stand aside in version
        // 2, because the realty section holds the real rows there.
        addSectionDefinition(kParcels, QStringLiteral("Объекты"), true,
                             {{QStringLiteral("ЗУНомер"), QStringLiteral("Комбо"), 4,
                               QStringLiteral("/@CadastralNumber")},
                              {QStringLiteral("НВидОбъекта2")},
                              {QStringLiteral("ЗУАдресНовоеXML"), QStringLiteral("Исправить"), 4,
                               QStringLiteral("/Address")},
                              {QStringLiteral("ЗУАдресНовое")},
                              {QStringLiteral("ЗУКультурВид"), QStringLiteral("Комбо"), 4,
                               QStringLiteral("/CulturalHeritage")},
                              {QStringLiteral("ЗУРегНомЕГРОКН")},
                              {QStringLiteral("ЗУВидЕГРОКН")},
                              {QStringLiteral("ЗУНаимЕГРОКН"), QStringLiteral("Текст"), 4, QStringLiteral("/Name")},
                              {QStringLiteral("ЗУАдресЕГРОКНXML"), QStringLiteral("Исправить"), 4,
                               QStringLiteral("/Address")},
                              {QStringLiteral("ЗУАдресЕГРОКН")},
                              {QStringLiteral("НВидНазначения2")},
                              {QStringLiteral("ННазначение"), QStringLiteral("Комбо"), 4,
                               QStringLiteral("/Assignation/AssignationType")}});
        // Versions 03 and 05 keep the object kind and assignation rows in the
        // parcel section: the realty section's copies step aside.
        for (FieldDefinition& f : def.Fields) {
            // The "_v2" suffix keeps lookups by the plain key from landing on the realty copy.
            if (version != 2 && f.SectionKey == kRealty)
                f.FieldKey += QStringLiteral("_v2");
            if (f.SectionKey != kParcels)
                continue;
            // For example, НВидОбъекта2 becomes НВидОбъекта and НВидНазначения2 becomes
            // НВидНазначения, so in 03 and 05 the parcel rows answer to the plain keys.
            if (version != 2 && f.FieldKey.endsWith(u'2'))
                f.FieldKey.chop(1);
            // The object-kind row reads /TypeOTI in both column 3 and column 4.
            if (f.FieldKey.startsWith(QStringLiteral("НВидОбъекта")))
                f.ImportPath[3] = f.ImportPath[4] = QStringLiteral("/TypeOTI");
            // Column 3 reads both address rows from /Location.
            if (f.FieldKey == u"ЗУАдресНовоеXML" || f.FieldKey == u"ЗУАдресЕГРОКНXML")
                f.ImportPath[3] = QStringLiteral("/Location");
        }
        // The dRealty rows turn the object kind into text.
        addDictionaryRow(QStringLiteral("dRealty"), QStringLiteral("002001002000"), QStringLiteral("Здание"));
        addDictionaryRow(QStringLiteral("dRealty"), QStringLiteral("002001003000"), QStringLiteral("Помещение"));
        addDictionaryRow(QStringLiteral("dRealty"), QStringLiteral("002001004000"), QStringLiteral("Сооружение"));
        // Used by the address text to replace the region code.
        addDictionaryRow(QStringLiteral("dRegionsRF"), QStringLiteral("77"), QStringLiteral("Москва"));
        // The assignation dictionary exists only in version 2, the only version whose rows read
        // Assignation_Code.
        if (version == 2)
            addDictionaryRow(QStringLiteral("dAss_b"), QStringLiteral("005001002000"), QStringLiteral("Жилой дом"));
        addDictionaryRow(QStringLiteral("dCultural"), QStringLiteral("207001000000"), QStringLiteral("Памятник"));
        addDictionaryRow(QStringLiteral("dAssFlatType"), QStringLiteral("205001000000"), QStringLiteral("Квартира"));
        // Opens the section the importer accepts for this version, so tests that do not switch
        // tabs pass the tab check.
        openTab(version == 2 ? kRealty : kParcels);
    }
};

// EXPECT rather than ASSERT, so a failed load is reported and the test goes on with an empty
// document.
xml::Document Parse(const char* text)
{
    xml::Document doc;
    EXPECT_TRUE(doc.loadXml(QString::fromUtf8(text))) << text;
    return doc;
}

// A Flat comes before the Building here, and Number_Register sits directly under Realty with no
// Register element around it.
const char* const kOldPassport = R"(<KP_OKS Version="01"><Realty>
  <Flat><Name>Квартира</Name></Flat>
  <Building Code="B1"><Name>Дом</Name>
    <Location><Region>77</Region><Code_KLADR>7700</Code_KLADR><City Name="Москва" Type="г"/>
      <Level1 Value="5" Type="д"/></Location>
    <Assignation_Code>005001002000</Assignation_Code>
  </Building>
  <Number_Register><CadastralNumber>77:01:1:1</CadastralNumber></Number_Register>
</Realty></KP_OKS>)";

}  // namespace

TEST(ImportOksOldFormat, BuildingIntoVersion02)
{
    ScriptedAsker asker;
    OksTarget t(2);
    // A value the file has no data for, and a set modified flag. Both let the No answer and the
    // importer's handling of the flag be checked.
    t.setValueOf(QStringLiteral("НПрочее"), QStringLiteral("kept"));
    t.modified = true;
    // Filled instance: No keeps fields without a value in the file.
    asker.push(Msg::No);
    ImportOksOldFormat(t, Parse(kOldPassport));
    // Exactly one question is asked, naming the realty section.
    EXPECT_EQ(asker.texts, QStringList{ImportTexts::kFilledAddSection.arg(kRealty)});
    // The Building's kind, looked up in dRealty, wins over the earlier Flat.
    EXPECT_EQ(t.valueOf(QStringLiteral("НВидОбъекта")), QStringLiteral("Здание"));
    EXPECT_EQ(t.valueOf(QStringLiteral("ННаименование")), QStringLiteral("Дом"));
    // Only the last two steps count: found without any Register element.
    EXPECT_EQ(t.valueOf(QStringLiteral("НКадНомер")), QStringLiteral("77:01:1:1"));
    EXPECT_EQ(t.valueOf(QStringLiteral("НКод")), QStringLiteral("B1"));
    // The Assignation_Code is looked up in dAss_b.
    EXPECT_EQ(t.valueOf(QStringLiteral("НВидНазначения")), QStringLiteral("Жилой дом"));
    // The region code becomes its dictionary text, then come "City Type" and "Value Type" for the
    // house.
    EXPECT_EQ(t.valueOf(QStringLiteral("НАдресНовое")), QStringLiteral("Москва,Москва г,5 д"));
    // The parts here are: 0 the KLADR code, 3 the region text, 5 the city, and 8 the house.
    EXPECT_EQ(t.valueOf(QStringLiteral("НАдресНовоеXML")), QStringLiteral("7700'''Москва''Москва г'''5 д'''''''"));
    EXPECT_EQ(t.valueOf(QStringLiteral("НПрочее")), QStringLiteral("kept"));
    // The flag set before the import is found cleared afterwards.
    EXPECT_FALSE(t.modified);
    // finished counts the closing calls; exactly one is made after a successful import.
    EXPECT_EQ(t.finished, 1);
    EXPECT_EQ(t.statuses.last(), ImportTexts::kStatusDone);
}

// The importer checks which section is open before doing anything else.
TEST(ImportOksOldFormat, RefusesWrongTabAndFilesWithoutObject)
{
    struct Case {
        int version;
        QString tab;
        QString message;
    };
    const Case cases[] = {
        {2, kParcels, ImportTexts::kOksOldWrongTab.arg(kRealty)},
        {3, kRealty, ImportTexts::kOksOldWrongTab.arg(QStringLiteral("Объекты"))},
        // Version 05 keeps its object rows in the parcel section too.
        {5, QStringLiteral("Титульный"), ImportTexts::kOksOldWrongTab.arg(QStringLiteral("Объекты"))},
    };
    for (const Case& c : cases) {
        ScriptedAsker asker;
        OksTarget t(c.version);
        t.openTab(c.tab);
        ImportOksOldFormat(t, Parse(kOldPassport));
        EXPECT_EQ(asker.texts, QStringList{c.message}) << c.version;
        // A wrong tab is reported with the Exclamation style.
        EXPECT_EQ(asker.styles.value(0), Msg::Exclamation);
        // Nothing is written and the closing step is skipped.
        EXPECT_TRUE(t.values.empty());
        EXPECT_EQ(t.finished, 0);
    }
    ScriptedAsker asker;
    OksTarget t(2);
    // A Building outside Realty and an unknown House element inside it both leave no object to
    // import.
    ImportOksOldFormat(t, Parse("<KP_OKS Version='01'><Building/><Realty><House/></Realty></KP_OKS>"));
    EXPECT_EQ(asker.texts, QStringList{ImportTexts::kNoObject});
    // Unlike the wrong-tab message, this one uses the Information style.
    EXPECT_EQ(asker.styles.value(0), Msg::Information);
    EXPECT_TRUE(t.values.empty());
}

TEST(ImportOksOldFormat, FilledInstanceAnswers)
{
    {
        // Yes empties the instance first.
        ScriptedAsker asker({Msg::Yes});
        OksTarget t(2);
        t.setValueOf(QStringLiteral("НПрочее"), QStringLiteral("old"));
        ImportOksOldFormat(t, Parse(kOldPassport));
        // After Yes, a field the file has no value for ends up empty.
        EXPECT_EQ(t.valueOf(QStringLiteral("НПрочее")), QString());
        EXPECT_EQ(t.valueOf(QStringLiteral("ННаименование")), QStringLiteral("Дом"));
    }
    {
        // Cancel adds an instance and imports into it; the shown one keeps its data.
        ScriptedAsker asker({Msg::Cancel});
        OksTarget t(2);
        t.setValueOf(QStringLiteral("ННаименование"), QStringLiteral("old"));
        ImportOksOldFormat(t, Parse(kOldPassport));
        // A second instance is opened, so the tab count goes from one to two.
        EXPECT_EQ(t.tabs.size(), 2u);
        EXPECT_EQ(t.valueOf(QStringLiteral("ННаименование"), 1), QStringLiteral("old"));
        EXPECT_EQ(t.valueOf(QStringLiteral("ННаименование"), 2), QStringLiteral("Дом"));
    }
    {
        // An instance not yet in the document is added quietly, without a question.
        ScriptedAsker asker;
        OksTarget t(2);
        // The open tab shows instance 3, which holds no values.
        t.tabs.back().instance = 3;
        t.selected = int(t.tabs.size()) - 1;
        ImportOksOldFormat(t, Parse(kOldPassport));
        // An instance with no values triggers no question.
        EXPECT_TRUE(asker.texts.isEmpty());
        EXPECT_EQ(t.valueOf(QStringLiteral("ННаименование"), 3), QStringLiteral("Дом"));
    }
}

// Covers the forms the address fields take when a Location element has no usable children.
TEST(ImportOksOldFormat, AddressFormsByVersion)
{
    const char* noParts = "<KP_OKS Version='01'><Realty><Construction>"
                          "<Location><Unknown>x</Unknown></Location></Construction></Realty></KP_OKS>";
    const char* noChildren = "<KP_OKS Version='01'><Realty><Construction><Location/></Construction></Realty></KP_OKS>";
    {
        ScriptedAsker asker;
        OksTarget t(2);
        ImportOksOldFormat(t, Parse(noParts));
        // Construction maps to its dRealty text.
        EXPECT_EQ(t.valueOf(QStringLiteral("НВидОбъекта")), QStringLiteral("Сооружение"));
        // A Location with only unknown children still writes sixteen empty parts in version 2.
        EXPECT_EQ(t.valueOf(QStringLiteral("НАдресНовоеXML")), QString(15, u'\''));
        // The readable address gets no entry at all here, not even an empty one.
        EXPECT_EQ(t.values.count(ElementNumber(1, t.def.НомерЗакладки(QStringLiteral("НАдресНовое")))), 0u);
    }
    {
        ScriptedAsker asker;
        OksTarget t(2);
        t.setValueOf(QStringLiteral("НАдресНовоеXML"), QStringLiteral("kept"));
        // A No answer keeps the old value wherever the file gives none.
        asker.push(Msg::No);
        ImportOksOldFormat(t, Parse(noChildren));
        // An empty Location writes nothing to the XML field, unlike the unknown-child case above.
        EXPECT_EQ(t.valueOf(QStringLiteral("НАдресНовоеXML")), QStringLiteral("kept"));
    }
}

namespace {

// The new-format extract: the number comes from an attribute, the address uses NoUnderscore names,
// and the heritage data sits in an InclusionEGROKN block.
const char* const kNewExtract = R"(<KVOKS><Realty>
  <Building CadastralNumber="77:1:2:3"><Name>Усадьба</Name>
    <Address><KLADR>7700</KLADR><Region>77</Region><Street Name="Тверская" Type="ул"/></Address>
    <CulturalHeritage><InclusionEGROKN><RegNum>R-1</RegNum><ObjCultural>207001000000</ObjCultural>
      <NameCultural>Памятник усадьбы</NameCultural></InclusionEGROKN></CulturalHeritage>
  </Building></Realty></KVOKS>)";

}  // namespace

TEST(ImportOksNewFormat, BuildingWithCulturalHeritageIntoVersion03)
{
    ScriptedAsker asker;
    OksTarget t(3);
    // The two flags mark the file as an extract and as using NoUnderscore names.
    ImportOksNewFormat(t, Parse(kNewExtract), true, true);
    // Version 3 reads these rows into the parcel section, which opens empty, so no question is
    // asked.
    EXPECT_TRUE(asker.texts.isEmpty());
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНомер")), QStringLiteral("77:1:2:3"));
    EXPECT_EQ(t.valueOf(QStringLiteral("НВидОбъекта")), QStringLiteral("Здание"));
    // The InclusionEGROKN element sets the heritage kind to a fixed text.
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУКультурВид")), ImportTexts::kCultureInclusion);
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУРегНомЕГРОКН")), QStringLiteral("R-1"));
    // The ObjCultural code is looked up in dCultural.
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУВидЕГРОКН")), QStringLiteral("Памятник"));
    // The object's own Name replaces the NameCultural text.
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНаимЕГРОКН")), QStringLiteral("Усадьба"));
    // The KLADR code stays out of the readable text; the region code is replaced by Москва.
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУАдресНовое")), QStringLiteral("Москва,Тверская ул"));
    const QString location = t.valueOf(QStringLiteral("ЗУАдресНовоеXML"));
    // In version 3 the address is stored as Location XML, not as apostrophe-separated parts.
    EXPECT_TRUE(location.startsWith(QStringLiteral("<Location"))) << location.toStdString();
    EXPECT_TRUE(location.contains(QStringLiteral("Тверская")));
    // Without AssignmentEGROKN a building's cultural-heritage address stays alone.
    EXPECT_EQ(t.valueOf(QStringLiteral("ЗУАдресЕГРОКНXML")), QString());
    // No Assignation element means no value.
    EXPECT_EQ(t.valueOf(QStringLiteral("ННазначение")), QString());
    EXPECT_EQ(t.finished, 1);
}

TEST(ImportOksNewFormat, ObjectKindsAndFlats)
{
    struct Case {
        const char* xml;
        bool extract, noUnderscore;
        QString kind;
    };
    // In order: a Building wins over a Flat listed before it; with underscore names,
    // Uncompleted_Construction does not win over Construction; a passport holding only a Flat
    // gives Помещение.
    const Case cases[] = {
        {"<KVOKS><Realty><Flat/><Building/></Realty></KVOKS>", true, true, QStringLiteral("Здание")},
        {"<KV_OKS><Realty><Uncompleted_Construction/><Construction/></Realty></KV_OKS>", true, false,
         QStringLiteral("Сооружение")},
        {"<KPOKS><Realty><Flat/></Realty></KPOKS>", false, true, QStringLiteral("Помещение")},
    };
    for (const Case& c : cases) {
        ScriptedAsker asker;
        OksTarget t(5);
        ImportOksNewFormat(t, Parse(c.xml), c.extract, c.noUnderscore);
        EXPECT_EQ(t.valueOf(QStringLiteral("НВидОбъекта")), c.kind) << c.xml;
    }
    {
        // A KV_OKS file needs the underscore name of the uncompleted object.
        ScriptedAsker asker;
        OksTarget t(5);
        // Uncompleted written without an underscore is not recognised in underscore mode, so no
        // object is found.
        ImportOksNewFormat(t, Parse("<KV_OKS><Realty><Uncompleted/></Realty></KV_OKS>"), true, false);
        EXPECT_EQ(asker.texts, QStringList{ImportTexts::kNoObject});
    }
    {
        ScriptedAsker asker;
        OksTarget t(3);
        ImportOksNewFormat(t,
                           Parse("<KVOKS><Realty><Flat><Assignation><AssignationType>205001000000</AssignationType>"
                                 "</Assignation></Flat></Realty></KVOKS>"),
                           true, true);
        // A Flat's AssignationType is looked up in dAssFlatType.
        EXPECT_EQ(t.valueOf(QStringLiteral("ННазначение")), QStringLiteral("Квартира"));
    }
    {
        // An uncompleted object fills the cultural-heritage address without any heritage element.
        ScriptedAsker asker;
        OksTarget t(3);
        ImportOksNewFormat(t,
                           Parse("<KVOKS><Realty><Uncompleted><Name>N</Name><Address><Region>77</Region></Address>"
                                 "</Uncompleted></Realty></KVOKS>"),
                           true, true);
        // The region code is turned into text for this address.
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУАдресЕГРОКН")), QStringLiteral("Москва"));
        // The Uncompleted object's Name does not reach ЗУНаимЕГРОКН.
        EXPECT_EQ(t.valueOf(QStringLiteral("ЗУНаимЕГРОКН")), QString());
    }
    {
        ScriptedAsker asker;
        OksTarget t(2);
        t.openTab(kParcels);
        // The version check runs before the file is read; version 2 wants the realty tab.
        ImportOksNewFormat(t, Parse(kNewExtract), true, true);
        EXPECT_EQ(asker.texts, QStringList{ImportTexts::kOksNewWrongTab.arg(kRealty)});
        // The new importer reports a wrong tab with Information, where the old one uses
        // Exclamation.
        EXPECT_EQ(asker.styles.value(0), Msg::Information);
    }
}
