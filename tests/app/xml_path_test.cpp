/*
 * Exercises the XML path helpers on small parsed documents. It covers absolute-path lookup with an
 * occurrence index, lookup by the last two local names, reading texts and attributes, building
 * node paths, adding namespace declarations for used prefixes, and the attribute check. Each
 * lookup test runs a table of start node, path, index and expected id through one shared checker.
 * The checker identifies whatever element a search returns by its "id" attribute. Parse checks the
 * load with a non-fatal expectation, so a bad text fails the test but still returns a document.
 */
#include <gtest/gtest.h>

#include "app/utilities/xml_path.h"
#include "platform/xml_document.h"

namespace {

// Returns the document even when loading fails, so the test goes on and reports later mismatches
// too; the parser's reason is streamed into the failure message.
xml::Document Parse(const char* text)
{
    xml::Document doc;
    EXPECT_TRUE(doc.loadXml(QString::fromUtf8(text))) << doc.parseError().reason.toStdString();
    return doc;
}

// Identifies a found element by its "id" attribute ("" when none is found).
QString Id(const xml::Node& node)
{
    // A null node maps to the marker "none", which is what the case tables expect whenever a
    // search finds nothing.
    return node ? node.attribute(QStringLiteral("id")) : QStringLiteral("none");
}

// The shared tree has two A siblings, and only the second has Kind. It has a prefixed Doc2:Parent
// holding a prefixed Doc4:Name and an unprefixed Name, and an X/Y/X/Y chain to show whether a
// matched element is searched inside. Every element has its own id, so any hit is identified
// exactly.
const char* const kTree =
    "<Root id=\"root\">"
    "<A id=\"a1\"><C id=\"c1\"/></A>"
    "<A id=\"a2\" Kind=\"k\"/>"
    "<B id=\"b\"><Doc2:Parent xmlns:Doc2=\"Doc2\" id=\"p\"><Doc4:Name xmlns:Doc4=\"Doc4\" id=\"n1\"/>"
    "<Name id=\"n2\"/></Doc2:Parent></B>"
    "<X id=\"x1\"><Y id=\"y1\"><X id=\"x2\"><Y id=\"y2\"/></X></Y></X>"
    "</Root>";

// One lookup: the node to search from, the path, the zero-based index among matches, and the id
// expected back.
struct SearchCase {
    xml::Node start;
    const char* path;
    int n;
    const char* id;
};

// The array size is a template parameter so callers can pass a braced local array directly. Search
// is any callable taking a node, a path and an index and returning a node. A failing case prints
// its path and index.
template <size_t N, class Search>
void CheckSearches(Search search, const SearchCase (&cases)[N])
{
    for (const SearchCase& c : cases)
        EXPECT_EQ(Id(search(c.start, QString::fromUtf8(c.path), c.n)), QString::fromUtf8(c.id))
            << c.path << " n=" << c.n;
}

}  // namespace

TEST(XmlPath, FindXmlNodeByPathCountsAbsolutePaths)
{
    const xml::Document doc = Parse(kTree);
    const xml::Node root = doc.documentElement();
    // B found through XPath. Searches from it still take paths written from Root, but they only
    // reach B's own subtree.
    const xml::Node b = doc.selectSingleNode(QStringLiteral("//B"));
    // With an attribute step, only elements carrying that attribute are counted. So "Root/A/@Kind"
    // with n=0 skips a1, which has no Kind, and returns a2; n=1 then finds nothing.
    const SearchCase cases[] = {
        {root, "Root/A", 0, "a1"},
        {root, "Root/A", 1, "a2"},
        {root, "Root/A", 2, "none"},
        {root, "Root", 0, "root"},
        {root, "Root/A/C", 0, "c1"},
        {root, "A", 0, "none"},                     // paths are absolute
        {root, "Root/A/@Kind", 0, "a2"},            // the first A is not counted
        {root, "Root/A/@Kind", 1, "none"},
        {root, "Root/A/@Missing", 0, "none"},
        {root, "Root/B/Doc2:Parent/Doc4:Name", 0, "n1"},
        {root, "Root/B/Parent/Name", 0, "none"},    // prefixes must be written
        {b, "Root/B/Doc2:Parent/Name", 0, "n2"},    // deeper start, same paths
        {b, "Root/A", 0, "none"},                   // nothing outside the start
        {root, "", 0, "none"},
        {xml::Node{}, "Root", 0, "none"},
    };
    // A plain function is passed as the Search callable.
    CheckSearches(FindXmlNodeByPath, cases);
}

