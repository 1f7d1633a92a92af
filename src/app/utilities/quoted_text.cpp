#include "app/utilities/quoted_text.h"

namespace {
const QString kEnter = QStringLiteral("<ENTER>");
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

QStringList SplitQuotedFields(QStringView line)
{
    const QChar quote = QLatin1Char('"');
    QStringList closed;   // values whose closing quote was seen
    QString current;      // text since the last closing quote
    bool inside = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == quote && inside && i + 1 < line.size() && line[i + 1] == quote) {
            current += quote;
            ++i;
        } else if (c == quote) {
            if (inside) {
                closed.append(current);
                current.clear();
            }
            inside = !inside;
        } else if (inside) {
            current += c;
        }
    }
    // Nothing after the last closing quote adds no value, except that a line
    // holding just one empty quoted value reads as two empty values.
    if (!current.isEmpty())
        closed.append(current);
    else if (closed.size() == 1 && closed.front().isEmpty())
        closed.append(QString());
    return closed;
}

QString EscapeQuotedText(QStringView value)
{
    QString s = value.toString();
    s.replace(kCrLf, kEnter);
    s.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return s;
}

QString UnescapeQuotedText(QStringView value)
{
    QString s = value.toString();
    s.replace(kEnter, kCrLf);
    s.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return s;
}
