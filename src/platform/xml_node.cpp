/*
 * Wraps pugixml nodes and attributes in Node handles that share ownership of their document, so a
 * Node stays valid while the tree is alive. Each Node is a pugixml node plus an optional
 * attribute; when the attribute is set, the Node stands for that attribute of the element. Reads
 * convert UTF-8 to QString through detail::FromUtf8, and writes convert back through ToUtf8. Name
 * lookups compare through Equal, which has a fast path for ASCII. Moving or copying a subtree goes
 * through Place, which uses OuterDeclarations and LookupNamespace so that the prefixes the subtree
 * uses stay bound at its new place.
 */
#include "platform/xml_node.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include <QList>

#include "platform/xml_internal.h"

namespace xml {

// A null pugixml node gives a null Node that holds no document, whatever `doc` is. A non-null
// `attr` makes the Node stand for that attribute of `node`.
Node MakeNode(const std::shared_ptr<detail::DocumentData>& doc, pugi::xml_node node,
              pugi::xml_attribute attr)
{
    Node n;
    if (!node)
        return n;
    n.m_doc = doc;
    n.m_node = node;
    n.m_attr = attr;
    return n;
}

namespace detail {

std::string_view PrefixOf(std::string_view name)
{
    // The split is at the first colon: "a:b:c" has prefix "a" and local name "b:c".
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view{} : name.substr(0, colon);
}

std::string_view LocalNameOf(std::string_view name)
{
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

namespace {

std::string DeclarationName(std::string_view prefix)
{
    // Gives the name of the attribute that declares a prefix: "" becomes "xmlns" and "p" becomes
    // "xmlns:p".
    return prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
}

// Prefixes an element uses for itself and its attributes ("" for an
// unprefixed element name, which uses the default namespace).
std::vector<std::string_view> UsedPrefixes(pugi::xml_node element)
{
    std::vector<std::string_view> used;
    // The element's own prefix is recorded even when it is empty, since an unprefixed element
    // takes the default namespace. Unprefixed attributes take no namespace and are left out, as
    // are the xmlns and xml prefixes.
    used.push_back(PrefixOf(element.name()));
    for (pugi::xml_attribute a : element.attributes()) {
        const std::string_view p = PrefixOf(a.name());
        if (!p.empty() && p != "xmlns" && p != "xml")
            used.push_back(p);
    }
    return used;
}

}  // namespace

std::string LookupNamespace(pugi::xml_node node, std::string_view prefix, bool* found)
{
    // The xml prefix is bound without any declaration, so it is always found.
    if (prefix == "xml") {
        *found = true;
        return "http://www.w3.org/XML/1998/namespace";
    }
    const std::string attrName = DeclarationName(prefix);
    // The search climbs through elements only and stops at the document node. The nearest
    // declaration wins.
    for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent()) {
        if (pugi::xml_attribute a = n.attribute(attrName.c_str())) {
            *found = true;
            return a.value();
        }
    }
    *found = false;
    return {};
}

std::vector<std::pair<std::string, std::string>> OuterDeclarations(pugi::xml_node element)
{
    std::vector<std::pair<std::string, std::string>> result;
    if (element.type() != pugi::node_element)
        return result;
    // What the ancestors declare, nearest first (the nearest wins).
    std::vector<std::pair<std::string, std::string>> outer;
    // Ancestors are visited nearest first. A name already in `outer` is skipped, so a farther
    // declaration never replaces a nearer one.
    for (pugi::xml_node n = element.parent(); n && n.type() == pugi::node_element; n = n.parent()) {
        for (pugi::xml_attribute a : n.attributes()) {
            const std::string_view name = a.name();
            if (name != "xmlns" && PrefixOf(name) != "xmlns")
                continue;
            bool known = false;
            for (const auto& o : outer)
                known = known || o.first == name;
            if (!known)
                outer.emplace_back(std::string(name), a.value());
        }
    }
    if (outer.empty())
        return result;

    // Walk the subtree counting, per outer declaration, how many elements on
    // the current path declare the same name again.
    std::vector<int> shadowed(outer.size(), 0);
    auto indexOf = [&](std::string_view declName) -> int {
        for (size_t i = 0; i < outer.size(); ++i)
            if (outer[i].first == declName)
                return int(i);
        return -1;
    };
    // Run with +1 when an element is entered and -1 when it is left. A count above zero therefore
    // means the declaration is made again somewhere on the current path.
    auto forEachRedeclared = [&](pugi::xml_node e, int delta) {
        for (pugi::xml_attribute a : e.attributes()) {
            const int i = indexOf(a.name());
            if (i >= 0)
                shadowed[size_t(i)] += delta;
        }
    };
    std::vector<bool> taken(outer.size(), false);
    std::vector<size_t> order;
    Walk(
        element,
        [&](pugi::xml_node n) {
            if (n.type() != pugi::node_element)
                return false;
            // An element's own declarations are counted before its prefixes are checked. A prefix
            // the element declares itself therefore needs nothing from outside.
            forEachRedeclared(n, +1);
            for (std::string_view p : UsedPrefixes(n)) {
                const int i = indexOf(DeclarationName(p));
                // `taken` keeps each declaration in the result once; `order` records the order of
                // first use.
                if (i >= 0 && shadowed[size_t(i)] == 0 && !taken[size_t(i)]) {
                    // An unprefixed name outside any default namespace
                    // needs nothing.
                    if (p.empty() && outer[size_t(i)].second.empty())
                        continue;
                    taken[size_t(i)] = true;
                    order.push_back(size_t(i));
                }
            }
            return true;
        },
        [&](pugi::xml_node n) {
            if (n.type() == pugi::node_element)
                forEachRedeclared(n, -1);
        });
    for (size_t i : order)
        result.push_back(outer[i]);
    return result;
}

}  // namespace detail

namespace {

bool IsNameStart(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0xC0;
}

bool IsNameChar(char32_t c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7;
}

// Copies or moves `child` next to `ref` under `parent` (before `ref`, or at
// the end when `ref` is null) and carries the namespace declarations the
// subtree had from its old ancestors and lacks at the new place.
pugi::xml_node Place(pugi::xml_node parent, pugi::xml_node child, pugi::xml_node ref, bool move)
{
    // Computed before the subtree is moved, while it still has its old ancestors.
    const auto needed = detail::OuterDeclarations(child);
    pugi::xml_node placed;
    if (move)
        placed = ref ? parent.insert_move_before(child, ref) : parent.append_move(child);
    else
        placed = ref ? parent.insert_copy_before(child, ref) : parent.append_copy(child);
    // Text and CDATA nodes use no prefixes, and a failed insertion returns null; neither gets
    // declarations.
    if (!placed || placed.type() != pugi::node_element)
        return placed;
    // A declaration is added only when the placed element lacks that attribute and the new parent
    // does not bind the same value. For example, <a:x> moved from under <r xmlns:a="u"> to under a
    // bare <s> gets xmlns:a="u"; name.substr(6) skips "xmlns:".
    for (const auto& [name, value] : needed) {
        if (placed.attribute(name.c_str()))
            continue;
        bool found = false;
        const std::string_view prefix = name == "xmlns" ? std::string_view{}
                                                        : std::string_view(name).substr(6);
        const std::string here = detail::LookupNamespace(parent, prefix, &found);
        if (!found || here != value)
            placed.append_attribute(name.c_str()).set_value(value.c_str());
    }
    return placed;
}

// Names are nearly always ASCII: compare those directly and leave the rest
// to Qt's general comparison.
bool Equal(std::string_view utf8, QAnyStringView name)
{
    // A UTF-8 view is compared byte for byte. Other views are compared character by character
    // while both sides are ASCII; at the first non-ASCII character on either side, the whole
    // strings are compared by Qt instead.
    return name.visit([&](auto view) -> bool {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QUtf8StringView>) {
            return std::string_view(reinterpret_cast<const char*>(view.data()), size_t(view.size())) == utf8;
        } else {
            const size_t n = std::min(utf8.size(), size_t(view.size()));
            for (size_t i = 0; i < n; ++i) {
                const auto c = static_cast<unsigned char>(utf8[i]);
                const char16_t w = view[qsizetype(i)].unicode();
                if (c >= 0x80 || w >= 0x80)
                    return QAnyStringView::equal(QUtf8StringView(utf8.data(), qsizetype(utf8.size())), view);
                if (c != w)
                    return false;
            }
            // Reached only when the shorter string is a prefix of the longer one; the lengths then
            // decide.
            return utf8.size() == size_t(view.size());
        }
    });
}

bool Equal(const char* utf8, QAnyStringView name)
{
    return Equal(std::string_view(utf8), name);
}

// Returns the first attribute whose name matches, or a null attribute when none does.
pugi::xml_attribute FindAttribute(pugi::xml_node element, QAnyStringView name)
{
    for (pugi::xml_attribute a : element.attributes())
        if (Equal(a.name(), name))
            return a;
    return {};
}

bool HasElementChild(pugi::xml_node n)
{
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element)
            return true;
    return false;
}

}  // namespace

