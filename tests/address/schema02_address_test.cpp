#include "address/schema02_address.h"
#include "platform/xml_document.h"
#include "print_qt.h"
#include "type_fixture.h"

#include <gtest/gtest.h>

namespace {

// Child order here is the order childNames() reports after empty children are removed.
const char* const kSkeleton =
    "<Root><Location><Address>"
    "<Code_OKATO/><Code_KLADR/><Postal_Code/><Region/><District/><City/><Urban_District/><Soviet_Village/>"
    "<Locality/><Street/><Level1/><Level2/><Level3/><Apartment/><Other/><Note/><Name_consolidation/>"
    "</Address></Location></Root>";

class Schema02AddressTest : public ::testing::Test {
protected:
    // Tests call SetUp again to reload a fresh skeleton, because fill changes the document in
    // place.
    void SetUp() override { ASSERT_TRUE(doc.loadXml(QString::fromUtf8(kSkeleton))); }
    xml::Node address() { return doc.selectSingleNode(QStringLiteral("/Root/Location/Address")); }
    bool fill(const QString& value, bool removeEmpty = true)
    {
        xml::Node e = address();
        // Empty parts count: 16 apostrophes give 17 parts.
        return FillXmlAddressElement(e, value.split(QLatin1Char('\'')), removeEmpty, FixtureTableA());
    }
    QStringList childNames()
    {
        QStringList names;
        for (const xml::Node& c : address().childElements())
            names.append(c.name());
        return names;
    }
    QString text(const char* child) { return address().firstChildElement(QLatin1String(child)).text(); }
    QString attr(const char* child, const char* name)
    {
        const xml::Node e = address().firstChildElement(QLatin1String(child));
        return e.hasAttribute(QLatin1String(name)) ? e.attribute(QLatin1String(name)) : QStringLiteral("<none>");
    }
    xml::Document doc;
};

}  // namespace

TEST_F(Schema02AddressTest, SeventeenPartsFillEveryChild)
{
    // Parts in order: KLADR code, OKATO, postal code, region text, district, city, locality,
    // street, house, building, apartment, structure, urban district, village council, note, other,
    // consolidation. Region becomes "69" from its text, "улица" is shortened to "ул", and the
    // village council gets type "с/с" even though no type is given.
    EXPECT_TRUE(fill(QStringLiteral("6900000100000'28401000000'170000'Тверская обл'Калининский р-н'Тверь г'Малая д'"
                                    "Ленина улица'12 д'1 корп'3 кв'2 строен'Центральный р-н'Заволжский'примечание'"
                                    "иное'СНТ Ромашка")));
    EXPECT_EQ(childNames().size(), 17);
    EXPECT_EQ(text("Code_OKATO"), QStringLiteral("28401000000"));
    EXPECT_EQ(text("Code_KLADR"), QStringLiteral("6900000100000"));
    EXPECT_EQ(text("Postal_Code"), QStringLiteral("170000"));
    EXPECT_EQ(text("Region"), QStringLiteral("69"));
    EXPECT_EQ(attr("District", "Name") + "|" + attr("District", "Type"), QStringLiteral("Калининский|р-н"));
    EXPECT_EQ(attr("City", "Name") + "|" + attr("City", "Type"), QStringLiteral("Тверь|г"));
    EXPECT_EQ(attr("Urban_District", "Name"), QStringLiteral("Центральный"));
    EXPECT_EQ(attr("Soviet_Village", "Name") + "|" + attr("Soviet_Village", "Type"), QStringLiteral("Заволжский|с/с"));
    EXPECT_EQ(attr("Locality", "Name") + "|" + attr("Locality", "Type"), QStringLiteral("Малая|д"));
    EXPECT_EQ(attr("Street", "Name") + "|" + attr("Street", "Type"), QStringLiteral("Ленина|ул"));
    EXPECT_EQ(attr("Level1", "Value") + "|" + attr("Level1", "Type"), QStringLiteral("12|д"));
    EXPECT_EQ(attr("Level2", "Value") + "|" + attr("Level2", "Type"), QStringLiteral("1|корп"));
    EXPECT_EQ(attr("Level3", "Value") + "|" + attr("Level3", "Type"), QStringLiteral("2|строен"));
    EXPECT_EQ(attr("Apartment", "Value") + "|" + attr("Apartment", "Type"), QStringLiteral("3|кв"));
    EXPECT_EQ(text("Other"), QStringLiteral("иное"));
    EXPECT_EQ(text("Note"), QStringLiteral("примечание"));
    EXPECT_EQ(text("Name_consolidation"), QStringLiteral("СНТ Ромашка"));
}

