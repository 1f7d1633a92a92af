/*
 * Checks the helpers that write a form into an electronic XML document against small inline
 * documents. НачальныйАдрес picks the element a field's path starts from, given an instance
 * number, a section key and a schema version. EditNode writes texts and attributes and copies
 * elements, turning dates into ISO form. GetNodeOrdinal, GetNodeTextByIndex and
 * GetTableColumnDefIndex number instances, read texts and map table columns. Each test is a table
 * of cases, and describe turns a found node into a short string to compare.
 */
#include <QSet>

#include <gtest/gtest.h>

#include "app/utilities/xml_path.h"
#include "xmlexport/element_writing.h"
#include "xmlexport/official_namespaces.h"

namespace {

// A document without namespaces: five declarants of three kinds, each with its own Agent, so an
// agent path can only be resolved by kind and instance; two parcels; and a second Applied_Document
// whose unnamed Image comes before the named one.
const char kDocument02[] =
    "<KAISToGKN><Request_KAIS>"
    "<Title><Visit_Purpose/></Title>"
    "<Declarants>"
    "<Declarant><Person><FIO><Surname>S1</Surname></FIO></Person><Agent><FIO><Surname>A1</Surname></FIO></Agent></Declarant>"
    "<Declarant><Organization><Name>O2</Name></Organization><Agent><FIO><Surname>A2</Surname></FIO></Agent></Declarant>"
    "<Declarant><Person><FIO><Surname>S3</Surname></FIO></Person><Agent><FIO><Surname>A3</Surname></FIO></Agent></Declarant>"
    "<Declarant><Organization><Name>O4</Name></Organization><Agent><FIO><Surname>A4</Surname></FIO></Agent></Declarant>"
    "<Declarant><Governance><Name>G5</Name></Governance><Agent><FIO><Surname>A5</Surname></FIO></Agent></Declarant>"
    "</Declarants>"
    "<Object><Parcels><Parcel><CadastralNumber>P1</CadastralNumber></Parcel>"
    "<Parcel><CadastralNumber>P2</CadastralNumber></Parcel></Parcels>"
    "<Realty><Realty_Object><Name>R1</Name></Realty_Object></Realty></Object>"
    "<Applied_Documents><Applied_Document><Images><Image Name=\"x\"/></Images></Applied_Document>"
    "<Applied_Document><Images><Image/><Image Name=\"y\"/></Images></Applied_Document></Applied_Documents>"
    "</Request_KAIS></KAISToGKN>";

// The root carries the default namespace and the Sen5 prefix, while DocI5 is declared only on its
// own element, with a different URI.
const char kDocument05[] =
    "<KAISToGKN xmlns=\"urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/5.0.4\" "
    "xmlns:Sen5=\"urn://x-artefacts-rosreestr-ru/commons/complex-types/sender/5.0.1\">"
    "<Title><DocI5:Name xmlns:DocI5=\"d\">T</DocI5:Name></Title>"
    "<Declarant><Sen5:Agent><Sen5:Name>A</Sen5:Name></Sen5:Agent></Declarant>"
    "<Objects><Object><CadastralNumber>C1</CadastralNumber></Object>"
    "<Object><CadastralNumber>C2</CadastralNumber></Object></Objects></KAISToGKN>";

// A load failure is recorded with the text that failed, and the document is still returned so the
// rest of the table runs.
xml::Document parse(const char* text)
{
    xml::Document doc;
    EXPECT_TRUE(doc.loadXml(QString::fromUtf8(text))) << text;
    return doc;
}

// What a found element is, for the tables below.
std::string describe(const xml::Document& doc, const xml::Node& n)
{
    // In the tables, "root" marks a path that is resolved from the document element rather than
    // from a found instance, and "@" plus a value marks an element that carries a Name attribute.
    if (!n)
        return "null";
    if (n == doc.documentElement())
        return "root";
    if (n.hasAttribute(QStringLiteral("Name")))
        return "@" + n.attribute(QStringLiteral("Name")).toStdString();
    return n.text().toStdString();
}

}  // namespace

