/*
 * Tests the section snapshot: writing one instance as XML, building the XMLConvert snapshot of
 * filled instances, carrying a document between schema versions 2, 3 and 5, loading a stored
 * snapshot and reading image tables. VersionLayout builds the real definition once and caches one
 * layout per version. Doc pairs a layout and content with a ContentSnapshotDocument and addresses
 * values by key and instance through ElementOf. Children and SectionXml produce or parse XML for
 * the comparisons, and Carry collects one document into a CarriedDocument and places it into
 * another.
 */
#include <gtest/gtest.h>

#include "definition/document_definition.h"
#include "document/definition_layout.h"
#include "document/snapshot.h"
#include "platform/xml_document.h"
#include "test_layout.h"

namespace {

const DocumentLayout& VersionLayout(int version)
{
    // Filled on the first call for all three versions by applying each version code in turn to one
    // definition; at() throws for any other version.
    static std::map<int, DocumentLayout> layouts;
    if (layouts.empty()) {
        DocumentDefinition definition;
        definition.BuildDocumentDefinition();
        for (int v : {2, 3, 5}) {
            definition.SchemaVersionCode = short(v);
            definition.ApplySchemaVersion();
            layouts[v] = LayoutFromDefinition(definition);
        }
    }
    return layouts.at(version);
}

// A document of one layout in memory.
struct Doc {
    // The layout is copied into the member, and doc binds to the members, so layout and content
    // must stay declared before doc.
    Doc(const DocumentLayout& l, int version) : layout(l), doc(content, layout, version) {}
    explicit Doc(int version) : Doc(VersionLayout(version), version) {}

    int section(const QString& key) const { return layout.sectionIndex(key); }
    // Marks the instance added and raises the section count to at least that instance. An unknown
    // key is reported as a failure.
    void add(const QString& key, int instance)
    {
        const int s = section(key);
        EXPECT_GE(s, 0) << key.toStdString();
        content.setAdded(instance, s, true);
        content.counts[size_t(s)] = std::max(content.counts[size_t(s)], instance);
    }
    int element(const QString& key, int instance) const
    {
        const int row = layout.fieldRow(key);
        EXPECT_GE(row, 0) << key.toStdString();
        return ElementOf(instance, row);
    }
    void set(const QString& key, int instance, const QString& value) { content.values[element(key, instance)] = value; }
    // Instance 1 is the default, which suits the single-instance sections.
    QString get(const QString& key, int instance = 1) const { return doc.value(element(key, instance)); }
    bool added(const QString& key, int instance) const { return content.isAdded(instance, section(key)); }

    DocumentLayout layout;
    DocumentContent content;
    ContentSnapshotDocument doc;
};

// Returns the names of the snapshot's top-level elements in document order, so a section written
// twice appears twice.
QStringList Children(const QString& snapshot)
{
    xml::Document d;
    d.loadXml(snapshot);
    QStringList names;
    for (const xml::Node& n : d.documentElement().childElements())
        names.append(n.name());
    return names;
}

// Writes into a fresh element under a throwaway root and returns only that element's XML.
QString SectionXml(Doc& d, const QString& section, int instance)
{
    xml::Document x;
    x.loadXml(QStringLiteral("<root/>"));
    xml::Node e = x.documentElement().appendElement(section);
    WriteSnapshotSection(d.doc, d.section(section), instance, e);
    return e.xml();
}

// Carries a document of one version into a fresh document of another.
void Carry(Doc& from, Doc& to)
{
    const CarriedDocument carried = CollectCarriedDocument(from.doc);
    PlaceCarriedDocument(carried, to.doc);
}

}  // namespace

