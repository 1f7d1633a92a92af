#include "editor/commands/fragment_summary.h"

#include "app/utilities/xml_path.h"
#include "editor/commands/texts.h"
#include "platform/xml_document.h"

namespace {

void AddPart(QString& parts, QString v)
{
    if (v == QLatin1String("-"))
        v.clear();
    if (v.isEmpty())
        return;
    if (parts.isEmpty())
        parts = v;
    else
        parts += QLatin1String(", ") + v;
}

// The parts of one element: its whole text when its first child is text,
// else the parts of its child elements, to any depth. `skipTextNodes` leaves
// out the children named XMLTextNode (only at the top of a fragment).
// Elements are walked in place: a child's markup always carries the
// declarations it needs, so parsing it apart would give the same tree.
QString ElementParts(const xml::Node& element, bool skipTextNodes)
{
    QString parts;
    if (!element.hasChildNodes())
        return parts;
    if (element.firstChild().type() == xml::NodeType::Text) {
        AddPart(parts, element.text());
        return parts;
    }
    for (const xml::Node& child : element.childElements()) {
        if (skipTextNodes && child.localNameIs(u"XMLTextNode"))
            continue;
        AddPart(parts, ElementParts(child, false));
    }
    return parts;
}

// Parses a stored text ("<ENTER>" read as a line break); a null root when
// it does not parse.
xml::Node ParseRoot(xml::Document& doc, const QString& text)
{
    QString body = text;
    body.replace(QLatin1String("<ENTER>"), QLatin1String("\r\n"));
    if (!doc.loadXml(body))
        return {};
    return doc.documentElement();
}

}  // namespace

QString SummarizeXmlFragment(QString& text)
{
    if (text.isEmpty())
        return {};
    QString result = CommandTexts::kFragmentAdded;
    AddNamespaceDeclarations(text);
    xml::Document doc;
    const xml::Node root = ParseRoot(doc, text);
    if (root.isNull())
        return result;
    const QString parts = ElementParts(root, true);
    return parts.isEmpty() ? result : parts;
}

QString SummarizeXmlFragmentNested(const QString& text)
{
    QString declared = text;
    AddNamespaceDeclarations(declared);
    xml::Document doc;
    const xml::Node root = ParseRoot(doc, declared);
    if (root.isNull())
        return {};
    return ElementParts(root, false);
}
