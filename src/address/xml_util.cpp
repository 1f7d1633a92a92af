/*
 * Helpers over pugixml that move text between QString and UTF-8 node data. They parse a document,
 * find elements by qualified name, read and replace text and attributes, and print a node.
 */
#include "address/xml_util.h"

#include <sstream>

bool XmlParse(pugi::xml_document& doc, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // Without parse_doctype a DOCTYPE declaration is skipped rather than kept as a node.
    const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
    return static_cast<bool>(doc.load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()), options,
                                             pugi::encoding_utf8));
}

pugi::xml_node XmlFirstElement(const pugi::xml_node& from, const QString& qualifiedName)
{
    const QByteArray name = qualifiedName.toUtf8();
    // Names are compared whole, prefix included. The start node is tried before its descendants in
    // document order, and a null node results when nothing matches.
    if (from.type() == pugi::node_element && name == from.name())
        return from;
    return from.find_node([&name](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && name == n.name();
    });
}

namespace {
void AppendText(const pugi::xml_node& node, std::string& out)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        // Text and CDATA of all descendants join in document order; comments and processing
        // instructions add nothing.
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
        else if (c.type() == pugi::node_element)
            AppendText(c, out);
    }
}
}  // namespace

QString XmlInnerText(const pugi::xml_node& node)
{
    std::string out;
    AppendText(node, out);
    return QString::fromStdString(out);
}

QString XmlAttributeText(const pugi::xml_attribute& a)
{
    return QString::fromUtf8(a.value());
}

void XmlSetText(pugi::xml_node& element, const QString& text)
{
    // Every child goes, child elements included; empty text leaves the element with no children.
    while (pugi::xml_node c = element.first_child())
        element.remove_child(c);
    if (!text.isEmpty())
        element.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
}

void XmlSetAttributeIfPresent(pugi::xml_node& element, const char* name, const QString& value)
{
    // A missing attribute is never created.
    if (pugi::xml_attribute a = element.attribute(name))
        a.set_value(value.toUtf8().constData());
}

QString XmlLocalName(const char* qualifiedName)
{
    const QString name = QString::fromUtf8(qualifiedName);
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    // Everything after the first colon; a name without a colon stays whole.
    return colon < 0 ? name : name.mid(colon + 1);
}

QString XmlToString(const pugi::xml_node& node)
{
    std::ostringstream out;
    // Raw output: no indentation, line breaks or declaration.
    node.print(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}