TEST(SnapshotWriter, WritesValuesByTheirKindAndDropsEmptyOnes)
{
    Doc d(TestLayout(), 5);
    d.add(QStringLiteral("Участки"), 2);
    // An added instance with no values still writes its empty section element.
    EXPECT_EQ(SectionXml(d, QStringLiteral("Участки"), 2), QStringLiteral("<Участки/>"));

    // The number must be trimmed and the lone " - " dropped. Grid cells are written even when
    // empty, as строкаN/столбецN elements.
    d.set(QStringLiteral("ЗУНомер"), 2, QStringLiteral("  66:01  "));
    d.set(QStringLiteral("ЗУОписание"), 2, QStringLiteral(" - "));
    d.content.grids[d.element(QStringLiteral("ЗУТочки"), 2)] = GridContent{2, {{"", ""}, {"", "5"}}};
    EXPECT_EQ(SectionXml(d, QStringLiteral("Участки"), 2),
              QStringLiteral("<Участки><ЗУНомер>66:01</ЗУНомер><ЗУТочки><строка1><столбец1/><столбец2/></строка1>"
                             "<строка2><столбец1/><столбец2>5</столбец2></строка2></ЗУТочки></Участки>"));

    d.add(QStringLiteral("Настройки"), 1);
    const QString settings = SectionXml(d, QStringLiteral("Настройки"), 1);
    // The unset ГалочкаДа tick is expected to be written as 0 rather than dropped.
    EXPECT_TRUE(settings.contains(QStringLiteral("<МППечататьПрочерки>0</МППечататьПрочерки>"))) << settings.toStdString();
}

TEST(SnapshotBuilder, RecordsFilledInstancesInSectionOrderAndReplacesTheOldSnapshot)
{
    Doc d(5);
    const int convert = d.layout.fieldRow(QStringLiteral("XMLConvert"));
    ASSERT_GE(convert, 0);
    BuildSectionSnapshot(d.doc, false, true);
    // With nothing added, the snapshot field computes to an empty string.
    EXPECT_EQ(d.doc.computed(convert), QString());

    d.add(QStringLiteral("Участки"), 1);
    d.add(QStringLiteral("Участки"), 3);
    d.add(QStringLiteral("Юрлицо"), 1);
    d.set(QStringLiteral("ЗУНомер"), 1, QStringLiteral("A"));
    d.set(QStringLiteral("ЗУНомер"), 3, QStringLiteral("C"));
    d.set(QStringLiteral("ЮЛНазвание"), 1, QStringLiteral("ООО <Рога & копыта>"));
    BuildSectionSnapshot(d.doc, false, true);
    // Юрлицо comes first although it was added last, so the order follows the layout's sections;
    // instance 2 of Участки was never added and is absent.
    EXPECT_EQ(Children(d.doc.computed(convert)),
              (QStringList{QStringLiteral("Юрлицо"), QStringLiteral("Участки"), QStringLiteral("Участки")}));

    d.content.setAdded(3, d.section(QStringLiteral("Участки")), false);
    d.content.setAdded(1, d.section(QStringLiteral("Юрлицо")), false);
    BuildSectionSnapshot(d.doc, false, true);
    EXPECT_EQ(Children(d.doc.computed(convert)), QStringList{QStringLiteral("Участки")});
    BuildSectionSnapshot(d.doc, false, false);  // without the flag nothing changes in 05
    EXPECT_EQ(Children(d.doc.computed(convert)), QStringList{QStringLiteral("Участки")});
}

