/*
 * Decodes one UTF-8 sequence: the lead byte gives the length, each continuation byte adds six
 * bits, and the result is then checked for overlong forms, surrogates and range.
 */
#include "platform/utf8.h"

char32_t DecodeUtf8(const char*& s, const char* end)
{
    const auto b0 = static_cast<unsigned char>(*s++);
    if (b0 < 0x80)
        return b0;
    int extra = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        return kInvalidUtf8;
    }
    for (int i = 0; i < extra; ++i) {
        if (s == end || (static_cast<unsigned char>(*s) & 0xC0) != 0x80)
            return kInvalidUtf8;
        cp = (cp << 6) | (static_cast<unsigned char>(*s) & 0x3F);
        ++s;
    }
    // The least value each length may carry: 0xC0 0x80 gives 0 with one extra byte, below 0x80, so
    // it is refused.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return kInvalidUtf8;
    return cp;
}
