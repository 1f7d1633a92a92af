/*
 * Parses and formats numbers held as text. LeadingNumber reads the number at the start of a text
 * after dropping blanks, including &H and &O literals, and gives 0 for anything it cannot read;
 * PlainNumberText writes a double with up to 15 significant digits and no exponent. The rounding
 * and formatting helpers chain the two: they turn commas into points, read with LeadingNumber,
 * write with PlainNumberText, then round the written digits as text, so results follow the decimal
 * digits shown rather than the binary value.
 */
#include "app/utilities/number_helpers.h"

#include <QRegularExpression>
#include <algorithm>

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int DigitValue(QChar c)
{
    if (IsDigit(c))
        return c.unicode() - '0';
    // Letters A to F in either case give 10 to 15; anything else gives -1, and RadixLiteral also
    // stops at a digit not below its radix, so 8 and 9 end an octal literal.
    const char16_t u = c.toUpper().unicode();
    return u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
}

// Reads an "&H" or "&O" literal from its digits (pos is after the prefix).
double RadixLiteral(QStringView s, qsizetype pos, int radix)
{
    quint64 value = 0;
    int count = 0;
    for (; pos < s.size(); ++pos) {
        const int digit = DigitValue(s[pos]);
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
        ++count;
        // A value beyond 32 bits makes the whole literal 0.
        if (value > 0xFFFFFFFFull)
            return 0;  // too large for any integer literal
    }
    // Up to four hex digits, or up to six octal digits worth at most 0xFFFF, read as a signed
    // 16-bit value: "&HFFFF" gives -1, while five digits "&H0FFFF" give 65535.
    const bool shortLiteral = radix == 16 ? count <= 4 : (count <= 6 && value <= 0xFFFF);
    if (shortLiteral)
        return static_cast<qint16>(static_cast<quint16>(value));
    // Longer literals are signed 32-bit, so "&HFFFFFFFF" gives -1.
    return static_cast<qint32>(static_cast<quint32>(value));
}

// Rounds a non-negative decimal text (digits with an optional ".") half away
// from zero to `decimals` places and returns integer part and fraction digits.
QString RoundDecimalText(const QString& plain, int decimals)
{
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    QString intPart = dot < 0 ? plain : plain.left(dot);
    QString frac = dot < 0 ? QString() : plain.mid(dot + 1);
    // Padding makes frac[decimals] exist; "2.5" with 0 decimals has frac "5", which rounds up to
    // "3".
    while (frac.size() < decimals + 1)
        frac += QLatin1Char('0');
    const bool up = frac[decimals] >= QLatin1Char('5');
    QString digits = intPart + frac.left(decimals);
    if (up) {
        qsizetype i = digits.size() - 1;
        // The carry runs left over nines: "9.96" at one decimal gives digits "99" rounded up to
        // "00", then "100", written "10.0".
        while (i >= 0 && digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
            --i;
        }
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
        else
            digits[i] = QChar(digits[i].unicode() + 1);
    }
    const qsizetype intLen = digits.size() - decimals;
    QString out = digits.left(intLen);
    if (decimals > 0)
        out += QLatin1Char('.') + digits.mid(intLen);
    return out;
}

}  // namespace