bool IsValidXmlName(const QString& name)
{
    if (name.isEmpty())
        return false;
    // Converting to UCS-4 makes a surrogate pair one code point, so a character beyond U+FFFF is
    // checked as a whole.
    const auto ucs4 = name.toUcs4();
    if (!IsNameStart(ucs4.front()))
        return false;
    for (char32_t c : ucs4)
        if (!IsNameChar(c))
            return false;
    return true;
}

NodeType Node::type() const
{
    if (!m_node)
        return NodeType::Null;
    if (m_attr)
        return NodeType::Attribute;
    // Other pugixml kinds (comments, processing instructions, declarations) are reported as Null;
    // with the parse options used in this layer, parsing does not produce them.
    switch (m_node.type()) {
    case pugi::node_document: return NodeType::Document;
    case pugi::node_element: return NodeType::Element;
    case pugi::node_pcdata: return NodeType::Text;
    case pugi::node_cdata: return NodeType::CData;
    default: return NodeType::Null;
    }
}

bool Node::operator==(const Node& other) const
{
    // Compares the underlying handles only, not the documents that own them.
    return m_node == other.m_node && m_attr == other.m_attr;
}

const void* Node::identity() const
{
    // An attribute is identified by its own pugixml object rather than by its element's, so each
    // attribute of an element is distinct.
    return m_attr ? static_cast<const void*>(m_attr.internal_object())
                  : static_cast<const void*>(m_node.internal_object());
}

