/*
 * Exercises xml::Document and xml::Node through gtest: parsing from text, bytes and files, path
 * selection, serialisation in UTF-8 and Windows-1251, tree edits, and copies between documents.
 * Three helpers in the anonymous namespace feed the tests. Parse loads text and records a failure
 * with the parser's reason. Names flattens a node list into name=text strings so whole lists
 * compare in one check. WriteFile puts bytes into a temporary directory for the file loaders. Each
 * test builds its own documents, so no test depends on another's state.
 */
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/xml_document.h"

namespace {

// Returns the document even when loading fails, because EXPECT_TRUE does not abort. A failing test
// then reports the parse reason and goes on with whatever the document holds.
xml::Document Parse(const QString& text)
{
    xml::Document doc;
    EXPECT_TRUE(doc.loadXml(text)) << doc.parseError().reason.toStdString();
    return doc;
}

// Each entry is the name, '=' and the text. For an attribute node the text is its value, as
// "CadastralNumber=77:01" shows. An element with no text gives "Name=".
QStringList Names(const xml::NodeList& nodes)
{
    QStringList names;
    for (const xml::Node& n : nodes)
        names << n.name() + u'=' + n.text();
    return names;
}

// Returns the path even if the open failed. The file is closed when f goes out of scope, which
// flushes the bytes before the caller loads them.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

}  // namespace

TEST(XmlDocument, DropsWhitespaceOnlyTextAndJoinsDescendantText)
{
    const xml::Document doc = Parse(QStringLiteral(
        "<?xml version=\"1.0\"?>\n<!-- note -->\n<Root>\n  <A>one <B>two</B> three</A>\n  "
        "<C><![CDATA[<four>]]></C>\n</Root>\n"));
    const xml::Node root = doc.documentElement();
    ASSERT_EQ(root.childNodes().size(), 2u);  // A and C, no white-space text
    EXPECT_EQ(root.firstChild().name(), QStringLiteral("A"));
    // text() joins all descendant text in document order, with CDATA content unescaped and no
    // separators added: "one " + "two" + " three" + "<four>".
    EXPECT_EQ(root.text(), QStringLiteral("one two three<four>"));
    EXPECT_EQ(root.firstChild().childNodes().size(), 3u);  // mixed content is kept
    // Text nodes report the fixed name "#text", and the document node reports "#document".
    EXPECT_EQ(root.firstChild().firstChild().name(), QStringLiteral("#text"));
    EXPECT_EQ(doc.documentNode().name(), QStringLiteral("#document"));
    // xml() drops the declaration, the comment and the whitespace between elements. It keeps the
    // CDATA section as a section and ends the whole document with CRLF.
    EXPECT_EQ(doc.xml(), QStringLiteral(
        "<Root><A>one <B>two</B> three</A><C><![CDATA[<four>]]></C></Root>\r\n"));
}

TEST(XmlDocument, NamesAreMatchedAsWrittenWhateverTheNamespaces)
{
    const xml::Document doc = Parse(QStringLiteral(
        "<KAISToGKN xmlns=\"urn://kais/5.0.4\" xmlns:Sen5=\"urn://sender\">"
        "<Declarant><Sen5:Agent Kind=\"1\">x</Sen5:Agent></Declarant>"
        "<xs:schema xmlns:xs=\"urn:xs\"/></KAISToGKN>"));
    // Paths match the qualified name as written in the source, prefix included. The namespace URI
    // plays no part in matching, although namespaceUri() still reports it.
    const xml::Node root = doc.selectSingleNode(QStringLiteral("//KAISToGKN"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root.namespaceUri(), QStringLiteral("urn://kais/5.0.4"));
    // //Agent misses Sen5:Agent because the written name carries a prefix.
    EXPECT_TRUE(doc.selectNodes(QStringLiteral("//Agent")).empty());
    const xml::Node agent = doc.selectSingleNode(QStringLiteral("//Declarant/Sen5:Agent"));
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent.localName(), QStringLiteral("Agent"));
    EXPECT_EQ(agent.prefix(), QStringLiteral("Sen5"));
    EXPECT_EQ(agent.namespaceUri(), QStringLiteral("urn://sender"));
    // The prefix in a path is compared as text, so //xsd:schema misses an element written as
    // xs:schema, whatever URI each prefix has.
    EXPECT_TRUE(doc.selectSingleNode(QStringLiteral("//xs:schema")));
    EXPECT_FALSE(doc.selectSingleNode(QStringLiteral("//xsd:schema")));
}

