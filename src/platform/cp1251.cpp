/*
 * Converts between Windows-1251 bytes and UTF-16 text using a table. ASCII maps to itself, 0xC0 to
 * 0xFF follow by a fixed offset, and the 64 bytes from 0x80 take their characters from kHighHalf.
 * The reverse direction uses the same offset and a linear search of that table, with 0 meaning the
 * page has no byte. The public functions build on these two helpers, and ToWindows1251 writes "?"
 * for any character the page lacks.
 */
#include "platform/cp1251.h"

#include <array>

namespace {

// Characters of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

char16_t ByteToChar(unsigned char b)
{
    if (b < 0x80)
        return b;
    // Offset arithmetic: byte 0xC1 gives 0x0410 + 1, which is U+0411.
    if (b >= 0xC0)
        return char16_t(0x0410 + (b - 0xC0));
    return kHighHalf[b - 0x80];
}

// 0 when the page has no byte for the character (0 itself is handled by the caller).
unsigned char CharToByte(char16_t c)
{
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    // The reverse offset: U+0411 gives 0xC0 + 1, which is byte 0xC1.
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<unsigned char>(0xC0 + (c - 0x0410));
    // A linear search of the 64 entries; the byte is 0x80 plus the index found.
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

}  // namespace

char16_t Windows1251Char(unsigned char byte)
{
    return ByteToChar(byte);
}

int Windows1251Byte(char32_t c)
{
    // NUL is handled first because CharToByte uses 0 to mean no byte.
    if (c == 0)
        return 0;
    // Code points past U+FFFF never fit a single-byte page.
    if (c > 0xFFFF)
        return -1;
    const unsigned char b = CharToByte(char16_t(c));
    return b != 0 ? b : -1;
}

QString FromWindows1251(QByteArrayView bytes)
{
    // One character per byte, so the text is as long as the input.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(ByteToChar(static_cast<unsigned char>(bytes[i])));
    return text;
}

bool FitsWindows1251(QStringView text)
{
    // NUL counts as representable; any other character without a byte fails the check.
    for (const QChar c : text)
        if (c.unicode() != 0 && CharToByte(c.unicode()) == 0)
            return false;
    return true;
}

QByteArray ToWindows1251(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == 0) {
            bytes.append('\0');
            continue;
        }
        // A high surrogate followed by a low one is consumed as a pair; the high half has no byte,
        // so the pair gives a single "?".
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        const unsigned char b = CharToByte(c);
        bytes.append(b != 0 ? static_cast<char>(b) : '?');
    }
    return bytes;
}