// Two parcels and one Недвижимость in version 2 become three parcels in version 5, whose instance
// 1 is already added. Realty follows the land parcels as instance 3.
TEST(SnapshotConversion, Version02ObjectsBecomeParcelsOf05)
{
    Doc from(2);
    from.add(QStringLiteral("Участки"), 1);
    from.add(QStringLiteral("Участки"), 2);
    from.add(QStringLiteral("Недвижимость"), 1);
    from.set(QStringLiteral("ЗУНомер"), 1, QStringLiteral("66:1"));
    from.set(QStringLiteral("ЗУНомер"), 2, QStringLiteral("66:2"));
    from.set(QStringLiteral("НВидОбъекта"), 1, QStringLiteral("Здание"));
    from.set(QStringLiteral("ННаименование"), 1, QStringLiteral("Склад"));
    from.set(QStringLiteral("НАдресНовое"), 1, QStringLiteral("г. Город"));

    Doc to(5);
    to.add(QStringLiteral("Участки"), 1);
    to.content.counts[size_t(to.section(QStringLiteral("Участки")))] = 1;
    Carry(from, to);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(to.added(QStringLiteral("Участки"), i)) << i;
    EXPECT_EQ(to.get(QStringLiteral("НВидОбъекта"), 1), QStringLiteral("Земельный участок"));
    EXPECT_EQ(to.get(QStringLiteral("НВидОбъекта"), 2), QStringLiteral("Земельный участок"));
    EXPECT_EQ(to.get(QStringLiteral("ЗУНомер"), 2), QStringLiteral("66:2"));
    EXPECT_EQ(to.get(QStringLiteral("НВидОбъекта"), 3), QStringLiteral("Здание"));
    // No cadastral number: the name stands in for it.
    EXPECT_EQ(to.get(QStringLiteral("ЗУНомер"), 3), QStringLiteral("Склад"));
    EXPECT_EQ(to.get(QStringLiteral("ЗУАдресНовое"), 3), QStringLiteral("г. Город"));
    // The plain address became Location XML with the text as its Other part.
    EXPECT_TRUE(to.get(QStringLiteral("ЗУАдресНовоеXML"), 3).contains(QStringLiteral("г. Город")));
    EXPECT_TRUE(to.get(QStringLiteral("ЗУАдресНовоеXML"), 3).startsWith(u'<'));
    EXPECT_EQ(to.get(QStringLiteral("ЗУАдресНовоеXML"), 1), QString());
    // A 02-to-05 carry records one first-tab selection; the 03-to-05 test expects none.
    EXPECT_EQ(to.doc.firstTabSelections, 1);
}

// Instance 2 is a building and goes to Недвижимость with its number in НКадНомер. Instance 3 has
// no kind and stays a parcel, becoming parcel 2 and overwriting the template only where carried.
// Parcel 3 is not added.
TEST(SnapshotConversion, Version05ParcelsAreRoutedByKindIn02)
{
    Doc from(5);
    for (int i = 1; i <= 3; ++i)
        from.add(QStringLiteral("Участки"), i);
    from.set(QStringLiteral("НВидОбъекта"), 1, QStringLiteral("Земельный участок"));
    from.set(QStringLiteral("ЗУНомер"), 1, QStringLiteral("66:1"));
    from.set(QStringLiteral("НВидОбъекта"), 2, QStringLiteral("Здание"));
    from.set(QStringLiteral("ЗУНомер"), 2, QStringLiteral("66:2"));
    from.set(QStringLiteral("ЗУНомер"), 3, QStringLiteral("66:3"));

    Doc to(2);
    to.add(QStringLiteral("Участки"), 1);
    to.set(QStringLiteral("ЗУНомер"), 1, QStringLiteral("template"));
    Carry(from, to);
    EXPECT_EQ(to.get(QStringLiteral("ЗУНомер"), 1), QStringLiteral("66:1"));
    EXPECT_EQ(to.get(QStringLiteral("ЗУНомер"), 2), QStringLiteral("66:3"));
    EXPECT_TRUE(to.added(QStringLiteral("Недвижимость"), 1));
    EXPECT_EQ(to.get(QStringLiteral("НКадНомер"), 1), QStringLiteral("66:2"));
    EXPECT_FALSE(to.added(QStringLiteral("Участки"), 3));
}

