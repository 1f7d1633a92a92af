/*
 * Reads and writes numbers as decimal text independently of the system locale. Writing goes
 * through toDecimal, which takes a double's 15 significant digits from its exponent form, and
 * splitDecimal, which places the decimal point. PlainNumberText and RoundHalfEvenText build their
 * text from these parts, so rounding works on the printed digits rather than the binary value.
 * LeadingNumber parses text in the C locale after dropping blanks, and RoundToInteger combines
 * reading and writing.
 */
#include "xmlexport/number_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace number_text {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Sign, decimal digits without trailing zeros, and the power of ten of the
// first digit, for a value written with 15 significant digits.
struct Decimal {
    bool negative = false;
    QString digits;  // "" for zero
    int exponent = 0;
};

// Non-finite values and zero give empty digits. Example: 1234.5 prints as 1.23450000000000e+03;
// its digits 123450000000000 are trimmed to 12345, with exponent 3.
Decimal toDecimal(double value)
{
    Decimal d;
    if (!std::isfinite(value) || value == 0)
        return d;
    d.negative = value < 0;
    const QString e = QString::number(std::fabs(value), 'e', 14);  // d.dddddddddddddde+XX
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    d.digits = e.left(ePos).remove(QLatin1Char('.'));
    while (d.digits.endsWith(QLatin1Char('0')))
        d.digits.chop(1);
    d.exponent = e.mid(ePos + 1).toInt();
    return d;
}

// Integer and fraction digits of a decimal ("" integer part means 0).
void splitDecimal(const Decimal& d, QString& whole, QString& fraction)
{
    whole.clear();
    fraction.clear();
    if (d.digits.isEmpty())
        return;
    // With exponent e >= 0, the first e+1 digits form the integer part, padded with zeros when the
    // digits run out. Digits 12345 with exponent 3 give 1234 and 5; digits 12 with exponent 3 give
    // 1200 and no fraction. With a negative e, the integer part stays empty and -e-1 zeros lead
    // the fraction: digits 25 with exponent -2 give fraction 025, that is 0.025.
    if (d.exponent >= 0) {
        QString digits = d.digits;
        const int wholeCount = d.exponent + 1;
        if (digits.size() < wholeCount)
            digits += QString(wholeCount - digits.size(), QLatin1Char('0'));
        whole = digits.left(wholeCount);
        fraction = digits.mid(wholeCount);
    } else {
        fraction = QString(-d.exponent - 1, QLatin1Char('0')) + d.digits;
    }
}

// Adds one to the last digit of a digit string, carrying to the left.
QString incremented(QString digits)
{
    // Walks from the last digit: each 9 becomes 0 and the carry moves left, and the first non-9
    // digit is raised, which ends the walk. All nines, such as 999, become 000 and get a leading
    // 1, giving 1000.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
    }
    return QLatin1Char('1') + digits;
}

}  // namespace

