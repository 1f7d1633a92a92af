/*
 * Loads, rebuilds and writes whole XML documents over pugixml. Each load goes through Parse, which
 * has its load function fill a UTF-8 buffer, hands that buffer to the parser, and then applies the
 * well-formedness rules the parser leaves open. On any failure the document is left empty and
 * m_error says why, with a line and column when the parser gave an offset. Writing goes through
 * detail::WriteNode. toBytes adds the declaration, and save writes the result through QSaveFile.
 */
#include "platform/xml_document.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include "platform/xml_encoding.h"
#include "platform/xml_internal.h"

namespace xml {

namespace {

// No comments, processing instructions, declaration or document type in the
// tree; only the predefined entities and character references are replaced;
// whitespace-only text is dropped (pugixml's default). Fragment mode keeps
// text outside the root, so that CheckWellFormed can refuse it.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_fragment;

// Only elements with two or more attributes are checked. Up to eight names are compared pair by
// pair; a longer list is sorted so that equal names end up next to each other.
bool HasDuplicateAttribute(pugi::xml_node element)
{
    pugi::xml_attribute first = element.first_attribute();
    if (!first || !first.next_attribute())
        return false;
    std::vector<std::string_view> names;
    for (pugi::xml_attribute a = first; a; a = a.next_attribute())
        names.emplace_back(a.name());
    if (names.size() <= 8) {
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = i + 1; j < names.size(); ++j)
                if (names[i] == names[j])
                    return true;
        return false;
    }
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end();
}

void LineAndColumn(const char* data, size_t size, size_t offset, int* line, int* column)
{
    // An offset past the end is clamped, so the count stops at the last byte.
    offset = std::min(offset, size);
    int l = 1;
    int c = 1;
    for (size_t i = 0; i < offset; ++i) {
        if (data[i] == '\n') {
            ++l;
            c = 1;
        } else if ((static_cast<unsigned char>(data[i]) & 0xC0) != 0x80) {
            ++c;
        }
    }
    *line = l;
    *column = c;
}

// The rules that pugixml leaves to its user: one root element, no text
// around it, no attribute twice on an element.
QString CheckWellFormed(const pugi::xml_document& doc)
{
    int elements = 0;
    for (pugi::xml_node n : doc.children()) {
        if (n.type() == pugi::node_element)
            ++elements;
        else if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            return QStringLiteral("Text outside the root element");
    }
    if (elements == 0)
        return QStringLiteral("No document element found");
    if (elements > 1)
        return QStringLiteral("Only one top level element is allowed");
    bool duplicate = false;
    // The walk stops descending and skips each remaining element once a duplicate is found;
    // non-element nodes are never entered.
    detail::Walk(
        doc.document_element(),
        [&](pugi::xml_node n) {
            if (n.type() != pugi::node_element || duplicate)
                return false;
            duplicate = HasDuplicateAttribute(n);
            return !duplicate;
        },
        [](pugi::xml_node) {});
    if (duplicate)
        return QStringLiteral("Duplicate attribute");
    return {};
}

}  // namespace

// A fresh document holds an empty tree, so documentNode() is usable at once.
Document::Document() : m_data(std::make_shared<detail::DocumentData>()) {}

namespace {

// Parses what `produce` writes into a buffer. `produce` is called a second
// time only to place a parse error, since the parser changes its buffer.
bool Parse(std::shared_ptr<detail::DocumentData>& data, ParseError& error,
           const std::function<bool(detail::Utf8Buffer&, QString*)>& produce)
{
    // The old tree is dropped before anything is read. A failed load therefore never leaves the
    // previous content in place.
    data = std::make_shared<detail::DocumentData>();
    error = ParseError{};
    auto fail = [&](const QString& reason) {
        data = std::make_shared<detail::DocumentData>();
        error.failed = true;
        error.reason = reason;
        return false;
    };

    detail::Utf8Buffer buffer;
    QString reason;
    if (!produce(buffer, &reason))
        return fail(reason);
    // Empty input leaves the buffer without memory; reserving a little gives the parser a real
    // block to take over.
    if (!buffer.data() && !buffer.reserve(16))
        return fail(QStringLiteral("Not enough memory"));
    const size_t size = buffer.size();
    pugi::xml_parse_result result;
    try {
        // The parser takes ownership of the released block and parses it in place, so `buffer` no
        // longer frees it.
        result = data->doc.load_buffer_inplace_own(buffer.release(), size, kParseOptions,
                                                   pugi::encoding_utf8);
    } catch (const std::bad_alloc&) {
        return fail(QStringLiteral("Not enough memory"));
    }
    if (!result) {
        // The parser has written over its buffer. The input is produced a second time only to turn
        // the error offset into a line and column; if that second read fails, both stay 0.
        const QString description = QString::fromUtf8(result.description());
        detail::Utf8Buffer again;
        QString ignored;
        int line = 0;
        int column = 0;
        if (produce(again, &ignored) && again.data())
            LineAndColumn(again.data(), again.size(), size_t(std::max<ptrdiff_t>(result.offset, 0)),
                          &line, &column);
        // fail() sets the reason, and line and column are filled in after it because fail() does
        // not touch them.
        fail(description);
        error.line = line;
        error.column = column;
        return false;
    }
    const QString topLevel = CheckWellFormed(data->doc);
    if (!topLevel.isEmpty())
        return fail(topLevel);
    return true;
}

}  // namespace

