/*
 * Turns the setting fields' texts into XmlExportParameters through the two callbacks the caller
 * supplies, and keeps one process-wide instance that the export reads later.
 */
#include "document/export_parameters.h"

#include "document/texts.h"

namespace {
bool Ticked(const std::optional<QString>& text)
{
    // A tick is the kTicked text in any letter case, or "1", both after trimming; a field the
    // callback cannot give (nullopt) is never ticked.
    return text && (text->trimmed().toUpper() == DocTexts::kTicked || text->trimmed() == QStringLiteral("1"));
}
}  // namespace

XmlExportParameters ReadXmlExportParameters(const std::function<std::optional<QString>(const QString&)>& fieldText,
                                            const std::function<QString(const QString&)>& regionCode)
{
    XmlExportParameters p;
    const auto text = [&](const char16_t* key) { return fieldText(QString::fromUtf16(key)).value_or(QString()).trimmed(); };
    p.useGuid = Ticked(fieldText(QStringLiteral("МПГУИД")));
    p.prefix = text(u"МПXMLПрефикс");
    p.date = text(u"МПXMLДата");
    p.recipient = text(u"МПXMLПолучатель");
    // The recipient is replaced by its region code only when a code comes back that is neither
    // empty nor "-"; with no regionCode callback the typed text stays.
    if (!p.recipient.isEmpty()) {
        const QString code = regionCode ? regionCode(p.recipient) : QString();
        if (!code.isEmpty() && code != u'-')
            p.recipient = code;
    }
    p.sender = text(u"МПXMLОтправитель");
    p.dateInName = Ticked(fieldText(QStringLiteral("МПXMLДатаУказ")));
    return p;
}

XmlExportParameters& CurrentXmlExportParameters()
{
    static XmlExportParameters parameters;
    return parameters;
}
