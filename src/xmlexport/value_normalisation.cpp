#include "xmlexport/value_normalisation.h"

#include "xmlexport/number_text.h"
#include "xmlexport/protocol.h"
#include "xmlexport/texts.h"

#include <QStringList>

namespace t = xmlexport_texts;
using namespace number_text;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }
QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString commasToPoints(QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')); }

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
    const int maxLength = d.maxLength.toInt(&lengthOk);
    if (!d.maxLength.isEmpty() && lengthOk && maxLength >= 0 && v.size() > maxLength)
        v = v.left(maxLength);

    if (d.isColumn && d.columnKey == u(t::kZoneColumnKey) && !IsZoneAccountNumber(value))
        reportZoneNumber(d, value);

    const QString& format = d.numberFormat;
    if (format.isEmpty())
        return v;

    const QString withoutNumbers = FilterNumericChars(v, 1);
    if (withoutNumbers.isEmpty() || withoutNumbers == QLatin1String("-")) {
        QString result;
        if (format == QLatin1String("-2"))
            result = RoundToInteger(PlainNumberText(LeadingNumber(v)));
        else if (format == QLatin1String("-1"))
            result = v;
        else
            result = RoundHalfEvenText(LeadingNumber(commasToPoints(v)), int(format.size()));
        return commasToPoints(result);
    }

    if (d.isColumn && (d.columnKey == u(t::kPointColumnKey1) || d.columnKey == u(t::kPointColumnKey2)))
        v = FilterNumericChars(v, 0);
    return commasToPoints(PlainNumberText(LeadingNumber(commasToPoints(v))));
}