QString Node::name() const
{
    switch (type()) {
    case NodeType::Document: return QStringLiteral("#document");
    case NodeType::Text: return QStringLiteral("#text");
    case NodeType::CData: return QStringLiteral("#cdata-section");
    case NodeType::Element: return detail::FromUtf8(m_node.name());
    case NodeType::Attribute: return detail::FromUtf8(m_attr.name());
    case NodeType::Null: break;
    }
    return {};
}

QString Node::localName() const
{
    if (type() == NodeType::Element || type() == NodeType::Attribute) {
        const std::string_view local = detail::LocalNameOf(m_attr ? m_attr.name() : m_node.name());
        return detail::FromUtf8(local.data(), qsizetype(local.size()));
    }
    return {};
}

QString Node::prefix() const
{
    if (type() == NodeType::Element || type() == NodeType::Attribute) {
        const std::string_view p = detail::PrefixOf(m_attr ? m_attr.name() : m_node.name());
        return detail::FromUtf8(p.data(), qsizetype(p.size()));
    }
    return {};
}

bool Node::nameIs(QAnyStringView name) const
{
    switch (type()) {
    case NodeType::Element: return Equal(m_node.name(), name);
    case NodeType::Attribute: return Equal(m_attr.name(), name);
    // Other types compare against their fixed names, such as "#text"; a null Node matches only an
    // empty name.
    default: return QAnyStringView::equal(this->name(), name);
    }
}

bool Node::localNameIs(QAnyStringView name) const
{
    switch (type()) {
    case NodeType::Element: return Equal(detail::LocalNameOf(m_node.name()), name);
    case NodeType::Attribute: return Equal(detail::LocalNameOf(m_attr.name()), name);
    // Types other than element and attribute have no local name, so they match only an empty one.
    default: return name.isEmpty();
    }
}

