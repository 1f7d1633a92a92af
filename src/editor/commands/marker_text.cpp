/*
 * Adds, strips and detects the outer angle brackets of marker texts, rewrites each symbol token's
 * bracketed form into braces, finds the row of a table's k-th column, and gives the column steps
 * across address columns. Each function stands alone, keeps no state and depends on no call order.
 */
#include "editor/commands/marker_text.h"

#include "app/process_names.h"

QString AddMarkerBrackets(const QString& text) { return QLatin1Char('<') + text + QLatin1Char('>'); }

QString RemoveMarkerBrackets(const QString& text)
{
    // A lone "<" or any text not both opened and closed by a bracket comes back unchanged. "<>"
    // gives an empty string and "<ab>" gives "ab".
    if (text.size() < 2 || !text.startsWith(QLatin1Char('<')) || !text.endsWith(QLatin1Char('>')))
        return text;
    const QString rest = text.mid(1);
    return rest.size() > 1 ? rest.chopped(1) : QString();
}

bool HasMarkerBrackets(const QString& text)
{
    // Whitespace at the ends and every tab or line break inside are dropped before the check, so "
    // <a\nb>\r\n" counts as bracketed.
    QString t = text.trimmed();
    t.remove(QLatin1Char('\t'));
    t.remove(QLatin1Char('\n'));
    t.remove(QLatin1Char('\r'));
    return t.size() >= 2 && t.startsWith(QLatin1Char('<')) && t.endsWith(QLatin1Char('>'));
}

QString MarkersToBraces(const QString& text)
{
    QString t = text;
    for (const QString& token : SymbolTokens)
        t.replace(QLatin1Char('<') + token + QLatin1Char('>'), QLatin1Char('{') + token + QLatin1Char('}'));
    return t;
}

int TableColumnRow(const QStringList& keys, const QString& tableKey, int k)
{
    int count = 0;
    // The count starts at 1 on the first match, so a k of 0 or below never matches and gives -1.
    for (int i = 0; i < keys.size(); ++i)
        if (keys[i] == tableKey && ++count == k)
            return i;
    return -1;
}

int AddressStepRight(const QString& columnKey) { return columnKey.contains(QStringLiteral("АдресОН")) ? 2 : 1; }
int AddressStepLeft(const QString& columnKey) { return columnKey.contains(QStringLiteral("АдресXML")) ? 1 : 0; }
