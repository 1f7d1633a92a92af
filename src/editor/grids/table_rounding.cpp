/*
 * Rounds one cell's text by its column's number format: RoundNumber picks a branch by the format
 * and the rule, then RoundedCellText turns a text whose cleaned form equals "-" into exactly "-".
 */
#include "editor/grids/table_rounding.h"

#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"

namespace {

QString Pointed(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

// The value with the pattern "0." followed by the format: one decimal per
// digit place ("0" or "#"); places given by "#" drop their trailing zeros.
QString FormatByPattern(const QString& text, const QString& format)
{
    // Every "0" and "#" counts as one decimal place. Example: format "0#" asks for two decimals;
    // if that gives "1.50", one trailing zero is chopped, leaving "1.5", while format "00" keeps
    // "1.50".
    const int zeros = static_cast<int>(format.count(QLatin1Char('0')));
    const int hashes = static_cast<int>(format.count(QLatin1Char('#')));
    QString out = FormatFixedDecimals(text, zeros + hashes);
    if (zeros + hashes == 0)
        return out + QLatin1Char('.');
    for (int dropped = 0; dropped < hashes && out.endsWith(QLatin1Char('0')); ++dropped)
        out.chop(1);
    return out;
}

QString RoundNumber(const QString& text, const QString& format, RoundingRule rule)
{
    if (format.isEmpty() || text.isEmpty() || text == QLatin1String("-"))
        return text;
    QString t = Pointed(text);
    const double value = LeadingNumber(t);
    // Zero values and format "-1" stop here, with commas already turned into points.
    if (value == 0 || format == QLatin1String("-1"))
        return t;
    QString s;
    if (format == QLatin1String("-2"))
        s = RoundToInteger(PlainNumberText(value));
    else if (rule == RoundingRule::Dialog)
        s = FormatTwoDecimals(t);
    else
        s = FormatByPattern(t, format);
    return Pointed(s);
}

}  // namespace

QString RoundedCellText(const QString& text, const QString& numberFormat, RoundingRule rule)
{
    const QString t = RoundNumber(text, numberFormat, rule);
    return CleanFieldText(t, false) == QLatin1String("-") ? QStringLiteral("-") : t;
}