TEST(SnapshotConversion, Between03And05OnlyTheParcelsAreReloaded)
{
    Doc from(5);
    from.add(QStringLiteral("Участки"), 1);
    from.add(QStringLiteral("Юрлицо"), 1);
    from.set(QStringLiteral("ЗУНомер"), 1, QStringLiteral("66:1"));
    from.set(QStringLiteral("ЮЛНазвание"), 1, QStringLiteral("Фирма"));
    // An apostrophe-joined address value is carried as text, unlike the 02 conversion.
    from.set(QStringLiteral("ЗУАдресНовоеXML"), 1, QStringLiteral("''''''''''''''''"));

    Doc to(3);
    to.add(QStringLiteral("Участки"), 1);
    Carry(from, to);
    EXPECT_EQ(to.get(QStringLiteral("ЗУНомер"), 1), QStringLiteral("66:1"));
    EXPECT_EQ(to.get(QStringLiteral("ЮЛНазвание"), 1), QStringLiteral("Фирма"));  // placed by key
    EXPECT_EQ(to.get(QStringLiteral("ЗУАдресНовоеXML"), 1), QStringLiteral("''''''''''''''''"));  // not converted
    EXPECT_EQ(to.doc.firstTabSelections, 0);
}

// In 02, ЮЛФамилияДов and ЮЛДолжность of Юрлицо map to the Представитель section's Г keys in 05
// and back again. The 02 Г key stays empty after the return carry.
TEST(SnapshotConversion, RepresentativeMovesBetweenDeclarantAndItsOwnSection)
{
    Doc from(2);
    from.add(QStringLiteral("Юрлицо"), 1);
    from.set(QStringLiteral("ЮЛФамилияДов"), 1, QStringLiteral("Иванов"));
    from.set(QStringLiteral("ЮЛДолжность"), 1, QStringLiteral("Директор"));
    Doc to(5);
    Carry(from, to);
    EXPECT_TRUE(to.added(QStringLiteral("Представитель"), 1));
    EXPECT_EQ(to.get(QStringLiteral("ГФамилияДов")), QStringLiteral("Иванов"));
    EXPECT_EQ(to.get(QStringLiteral("ГДолжность")), QStringLiteral("Директор"));

    // And back: the agent's keys go into the legal entity of 02.
    Doc back(2);
    Carry(to, back);
    EXPECT_TRUE(back.added(QStringLiteral("Юрлицо"), 1));
    EXPECT_EQ(back.get(QStringLiteral("ЮЛФамилияДов")), QStringLiteral("Иванов"));
    EXPECT_EQ(back.get(QStringLiteral("ГФамилияДов")), QString());
}

TEST(SnapshotLoader, SeveralDeclarantsAreOfferedAndTheChosenOneLoadsIntoInstanceOne)
{
    Doc from(5);
    const int convert = from.layout.fieldRow(QStringLiteral("XMLConvert"));
    // Three Юрлицо elements are stored directly in XMLConvert; the first and third have only
    // ЮЛИНН.
    from.content.values[convert] = QStringLiteral(
        "<root><Юрлицо><ЮЛИНН>1</ЮЛИНН></Юрлицо><Юрлицо><ЮЛНазвание>Вторая</ЮЛНазвание></Юрлицо>"
        "<Юрлицо><ЮЛИНН>3</ЮЛИНН></Юрлицо></root>");
    from.add(QStringLiteral("Юрлицо"), 1);
    QStringList offered;
    from.doc.chooser = [&](const QStringList& items) {
        offered = items;
        return 1;
    };
    LoadSectionSnapshot(from.doc, 2);
    // Labels use ЮЛНазвание where present, otherwise the key, with the third bearing "(3)". The
    // chooser's answer, index 1, loads the second element into instance 1.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Юрлицо"), QStringLiteral("Вторая"), QStringLiteral("Юрлицо (3)")}));
    EXPECT_EQ(from.get(QStringLiteral("ЮЛНазвание")), QStringLiteral("Вторая"));

    // A cancelled choice loads nothing.
    from.set(QStringLiteral("ЮЛНазвание"), 1, QStringLiteral("как было"));
    // A chooser result of -1 cancels the load.
    from.doc.chooser = [](const QStringList&) { return -1; };
    LoadSectionSnapshot(from.doc, 2);
    EXPECT_EQ(from.get(QStringLiteral("ЮЛНазвание")), QStringLiteral("как было"));
}

