/*
 * Turns a field or table-cell value into the text the official XML takes, and reports a wrongly
 * formed zone account number to the protocol. The overload taking a DocumentDefinition copies the
 * row's length, number format, column key and captions into a NormalizeDefinition. It then hands
 * that to the main overload, which cuts the value to length, checks the zone column, and rounds or
 * rewrites numbers by the format. Rounding works on the decimal text of the number, so halves go
 * to the even neighbour as the user typed them.
 */
#include "xmlexport/value_normalisation.h"

#include "app/utilities/number_helpers.h"
#include "definition/document_definition.h"
#include "xmlexport/protocol.h"
#include "xmlexport/texts.h"

#include <QStringList>

namespace t = xmlexport_texts;
using t::quoted;
using t::u;

namespace {

QString commasToPoints(QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')); }

// Adds one to the last digit of a digit string, carrying to the left.
QString incremented(QString digits)
{
    // Example: "129" becomes "130".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
    }
    // Reached only when every digit was 9. For example, "99" has turned into "00" and becomes
    // "100".
    return QLatin1Char('1') + digits;
}

// The number rounded to `decimals` places, a half going to the even
// neighbour. Judged on the number's decimal digits as the user typed them
// (2.675 is a half), not on its binary approximation.
QString roundHalfEvenText(double value, int decimals)
{
    // Keeps the zero fill and the slicing below within a reasonable size.
    decimals = qBound(0, decimals, 300);
    QString plain = PlainNumberText(value);
    const bool negative = plain.startsWith(QLatin1Char('-'));
    if (negative)
        plain.remove(0, 1);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? plain : plain.left(point);
    QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    if (fraction.size() <= decimals) {
        fraction += QString(decimals - fraction.size(), QLatin1Char('0'));
    } else {
        const QString rest = fraction.mid(decimals);  // carries no trailing zeros
        QString kept = whole + fraction.left(decimals);
        // Example at 2 decimals: 2.675 gives kept "267" and rest "5". A lone 5 rounds up only
        // after an odd digit, so the result is "268", while 2.665 stays at "266". A rest such as
        // "51" always rounds up.
        bool up = rest[0] > QLatin1Char('5');
        if (rest[0] == QLatin1Char('5'))
            up = rest.size() > 1 || (kept.back().unicode() - '0') % 2 == 1;
        if (up)
            kept = incremented(kept);
        // Splits from the right because the carry can lengthen kept: 9.995 at 2 decimals gives
        // "1000", so whole is "10" and fraction "00".
        whole = kept.left(kept.size() - decimals);
        fraction = kept.right(decimals);
    }
    QString text = whole + (decimals > 0 ? QLatin1Char('.') + fraction : QString());
    // Drops the minus sign of a result that rounded to zero, so -0.001 at 2 decimals gives "0.00".
    bool zero = true;
    for (const QChar c : text)
        zero = zero && (c == QLatin1Char('0') || c == QLatin1Char('.'));
    return negative && !zero ? QLatin1Char('-') + text : text;
}

void reportZoneNumber(const NormalizeDefinition& d, const QString& value)
{
    const QString text = u(t::kFieldWrong) + quoted(d.columnCaption) + u(t::kOfTable) + quoted(d.tableCaption) +
                         u(t::kInSection) + quoted(ProtocolSectionName) + u(t::kEnteredValueCap) + quoted(value) +
                         u(t::kZoneFormat);
    WriteProtocol(false, text, ProtocolFreeText, 0, false, true, QString(), false, false, false, -1,
                  ProtocolDerived);
}

}  // namespace

bool IsZoneAccountNumber(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QString& p = parts[i];
        if (i < 3 ? (p.size() < 1 || p.size() > 2) : p.isEmpty())
            return false;
        if (FilterNumericChars(p, 2) != p)
            return false;
        if (i == 2) {
            if (p.size() == 1 && !QStringLiteral("0123").contains(p))
                return false;
            if (p.size() == 2 && p[0] != QLatin1Char('3'))
                return false;
        }
    }
    return true;
}

QString NormalizeXmlValue(const NormalizeDefinition& d, const QString& value)
{
    if (value.isEmpty() || value == QLatin1String("-"))
        return value;

    QString v = value;
    bool lengthOk = false;
    // A maximum length that is empty, not a number or negative leaves the value uncut. A length of
    // "5" cuts "abcdefg" to "abcde".
    const int maxLength = d.maxLength.toInt(&lengthOk);
    if (!d.maxLength.isEmpty() && lengthOk && maxLength >= 0 && v.size() > maxLength)
        v = v.left(maxLength);

    // Checks the uncut value and only reports; the value returned is not changed by this check.
    if (d.isColumn && d.columnKey == u(t::kZoneColumnKey) && !IsZoneAccountNumber(value))
        reportZoneNumber(d, value);

    const QString& format = d.numberFormat;
    if (format.isEmpty())
        return v;

    const QString withoutNumbers = FilterNumericChars(v, 1);
    // Format "-2" rounds to a whole number and "-1" keeps the text. Any other format gives as many
    // decimals as it has characters: "000" turns "1,2345" into "1.234", because the lone 5 after
    // an even digit stays down.
    if (withoutNumbers.isEmpty() || withoutNumbers == QLatin1String("-")) {
        QString result;
        if (format == QLatin1String("-2"))
            result = RoundToInteger(PlainNumberText(LeadingNumber(v)));
        else if (format == QLatin1String("-1"))
            result = v;
        else
            result = roundHalfEvenText(LeadingNumber(commasToPoints(v)), int(format.size()));
        return commasToPoints(result);
    }

    // Other values are read as their leading number once commas become points. Only the two point
    // columns pass through FilterNumericChars mode 0 first.
    if (d.isColumn && (d.columnKey == u(t::kPointColumnKey1) || d.columnKey == u(t::kPointColumnKey2)))
        v = FilterNumericChars(v, 0);
    return commasToPoints(PlainNumberText(LeadingNumber(commasToPoints(v))));
}

QString NormalizeXmlValue(const DocumentDefinition& definition, int row, const QString& value, bool isColumn,
                          int /*gridRow*/)
{
    NormalizeDefinition d;
    d.isColumn = isColumn;
    if (isColumn) {
        // A row outside the table returns the value untouched, with no cut, check or rounding.
        if (row < 0 || size_t(row) >= definition.Columns.size())
            return value;
        const ColumnDefinition& column = definition.Columns[size_t(row)];
        d.maxLength = column.MaxLength;
        d.numberFormat = column.NumberFormat;
        d.columnKey = column.ColumnKey;
        d.columnCaption = column.Caption;
        // The table caption comes from the field row of the column's TableKey, and stays empty
        // when that row is not found.
        const int tableRow = definition.НомерЗакладки(column.TableKey);
        if (tableRow >= 0 && size_t(tableRow) < definition.Fields.size())
            d.tableCaption = definition.Fields[size_t(tableRow)].Caption;
    } else {
        if (row < 0 || size_t(row) >= definition.Fields.size())
            return value;
        const FieldDefinition& field = definition.Fields[size_t(row)];
        d.maxLength = field.MaxLength;
        d.numberFormat = field.NumberFormat;
    }
    return NormalizeXmlValue(d, value);
}
