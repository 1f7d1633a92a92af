#pragma once
// One node of an XML document (see xml_document.h): a small handle, cheap to
// copy, that keeps its document alive.
//
// The tree holds elements, text and CDATA only: parsing drops comments,
// processing instructions, the XML declaration and the document type, and
// drops text that is nothing but white space.
//
// Names are the names as written, prefix included ("Org2:Name"). Nothing
// resolves namespaces when names are compared or selected: a step "Parcel"
// matches an element written "Parcel" whatever default namespace is in scope,
// and "xs:schema" matches only that literal prefix. Namespace declarations are
// ordinary attributes ("xmlns", "xmlns:P").
//
// A handle to a node becomes invalid when that node (or an ancestor) is
// removed; do not use it afterwards. Every other operation on a null handle,
// or one that does not fit the node kind, does nothing and gives an empty
// result.
#include <memory>
#include <vector>

#include <QAnyStringView>
#include <QString>

#include <pugixml.hpp>

namespace xml {

namespace detail {
struct DocumentData;
}

enum class NodeType { Null, Document, Element, Text, CData, Attribute };

class Node;
using NodeList = std::vector<Node>;

struct Attribute {
    QString name;   // as written, prefix included
    QString value;
    bool operator==(const Attribute&) const = default;
};

class Node {
public:
    Node() = default;

    bool isNull() const { return !m_node; }
    explicit operator bool() const { return !isNull(); }
    NodeType type() const;
    bool isElement() const { return type() == NodeType::Element; }
    // Same node of the same document.
    bool operator==(const Node& other) const;
    bool operator!=(const Node& other) const { return !(*this == other); }
    // The same value for every handle of one node, null for a null handle:
    // a key for sets of nodes.
    const void* identity() const;

    // Qualified name as written; "#document", "#text", "#cdata-section" for
    // the nodes that have no name of their own.
    QString name() const;
    // The part after the prefix; "" for document, text and CDATA nodes.
    QString localName() const;
    // The part before the first ":", "" when there is none.
    QString prefix() const;
    // name() == name and localName() == name, without making a QString
    // (for walks over large documents).
    bool nameIs(QAnyStringView name) const;
    bool localNameIs(QAnyStringView name) const;
    // The namespace the prefix (or the default namespace) is bound to by the
    // declarations on this element and its ancestors; "" when unbound.
    QString namespaceUri() const;

    // Element or document: the text of all descendant text and CDATA nodes,
    // joined. Text, CDATA, attribute: its value.
    QString text() const;
    // Element: replaces all children by one text node ("" leaves it empty).
    // Text, CDATA, attribute: sets the value.
    void setText(const QString& text);

    // The node's markup, without XML declaration and without added
    // indentation: an element with its content, an empty element as <a/>,
    // line breaks of text as CR LF. Namespace declarations that the subtree
    // needs from its ancestors are added to its first tag, after its own
    // attributes, each as ` xmlns:P="uri"`. An attribute gives name="value".
    QString xml() const;

    // Tree. The parent of an attribute is its element; of the document
    // element, the document node.
    Node parent() const;
    Node firstChild() const;
    Node lastChild() const;
    Node nextSibling() const;
    Node previousSibling() const;
    bool hasChildNodes() const;
    NodeList childNodes() const;
    // Child elements in order; only those named `name` when it is not empty.
    NodeList childElements(QAnyStringView name = {}) const;
    Node firstChildElement(QAnyStringView name = {}) const;

    // Attributes of an element, in document order.
    bool hasAttributes() const;
    std::vector<Attribute> attributes() const;
    bool hasAttribute(QAnyStringView name) const;
    // "" when absent.
    QString attribute(QAnyStringView name) const;
    // Adds or replaces; false when this is no element or the name is no
    // valid XML name.
    bool setAttribute(const QString& name, const QString& value);
    // False when there was no such attribute.
    bool removeAttribute(QAnyStringView name);

    // Building. Each returns the new node, or a null node when it fails
    // (invalid name, wrong node kind, reference not a child of this node).
    Node appendElement(const QString& name);
    Node insertElementBefore(const QString& name, const Node& ref);
    Node appendText(const QString& text);
    // A node of this document is moved; a node of another document is
    // copied with all its descendants (it stays where it was). Either way
    // the namespace declarations its prefixes need are carried along, so no
    // prefix loses its binding; an unprefixed name that was in no default
    // namespace is written as it is and takes the default of its new place.
    Node appendChild(const Node& child);
    Node insertBefore(const Node& child, const Node& ref);
    // A deep copy of `source` (from this or another document), declarations
    // carried as above; `source` stays where it was.
    Node appendCopy(const Node& source);
    Node insertCopyBefore(const Node& source, const Node& ref);
    // Removes a child with its descendants; false when `child` is not a
    // child of this node. Handles to the removed nodes become invalid.
    bool removeChild(const Node& child);

    // XPath 1.0 selection from this node, names matched as written. Usual
    // forms: "//a", "a/b", "//a|//b", "@attr", "//a/@attr", "xs:a/xs:b".
    // Results are in document order; attributes come back as attribute
    // nodes. An invalid expression, or one that gives no node set, selects
    // nothing.
    NodeList selectNodes(const QString& xpath) const;
    Node selectSingleNode(const QString& xpath) const;

private:
    friend class Document;
    friend Node MakeNode(const std::shared_ptr<detail::DocumentData>&, pugi::xml_node,
                         pugi::xml_attribute);
    Node insertNode(const Node& child, const Node& ref, bool copy);

    std::shared_ptr<detail::DocumentData> m_doc;
    pugi::xml_node m_node;       // the node, or the element of an attribute
    pugi::xml_attribute m_attr;  // set for attribute nodes
};

// True when `name` is a valid XML element or attribute name.
bool IsValidXmlName(const QString& name);

}  // namespace xml