double LeadingNumber(QStringView text)
{
    QString s;
    s.reserve(text.size());
    // Blanks are dropped anywhere in the text, so "1 000" reads 1000.
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            s += c;

    if (s.size() >= 2 && s[0] == QLatin1Char('&')) {
        const QChar kind = s[1].toUpper();
        if (kind == QLatin1Char('H'))
            return RadixLiteral(s, 2, 16);
        if (kind == QLatin1Char('O'))
            return RadixLiteral(s, 2, 8);
        // An ampersand followed by any other letter reads 0.
        return 0;
    }

    // Appends an optional sign, then the digits from pos on; tells whether
    // there were any digits.
    const auto takeSign = [&s](std::string& out, qsizetype& pos) {
        if (pos < s.size() && (s[pos] == QLatin1Char('+') || s[pos] == QLatin1Char('-')))
            out += static_cast<char>(s[pos++].unicode());
    };
    const auto takeDigits = [&s](std::string& out, qsizetype& pos) {
        const qsizetype begin = pos;
        while (pos < s.size() && IsDigit(s[pos]))
            out += static_cast<char>(s[pos++].unicode());
        return pos > begin;
    };

    std::string number;
    qsizetype i = 0;
    takeSign(number, i);
    bool anyDigit = takeDigits(number, i);
    // Digits are optional on either side of the point, so ".5" reads 0.5 and "5." reads 5, but "."
    // alone reads 0.
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        number += '.';
        ++i;
        anyDigit = takeDigits(number, i) || anyDigit;
    }
    if (!anyDigit)
        return 0;
    // D is taken as an exponent letter too; the exponent is used only with digits, so "2D3" reads
    // 2000 and "1e" reads 1.
    if (i < s.size() && (s[i].toUpper() == QLatin1Char('E') || s[i].toUpper() == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        takeSign(exponent, j);
        if (takeDigits(exponent, j))
            number += exponent;
    }
    // from_chars does not accept a leading plus sign.
    if (number[0] == '+')
        number.erase(0, 1);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number out of range, such as "1e999", gives 0.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

QString PlainNumberText(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    // to_chars, unlike printf, ignores the C locale's decimal point.
    char buffer[40];
    // Fourteen digits after the point make fifteen significant digits.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 14);
    const std::string scientific(buffer, written.ptr);  // d.dddddddddddddde[+-]xx
    const std::size_t e = scientific.find('e');
    std::string mantissa;
    for (std::size_t k = 0; k < e; ++k)
        if (scientific[k] != '.')
            mantissa += scientific[k];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    // 1234.5 is written "1.23450000000000e+03"; with the zeros dropped the mantissa is "12345",
    // the exponent 3, and the point goes after four digits: "1234.5".
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    const int n = static_cast<int>(mantissa.size());
    std::string out;
    if (exponent >= n - 1) {
        // Large values are padded with zeros: 1e20 gives "1" followed by twenty zeros.
        out = mantissa + std::string(exponent - n + 1, '0');
    } else if (exponent >= 0) {
        out = mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
    } else {
        // Small values get leading zeros: 0.05 has mantissa "5" and exponent -2, giving "0.05".
        out = "0." + std::string(-exponent - 1, '0') + mantissa;
    }
    if (value < 0)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

double DigitsToNumber(QStringView text)
{
    // Starting from "0" makes a text without digits give 0; signs and points are dropped, so
    // "-1.5" reads 15.
    QString digits = QStringLiteral("0");
    for (QChar c : text)
        if (IsDigit(c))
            digits += c;
    return LeadingNumber(digits);
}

QString FilterNumericChars(QStringView text, int mode)
{
    QString out;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const bool prevDigit = i > 0 && IsDigit(text[i - 1]);
        const bool nextDigit = i + 1 < n && IsDigit(text[i + 1]);
        // Mode 1 keeps the non-digits, dropping also a comma, point, space or hyphen between two
        // digits: "12-34 ab" gives " ab".
        if (mode == 1) {
            if (IsDigit(c))
                continue;
            const bool punctuation = c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char(' ')
                                     || c == QLatin1Char('-');
            if (punctuation && i > 0 && prevDigit && nextDigit)
                continue;
            out += c;
        } else if (mode == 2) {
            if (IsDigit(c))
                out += c;
        } else {
            // Other modes keep digits, ';', ':' and '-', and a point or comma only at the start,
            // after '=' or between digits: "a=.5,x" gives ".5".
            if (IsDigit(c) || c == QLatin1Char(';') || c == QLatin1Char(':') || c == QLatin1Char('-')) {
                out += c;
            } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
                if (i == 0 || text[i - 1] == QLatin1Char('=') || (prevDigit && nextDigit))
                    out += c;
            }
        }
    }
    return out;
}

QString RoundToInteger(const QString& text)
{
    QString pointed = text;
    pointed.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = LeadingNumber(pointed);
    // A whole value, or text that reads 0, comes back unchanged, comma included: "2,0" stays
    // "2,0".
    if (v == std::trunc(v))
        return text;
    const double sign = v < 0 ? -1.0 : 1.0;
    const double a = std::fabs(v);
    const QString plain = PlainNumberText(a);
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    double whole;
    if (dot < 0) {
        // Within 15 digits the magnitude is already whole.
        whole = LeadingNumber(plain);
    } else {
        // Only the first fraction digit of the written text decides, so 2.5 gives 3 and -2.5 gives
        // -3.
        const QChar d = dot + 1 < plain.size() ? plain[dot + 1] : QLatin1Char('0');
        whole = std::trunc(a) + (d >= QLatin1Char('5') ? 1.0 : 0.0);
    }
    return PlainNumberText(sign * whole);
}

QString FormatFixedDecimals(QStringView text, int decimals)
{
    // At most 15 places, the digits PlainNumberText writes.
    decimals = std::clamp(decimals, 0, 15);
    QString pointed = text.toString();
    pointed.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = LeadingNumber(pointed);
    const QString rounded = RoundDecimalText(PlainNumberText(std::fabs(v)), decimals);
    // A value that rounds to all zeros loses its sign: "-0,001" at two places gives "0.00".
    const bool zero = !rounded.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (v < 0 && !zero)
        return QLatin1Char('-') + rounded;
    return rounded;
}

QString FormatTwoDecimals(QStringView text)
{
    // The result always uses a point: "3,14159" gives "3.14".
    return FormatFixedDecimals(text, 2);
}
