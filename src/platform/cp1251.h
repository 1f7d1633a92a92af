#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The single-byte Windows-1251 code page of the files the program shares with
// Windows systems. Our own table rather than ICU: ICU writes the control
// character SUB (0x1A) for a character the page lacks, where Windows writes
// "?"; a SUB in a text file confuses the programs that read it on Windows.

// Bytes to text. Every byte maps to one character (0x98, unassigned in the
// page, becomes U+0098 so that it survives a round trip).
QString FromWindows1251(QByteArrayView bytes);

// Text to bytes. A character the page lacks becomes "?" (a surrogate pair
// becomes one "?").
QByteArray ToWindows1251(QStringView text);

// True when the page holds every character of the text (nothing would
// become "?").
bool FitsWindows1251(QStringView text);

// One byte to its character, and one character (a code point) to its byte:
// -1 when the page has none. For code that converts as it goes.
char16_t Windows1251Char(unsigned char byte);
int Windows1251Byte(char32_t c);