QString Node::namespaceUri() const
{
    bool found = false;
    // An element's prefix, or the default namespace when it has none, is resolved from the element
    // upward; an unbound prefix gives "".
    if (type() == NodeType::Element)
        return QString::fromStdString(
            detail::LookupNamespace(m_node, detail::PrefixOf(m_node.name()), &found));
    if (type() == NodeType::Attribute) {
        const std::string_view name = m_attr.name();
        const std::string_view p = detail::PrefixOf(name);
        if (name == "xmlns" || p == "xmlns")
            return QStringLiteral("http://www.w3.org/2000/xmlns/");
        // An unprefixed attribute is in no namespace, even under a default namespace declaration.
        if (p.empty())
            return {};
        return QString::fromStdString(detail::LookupNamespace(m_node, p, &found));
    }
    return {};
}

QString Node::text() const
{
    switch (type()) {
    case NodeType::Attribute: return detail::FromUtf8(m_attr.value());
    case NodeType::Text:
    case NodeType::CData: return detail::FromUtf8(m_node.value());
    case NodeType::Element:
    case NodeType::Document: {
        std::string all;
        // Gathers text and CDATA values of the subtree in document order. Only elements and the
        // document are entered, so markup adds nothing between the pieces.
        detail::Walk(
            m_node,
            [&](pugi::xml_node n) {
                if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
                    all += n.value();
                return n.type() == pugi::node_element || n.type() == pugi::node_document;
            },
            [](pugi::xml_node) {});
        return detail::FromUtf8(all.data(), qsizetype(all.size()));
    }
    case NodeType::Null: break;
    }
    return {};
}

void Node::setText(const QString& text)
{
    const std::string utf8 = detail::ToUtf8(text);
    switch (type()) {
    case NodeType::Attribute: m_attr.set_value(utf8.c_str()); break;
    case NodeType::Text:
    case NodeType::CData: m_node.set_value(utf8.c_str()); break;
    case NodeType::Element:
        // Every child is removed, child elements included. Empty text leaves the element with no
        // children at all rather than with an empty text node.
        while (pugi::xml_node c = m_node.first_child())
            m_node.remove_child(c);
        if (!utf8.empty())
            m_node.append_child(pugi::node_pcdata).set_value(utf8.c_str());
        break;
    default: break;
    }
}

QString Node::xml() const
{
    std::string out;
    if (type() == NodeType::Attribute)
        detail::WriteAttribute(out, m_attr, Encoding::Utf8, nullptr);
    else if (m_node)
        detail::WriteNode(out, m_node, Encoding::Utf8, nullptr);
    return QString::fromUtf8(out.data(), qsizetype(out.size()));
}

Node Node::parent() const
{
    // An attribute's parent is the element that holds it.
    if (type() == NodeType::Attribute)
        return MakeNode(m_doc, m_node);
    return m_node ? MakeNode(m_doc, m_node.parent()) : Node{};
}

Node Node::firstChild() const
{
    // Attributes have no children or siblings, so this and the navigation methods below give a
    // null Node for them.
    return m_node && !m_attr ? MakeNode(m_doc, m_node.first_child()) : Node{};
}

Node Node::lastChild() const
{
    return m_node && !m_attr ? MakeNode(m_doc, m_node.last_child()) : Node{};
}

Node Node::nextSibling() const
{
    return m_node && !m_attr ? MakeNode(m_doc, m_node.next_sibling()) : Node{};
}

Node Node::previousSibling() const
{
    return m_node && !m_attr ? MakeNode(m_doc, m_node.previous_sibling()) : Node{};
}

bool Node::hasChildNodes() const
{
    return m_node && !m_attr && m_node.first_child();
}

NodeList Node::childNodes() const
{
    NodeList list;
    if (m_node && !m_attr)
        for (pugi::xml_node c : m_node.children())
            list.push_back(MakeNode(m_doc, c));
    return list;
}

NodeList Node::childElements(QAnyStringView name) const
{
    NodeList list;
    if (!m_node || m_attr)
        return list;
    for (pugi::xml_node c : m_node.children())
        if (c.type() == pugi::node_element && (name.isEmpty() || Equal(c.name(), name)))
            list.push_back(MakeNode(m_doc, c));
    return list;
}

Node Node::firstChildElement(QAnyStringView name) const
{
    if (!m_node || m_attr)
        return {};
    for (pugi::xml_node c : m_node.children())
        if (c.type() == pugi::node_element && (name.isEmpty() || Equal(c.name(), name)))
            return MakeNode(m_doc, c);
    return {};
}

bool Node::hasAttributes() const
{
    return isElement() && m_node.first_attribute();
}