double LeadingNumber(const QString& text)
{
    // Blanks, tabs and line feeds are removed anywhere, so "1 234.5" reads as 1234.5. Other
    // whitespace, such as a carriage return, is kept and stops the number.
    QString compact;
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            compact += c;
    qsizetype i = 0;
    const qsizetype n = compact.size();
    QString number;
    if (i < n && (compact[i] == QLatin1Char('+') || compact[i] == QLatin1Char('-')))
        number += compact[i++];
    // A lone sign or point yields 0. Both ".5" and "5." are read, since digits on either side of
    // the point are enough.
    bool anyDigit = false;
    while (i < n && isDigit(compact[i])) {
        number += compact[i++];
        anyDigit = true;
    }
    if (i < n && compact[i] == QLatin1Char('.')) {
        number += compact[i++];
        while (i < n && isDigit(compact[i])) {
            number += compact[i++];
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    // An exponent marked by E or D, in either case, is kept only when at least one digit follows.
    // Otherwise the number before it stands, so "2e" reads as 2 and "2d3" as 2000.
    if (i < n && (compact[i].toUpper() == QLatin1Char('E') || compact[i].toUpper() == QLatin1Char('D'))) {
        QString exponent = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < n && (compact[j] == QLatin1Char('+') || compact[j] == QLatin1Char('-')))
            exponent += compact[j++];
        bool expDigit = false;
        while (j < n && isDigit(compact[j])) {
            exponent += compact[j++];
            expDigit = true;
        }
        if (expDigit)
            number += exponent;
    }
    bool ok = false;
    // The C locale makes "." the only decimal separator, whatever the system locale. A conversion
    // failure or an infinite result gives 0.
    const double value = QLocale::c().toDouble(number, &ok);
    return ok && std::isfinite(value) ? value : 0;
}

QString PlainNumberText(double value)
{
    const Decimal d = toDecimal(value);
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    QString whole, fraction;
    splitDecimal(d, whole, fraction);
    // A number with only a fraction, such as 0.025, gets a leading 0. Trailing zeros are already
    // gone from the digits, so 12.5 gets no padding.
    QString text = whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return d.negative ? QLatin1Char('-') + text : text;
}

QString RoundHalfEvenText(double value, int decimals)
{
    // The decimals count is clamped to 0..300, so a negative count rounds to a whole number.
    decimals = qBound(0, decimals, 300);
    const Decimal d = toDecimal(value);
    QString whole, fraction;
    splitDecimal(d, whole, fraction);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    // When the value has no more fraction digits than asked for, it is padded with zeros and not
    // rounded.
    if (fraction.size() <= decimals) {
        fraction += QString(decimals - fraction.size(), QLatin1Char('0'));
    } else {
        const QString rest = fraction.mid(decimals);  // no trailing zeros
        // The integer digits and the kept fraction digits are joined into one string, so a carry
        // from incremented can run into the integer part.
        QString kept = whole + fraction.left(decimals);
        bool up = false;
        // The decision is made on the printed digits. A first dropped digit above 5 rounds up.
        // Exactly 5 rounds up when any digit follows it (the rest has no trailing zeros, so that
        // digit is non-zero) or when the last kept digit is odd. With 2 decimals, 2.345 gives
        // 2.34, 2.355 gives 2.36 and 2.3451 gives 2.35.
        if (rest[0] > QLatin1Char('5'))
            up = true;
        else if (rest[0] == QLatin1Char('5'))
            up = rest.size() > 1 || (kept.back().unicode() - '0') % 2 == 1;
        if (up)
            kept = incremented(kept);
        // Splitting from the right stays correct when the carry added a digit. Example: 9.996 with
        // 2 decimals keeps 999, increments it to 1000, and splits into 10 and 00.
        whole = kept.left(kept.size() - decimals);
        fraction = kept.right(decimals);
    }
    QString text = whole;
    if (decimals > 0)
        text += QLatin1Char('.') + fraction;
    // A result with no non-zero digit drops the sign, so -0.001 rounded to 2 decimals reads 0.00.
    const bool zero = !text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return d.negative && !zero ? QLatin1Char('-') + text : text;
}

QString RoundToInteger(const QString& text)
{
    // A comma is read as the decimal point. A text whose leading number is whole, including one
    // with no number (read as 0), comes back unchanged and is not reformatted.
    const double v = LeadingNumber(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
    if (v == std::trunc(v))
        return text;
    const double a = std::fabs(v);
    const QString plain = PlainNumberText(a);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    // Only the first fraction digit decides, which rounds half away from zero: 2.5 gives 3, -2.5
    // gives -3 and 2.49 gives 2.
    const QChar first = point >= 0 && point + 1 < plain.size() ? plain[point + 1] : QLatin1Char('0');
    double rounded = std::trunc(a) + (first >= QLatin1Char('5') ? 1 : 0);
    return PlainNumberText(v < 0 ? -rounded : rounded);
}

QString FilterNumericChars(const QString& text, int mode)
{
    QString result;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const QChar prev = i > 0 ? text[i - 1] : QChar();
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        const bool betweenDigits = i > 0 && isDigit(prev) && isDigit(next);
        // Mode 1 drops digits, and any comma, point, blank or hyphen between two digits, so "page
        // 1-2, item 3.5" becomes "page , item ". Mode 2 keeps digits only. Other modes keep
        // digits, semicolons, colons and hyphens, plus a point or comma only at the start, after
        // "=", or between two digits. The neighbours are always those of the original text.
        if (mode == 1) {
            if (isDigit(c))
                continue;
            if ((c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char(' ') || c == QLatin1Char('-')) &&
                betweenDigits)
                continue;
            result += c;
        } else if (mode == 2) {
            if (isDigit(c))
                result += c;
        } else {
            if (isDigit(c) || c == QLatin1Char(';') || c == QLatin1Char(':') || c == QLatin1Char('-')) {
                result += c;
            } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
                if (i == 0 || prev == QLatin1Char('=') || betweenDigits)
                    result += c;
            }
        }
    }
    return result;
}

}  // namespace number_text
