// The XML layer: parsing of bytes in any encoding the layer accepts, the
// serialisation of what was parsed, the XPath selections the program uses
// and the node path helpers over every element. Property: a parsed document
// serialises to a text that parses again, and after one writing the text
// stays the same however often it is read and written.
#include "app/utilities/xml_path.h"
#include "fuzz_support.h"
#include "platform/xml_document.h"

namespace {

const QString kSelections[] = {
    QStringLiteral("//*"),
    QStringLiteral("//@*"),
    QStringLiteral("//Parcel"),
    QStringLiteral("//Участки|//Недвижимость"),
    QStringLiteral("KP_OKS/Realty/Building"),
    QStringLiteral("*/eDocument"),
    QStringLiteral("//adrInp2:Region"),
    QStringLiteral("//xs:element[@name]"),
};

void Reparse(const QByteArray& bytes, const char* what)
{
    if (bytes.isEmpty())
        return;
    xml::Document again;
    if (!again.loadBytes(bytes))
        fuzz::Fail(what, again.parseError().reason + u'\n' + QString::fromUtf8(bytes));
}

void WalkPaths(const xml::Document& doc)
{
    const xml::Node root = doc.documentElement();
    int visited = 0;
    for (const xml::Node& e : doc.selectNodes(QStringLiteral("//*"))) {
        if (++visited > 64)
            break;
        const QString path = GetXmlNodePath(e);
        if (!path.isEmpty() && FindXmlNodeByPath(root, path, 0).isNull())
            fuzz::Fail("an element is not found by its own path", path);
        const QString pair = e.parent().localName() + u'/' + e.localName();
        (void)FindNthXmlNode(root, pair, 1);
        (void)GetXmlValueByPath(root, pair, 0);
        for (const xml::Attribute& a : e.attributes()) {
            if (!path.isEmpty() && FindXmlNodeByPath(root, path + QStringLiteral("/@") + a.name, 0).isNull())
                fuzz::Fail("an element is not found by the path of its attribute", path + QStringLiteral("/@") + a.name);
            (void)GetXmlValueByPath(root, pair + QStringLiteral("/@") + a.name, 0);
        }
        (void)BuildNodePath(e, root.localName());
        (void)e.namespaceUri();
        (void)e.text();
        (void)e.xml();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const bool storedFragment = input.flag();
    xml::Document doc;
    if (storedFragment) {
        // A fragment kept in a field: its placeholder prefixes declared first.
        QString text = input.restUtf8();
        AddNamespaceDeclarations(text);
        if (!doc.loadXml(text))
            return 0;
    } else if (!doc.loadBytes(input.rest())) {
        return 0;
    }
    // What the writer cannot hold (control characters) is dropped on the
    // first writing; from then on the text stays as it is.
    xml::Document again;
    if (!again.loadXml(doc.xml()))
        fuzz::Fail("the serialised document does not parse", again.parseError().reason + u'\n' + doc.xml());
    const QString text = again.xml();
    xml::Document third;
    if (!third.loadXml(text))
        fuzz::Fail("the serialised document does not parse", third.parseError().reason + u'\n' + text);
    if (third.xml() != text)
        fuzz::Fail("the serialised document serialises differently", text + QStringLiteral("\n---\n") + third.xml());
    Reparse(doc.toBytes(xml::Encoding::Utf8), "the UTF-8 bytes do not parse");
    Reparse(doc.toBytes(xml::Encoding::Windows1251), "the Windows-1251 bytes do not parse");
    (void)doc.clone().xml();
    for (const QString& selection : kSelections)
        (void)doc.selectNodes(selection);
    WalkPaths(doc);
    return 0;
}