std::vector<Attribute> Node::attributes() const
{
    std::vector<Attribute> list;
    if (isElement())
        for (pugi::xml_attribute a : m_node.attributes())
            list.push_back({detail::FromUtf8(a.name()), detail::FromUtf8(a.value())});
    return list;
}

bool Node::hasAttribute(QAnyStringView name) const
{
    return isElement() && FindAttribute(m_node, name);
}

QString Node::attribute(QAnyStringView name) const
{
    if (!isElement())
        return {};
    return detail::FromUtf8(FindAttribute(m_node, name).value());
}

bool Node::setAttribute(const QString& name, const QString& value)
{
    if (!isElement() || !IsValidXmlName(name))
        return false;
    const std::string n = detail::ToUtf8(name);
    // The lookup uses pugixml's exact byte match. An existing attribute keeps its place; a new one
    // is appended after the others.
    pugi::xml_attribute a = m_node.attribute(n.c_str());
    if (!a)
        a = m_node.append_attribute(n.c_str());
    return a.set_value(detail::ToUtf8(value).c_str());
}

bool Node::removeAttribute(QAnyStringView name)
{
    // An absent name gives a null attribute, and removing a null attribute returns false.
    return isElement() && m_node.remove_attribute(FindAttribute(m_node, name));
}

Node Node::appendElement(const QString& name)
{
    return insertElementBefore(name, Node{});
}

Node Node::insertElementBefore(const QString& name, const Node& ref)
{
    const NodeType t = type();
    if ((t != NodeType::Element && t != NodeType::Document) || !IsValidXmlName(name))
        return {};
    // The document node may hold only one element, so a second root is refused.
    if (t == NodeType::Document && HasElementChild(m_node))
        return {};  // one root only
    // `ref` must be a direct child of this node; a null `ref` appends at the end.
    if (ref && (ref.m_attr || ref.m_node.parent() != m_node))
        return {};
    pugi::xml_node made = ref ? m_node.insert_child_before(pugi::node_element, ref.m_node)
                              : m_node.append_child(pugi::node_element);
    if (made)
        made.set_name(detail::ToUtf8(name).c_str());
    return MakeNode(m_doc, made);
}

Node Node::appendText(const QString& text)
{
    if (!isElement())
        return {};
    pugi::xml_node made = m_node.append_child(pugi::node_pcdata);
    made.set_value(detail::ToUtf8(text).c_str());
    return MakeNode(m_doc, made);
}

Node Node::insertNode(const Node& child, const Node& ref, bool copy)
{
    const NodeType t = type();
    const NodeType ct = child.type();
    if (t != NodeType::Element && t != NodeType::Document)
        return {};
    if (ct != NodeType::Element && ct != NodeType::Text && ct != NodeType::CData)
        return {};
    if (ref && (ref.m_attr || ref.m_node.parent() != m_node))
        return {};
    if (t == NodeType::Document && (ct != NodeType::Element || HasElementChild(m_node)))
        return {};
    // Comparing the shared document pointers: a node from another document is always copied, even
    // through appendChild or insertBefore.
    const bool move = !copy && child.m_doc == m_doc;
    if (move) {
        // A node cannot go below itself.
        for (pugi::xml_node n = m_node; n; n = n.parent())
            if (n == child.m_node)
                return {};
        // Inserting a node before itself changes nothing, and the node is returned as it is.
        if (ref && ref.m_node == child.m_node)
            return child;
    }
    return MakeNode(m_doc, Place(m_node, child.m_node, ref.m_node, move));
}

Node Node::appendChild(const Node& child)
{
    return insertNode(child, Node{}, false);
}

Node Node::insertBefore(const Node& child, const Node& ref)
{
    return insertNode(child, ref, false);
}

Node Node::appendCopy(const Node& source)
{
    return insertNode(source, Node{}, true);
}

Node Node::insertCopyBefore(const Node& source, const Node& ref)
{
    return insertNode(source, ref, true);
}

bool Node::removeChild(const Node& child)
{
    // Only a direct, non-attribute child of this node can be removed; anything else returns false
    // without changing the tree.
    if (!m_node || m_attr || !child.m_node || child.m_attr || child.m_node.parent() != m_node)
        return false;
    return m_node.remove_child(child.m_node);
}

}  // namespace xml
