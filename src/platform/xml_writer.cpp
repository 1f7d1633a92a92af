// Serialisation of the tree. Written here rather than with pugixml's printer
// so that the output has the original DOM's shape: no added indentation,
// empty elements as <a/>, line breaks in text as CR LF (the document file
// turns CR LF into its line-break marker, a bare LF would break its lines),
// and Windows-1251 output with character references where needed.
#include <cstdint>
#include <cstring>

#include "platform/cp1251.h"
#include "platform/utf8.h"
#include "platform/xml_internal.h"

namespace xml::detail {

namespace {

// Decodes one UTF-8 sequence of a NUL-terminated text at s; advances s.
// Invalid bytes give U+FFFD, and so do overlong forms, surrogates and values
// beyond U+10FFFF: an overlong quote or "<" read from a file must not come
// out as markup. (A NUL ends every sequence, so four bytes are never read
// past the text's end.)
char32_t NextCodePoint(const char*& s)
{
    const char32_t cp = DecodeUtf8(s, s + 4);
    return cp == kInvalidUtf8 ? 0xFFFD : cp;
}

void AppendReference(std::string& out, char32_t cp)
{
    out += "&#";
    out += std::to_string(static_cast<std::uint32_t>(cp));
    out += ';';
}

// Appends one code point of character data in the target encoding.
void AppendDataChar(std::string& out, char32_t cp, Encoding encoding)
{
    if (encoding == Encoding::Windows1251) {
        const int b = Windows1251Byte(cp);
        if (b < 0)
            AppendReference(out, cp);
        else
            out += static_cast<char>(b);
        return;
    }
    // cp came from valid UTF-8 or is U+FFFD.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsDroppedControl(char32_t cp)
{
    // Characters XML 1.0 cannot carry at all, not even as references.
    return (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0xFFFE || cp == 0xFFFF;
}

void WriteName(std::string& out, const char* name, Encoding encoding, bool* failed)
{
    if (encoding == Encoding::Utf8) {
        out += name;
        return;
    }
    const char* s = name;
    while (*s) {
        const char32_t cp = NextCodePoint(s);
        const int b = Windows1251Byte(cp);
        if (b < 0) {
            if (failed)
                *failed = true;
            out += '?';
        } else {
            out += static_cast<char>(b);
        }
    }
}

void WriteText(std::string& out, const char* text, Encoding encoding)
{
    const char* s = text;
    while (*s) {
        const char c = *s;
        switch (c) {
        case '&': out += "&amp;"; ++s; continue;
        case '<': out += "&lt;"; ++s; continue;
        case '>': out += "&gt;"; ++s; continue;
        case '\n': out += "\r\n"; ++s; continue;
        case '\r':
            if (s[1] == '\n') {
                out += "\r\n";
                s += 2;
            } else {
                out += "&#13;";
                ++s;
            }
            continue;
        default: break;
        }
        if (static_cast<unsigned char>(c) < 0x80 && encoding == Encoding::Utf8) {
            if (!IsDroppedControl(static_cast<unsigned char>(c)))
                out += c;
            ++s;
            continue;
        }
        const char32_t cp = NextCodePoint(s);
        if (!IsDroppedControl(cp))
            AppendDataChar(out, cp, encoding);
    }
}

void WriteAttributeValue(std::string& out, const char* value, Encoding encoding)
{
    const char* s = value;
    while (*s) {
        switch (*s) {
        case '&': out += "&amp;"; ++s; continue;
        case '<': out += "&lt;"; ++s; continue;
        case '>': out += "&gt;"; ++s; continue;
        case '"': out += "&quot;"; ++s; continue;
        case '\t': out += "&#9;"; ++s; continue;
        case '\n': out += "&#10;"; ++s; continue;
        case '\r': out += "&#13;"; ++s; continue;
        default: break;
        }
        const char32_t cp = NextCodePoint(s);
        if (!IsDroppedControl(cp))
            AppendDataChar(out, cp, encoding);
    }
}

void WriteCData(std::string& out, const char* value, Encoding encoding)
{
    // A section's content is gathered as it will be written (dropped control
    // characters gone) before its "]]>" are split, so that a "]]>" that only
    // their removal brings together cannot end the section early.
    std::string content;
    auto section = [&] {
        out += "<![CDATA[";
        size_t from = 0;
        for (size_t at; (at = content.find("]]>", from)) != std::string::npos; from = at + 2) {
            out.append(content, from, at + 2 - from);
            out += "]]><![CDATA[";
        }
        out.append(content, from);
        out += "]]>";
        content.clear();
    };
    const char* s = value;
    while (*s) {
        const char32_t cp = NextCodePoint(s);
        if (IsDroppedControl(cp))
            continue;
        if (encoding == Encoding::Windows1251 && Windows1251Byte(cp) < 0) {
            section();
            AppendReference(out, cp);
        } else {
            AppendDataChar(content, cp, encoding);
        }
    }
    section();
}

void WriteStartTag(std::string& out, pugi::xml_node element, Encoding encoding, bool* failed,
                   const std::vector<std::pair<std::string, std::string>>& extra)
{
    out += '<';
    WriteName(out, element.name(), encoding, failed);
    for (pugi::xml_attribute a : element.attributes()) {
        out += ' ';
        WriteAttribute(out, a, encoding, failed);
    }
    for (const auto& [name, value] : extra) {
        out += ' ';
        WriteName(out, name.c_str(), encoding, failed);
        out += "=\"";
        WriteAttributeValue(out, value.c_str(), encoding);
        out += '"';
    }
    out += element.first_child() ? ">" : "/>";
}

void WriteSubtree(std::string& out, pugi::xml_node root, Encoding encoding, bool* failed,
                  const std::vector<std::pair<std::string, std::string>>& rootExtra)
{
    static const std::vector<std::pair<std::string, std::string>> kNone;
    Walk(
        root,
        [&](pugi::xml_node n) {
            switch (n.type()) {
            case pugi::node_element:
                WriteStartTag(out, n, encoding, failed, n == root ? rootExtra : kNone);
                return true;
            case pugi::node_pcdata: WriteText(out, n.value(), encoding); return false;
            case pugi::node_cdata: WriteCData(out, n.value(), encoding); return false;
            default: return false;
            }
        },
        [&](pugi::xml_node n) {
            if (n.type() == pugi::node_element && n.first_child()) {
                out += "</";
                WriteName(out, n.name(), encoding, failed);
                out += '>';
            }
        });
}

}  // namespace

void WriteAttribute(std::string& out, pugi::xml_attribute attr, Encoding encoding, bool* failed)
{
    WriteName(out, attr.name(), encoding, failed);
    out += "=\"";
    WriteAttributeValue(out, attr.value(), encoding);
    out += '"';
}

void WriteNode(std::string& out, pugi::xml_node node, Encoding encoding, bool* failed)
{
    switch (node.type()) {
    case pugi::node_document:
        for (pugi::xml_node child : node.children()) {
            WriteSubtree(out, child, encoding, failed, {});
            out += "\r\n";
        }
        break;
    case pugi::node_element:
        WriteSubtree(out, node, encoding, failed, OuterDeclarations(node));
        break;
    case pugi::node_pcdata:
    case pugi::node_cdata: WriteSubtree(out, node, encoding, failed, {}); break;
    default: break;
    }
}

}  // namespace xml::detail
