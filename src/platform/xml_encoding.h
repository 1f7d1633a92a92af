#pragma once
// Input decoding of the XML layer (internal to src/platform/xml_*.cpp).
#include <cstddef>

#include <QByteArray>
#include <QString>

class QIODevice;

namespace xml::detail {

// A growing byte buffer allocated the way pugixml frees it, so that the
// parser can take it over without a copy.
class Utf8Buffer {
public:
    Utf8Buffer() = default;
    Utf8Buffer(const Utf8Buffer&) = delete;
    Utf8Buffer& operator=(const Utf8Buffer&) = delete;
    ~Utf8Buffer();

    bool reserve(size_t capacity);
    bool append(const char* bytes, size_t count);
    // Room for `count` more bytes (null when it cannot be had); commit()
    // then tells how many of them were written.
    char* writable(size_t count);
    void commit(size_t count) { m_size += count; }
    char* data() const { return m_data; }
    size_t size() const { return m_size; }
    void swap(Utf8Buffer& other) noexcept;
    // Hands the memory over; the buffer is empty afterwards.
    char* release();

private:
    char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

struct SourceEncoding {
    enum Kind { Utf8, Windows1251, Other } kind = Utf8;
    int bomLength = 0;
    QByteArray name;  // for Other: the name to give the converter
};

// The encoding of XML input from its first bytes.
SourceEncoding DetectEncoding(const QByteArray& head);

// Reads the whole device into `out` as UTF-8 (without byte-order mark);
// invalid UTF-8 becomes U+FFFD. False with a reason when the encoding is
// unknown or memory runs out.
bool ReadAsUtf8(QIODevice& in, Utf8Buffer& out, QString* error);

}  // namespace xml::detail
