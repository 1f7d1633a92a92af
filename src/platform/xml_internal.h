#pragma once
// Shared pieces of the XML layer's implementation; not for use outside
// src/platform/xml_*.cpp.
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "platform/xml_document.h"

namespace xml {

namespace detail {

struct DocumentData {
    pugi::xml_document doc;
};

// Names, values and text of the tree. QString::fromUtf8 drops a U+FEFF at
// the start of what it decodes; in a name or a value it is a character like
// any other, and a name must read back as the one the tree holds.
inline QString FromUtf8(const char* s, qsizetype size = -1)
{
    QString text = QString::fromUtf8(s, size);
    const qsizetype length = size < 0 ? qsizetype(std::strlen(s)) : size;
    if (length >= 3 && std::memcmp(s, "\xEF\xBB\xBF", 3) == 0)
        text.prepend(QChar(0xFEFF));
    return text;
}
inline std::string ToUtf8(const QString& s) { return s.toStdString(); }

// Walks the subtree of `root` in document order without recursion, so that
// hostile nesting depth cannot exhaust the stack. `enter(node)` returns
// whether to walk into the node's children; `leave(node)` follows after them.
template <class Enter, class Leave>
void Walk(pugi::xml_node root, Enter&& enter, Leave&& leave)
{
    if (!root)
        return;
    pugi::xml_node cur = root;
    bool descend = enter(cur);
    for (;;) {
        if (descend) {
            if (pugi::xml_node child = cur.first_child()) {
                cur = child;
                descend = enter(cur);
                continue;
            }
        }
        for (;;) {
            leave(cur);
            if (cur == root)
                return;
            if (pugi::xml_node next = cur.next_sibling()) {
                cur = next;
                descend = enter(cur);
                break;
            }
            cur = cur.parent();
        }
    }
}

// The prefix of a qualified name ("" when it has none).
std::string_view PrefixOf(std::string_view name);
std::string_view LocalNameOf(std::string_view name);

// The namespace bound to `prefix` ("" = default namespace) at `node`, looking
// at the node and its ancestors. found = false when nothing binds it.
std::string LookupNamespace(pugi::xml_node node, std::string_view prefix, bool* found);

// The declarations (attribute name "xmlns" or "xmlns:P", value) that the
// subtree of `element` needs from outside it: prefixes it uses that are
// declared on its ancestors and not again inside it. In order of first use.
std::vector<std::pair<std::string, std::string>> OuterDeclarations(pugi::xml_node element);

// Serialises a node (see Node::xml) as UTF-8 or Windows-1251. In
// Windows-1251, characters of text that it cannot hold become character
// references; a name it cannot hold sets *failed.
void WriteNode(std::string& out, pugi::xml_node node, Encoding encoding, bool* failed);
void WriteAttribute(std::string& out, pugi::xml_attribute attr, Encoding encoding, bool* failed);

}  // namespace detail

Node MakeNode(const std::shared_ptr<detail::DocumentData>& doc, pugi::xml_node node,
              pugi::xml_attribute attr = {});

}  // namespace xml
