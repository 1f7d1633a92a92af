// Reading XML input as UTF-8: the encoding is told by a byte-order mark, by
// the UTF-16 shape of "<?", or by the XML declaration; everything that is not
// UTF-8 is converted while it is read, chunk by chunk, so that a large file
// is held only once, as UTF-8, in the buffer that the parser then owns.
#include "platform/xml_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>

#include <pugixml.hpp>

#include "platform/cp1251.h"
#include "platform/utf8.h"

namespace xml {

namespace {

constexpr qint64 kChunk = 1 << 20;

}  // namespace

namespace detail {

Utf8Buffer::~Utf8Buffer()
{
    if (m_data)
        pugi::get_memory_deallocation_function()(m_data);
}

bool Utf8Buffer::reserve(size_t capacity)
{
    if (capacity <= m_capacity)
        return true;
    auto* fresh = static_cast<char*>(pugi::get_memory_allocation_function()(capacity));
    if (!fresh)
        return false;
    if (m_data) {
        std::memcpy(fresh, m_data, m_size);
        pugi::get_memory_deallocation_function()(m_data);
    }
    m_data = fresh;
    m_capacity = capacity;
    return true;
}

bool Utf8Buffer::append(const char* bytes, size_t count)
{
    char* at = writable(count);
    if (!at)
        return false;
    std::memcpy(at, bytes, count);
    m_size += count;
    return true;
}

char* Utf8Buffer::writable(size_t count)
{
    if (m_size + count > m_capacity && !reserve(std::max(m_capacity * 2, m_size + count)))
        return nullptr;
    return m_data + m_size;
}

void Utf8Buffer::swap(Utf8Buffer& other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
}

char* Utf8Buffer::release()
{
    char* data = m_data;
    m_data = nullptr;
    m_size = m_capacity = 0;
    return data;
}

namespace {

// Invalid UTF-8 becomes U+FFFD, as the layer's texts read it anyway: the
// tree then holds only what the writer writes back as it is, and two names
// that differ in invalid bytes alone are one name for the parser's checks.
bool ReplaceInvalidUtf8(Utf8Buffer& buffer)
{
    const char* const begin = buffer.data();
    const char* const end = begin + buffer.size();
    const char* s = begin;
    const char* bad = nullptr;
    while (s < end && !bad) {
        // Runs of ASCII, the most of a registry file, eight bytes at a time.
        std::uint64_t word;
        if (end - s >= 8 && (std::memcpy(&word, s, 8), (word & 0x8080808080808080ULL) == 0)) {
            s += 8;
            continue;
        }
        if (static_cast<unsigned char>(*s) < 0x80) {
            ++s;
            continue;
        }
        const char* at = s;
        if (DecodeUtf8(s, end) == kInvalidUtf8)
            bad = at;
    }
    if (!bad)
        return true;
    Utf8Buffer fixed;
    // Each invalid byte grows to three at the most.
    if (!fixed.reserve(buffer.size() * 3 + 16) || !fixed.append(begin, size_t(bad - begin)))
        return false;
    for (s = bad; s < end;) {
        const char* at = s;
        if (DecodeUtf8(s, end) == kInvalidUtf8)
            fixed.append("\xEF\xBF\xBD", 3);
        else
            fixed.append(at, size_t(s - at));
    }
    buffer.swap(fixed);
    return true;
}

}  // namespace

SourceEncoding DetectEncoding(const QByteArray& head)
{
    const auto* b = reinterpret_cast<const unsigned char*>(head.constData());
    const qsizetype n = head.size();
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        return {SourceEncoding::Utf8, 3, {}};
    if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE)
        return {SourceEncoding::Other, 2, QByteArrayLiteral("UTF-16LE")};
    if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF)
        return {SourceEncoding::Other, 2, QByteArrayLiteral("UTF-16BE")};
    if (n >= 4 && b[0] == 0 && b[1] == '<' && b[2] == 0 && b[3] == '?')
        return {SourceEncoding::Other, 0, QByteArrayLiteral("UTF-16BE")};
    if (n >= 4 && b[0] == '<' && b[1] == 0 && b[2] == '?' && b[3] == 0)
        return {SourceEncoding::Other, 0, QByteArrayLiteral("UTF-16LE")};
    if (!head.startsWith("<?xml"))
        return {SourceEncoding::Utf8, 0, {}};
    const qsizetype end = head.indexOf("?>");
    const QByteArray decl = head.left(end < 0 ? head.size() : end);
    static const QRegularExpression kEncoding(
        QStringLiteral(R"(encoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"));
    const auto m = kEncoding.match(QString::fromLatin1(decl));
    if (!m.hasMatch())
        return {SourceEncoding::Utf8, 0, {}};
    const QByteArray name = m.captured(1).toLatin1().toLower();
    if (name == "utf-8" || name == "utf8")
        return {SourceEncoding::Utf8, 0, {}};
    if (name == "windows-1251" || name == "cp1251" || name == "x-cp1251")
        return {SourceEncoding::Windows1251, 0, {}};
    // Declared UTF-16 without a byte-order mark and without the UTF-16
    // shape is in fact single-byte here: read it as UTF-8.
    if (name == "utf-16")
        return {SourceEncoding::Utf8, 0, {}};
    return {SourceEncoding::Other, 0, m.captured(1).toLatin1()};
}

