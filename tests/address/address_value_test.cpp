/*
 * Checks conversion between the address value and Location XML. The address value is sixteen parts
 * joined by apostrophes; Location XML uses adrInp2-prefixed elements. ConvertAddressXml writes XML
 * in template order when its flag is true and reads XML back when the flag is false. Reading
 * always yields sixteen parts, and an optional lookup can turn a bare region code into a name.
 * Imported Address nodes are rewritten into Location XML first. Further helpers add or strip the
 * namespace declaration, make a part storable, test for emptiness and name the element for a part
 * index.
 */
#include "address/address_value.h"
#include "definition/document_definition.h"

#include "platform/xml_document.h"

#include "print_qt.h"

#include <gtest/gtest.h>

namespace {

// Eleven parts: index 0 KLADR code, 1 OKATO, 2 postal code, 3 region, 4 district, 5 city (empty),
// 6 locality, 7 street, 8 house, 9 empty, 10 apartment.
const QString kEleven = QStringLiteral(
    "1234'5678'170000'Тверская обл'Калининский р-н''Малая д'Советская ул'12 д''3 кв");

// Only code "69" has a name, so the region cases can show when the lookup was used and when it
// found nothing.
QString RegionLookup(const QString& code)
{
    return code == QStringLiteral("69") ? QStringLiteral("Тверская обл") : QString();
}

}  // namespace

// Pins the lengths of the stored template and of the namespace declaration, so any edit to either
// shows here.
TEST(AddressValue, TemplateIsTheStoredForm)
{
    EXPECT_EQ(kLocationXmlTemplate.size(), 528);
    EXPECT_EQ(kLocationNamespaceDeclaration.size(), 24);
}

// Text made only of blanks and separators counts as empty in both directions.
TEST(AddressValue, EmptyAddressesConvertToEmptyTextBothWays)
{
    for (const char* text : {"", "   ", "''''", " ' ' '"}) {
        EXPECT_EQ(ConvertAddressXml(QString::fromUtf8(text), true), QString()) << text;
        EXPECT_EQ(ConvertAddressXml(QString::fromUtf8(text), false), QString()) << text;
    }
}

// Empty parts get no element, except OKTMO, which is written empty. Each typed part is split into
// Name and Type, and house and apartment are split into Type and Value.
TEST(AddressValue, AddressValueBecomesLocationXmlInTemplateOrder)
{
    const QString xml = ConvertAddressXml(kEleven, true);
    EXPECT_EQ(xml, QStringLiteral("<Location><adrInp2:OKATO>5678</adrInp2:OKATO><adrInp2:KLADR>1234</adrInp2:KLADR>"
                                  "<adrInp2:OKTMO/><adrInp2:PostalCode>170000</adrInp2:PostalCode>"
                                  "<adrInp2:Region>98!Тверская обл</adrInp2:Region>"
                                  "<adrInp2:District Name=\"Калининский\" Type=\"р-н\"/>"
                                  "<adrInp2:Locality Name=\"Малая\" Type=\"д\"/>"
                                  "<adrInp2:Street Name=\"Советская\" Type=\"ул\"/>"
                                  "<adrInp2:Level1 Type=\"д\" Value=\"12\"/>"
                                  "<adrInp2:Apartment Type=\"кв\" Value=\"3\"/></Location>"));
    // Back: the same eleven parts and five empty ones.
    EXPECT_EQ(ConvertAddressXml(xml, false), kEleven + QStringLiteral("'''''"));
}

// The type is always the last word, with no reordering. A lone "12" gets an empty Type, and "ул
// Советская" yields Name "ул" with Type "Советская".
TEST(AddressValue, TypeIsAlwaysTheLastWord)
{
    const QString xml = ConvertAddressXml(QStringLiteral("''''''''12'''''''ул Советская"), true);
    EXPECT_TRUE(xml.contains(QStringLiteral("<adrInp2:Level1 Type=\"\" Value=\"12\"/>"))) << qPrintable(xml);
    const QString street = ConvertAddressXml(QStringLiteral("'''''''ул Советская"), true);
    EXPECT_TRUE(street.contains(QStringLiteral("Name=\"ул\" Type=\"Советская\""))) << qPrintable(street);
}

// Each region form and the region part it should read as. "code!name" gives the text after "!".
// "99" gives empty. A bare code goes through the lookup, where "69" is found and "70" is not.
// Plain text with no code gives empty.
TEST(AddressValue, RegionFormsAreDecoded)
{
    struct Case {
        const char* region;
        const char* part;
    } const cases[] = {
        {"69!Тверская область", "Тверская область"},
        {"98!Где-то", "Где-то"},
        {"99", ""},
        {"69", "Тверская обл"},
        {"70", ""},
        {"Тверская", ""},
    };
    for (const auto& c : cases) {
        const QString xml = QStringLiteral("<Location><adrInp2:Region>%1</adrInp2:Region></Location>")
                                .arg(QString::fromUtf8(c.region));
        // Every input splits into exactly sixteen parts, and index 3 is the region.
        const QStringList parts = ConvertAddressXml(xml, false, RegionLookup).split(QLatin1Char('\''));
        ASSERT_EQ(parts.size(), 16);
        EXPECT_EQ(parts[3], QString::fromUtf8(c.part)) << c.region;
    }
}

