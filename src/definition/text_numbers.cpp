/*
 * Reads the leading number of a text, rounds to int with ties to even, and splits a record line
 * into its double-quoted fields; none of the three keeps state.
 */
#include "definition/text_numbers.h"

#include <cmath>

double DefinitionNumber(const QString& text)
{
    QString digits;
    bool seenPoint = false, seenDigit = false, seenSign = false;
    // Blanks are skipped even between digits, so " 1 000" reads 1000. Only ASCII digits, the first
    // point and one sign before any digit or point are kept, so "-12.5кг" gives -12.5 and "1.2.3"
    // gives 1.2.
    for (const QChar ch : text) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n') || ch == QLatin1Char('\r'))
            continue;
        if (ch.isDigit() && ch.unicode() < 128) {
            digits.append(ch);
            seenDigit = true;
        } else if (ch == QLatin1Char('.') && !seenPoint) {
            digits.append(ch);
            seenPoint = true;
        } else if ((ch == QLatin1Char('-') || ch == QLatin1Char('+')) && !seenSign && !seenDigit && !seenPoint) {
            digits.append(ch);
            seenSign = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0;
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? value : 0;
}

int RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Clamping keeps the conversion to int in range; 2.5 gives 2 and 3.5 gives 4.
    const double clamped = std::fmax(-2147483647.0, std::fmin(2147483647.0, value));
    return int(std::nearbyint(clamped));  // default rounding mode: to nearest, ties to even
}

QStringList QuotedRecordFields(const QString& line)
{
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        if (line[i] != QLatin1Char('"')) {
            ++i;
            continue;
        }
        // A field without its closing quote runs to the end of the line and is still returned.
        QString field;
        ++i;
        while (i < n) {
            if (line[i] == QLatin1Char('"')) {
                if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                    field.append(QLatin1Char('"'));
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            field.append(line[i++]);
        }
        fields.append(field);
    }
    return fields;
}
