#pragma once
// Decoding UTF-8 one sequence at a time, for code that walks bytes it did not
// make itself (a parser's buffer, a database's texts).

// Returned for a byte that begins no valid sequence: a stray continuation
// byte, a sequence cut short, an overlong form, a surrogate or a value beyond
// U+10FFFF.
inline constexpr char32_t kInvalidUtf8 = 0xFFFFFFFF;

// The code point of the sequence at s (s < end), s advanced past it; for an
// invalid one kInvalidUtf8, s then past the byte that began it or past the
// bytes of the sequence read before the fault.
char32_t DecodeUtf8(const char*& s, const char* end);