TEST_F(Schema02AddressTest, TypesOfHousesAndStreets)
{
    // A house without a recognised type gets "д", while "12 корп" stays whole as the value. "гск"
    // is upper-cased, and a street of " - " leaves Street without attributes.
    struct Case {
        const char* house;
        const char* street;
        const char* houseValueType;
        const char* streetNameType;
    } const cases[] = {
        {"12 д", "Ленина", "12|д", "Ленина|ул"},
        {"12", "Ленина улица", "12|д", "Ленина|ул"},
        {"12 корп", "Цветочная Аллея", "12 корп|д", "Цветочная|аллея"},
        {"3 ГСК", "Садовый пер", "3|ГСК", "Садовый|пер"},
        {"3 гск", " - ", "3|ГСК", "<none>|<none>"},
    };
    for (const auto& c : cases) {
        SetUp();
        // 7 + 1 + 8 apostrophes make 17 parts, with the street as part 8 and the house as part 9.
        const QString value = QStringLiteral("'''''''%1'%2''''''''").arg(QString::fromUtf8(c.street), QString::fromUtf8(c.house));
        fill(value);
        EXPECT_EQ(attr("Level1", "Value") + "|" + attr("Level1", "Type"), QString::fromUtf8(c.houseValueType)) << c.house;
        EXPECT_EQ(attr("Street", "Name") + "|" + attr("Street", "Type"), QString::fromUtf8(c.streetNameType)) << c.street;
    }
}

TEST_F(Schema02AddressTest, PartCountDecidesOtherNoteAndConsolidation)
{
    // 15 parts: no Other part; the note goes into the child that follows.
    fill(QStringLiteral("''''''''''''''примечание"));
    EXPECT_EQ(childNames(), QStringList({"Region", "Note"}));  // consolidation only with 17 parts
    EXPECT_EQ(text("Note"), QStringLiteral("примечание"));
    // An empty region text gives 99, as "" does in the export table.
    EXPECT_EQ(text("Region"), QStringLiteral("99"));

    SetUp();  // 16 parts: the consolidation child goes
    // 3 + 12 apostrophes make 16 parts: part 4 is Москва, which gives 77, and part 16 goes to
    // Other.
    fill(QStringLiteral("'''Москва''''''''''''иное"));
    EXPECT_EQ(childNames(), QStringList({"Region", "Other"}));
    EXPECT_EQ(text("Region"), QStringLiteral("77"));

    SetUp();  // 17 parts with "-" as the 17th
    // 16 apostrophes make 17 parts. A "-" in the last part removes Name_consolidation, just as an
    // empty part would.
    fill(QStringLiteral("'''Москва'''''''''''''-"));
    EXPECT_EQ(childNames(), QStringList({"Region"}));

    SetUp();  // the older free form
    fill(QStringLiteral("Тверь'ул Ленина'д 5"));
    EXPECT_EQ(childNames(), QStringList({"Other", "Note", "Name_consolidation"}));
    // With only three parts, they are joined with commas into Other. Region is removed, and the
    // Note and Name_consolidation children stay.
    EXPECT_EQ(text("Other"), QStringLiteral("Тверь,ул Ленина,д 5"));
}

TEST_F(Schema02AddressTest, AddressWithoutChildrenIsRemovedWithItsParent)
{
    // Region always gets a code, so only a skeleton without one ends empty.
    ASSERT_TRUE(doc.loadXml(QStringLiteral("<Root><Location><Address><Code_OKATO/></Address></Location></Root>")));
    // Without removeEmpty, the emptied Address stays and fill returns false. With it, Address and
    // Location are removed while Root stays.
    EXPECT_FALSE(fill(QStringLiteral("''''''''''''''''"), false));
    EXPECT_TRUE(address());
    EXPECT_TRUE(fill(QStringLiteral("''''''''''''''''"), true));
    EXPECT_TRUE(doc.selectSingleNode(QStringLiteral("/Root")));
    EXPECT_FALSE(doc.selectSingleNode(QStringLiteral("/Root/Location")));
}