// Traced from the cases: of the declarants O2 and O4, instance 2 of Юрлицо is the fourth
// declarant, so its agent is A4. Of S1 and S3, instance 2 of Физлицо gives A3. An instance past
// the count, instance 0, or a section the path does not belong to gives null. Version 3 and the
// Visit_Purpose path both start from the root. Instance 2 on the image path gives the element
// named y, not the unnamed Image in front of it.
TEST(ElementWriting, ResolvesPathsPerRuleAndVersion)
{
    const auto doc02 = parse(kDocument02);
    const auto doc05 = parse(kDocument05);
    const QString agent = QStringLiteral("KAISToGKN/Request_KAIS/Declarants/Declarant/Agent/FIO/Surname");
    // kol is the instance number counted from 1, and section is the key of the section the field
    // belongs to.
    struct Case { int version; QString path; int kol; QString section; std::string expected; };
    const Case cases[] = {
        {2, agent, 2, "Юрлицо", "A4"},
        {2, agent, 1, "Юрлицо", "A2"},
        {2, agent, 2, "Физлицо", "A3"},
        {2, agent, 1, "ОрганВласти", "A5"},
        {2, agent, 3, "Физлицо", "null"},
        {2, agent, 1, "Участки", "null"},
        {2, "KAISToGKN/Request_KAIS/Declarants/Declarant/Person/FIO/Surname", 2, "Физлицо", "S3"},
        {2, "KAISToGKN/Request_KAIS/Declarants/Declarant/Organization/Name", 2, "Юрлицо", "O4"},
        {2, "KAISToGKN/Request_KAIS/Declarants/Declarant/Governance/Name", 1, "ОрганВласти", "G5"},
        {2, "KAISToGKN/Request_KAIS/Declarants/Declarant/Governance/Name", 2, "ОрганВласти", "null"},
        {2, "KAISToGKN/Request_KAIS/Object/Parcels/Parcel/CadastralNumber", 2, "Участки", "P2"},
        {2, "KAISToGKN/Request_KAIS/Object/Parcels/Parcel/CadastralNumber", 3, "Участки", "null"},
        {2, "KAISToGKN/Request_KAIS/Object/Parcels/Parcel/CadastralNumber", 0, "Участки", "null"},
        {2, "KAISToGKN/Request_KAIS/Object/Realty/Realty_Object/Name", 1, "Недвижимость", "R1"},
        {2, "KAISToGKN/Request_KAIS/Applied_Documents/Applied_Document/Images/Image/@Name", 2, "Документы", "@y"},
        {2, "KAISToGKN/Request_KAIS/Title/Visit_Purpose", 1, "Титульный", "root"},
        {3, "KAISToGKN/Request_KAIS/Object/Parcels/Parcel/CadastralNumber", 2, "Участки", "root"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(doc02, НачальныйАдрес(c.path, c.kol, doc02, c.version, c.section)), c.expected)
            << c.path.toStdString() << " kol " << c.kol << " version " << c.version;

    // Under version 5 the repeated Object is numbered directly. Paths through prefixed elements,
    // and a version 5 path read as version 2, start from the root.
    const Case cases05[] = {
        {5, "KAISToGKN/Objects/Object/CadastralNumber", 2, "Участки", "C2"},
        {5, "KAISToGKN/Objects/Object/CadastralNumber", 3, "Участки", "null"},
        {5, "KAISToGKN/Declarant/Sen5:Agent/Sen5:Name", 1, "Представитель", "root"},
        {5, "KAISToGKN/Title/DocI5:Name", 1, "Титульный", "root"},
        {2, "KAISToGKN/Objects/Object/CadastralNumber", 1, "Участки", "root"},
    };
    for (const auto& c : cases05)
        EXPECT_EQ(describe(doc05, НачальныйАдрес(c.path, c.kol, doc05, c.version, c.section)), c.expected)
            << c.path.toStdString() << " kol " << c.kol;

    // Below the root the caller resolves the path with the same search.
    const xml::Node root = doc05.documentElement();
    EXPECT_EQ(describe(doc05, FindXmlNodeByPath(root, QStringLiteral("KAISToGKN/Declarant/Sen5:Agent/Sen5:Name"), 0)),
              "A");
    EXPECT_EQ(describe(doc05, FindXmlNodeByPath(root, QStringLiteral("KAISToGKN/Declarant/Agent/Name"), 0)), "null");
}

// Each case edits the only Image of a fresh copy of the template. The case then compares
// everything inside Images and counts the siblings before elem to see which element the edit ended
// on.
TEST(ElementWriting, EditNodeWritesTextsAttributesAndCopies)
{
    const char* kTemplate = "<R><Images><Image Name=\"a\" URL=\"u\">old</Image></Images></R>";
    struct Case {
        // txt is the value and tEdit copies the element first. attr names the attribute to write;
        // empty means the element's text. before puts the copy ahead of the original, and bAll
        // writes even "-" and an empty value.
        QString txt; bool tEdit; QString attr; bool before; bool bAll; std::string images; int elemIndex;
    };
    // Expected behaviour: without bAll, "-" or an empty value removes an existing attribute or
    // leaves the text as it was, and an absent attribute stays absent. A date written into an
    // attribute stays as typed. A copy goes after the original, or before it when before is set,
    // and elem ends on the copy, which gets the value.
    const Case cases[] = {
        {"-", false, "Name", false, false, "<Image URL=\"u\">old</Image>", 0},
        {"", false, "Name", false, false, "<Image URL=\"u\">old</Image>", 0},
        {"-", false, "Name", false, true, "<Image Name=\"-\" URL=\"u\">old</Image>", 0},
        {"", false, "Name", false, true, "<Image Name=\"\" URL=\"u\">old</Image>", 0},
        {"-", false, "Kind", false, false, "<Image Name=\"a\" URL=\"u\">old</Image>", 0},
        {"b&\"<", false, "Kind", false, false, "<Image Name=\"a\" URL=\"u\" Kind=\"b&amp;&quot;&lt;\">old</Image>", 0},
        {"31.12.2015", false, "Name", false, false, "<Image Name=\"31.12.2015\" URL=\"u\">old</Image>", 0},
        {"", true, "", false, false,
         "<Image Name=\"a\" URL=\"u\">old</Image><Image Name=\"a\" URL=\"u\">old</Image>", 1},
        {"b.pdf", true, "Name", false, false,
         "<Image Name=\"a\" URL=\"u\">old</Image><Image Name=\"b.pdf\" URL=\"u\">old</Image>", 1},
        {"new", true, "", true, false, "<Image Name=\"a\" URL=\"u\">new</Image><Image Name=\"a\" URL=\"u\">old</Image>",
         0},
        {"", false, "", false, false, "<Image Name=\"a\" URL=\"u\">old</Image>", 0},
        {"-", false, "", false, false, "<Image Name=\"a\" URL=\"u\">old</Image>", 0},
        {"-", false, "", false, true, "<Image Name=\"a\" URL=\"u\">-</Image>", 0},
        {"a<b", false, "", false, false, "<Image Name=\"a\" URL=\"u\">a&lt;b</Image>", 0},
    };
    for (const auto& c : cases) {
        auto doc = parse(kTemplate);
        const xml::Node images = doc.documentElement().firstChildElement(QStringLiteral("Images"));
        xml::Node elem = images.firstChild();
        EditNode(elem, c.txt, c.tEdit, c.attr, c.before, c.bAll);
        std::string inner;
        for (const xml::Node& child : images.childNodes())
            inner += child.xml().toStdString();
        EXPECT_EQ(inner, c.images) << c.txt.toStdString() << " attr " << c.attr.toStdString();
        int index = 0;
        // index counts previous siblings, so 1 means elem is the copy placed after the original.
        for (xml::Node n = elem.previousSibling(); n; n = n.previousSibling())
            ++index;
        EXPECT_EQ(index, c.elemIndex) << c.txt.toStdString();
    }

    // Neither a null element nor the root element can be copied.
    xml::Node none;
    EditNode(none, QStringLiteral("x"), true, QString(), false, false);
    auto doc = parse(kTemplate);
    xml::Node root = doc.documentElement();
    // The root is not copied, yet the attribute is still written onto it, as the next checks show.
    EditNode(root, QStringLiteral("x"), true, QStringLiteral("A"), false, false);
    EXPECT_EQ(root, doc.documentElement());
    EXPECT_EQ(root.attribute(QStringLiteral("A")), QStringLiteral("x"));
    EXPECT_TRUE(doc.xml().startsWith(QStringLiteral("<R A=\"x\">")));
}

// Only day, month and four-digit year joined by one repeated separator become yyyy-MM-dd. A
// leading space and a one-digit day are accepted. Two-digit years, four parts, mixed separators
// and impossible days such as 32.12 or 29.02.2015 are written as typed, while 29.02.2016 converts.
TEST(ElementWriting, EditNodeDateTest)
{
    struct Case { const char* txt; const char* written; };
    const Case cases[] = {
        {"31.12.2015", "2015-12-31"}, {"2015-12-31", "2015-12-31"}, {"31/12/2015", "2015-12-31"},
        {"31 12 2015", "2015-12-31"}, {"01-02-2015", "2015-02-01"}, {"01,02,2015", "2015-02-01"},
        {"31.12.15", "31.12.15"},     {"1.2.3.2015", "1.2.3.2015"}, {"32.12.2015", "32.12.2015"},
        {"29.02.2015", "29.02.2015"}, {"29.02.2016", "2016-02-29"}, {"abcd.ef.gh", "abcd.ef.gh"},
        {"31.12-2015", "31.12-2015"}, {"1234.56.78", "1234.56.78"}, {" 1.12.2015", "2015-12-01"},
    };
    for (const auto& c : cases) {
        auto doc = parse("<R><Date>old</Date></R>");
        xml::Node elem = doc.documentElement().firstChild();
        // With no attribute and no copy, the value goes into the element's text.
        EditNode(elem, QString::fromUtf8(c.txt), false, QString(), false, false);
        EXPECT_EQ(elem.text(), QString::fromUtf8(c.written)) << c.txt;
    }
}

// From the cases, a Person, Organization or Parcel is numbered among the elements of its own name,
// and an Agent among the agents of declarants of its kind. The agent of the third declarant is the
// second Person's agent, so its ordinal is 2. With no such ancestor, a null node or a text node,
// the result is 1.
TEST(ElementWriting, OrdinalsOfInstanceElements)
{
    const auto doc = parse(
        "<KAISToGKN><Request_KAIS><Declarants>"
        "<Declarant><Person><FIO>a</FIO></Person><Agent><FIO>p1</FIO></Agent></Declarant>"
        "<Declarant><Organization><Name>b</Name></Organization><Agent><FIO>o1</FIO></Agent></Declarant>"
        "<Declarant><Person><FIO>c</FIO></Person><Agent><FIO>p2</FIO></Agent></Declarant>"
        "</Declarants><Object><Parcels><Parcel><N>1</N></Parcel><Parcel><N>2</N></Parcel><Parcel><N>3</N></Parcel>"
        "</Parcels></Object></Request_KAIS></KAISToGKN>");
    // Selected from the document, so the XPath needs no context node.
    const auto at = [&](const char* xpath) { return doc.selectSingleNode(QString::fromUtf8(xpath)); };
    struct Case { const char* name; const char* xpath; int ordinal; };
    const Case cases[] = {
        {"Person", "//Declarant[3]/Person/FIO", 2},
        {"Person", "//Declarant[3]/Person", 2},
        {"Person", "//Declarant[1]/Person/FIO", 1},
        {"Organization", "//Declarant[2]/Organization/Name", 1},
        {"Agent", "//Declarant[3]/Agent/FIO", 2},
        {"Agent", "//Declarant[2]/Agent/FIO", 1},
        {"Parcel", "//Parcel[3]/N", 3},
        {"Parcel", "//Declarant[3]/Person", 1},  // no Parcel above
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNodeOrdinal(QString::fromUtf8(c.name), QString(), at(c.xpath)), c.ordinal) << c.xpath;
    EXPECT_EQ(GetNodeOrdinal(QStringLiteral("Parcel"), QString(), xml::Node()), 1);
    EXPECT_EQ(GetNodeOrdinal(QStringLiteral("Parcel"), QString(), at("//Parcel[2]/N/text()")), 1);
}

// The index chooses among the matches of a path relative to the node. The text includes that of
// descendants, which gives "2x". An index out of range, a negative index, an XPath that does not
// parse, no match or a null node all give an empty string.
TEST(ElementWriting, NodeTextByIndexAndColumnRows)
{
    const auto doc = parse("<R><P><N>1</N></P><P><N>2<b>x</b></N></P><I Name=\"f\"/></R>");
    const xml::Node root = doc.documentElement();
    struct Case { const char* xpath; int index; const char* text; };
    const Case cases[] = {
        {"P/N", 0, "1"}, {"P/N", 1, "2x"}, {"P/N", 2, ""}, {"P/N", -1, ""},
        {"//I/@Name", 0, "f"}, {"//[", 0, ""}, {"Q", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNodeTextByIndex(root, QString::fromUtf8(c.xpath), c.index), QString::fromUtf8(c.text))
            << c.xpath << " " << c.index;
    EXPECT_EQ(GetNodeTextByIndex(xml::Node(), QStringLiteral("P"), 0), QString());

    // The result is the list position of the k-th occurrence of the field, counted from 1. T
    // stands at positions 1, 3 and 4, so k = 2 gives 3 and k = 4 gives -1. A k of zero or below,
    // or an absent field, also gives -1.
    const QStringList tableKeys = {"A", "T", "B", "T", "T"};
    struct Column { const char* field; int k; int row; };
    const Column columns[] = {{"T", 1, 1}, {"T", 2, 3}, {"T", 3, 4}, {"T", 4, -1}, {"T", 0, -1}, {"T", -3, -1},
                              {"X", 1, -1}, {"A", 1, 0}};
    for (const auto& c : columns)
        EXPECT_EQ(GetTableColumnDefIndex(QString::fromUtf8(c.field), tableKeys, c.k), c.row) << c.field << c.k;
}

// The table has 26 entries with distinct prefixes. Versions 3 and 5 list 13 and 16 prefixes, each
// of which has a URI. The prefix lookup is case-sensitive, and version 2 has neither prefixes nor
// a root namespace.
TEST(ElementWriting, NamespaceTable)
{
    const auto& table = OfficialNamespaces();
    ASSERT_EQ(table.size(), 26u);
    QSet<QString> prefixes;
    for (const auto& ns : table) {
        prefixes.insert(QString::fromLatin1(ns.prefix));
        EXPECT_TRUE(QString::fromLatin1(ns.uri).startsWith(QStringLiteral("urn://x-artefacts-"))) << ns.prefix;
    }
    EXPECT_EQ(prefixes.size(), 26);
    EXPECT_EQ(OfficialPrefixes(3).size(), 13);
    EXPECT_EQ(OfficialPrefixes(5).size(), 16);
    for (int version : {3, 5})
        for (const QString& prefix : OfficialPrefixes(version))
            EXPECT_FALSE(OfficialNamespaceUri(prefix).isEmpty()) << prefix.toStdString();
    EXPECT_EQ(OfficialNamespaceUri(QStringLiteral("Person5")),
              QStringLiteral("urn://x-artefacts-rosreestr-ru/commons/complex-types/person/5.0.2"));
    EXPECT_EQ(OfficialNamespaceUri(QStringLiteral("person5")), QString());
    EXPECT_TRUE(OfficialPrefixes(2).isEmpty());
    EXPECT_EQ(OfficialRootNamespace(3), QStringLiteral("urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/3.0.8"));
    EXPECT_EQ(OfficialRootNamespace(5), QStringLiteral("urn://x-artefacts-rosreestr-ru/incoming/kais-to-gkn/5.0.4"));
    EXPECT_EQ(OfficialRootNamespace(2), QString());
}
