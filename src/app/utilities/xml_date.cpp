/*
 * Converts a typed day-month-year text to "yyyy-MM-dd". A quick separator count rejects most
 * non-dates. The trimmed text is then cut into runs between separators, each run is checked by
 * NumberPart, and QDate decides whether the day exists.
 */
#include "app/utilities/xml_date.h"

#include "app/utilities/text_helpers.h"

#include <QDate>

namespace {

bool IsDateSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char(' ') || c == QLatin1Char(',')
           || c == QLatin1Char('-');
}

// A part of digits only, at most `maxDigits` long; -1 otherwise.
int NumberPart(const QString& part, int maxDigits)
{
    // The length is checked before the digits, so a day of "123" is rejected without being read.
    if (part.isEmpty() || part.size() > maxDigits)
        return -1;
    int value = 0;
    for (QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

}  // namespace

QString ToXmlDate(QStringView text)
{
    if (text.isEmpty() || text == u"-")
        return QString();

    // The counts run on the untrimmed text and only require some separator to appear exactly
    // twice; the part count below does the real check.
    bool someSeparatorTwice = false;
    for (QChar sep : {QLatin1Char('.'), QLatin1Char('/'), QLatin1Char(' '), QLatin1Char(','), QLatin1Char('-')})
        if (text.count(sep) == 2)
            someSeparatorTwice = true;
    if (!someSeparatorTwice)
        return QString();

    // Day, month and year: the runs of characters between separators.
    QStringList parts;
    QString current;
    for (QChar c : TrimBlanks(text)) {
        if (IsDateSeparator(c)) {
            // Empty runs are dropped, so "5. 3. 2012" still gives three parts.
            if (!current.isEmpty())
                parts.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        parts.append(current);
    if (parts.size() != 3)
        return QString();

    const int day = NumberPart(parts[0], 2);
    const int month = NumberPart(parts[1], 2);
    int year = NumberPart(parts[2], 4);
    if (day < 0 || month < 0 || year < 0)
        return QString();
    // Example: "1/2/99" gives 1999-02-01, while a three-digit year such as "012" is rejected.
    if (parts[2].size() <= 2)
        year += year < 30 ? 2000 : 1900;
    else if (year < 100)
        return QString();  // the calendar the dates come from starts at year 100

    const QDate date(year, month, day);
    if (!date.isValid())
        return QString();
    const QChar zero = QLatin1Char('0');
    return QStringLiteral("%1-%2-%3").arg(year, 4, 10, zero).arg(month, 2, 10, zero).arg(day, 2, 10, zero);
}