TEST(XmlPath, FindNthXmlNodeMatchesTheLastTwoStepsByLocalName)
{
    const xml::Document doc = Parse(kTree);
    const xml::Node root = doc.documentElement();
    // The first Y in document order is y1, the child of x1.
    const xml::Node y1 = doc.selectSingleNode(QStringLiteral("//Y"));
    // From root, "X/Y" matches y1 under x1. Because a match is not searched inside, y2 under x2 is
    // never reached, and n=1 gives "none". Starting at y1, the start's own parent x1 makes y1
    // itself the match for "X/Y".
    const SearchCase cases[] = {
        {root, "Parent/Name", 0, "n1"},             // prefixes play no part
        {root, "Parent/Name", 1, "n2"},
        {root, "Anything/Parent/Name", 1, "n2"},     // earlier steps are ignored
        {root, "Doc2:Parent/Name", 0, "none"},       // steps are local names
        {root, "X/Y", 0, "y1"},                     // a matched element is not entered
        {root, "X/Y", 1, "none"},
        {y1, "X/Y", 0, "y1"},                       // the start's own parent counts
        {y1, "Y/X", 0, "x2"},
        {root, "Root", 0, "root"},                  // one step: the document element
        {root, "A", 0, "none"},
        {root, "Root/A/@Kind", 0, "a2"},
        {root, "A/@Kind", 0, "a2"},
        {root, "B/@Kind", 0, "none"},
        {root, "", 0, "none"},
        {xml::Node{}, "X/Y", 0, "none"},
    };
    CheckSearches(FindNthXmlNode, cases);
}