bool Document::loadXml(const QString& text)
{
    // The text is already Unicode, so any encoding named in its declaration has no effect. A
    // leading UTF-8 byte-order mark is removed before parsing.
    QByteArray utf8 = text.toUtf8();
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8.remove(0, 3);
    return Parse(m_data, m_error, [&](detail::Utf8Buffer& out, QString* reason) {
        if (!out.append(utf8.constData(), size_t(utf8.size()))) {
            *reason = QStringLiteral("Not enough memory");
            return false;
        }
        return true;
    });
}

bool Document::loadBytes(const QByteArray& data)
{
    return Parse(m_data, m_error, [&](detail::Utf8Buffer& out, QString* reason) {
        // A new QBuffer opened on each call, so the second call made for error placement reads
        // from the start again.
        QBuffer in;
        in.setData(data);
        in.open(QIODevice::ReadOnly);
        return detail::ReadAsUtf8(in, out, reason);
    });
}

bool Document::loadFile(const QString& path)
{
    return Parse(m_data, m_error, [&](detail::Utf8Buffer& out, QString* reason) {
        // The file is opened again on each call to `produce`, including the second one made only
        // to place a parse error.
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            *reason = in.errorString();
            return false;
        }
        return detail::ReadAsUtf8(in, out, reason);
    });
}

void Document::clear()
{
    m_data = std::make_shared<detail::DocumentData>();
    m_error = ParseError{};
}

// A moved-from document has no data; it behaves as an empty one.
Node Document::documentNode() const
{
    // After a move, m_data is null; a null Node is returned rather than dereferencing it.
    return m_data ? MakeNode(m_data, m_data->doc) : Node{};
}

Node Document::documentElement() const
{
    return m_data ? MakeNode(m_data, m_data->doc.document_element()) : Node{};
}

Node Document::createDocumentElement(const QString& name)
{
    // An invalid name leaves the current content untouched; only a valid one clears the document
    // first.
    if (!IsValidXmlName(name))
        return {};
    clear();
    return documentNode().appendElement(name);
}

Document Document::clone() const
{
    // The copy starts with a default parse error, whatever this document's last load reported.
    Document copy;
    if (!m_data)
        return copy;
    for (pugi::xml_node n : m_data->doc.children())
        copy.m_data->doc.append_copy(n);
    return copy;
}

QString Document::xml() const
{
    if (!m_data)
        return {};
    std::string out;
    // No XML declaration is added here, unlike toBytes.
    detail::WriteNode(out, m_data->doc, Encoding::Utf8, nullptr);
    return QString::fromUtf8(out.data(), qsizetype(out.size()));
}

QByteArray Document::toBytes(Encoding encoding) const
{
    // Because the declaration is always written first, the result is empty only when writing a
    // name has failed.
    std::string out = encoding == Encoding::Utf8
                          ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                          : "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n";
    bool failed = false;
    if (m_data)
        detail::WriteNode(out, m_data->doc, encoding, &failed);
    if (failed)
        return {};
    return QByteArray(out.data(), qsizetype(out.size()));
}

bool Document::save(const QString& path, Encoding encoding, QString* error) const
{
    // An empty result from toBytes can only mean a name that the encoding cannot hold.
    const QByteArray bytes = toBytes(encoding);
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("A name cannot be written in the chosen encoding");
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed write
    // leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace xml