// A name or a value that starts with U+FEFF keeps it: the name the tree
// reports is the name it answers to.
TEST(XmlDocument, LeadingZeroWidthNoBreakSpaceIsPartOfNamesAndValues)
{
    const QString bom(QChar(0xFEFF));
    const xml::Document doc = Parse(u'<' + bom + QStringLiteral("r ") + bom + QStringLiteral("a=\"") + bom +
                                    QStringLiteral("v\">") + bom + QStringLiteral("t</") + bom + QStringLiteral("r>"));
    const xml::Node root = doc.documentElement();
    EXPECT_EQ(root.name(), bom + u'r');
    ASSERT_EQ(root.attributes().size(), 1u);
    const QString name = root.attributes().front().name;
    EXPECT_EQ(name, bom + u'a');
    EXPECT_TRUE(root.hasAttribute(name));
    EXPECT_EQ(root.attribute(name), bom + u'v');
    EXPECT_EQ(root.text(), bom + u't');
}

TEST(XmlDocument, SelectsThePathFormsInDocumentOrder)
{
    const xml::Document doc = Parse(QStringLiteral(
        "<Снимок><Участки n=\"1\"/><Представитель n=\"2\"/><Участки n=\"3\">"
        "<Parcels><Parcel CadastralNumber=\"77:01\"/><Parcel/>"
        "<Parcel CadastralNumber=\"77:03\"/></Parcels></Участки></Снимок>"));
    struct Case {
        const char* xpath;
        QStringList expected;
    };
    // A union lists its matches in document order, not operand order: Участки n=1, then
    // Представитель, then Участки n=3. A path without a leading slash starts at the document node.
    // [2] is one-based, so it picks the second Parcel, the one without CadastralNumber. A
    // malformed path and a non-node expression such as count() both give an empty list rather than
    // an error.
    const Case cases[] = {
        {"//Участки|//Представитель", {"Участки=", "Представитель=", "Участки="}},
        {"//Parcel/@CadastralNumber", {"CadastralNumber=77:01", "CadastralNumber=77:03"}},
        {"Снимок/Участки/@n", {"n=1", "n=3"}},
        {"//Parcels/Parcel[2]", {"Parcel="}},
        {"//Nothing", {}},
        {"//[broken", {}},
        {"count(//Parcel)", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(doc.selectNodes(QString::fromUtf8(c.xpath))), c.expected) << c.xpath;

    // selectNodes and selectSingleNode on a node evaluate relative to that node.
    const xml::Node parcels = doc.selectSingleNode(QStringLiteral("//Parcels"));
    EXPECT_EQ(parcels.selectNodes(QStringLiteral("Parcel")).size(), 3u);
    const xml::Node attr = parcels.selectSingleNode(QStringLiteral("Parcel/@CadastralNumber"));
    // An attribute result has type Attribute, and its parent is the element that owns it.
    EXPECT_EQ(attr.type(), xml::NodeType::Attribute);
    EXPECT_EQ(attr.parent().name(), QStringLiteral("Parcel"));
}

TEST(XmlDocument, ReportsMalformedInputWithALine)
{
    struct Case {
        const char* text;
        int line;
    };
    // The line is checked only where it is positive. A value of 0 marks inputs whose error line is
    // not pinned: an unclosed element, a duplicate attribute, empty input, text with no element,
    // two roots and trailing text.
    const Case cases[] = {
        {"<a>\n<b>\n</a>", 3},
        {"<a><b>", 0},
        {"<a b=1/>", 1},
        {"<a x=\"1\" x=\"2\"/>", 0},
        {"", 0},
        {"just text", 0},
        {"<a/><b/>", 0},
        {"<a>\n</a>\ntrailing", 0},
    };
    for (const Case& c : cases) {
        xml::Document doc;
        EXPECT_FALSE(doc.loadXml(QString::fromUtf8(c.text))) << c.text;
        EXPECT_TRUE(doc.parseError().failed) << c.text;
        EXPECT_FALSE(doc.parseError().reason.isEmpty()) << c.text;
        if (c.line > 0) {
            EXPECT_EQ(doc.parseError().line, c.line) << c.text;
        }
        // A failed load leaves the document empty, and an empty document serialises to an empty
        // string with no trailing CRLF.
        EXPECT_TRUE(doc.isEmpty());
        EXPECT_EQ(doc.xml(), QString());
    }
    xml::Document doc;
    // A missing file also fails with a reason. Only the reason is checked here.
    EXPECT_FALSE(doc.loadFile(QStringLiteral("/nonexistent/file.xml")));
    EXPECT_FALSE(doc.parseError().reason.isEmpty());
}

TEST(XmlDocument, NeitherExpandsNorFetchesEntities)
{
    QTemporaryDir dir;
    const QString secret = WriteFile(dir, QStringLiteral("secret.txt"), "SECRET-CONTENT");
    // There are ten levels of entities, each expanding to ten copies of the one before. Full
    // expansion of lol9 would therefore give 10^9 copies of "lol".
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i)
        laughs += "<!ENTITY lol" + QByteArray::number(i) + " \"" +
                  ("&lol" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
    laughs += "]>\n<lolz>&lol9;</lolz>";
    // External general entities point at a local file and at a local HTTP port. An external
    // parameter entity is also referenced inside the internal subset.
    const QByteArray external = "<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + QFile::encodeName(secret) +
                                "\"><!ENTITY n SYSTEM \"http://127.0.0.1:9/x\">"
                                "<!ENTITY % p SYSTEM \"file://" + QFile::encodeName(secret) +
                                "\">%p;]><r a=\"&e;\">&e;&n;</r>";
    for (const QByteArray& input : {laughs, external}) {
        xml::Document doc;
        ASSERT_TRUE(doc.loadBytes(input)) << doc.parseError().reason.toStdString();
        const QString all = doc.xml();
        // Neither the file content nor any expansion reaches the tree. The serialised text stays
        // under 200 characters for both inputs.
        EXPECT_FALSE(all.contains(QStringLiteral("SECRET"))) << all.toStdString();
        EXPECT_LT(all.size(), 200);
    }
    xml::Document doc;
    ASSERT_TRUE(doc.loadBytes(laughs));
    // The unexpanded reference survives as the literal text "&lol9;".
    EXPECT_EQ(doc.documentElement().text(), QStringLiteral("&lol9;"));
}

TEST(XmlDocument, SurvivesDeepNesting)
{
    // A nesting of 200000 levels must get through parsing, xml(), clone() and selectNodes in turn.
    const int depth = 200000;
    const QString text = QStringLiteral("<a>").repeated(depth) + QStringLiteral("x") +
                         QStringLiteral("</a>").repeated(depth);
    xml::Document doc = Parse(text);
    EXPECT_EQ(doc.documentElement().text(), QStringLiteral("x"));
    // The +2 is the CRLF that xml() appends. The input has no declaration and no whitespace, so it
    // is otherwise written back unchanged.
    EXPECT_EQ(doc.xml().size(), text.size() + 2);
    xml::Document copy = doc.clone();
    EXPECT_EQ(copy.xml(), doc.xml());
    // //a finds every nested level, the root included.
    EXPECT_EQ(doc.selectNodes(QStringLiteral("//a")).size(), size_t(depth));
}

TEST(XmlDocument, SerialisesStablyLikeTheOriginalDom)
{
    xml::Document doc;
    xml::Node root = doc.createDocumentElement(QStringLiteral("Root"));
    root.setAttribute(QStringLiteral("q"), QStringLiteral("a\"b<c>&\td\ne"));
    root.appendElement(QStringLiteral("Empty"));
    root.appendElement(QStringLiteral("Text")).setText(QStringLiteral("1 < 2 & 3 > 2\r\nline\nnext\rlone\x01"));
    root.appendElement(QStringLiteral("ЗУНомер")).setText(QStringLiteral("77:01:0001"));
    // In an attribute value, quote, <, >, & are escaped, and tab and newline become &#9; and
    // &#10;, so that attribute normalisation on reading keeps them. In text, < > & are escaped,
    // and both CRLF and LF become CRLF. A lone CR becomes &#13;, and \x01 is dropped because XML
    // 1.0 cannot carry it. An element with no content is written self-closed.
    const QString expected = QStringLiteral(
        "<Root q=\"a&quot;b&lt;c&gt;&amp;&#9;d&#10;e\"><Empty/>"
        "<Text>1 &lt; 2 &amp; 3 &gt; 2\r\nline\r\nnext&#13;lone</Text>"
        "<ЗУНомер>77:01:0001</ЗУНомер></Root>");
    EXPECT_EQ(root.xml(), expected);
    EXPECT_EQ(doc.xml(), expected + QStringLiteral("\r\n"));

    // The same tree serialises to the same bytes after a round trip.
    xml::Document again = Parse(doc.xml());
    // The attribute comes back exactly as set, tab and newline included.
    EXPECT_EQ(again.documentElement().attribute(QStringLiteral("q")),
              QStringLiteral("a\"b<c>&\td\ne"));
    // On reading, each CRLF turns into LF, so the text differs from what was set. The lone CR
    // survives because it was written as a reference.
    EXPECT_EQ(again.selectSingleNode(QStringLiteral("//Text")).text(),
              QStringLiteral("1 < 2 & 3 > 2\nline\nnext\rlone"));
    // A second round trip is stable: parsing the written text and writing it again gives identical
    // text.
    EXPECT_EQ(Parse(again.xml()).xml(), again.xml());
    // toBytes() with no argument writes UTF-8 behind a declaration that names UTF-8 and ends with
    // CRLF.
    EXPECT_EQ(doc.toBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") +
                                 doc.xml().toUtf8());
}

// A file's invalid UTF-8 (overlong forms of a quote and of "<", a surrogate,
// a value beyond U+10FFFF) is read as U+FFFD, never as the markup character
// it spells, so that what is written parses back.
TEST(XmlDocument, InvalidUtf8OfAFileNeverBecomesMarkup)
{
    const QByteArray input = "<r a=\"x\xc0\xa2 b=\xc0\xa2y\"><t>\xc0\xbc/t\xc0\xbe\xed\xa0\x80\xf4\x90\x80\x80</t></r>";
    xml::Document doc;
    ASSERT_TRUE(doc.loadBytes(input)) << doc.parseError().reason.toStdString();
    // Both written forms must parse back to one attribute and two elements, with no stray b=
    // attribute.
    for (const xml::Encoding encoding : {xml::Encoding::Utf8, xml::Encoding::Windows1251}) {
        xml::Document again;
        ASSERT_TRUE(again.loadBytes(doc.toBytes(encoding))) << again.parseError().reason.toStdString();
        EXPECT_EQ(again.documentElement().attributes().size(), 1u);
        EXPECT_EQ(again.selectNodes(QStringLiteral("//*")).size(), 2u);
        EXPECT_FALSE(again.xml().contains(u'"' + QStringLiteral(" b=")));
    }
    EXPECT_TRUE(doc.xml().contains(QStringLiteral("\uFFFD/t")));
    EXPECT_EQ(doc.documentElement().attribute(u"a"), QStringLiteral("x\uFFFD b=\uFFFDy"));
    // Names that differ in invalid bytes alone are one name.
    EXPECT_FALSE(xml::Document().loadBytes("<r a\x80=\"1\" a\x81=\"2\"/>"));

    // Control characters cannot be written; a "]]>" that their removal
    // brings together must not end a CDATA section early.
    xml::Document cdata;
    ASSERT_TRUE(cdata.loadBytes("<r><![CDATA[a]\x01]>b<c/>]]></r>"));
    for (const xml::Encoding encoding : {xml::Encoding::Utf8, xml::Encoding::Windows1251}) {
        xml::Document again;
        ASSERT_TRUE(again.loadBytes(cdata.toBytes(encoding))) << again.parseError().reason.toStdString();
        // Removing \x01 on output joins "]" and "]>" into a "]]>" that the writer must not let end
        // the section. The text read back shows the characters intact.
        EXPECT_EQ(again.documentElement().text(), QStringLiteral("a]]>b<c/>"));
    }
}

TEST(XmlDocument, SubtreeCarriesTheDeclarationsItNeeds)
{
    const xml::Document doc = Parse(QStringLiteral(
        "<Root xmlns=\"urn:d\" xmlns:Doc4=\"Doc4\" xmlns:tns=\"tns\" xmlns:Unused=\"u\">"
        "<A><Doc4:Name tns:k=\"1\">x</Doc4:Name><B xmlns:Doc4=\"inner\"><Doc4:C/></B></A>"
        "<P><Plain xmlns=\"\"/></P></Root>"));
    const xml::Node a = doc.selectSingleNode(QStringLiteral("/Root/A"));
    // A subtree's xml() places on its root the in-scope declarations that it or its descendants
    // use, the default namespace included. xmlns:Unused is left out, and the inner redeclaration
    // of Doc4 stays where it was written.
    EXPECT_EQ(a.xml(), QStringLiteral(
        "<A xmlns=\"urn:d\" xmlns:Doc4=\"Doc4\" xmlns:tns=\"tns\"><Doc4:Name tns:k=\"1\">x</Doc4:Name>"
        "<B xmlns:Doc4=\"inner\"><Doc4:C/></B></A>"));
    // The declarations are stripped again by plain text replacement.
    QString stripped = a.xml();
    stripped.remove(QStringLiteral(" xmlns:Doc4=\"Doc4\""));
    EXPECT_TRUE(stripped.startsWith(QStringLiteral("<A xmlns=\"urn:d\" xmlns:tns=\"tns\"><Doc4:Name")));
    // An undeclaration of the default namespace is kept as written.
    EXPECT_EQ(doc.selectSingleNode(QStringLiteral("//Plain")).xml(), QStringLiteral("<Plain xmlns=\"\"/>"));
    // The root element's xml() equals the document's xml() without the trailing CRLF.
    EXPECT_EQ(doc.documentElement().xml(), doc.xml().chopped(2));
}

TEST(XmlDocument, CopiesBetweenDocumentsKeepPrefixesAndBindings)
{
    const xml::Document fragment = Parse(QStringLiteral(
        "<Root xmlns:Doc4=\"Doc4\" xmlns:adrInp4=\"adrInp4\"><Doc4:Name a=\"1\">x</Doc4:Name>"
        "<adrInp4:Address/></Root>"));
    xml::Document target = Parse(QStringLiteral("<Out xmlns:adrInp4=\"adrInp4\"><Slot/></Out>"));
    xml::Node slot = target.selectSingleNode(QStringLiteral("//Slot"));
    const xml::Node name = fragment.selectSingleNode(QStringLiteral("//Doc4:Name"));
    const xml::Node address = fragment.selectSingleNode(QStringLiteral("//adrInp4:Address"));

    const xml::Node copied = slot.appendChild(name);  // other document: copied
    ASSERT_TRUE(copied);
    // The copy carries xmlns:Doc4 after its own attributes, because the target has no binding for
    // Doc4.
    EXPECT_EQ(copied.xml(), QStringLiteral("<Doc4:Name a=\"1\" xmlns:Doc4=\"Doc4\">x</Doc4:Name>"));
    EXPECT_EQ(fragment.documentElement().childNodes().size(), 2u);  // the source stays
    slot.appendCopy(address);  // already bound the same way at the target
    // adrInp4:Address gets no declaration, because Out already binds adrInp4 to the same URI.
    EXPECT_EQ(target.xml(), QStringLiteral(
        "<Out xmlns:adrInp4=\"adrInp4\"><Slot><Doc4:Name a=\"1\" xmlns:Doc4=\"Doc4\">x</Doc4:Name>"
        "<adrInp4:Address/></Slot></Out>\r\n"));
    // The result parses, so every prefix written into the target is bound.
    EXPECT_TRUE(Parse(target.xml()).documentElement());

    // Nodes keep their document alive; a moved-from document is empty.
    xml::Document moved = std::move(target);
    EXPECT_TRUE(target.isEmpty());
    EXPECT_EQ(target.xml(), QString());
    EXPECT_EQ(slot.parent().name(), QStringLiteral("Out"));
    // After the last Document holding the tree is reassigned, slot still sees the two copied
    // children.
    moved = xml::Document();
    EXPECT_EQ(slot.childNodes().size(), 2u);
}

TEST(XmlDocument, EditsTheTree)
{
    xml::Document doc = Parse(QStringLiteral("<Root><Row n=\"1\"><V>a</V></Row><End/></Root>"));
    xml::Node root = doc.documentElement();
    xml::Node row = root.firstChildElement(QStringLiteral("Row"));

    // A template row copied before itself and after the last row.
    xml::Node before = root.insertCopyBefore(row, row);
    before.setAttribute(QStringLiteral("n"), QStringLiteral("0"));
    xml::Node after = root.appendCopy(row);
    // after.firstChild() is the copied V. Setting empty text clears it, so it serialises as <V/>.
    after.firstChild().setText(QString());
    EXPECT_EQ(root.xml(), QStringLiteral(
        "<Root><Row n=\"0\"><V>a</V></Row><Row n=\"1\"><V>a</V></Row><End/><Row n=\"1\"><V/></Row></Root>"));

    // Moving within the document, removing, refused operations.
    root.insertBefore(root.lastChild(), root.firstChild());
    EXPECT_TRUE(root.removeChild(root.firstChildElement(QStringLiteral("End"))));
    EXPECT_FALSE(root.removeChild(row.firstChild()));  // not a child of root
    EXPECT_FALSE(row.appendChild(root));                // not below itself
    // A name with a space or one starting with a digit is not an XML name. appendElement then
    // returns a null node.
    EXPECT_FALSE(root.appendElement(QStringLiteral("bad name")));
    EXPECT_FALSE(root.appendElement(QStringLiteral("1st")));
    EXPECT_FALSE(root.setAttribute(QStringLiteral("a b"), QStringLiteral("x")));
    // The document node already has a root element, so a second one is refused.
    EXPECT_FALSE(doc.documentNode().appendElement(QStringLiteral("Second")));
    // removeAttribute reports whether the attribute was there, so a second removal returns false.
    EXPECT_TRUE(row.removeAttribute(QStringLiteral("n")));
    EXPECT_FALSE(row.removeAttribute(QStringLiteral("n")));
    EXPECT_EQ(root.xml(), QStringLiteral(
        "<Root><Row n=\"1\"><V/></Row><Row n=\"0\"><V>a</V></Row><Row><V>a</V></Row></Root>"));
    EXPECT_EQ(root.attributes().size(), 0u);
    EXPECT_EQ(row.childElements().size(), 1u);
}

TEST(XmlDocument, Windows1251RoundTrip)
{
    QTemporaryDir dir;
    xml::Document doc;
    xml::Node root = doc.createDocumentElement(QStringLiteral("Реестр"));
    root.setAttribute(QStringLiteral("Имя"), QStringLiteral("Ёлка № 5 «ä»"));
    root.appendElement(QStringLiteral("Текст")).setText(QStringLiteral("Привет, ÿ 中 😀 & <"));
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    ASSERT_TRUE(doc.save(path, xml::Encoding::Windows1251));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The declaration names windows-1251 and ends with CRLF, and the root name follows as
    // single-byte text.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<\xD0\xE5"));
    // Characters outside the code page become decimal character references, in attributes as well
    // as text. The emoji is one reference for its whole code point, 128512, not one for each
    // UTF-16 half.
    EXPECT_TRUE(bytes.contains("&#228;"));
    EXPECT_TRUE(bytes.contains("&#20013; &#128512; &amp; &lt;"));
    // Characters the code page holds are written as raw single bytes rather than references.
    EXPECT_TRUE(bytes.contains("\xB9 5 \xAB"));

    xml::Document back;
    ASSERT_TRUE(back.loadFile(path)) << back.parseError().reason.toStdString();
    // Loading the file takes the encoding from its declaration, and writing it again reproduces
    // the same bytes.
    EXPECT_EQ(back.xml(), doc.xml());
    EXPECT_EQ(back.toBytes(xml::Encoding::Windows1251), bytes);

    // A name Windows-1251 cannot hold cannot be saved in it.
    xml::Document foreign;
    foreign.createDocumentElement(QStringLiteral("中"));
    // A name cannot be written as a character reference, so toBytes signals it with empty bytes,
    // and save reports it through the optional error string.
    EXPECT_TRUE(foreign.toBytes(xml::Encoding::Windows1251).isEmpty());
    QString error;
    EXPECT_FALSE(foreign.save(dir.filePath(QStringLiteral("bad.xml")), xml::Encoding::Windows1251, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(XmlDocument, ReadsTheEncodingsOfInput)
{
    const QString text = QStringLiteral("<Корень a=\"ё\">Текст 1</Корень>");
    // Prepends a declaration that names enc and ends with LF.
    auto withDecl = [&](const char* enc) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(QString::fromLatin1(enc)) + text;
    };
    // Encodes s as UTF-16 in the chosen byte order, with or without a BOM.
    auto utf16 = [](const QString& s, bool bigEndian, bool bom) {
        QStringEncoder enc(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                           bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(enc.encode(s));
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each input, whether told apart by BOM, by declaration or by the UTF-8 default, must give the
    // same root serialisation. The last case is UTF-16LE with no BOM, so only the bytes themselves
    // show the encoding.
    const Case cases[] = {
        {"utf-8 without declaration", text.toUtf8()},
        {"utf-8 with BOM", QByteArray("\xEF\xBB\xBF") + withDecl("utf-8").toUtf8()},
        {"windows-1251", QStringEncoder("windows-1251").encode(withDecl("windows-1251"))},
        {"koi8-r", QStringEncoder("KOI8-R").encode(withDecl("KOI8-R"))},
        {"utf-16le with BOM", utf16(withDecl("UTF-16"), false, true)},
        {"utf-16be with BOM", utf16(withDecl("UTF-16"), true, true)},
        {"utf-16le without BOM", utf16(withDecl("UTF-16"), false, false)},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        xml::Document fromBytes;
        ASSERT_TRUE(fromBytes.loadBytes(c.bytes)) << c.what << ": " << fromBytes.parseError().reason.toStdString();
        EXPECT_EQ(fromBytes.documentElement().xml(), text) << c.what;
        xml::Document fromFile;
        // The same bytes also go through loadFile. in.xml is overwritten on each pass.
        ASSERT_TRUE(fromFile.loadFile(WriteFile(dir, QStringLiteral("in.xml"), c.bytes))) << c.what;
        EXPECT_EQ(fromFile.documentElement().xml(), text) << c.what;
    }
    xml::Document unknown;
    EXPECT_FALSE(unknown.loadBytes("<?xml version=\"1.0\" encoding=\"no-such-code\"?><a/>"));
    // An unknown encoding fails the load, and the reason names the encoding.
    EXPECT_TRUE(unknown.parseError().reason.contains(QStringLiteral("no-such-code")));
    // Text given as text ignores the encoding it names.
    EXPECT_EQ(Parse(withDecl("windows-1251")).documentElement().xml(), text);
}
