#include "app/utilities/quoted_text.h"

namespace {
const QString kEnter = QStringLiteral("<ENTER>");
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

QStringList SplitQuotedFields(const QString& line)
{
    // A NUL never occurs in a line of these files, so it marks the end of a
    // field inside the buffer; the quirks of the original (a lone pair of
    // quotes gives two empty fields) follow from this construction.
    const QChar mark(u'\0');
    QString buffer;
    buffer.reserve(line.size());
    bool inside = false;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (c == u'"' && inside && i + 1 < n && line.at(i + 1) == u'"') {
            buffer.append(u'"');
            ++i;
        } else if (c == u'"') {
            if (inside)
                buffer.append(mark);
            inside = !inside;
        } else if (inside) {
            buffer.append(c);
        }
    }
    if (buffer.isEmpty())
        return {};
    if (buffer.size() > 1 && buffer.endsWith(mark))
        buffer.chop(1);
    return buffer.split(mark);
}

QString EscapeQuotedText(const QString& value)
{
    QString result = value;
    result.replace(kCrLf, kEnter);
    result.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return result;
}

QString UnescapeQuotedText(const QString& value)
{
    QString result = value;
    result.replace(kEnter, kCrLf);
    result.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return result;
}