// Reading accepts a declared prefix and elements in any order. The street Name is trimmed and its
// Type appended after it. The Note ends up at index 14.
TEST(AddressValue, ReadingLocationXml)
{
    // Declared prefix, XML declaration, elements in any order, NumberRoom ignored.
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\"?><Location xmlns:adrInp2=\"adrInp2\"><adrInp2:Street Type=\"ул\" Name=\" Мира \"/>"
        "<adrInp2:Level1 Value=\"5\"/><adrInp2:KLADR>77</adrInp2:KLADR><adrInp2:Note>д'Артаньяна</adrInp2:Note>"
        "</Location>");
    const QStringList parts = ConvertAddressXml(xml, false).split(QLatin1Char('\''));
    ASSERT_EQ(parts.size(), 16);
    EXPECT_EQ(parts[0], QStringLiteral("77"));
    EXPECT_EQ(parts[7], QStringLiteral("Мира ул"));
    EXPECT_EQ(parts[8], QStringLiteral("5"));
    EXPECT_EQ(parts[14], QStringLiteral("д\"Артаньяна"));  // an apostrophe would shift the parts
    // Text that does not parse reads as sixteen empty parts.
    EXPECT_EQ(ConvertAddressXml(QStringLiteral("<Location><adrInp2:KLADR>"), false), QString(15, QLatin1Char('\'')));
}

// The import renames elements (Code_OKATO to OKATO, Postal_Code to PostalCode, Soviet_Village to
// SovietVillage) and drops comments. In text, &, < and > stay escaped while quotes become literal;
// in attributes, quotes are escaped. An element name appearing inside text is left untouched.
TEST(AddressValue, ImportedAddressNodeBecomesEscapedLocationXml)
{
    xml::Document doc;
    ASSERT_TRUE(doc.loadXml(QString::fromUtf8("<Address xmlns:adr=\"urn:a\"><adr:Code_OKATO>123</adr:Code_OKATO>"
                                "<adr:Postal_Code>170000</adr:Postal_Code>"
                                "<adr:Street Name=\"Рыбаков &amp; Охотников\" Type=\"ул\"/>"
                                "<adr:Other>&lt;корпус &quot;Б&quot;&gt; &amp; Code_OKATO</adr:Other>"
                                "<!-- comment --><adr:Soviet_Village Name='Тихий \"Угол\"' Type=\"с/с\"/></Address>")));
    const QString xml = AddressNodeToLocationXml(doc.documentElement());
    EXPECT_EQ(xml, QStringLiteral("<Location><adrInp2:OKATO>123</adrInp2:OKATO>"
                                  "<adrInp2:PostalCode>170000</adrInp2:PostalCode>"
                                  "<adrInp2:Street Name=\"Рыбаков &amp; Охотников\" Type=\"ул\"/>"
                                  "<adrInp2:Other>&lt;корпус \"Б\"&gt; &amp; Code_OKATO</adrInp2:Other>"
                                  "<adrInp2:SovietVillage Name=\"Тихий &quot;Угол&quot;\" Type=\"с/с\"/>"
                                  "</Location>"));
    // It reads back.
    const QStringList parts = ConvertAddressXml(xml, false).split(QLatin1Char('\''));
    EXPECT_EQ(parts[1], QStringLiteral("123"));
    EXPECT_EQ(parts[7], QStringLiteral("Рыбаков & Охотников ул"));
    EXPECT_EQ(parts[13], QStringLiteral("Тихий \"Угол\" с/с"));
    EXPECT_EQ(parts[15], QStringLiteral("<корпус \"Б\"> & Code_OKATO"));
}

// The declaration goes into the Location start tag, not into the XML declaration before it. Adding
// is skipped when the declaration is already present, and removal restores the bare tag.
TEST(AddressValue, NamespaceDeclarationGoesIntoTheFirstStartTag)
{
    EXPECT_EQ(WithLocationNamespace(QStringLiteral("<?xml version=\"1.0\"?><Location><adrInp2:KLADR/></Location>")),
              QStringLiteral("<?xml version=\"1.0\"?><Location xmlns:adrInp2=\"adrInp2\"><adrInp2:KLADR/></Location>"));
    const QString declared = QStringLiteral("<Location xmlns:adrInp2=\"adrInp2\"/>");
    EXPECT_EQ(WithLocationNamespace(declared), declared);
    EXPECT_EQ(WithoutLocationNamespace(declared), QStringLiteral("<Location/>"));
}

// Apostrophes become double quotes because they separate the parts. Valid part indexes end at 15,
// so index 16 names no element.
TEST(AddressValue, PartsAndEmptiness)
{
    EXPECT_EQ(StorableAddressPart(QStringLiteral("д'Артаньяна")), QStringLiteral("д\"Артаньяна"));
    EXPECT_TRUE(IsEmptyAddressValue(QStringLiteral(" ' ")));
    EXPECT_FALSE(IsEmptyAddressValue(QStringLiteral("'x")));
    EXPECT_EQ(AddressPartElementName(kPartLevel3), QStringLiteral("adrInp2:Level3"));
    EXPECT_EQ(AddressPartElementName(16), QString());
}

// The region name comes from the "dRegionsRF" dictionary; the "dRegions" entry with the same code
// is ignored.
TEST(AddressValue, RegionNamesComeFromTheDefinitionsDictionary)
{
    DocumentDefinition definition;
    definition.Dictionaries = {{QStringLiteral("dRegions"), QStringLiteral("69"), QStringLiteral("не то"), {}},
                               {QStringLiteral("dRegionsRF"), QStringLiteral("69"), QStringLiteral("Тверская обл"), {}}};
    const QString xml = QStringLiteral("<Location><adrInp2:Region>69</adrInp2:Region></Location>");
    EXPECT_EQ(ConvertAddressXml(xml, false, DefinitionRegionNames(definition)).split(QLatin1Char('\'')).value(3),
              QStringLiteral("Тверская обл"));
}