TEST(SnapshotReader, ImageTableGivesItsLastFirstCellAmongTheFirstRows)
{
    struct Case {
        QString element;
        QString expected;
    };
    QString many;
    for (int r = 1; r <= 150; ++r)
        many += QStringLiteral("<строка%1><столбец1>f%1</столбец1></строка%1>").arg(r);
    // Three rows give "c" from the last row, and 150 rows give row 101's cell, so rows beyond it
    // are not read. A plain path instead of a table clears the "old" value. The foreign Чужой
    // element sits beside the table in every case.
    const Case cases[] = {
        {QStringLiteral("<строка1><столбец1>a</столбец1></строка1><строка2><столбец1/></строка2>"
                        "<строка3><столбец1>c</столбец1></строка3>"),
         QStringLiteral("c")},
        {many, QStringLiteral("f101")},
        {QStringLiteral("C:/plain/path.pdf"), QString()},  // the prepared instance was cleared
    };
    for (const Case& c : cases) {
        Doc d(5);
        d.add(QStringLiteral("Документы"), 1);
        d.set(QStringLiteral("ДокументИзоТ"), 1, QStringLiteral("old"));
        xml::Document x;
        ASSERT_TRUE(x.loadXml(QStringLiteral("<root><Документы><ДокументИзоТ>") + c.element
                              + QStringLiteral("</ДокументИзоТ><Чужой>x</Чужой></Документы></root>")));
        // The counters are passed by reference, starting at no land, no realty and instance 1.
        int land = 0, realty = 0, instance = 1;
        ReadSnapshotSection(d.doc, x.documentElement().firstChildElement(), land, realty, instance);
        EXPECT_EQ(d.get(QStringLiteral("ДокументИзоТ")), c.expected);
    }
}

TEST(SnapshotLoader, EmptySnapshotInto02KeepsTheParcels)
{
    Doc d(2);
    d.add(QStringLiteral("Участки"), 1);
    d.set(QStringLiteral("ЗУНомер"), 1, QStringLiteral("66:1"));
    // XMLConvert is unset here, and an empty snapshot must not remove the existing parcel.
    LoadSectionSnapshot(d.doc, 5);
    EXPECT_TRUE(d.added(QStringLiteral("Участки"), 1));
    EXPECT_EQ(d.get(QStringLiteral("ЗУНомер")), QStringLiteral("66:1"));
}

TEST(SnapshotLoader, AddressValueBecomesLocationXmlAndBack)
{
    // A 16-part address: postcode at 2, city at 5, street at 7 and house at 8.
    QStringList parts(16);
    parts[2] = QStringLiteral("620000");
    parts[5] = QStringLiteral("Екатеринбург г");
    parts[7] = QStringLiteral("Ленина ул");
    parts[8] = QStringLiteral("5");
    const QString address = parts.join(u'\'');
    Doc d(5);
    d.add(QStringLiteral("Участки"), 1);
    d.set(QStringLiteral("ЗУАдресНовоеXML"), 1, address);
    LoadSectionSnapshot(d.doc, 2);
    const QString location = d.get(QStringLiteral("ЗУАдресНовоеXML"));
    EXPECT_TRUE(location.startsWith(u'<')) << location.toStdString();
    EXPECT_TRUE(location.contains(QStringLiteral("Ленина"))) << location.toStdString();

    Doc back(2);
    back.add(QStringLiteral("Участки"), 1);
    back.set(QStringLiteral("ЗУАдресНовоеXML"), 1, location);
    LoadSectionSnapshot(back.doc, 5);
    const QString value = back.get(QStringLiteral("ЗУАдресНовоеXML"));
    EXPECT_FALSE(value.startsWith(u'<'));
    EXPECT_TRUE(value.contains(QStringLiteral("Ленина"))) << value.toStdString();
    LoadSectionSnapshot(back.doc, 5);  // already an address value: left alone
    EXPECT_EQ(back.get(QStringLiteral("ЗУАдресНовоеXML")), value);
}