bool ReadAsUtf8(QIODevice& in, Utf8Buffer& out, QString* error)
{
    const QByteArray head = in.peek(1024);
    const SourceEncoding enc = DetectEncoding(head);
    if (enc.bomLength > 0)
        in.read(enc.bomLength);
    const qint64 remaining = std::max<qint64>(in.size() - in.pos(), 0);
    // Single-byte input grows at most threefold; the pages not written to
    // are never touched, so reserving that much costs no memory.
    const qint64 estimate = enc.kind == SourceEncoding::Utf8 ? remaining : remaining * 3;
    if (!out.reserve(size_t(estimate) + 16)) {
        *error = QStringLiteral("Not enough memory");
        return false;
    }
    const QString noMemory = QStringLiteral("Not enough memory");
    if (enc.kind == SourceEncoding::Utf8) {
        for (;;) {
            // Never ask for more than is left, so that the reserved buffer
            // is not grown (and copied) for the last chunk.
            const qint64 want = std::clamp<qint64>(in.size() - in.pos(), 1, kChunk);
            char* at = out.writable(size_t(want));
            if (!at) {
                *error = noMemory;
                return false;
            }
            const qint64 got = in.read(at, want);
            if (got <= 0)
                break;
            out.commit(size_t(got));
        }
        if (!ReplaceInvalidUtf8(out)) {
            *error = noMemory;
            return false;
        }
        return true;
    }

    if (enc.kind == SourceEncoding::Windows1251) {
        // Each byte becomes at most three bytes of UTF-8.
        QByteArray chunk(kChunk, Qt::Uninitialized);
        for (;;) {
            const qint64 got = in.read(chunk.data(), kChunk);
            if (got <= 0)
                break;
            char* at = out.writable(size_t(got) * 3);
            if (!at) {
                *error = noMemory;
                return false;
            }
            char* w = at;
            for (qint64 i = 0; i < got; ++i) {
                const auto byte = static_cast<unsigned char>(chunk[i]);
                if (byte < 0x80) {
                    *w++ = char(byte);
                    continue;
                }
                const char32_t cp = Windows1251Char(byte);
                if (cp < 0x800) {
                    *w++ = char(0xC0 | (cp >> 6));
                    *w++ = char(0x80 | (cp & 0x3F));
                } else {
                    *w++ = char(0xE0 | (cp >> 12));
                    *w++ = char(0x80 | ((cp >> 6) & 0x3F));
                    *w++ = char(0x80 | (cp & 0x3F));
                }
            }
            out.commit(size_t(w - at));
        }
        return true;
    }

    QStringDecoder decoder(enc.name.constData());
    if (!decoder.isValid()) {
        *error = QStringLiteral("Unsupported encoding: %1").arg(QString::fromLatin1(enc.name));
        return false;
    }
    for (;;) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty())
            break;
        const QString text = decoder.decode(chunk);
        const QByteArray utf8 = text.toUtf8();
        if (!out.append(utf8.constData(), size_t(utf8.size()))) {
            *error = noMemory;
            return false;
        }
    }
    return true;
}

}  // namespace detail
}  // namespace xml