TEST(XmlPath, GetXmlValueByPathReadsTextsAndAttributes)
{
    // Address has mixed content: "Moscow " plus a child <b> holding "1". The expected "Moscow 1"
    // shows the value joins all descendant text.
    const xml::Document doc = Parse(
        "<Parcel CadastralNumber=\"77:01\" Kind=\"own\"><Location><Address>Moscow <b>1</b></Address>"
        "</Location><Utilization ByDoc=\"doc\"/></Parcel>");
    const xml::Node parcel = doc.documentElement();
    struct Case {
        const char* path;
        const char* value;
    };
    // A path may be relative to the start ("Location/Address") or begin with the start's own name
    // ("Parcel/..."). When the element part finds nothing, the attribute is read from the start,
    // so "Parcel/Missing/@Kind" gives "own".
    const Case cases[] = {
        {"@CadastralNumber", "77:01"},         // the start element's own attribute
        {"Location/Address", "Moscow 1"},
        {"Parcel/Utilization/@ByDoc", "doc"},
        {"Parcel/Missing/@Kind", "own"},       // element not found: read from the start
        {"Parcel/Missing", ""},
        {"Parcel/Utilization/@Missing", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetXmlValueByPath(parcel, QString::fromUtf8(c.path), 0), QString::fromUtf8(c.value)) << c.path;
    EXPECT_EQ(GetXmlValueByPath(xml::Node{}, QStringLiteral("@Kind"), 0), QString());
}

TEST(XmlPath, GetXmlNodePathStopsAt2000Levels)
{
    // Builds Root with `levels` nested L elements and walks to the innermost one. The document is
    // returned with the leaf so it stays in scope while the leaf is used.
    auto deep = [](int levels) {
        QString text = QStringLiteral("<Root>") + QStringLiteral("<L>").repeated(levels) +
                       QStringLiteral("</L>").repeated(levels) + QStringLiteral("</Root>");
        xml::Document doc;
        EXPECT_TRUE(doc.loadXml(text));
        xml::Node n = doc.documentElement();
        // The elements hold no text, so each first child is the next L, down to the innermost one.
        while (n.firstChild())
            n = n.firstChild();
        return std::make_pair(std::move(doc), n);
    };
    {
        // 1999 L elements plus Root make 2000 names, joined by 1999 slashes, which is still within
        // the limit.
        auto [doc, leaf] = deep(1999);
        const QString path = GetXmlNodePath(leaf);
        EXPECT_TRUE(path.startsWith(QStringLiteral("Root/L/L/")));
        EXPECT_EQ(path.count(u'/'), 1999);
    }
    {
        // 2000 L elements make 2001 names, so the leaf's path comes back empty. Its parent has
        // 2000 names and still gets a full path with 1999 slashes.
        auto [doc, leaf] = deep(2000);
        EXPECT_EQ(GetXmlNodePath(leaf), QString());
        EXPECT_EQ(GetXmlNodePath(leaf.parent()).count(u'/'), 1999);
    }
    const xml::Document doc = Parse(kTree);
    EXPECT_EQ(GetXmlNodePath(doc.documentElement()), QStringLiteral("Root"));
    // This function keeps the prefixes exactly as written in the tags.
    EXPECT_EQ(GetXmlNodePath(doc.selectSingleNode(QStringLiteral("//Doc4:Name"))),
              QStringLiteral("Root/B/Doc2:Parent/Doc4:Name"));
    EXPECT_EQ(GetXmlNodePath(xml::Node{}), QString());
}

TEST(XmlPath, BuildNodePathRunsFromTheNamedAncestor)
{
    const xml::Document doc = Parse(kTree);
    const xml::Node name = doc.selectSingleNode(QStringLiteral("//Doc4:Name"));
    const xml::Node y2 = doc.selectSingleNode(QStringLiteral("//X/Y/X/Y"));
    // Unlike GetXmlNodePath, this drops prefixes: Doc2:Parent becomes Parent. The path starts at
    // the nearest ancestor with the given name.
    EXPECT_EQ(BuildNodePath(name, QStringLiteral("Root")), QStringLiteral("Root/B/Parent/Name"));
    EXPECT_EQ(BuildNodePath(name, QStringLiteral("B")), QStringLiteral("B/Parent/Name"));
    // The node itself is never taken as the named ancestor, so from y2 the search for "Y" climbs
    // to y1, giving "Y/X/Y".
    EXPECT_EQ(BuildNodePath(y2, QStringLiteral("Y")), QStringLiteral("Y/X/Y"));  // never itself
    // When no ancestor has the name, the path runs from the document element.
    EXPECT_EQ(BuildNodePath(y2, QStringLiteral("Nowhere")), QStringLiteral("Root/X/Y/X/Y"));
    // The document element is not its own ancestor, so this uses the fallback full path, which
    // here is just "Root".
    EXPECT_EQ(BuildNodePath(doc.documentElement(), QStringLiteral("Root")), QStringLiteral("Root"));
    EXPECT_EQ(BuildNodePath(xml::Node{}, QStringLiteral("Root")), QString());
}

TEST(XmlPath, AddNamespaceDeclarationsDeclaresUsedPlaceholders)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Each declaration goes onto the first tag, with the prefix itself as the URI. The third case
    // shows the order comes from a fixed prefix list, not from document order: tns is used first
    // but declared after Doc4. A prefix outside that list, like Other, gets nothing. Only the
    // first tag is checked for an existing declaration. A first tag with no closing '>' leaves the
    // text unchanged.
    const Case cases[] = {
        {"<Root><Doc4:Name>x</Doc4:Name></Root>",
         "<Root xmlns:Doc4=\"Doc4\"><Doc4:Name>x</Doc4:Name></Root>"},
        {"<Root xmlns:Doc4=\"Doc4\"><Doc4:Name>x</Doc4:Name></Root>",
         "<Root xmlns:Doc4=\"Doc4\"><Doc4:Name>x</Doc4:Name></Root>"},
        {"<Root a=\"1\"><tns:T/><Doc4:N/></Root>",
         "<Root a=\"1\" xmlns:Doc4=\"Doc4\" xmlns:tns=\"tns\"><tns:T/><Doc4:N/></Root>"},
        {"<Root><GKN1:a/><Person2:b/><Org2:c/><Gov2:d/><Foreign1:e/><adrInp4:f/><Qua1:g/><Not1:h/>"
         "<Doc4:i/><tns:j/><Doc2:k/><DocI3:l/><Doc1:m/><Other:n/></Root>",
         "<Root xmlns:GKN1=\"GKN1\" xmlns:Person2=\"Person2\" xmlns:Org2=\"Org2\" xmlns:Gov2=\"Gov2\" "
         "xmlns:Foreign1=\"Foreign1\" xmlns:adrInp4=\"adrInp4\" xmlns:Qua1=\"Qua1\" xmlns:Not1=\"Not1\" "
         "xmlns:Doc4=\"Doc4\" xmlns:tns=\"tns\" xmlns:Doc2=\"Doc2\" xmlns:DocI3=\"DocI3\" "
         "xmlns:Doc1=\"Doc1\"><GKN1:a/><Person2:b/><Org2:c/><Gov2:d/><Foreign1:e/><adrInp4:f/><Qua1:g/>"
         "<Not1:h/><Doc4:i/><tns:j/><Doc2:k/><DocI3:l/><Doc1:m/><Other:n/></Root>"},
        // Declared only further in, after a use: the first tag gets it too.
        {"<Root><Doc4:A/><B xmlns:Doc4=\"Doc4\"/></Root>",
         "<Root xmlns:Doc4=\"Doc4\"><Doc4:A/><B xmlns:Doc4=\"Doc4\"/></Root>"},
        // The first tag itself prefixed and declared: left alone.
        {"<Doc4:Root xmlns:Doc4=\"Doc4\"/>", "<Doc4:Root xmlns:Doc4=\"Doc4\"/>"},
        {"<Doc4:Root/>", "<Doc4:Root xmlns:Doc4=\"Doc4\"/>"},
        {"", ""},
        {"<Root>no prefix</Root>", "<Root>no prefix</Root>"},
        {"Doc4: <Doc4:x without end", "Doc4: <Doc4:x without end"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.in);
        AddNamespaceDeclarations(text);
        EXPECT_EQ(text, QString::fromUtf8(c.out)) << c.in;
    }
    // What it gives parses.
    QString fragment = QStringLiteral("<Root><Doc4:Name>x</Doc4:Name><tns:T/></Root>");
    AddNamespaceDeclarations(fragment);
    xml::Document doc;
    EXPECT_TRUE(doc.loadXml(fragment));
    EXPECT_EQ(doc.documentElement().firstChild().namespaceUri(), QStringLiteral("Doc4"));
}

TEST(XmlPath, XmlNodeHasAttributes)
{
    const xml::Document doc = Parse("<R a=\"1\"><E>t</E></R>");
    // True only for an element that has at least one attribute. An element without attributes, a
    // text node and a null node all give false.
    EXPECT_TRUE(XmlNodeHasAttributes(doc.documentElement()));
    EXPECT_FALSE(XmlNodeHasAttributes(doc.documentElement().firstChild()));
    EXPECT_FALSE(XmlNodeHasAttributes(doc.documentElement().firstChild().firstChild()));  // text
    EXPECT_FALSE(XmlNodeHasAttributes(xml::Node{}));
}
