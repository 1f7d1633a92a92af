/*
 * Looks up classifier rows by dictionary name and value. Both look-ups scan the rows in table
 * order, compare trimmed names, trimmed values and trimmed codes, and return on the first match;
 * long "dWall" codes are compared and returned through effectiveCode.
 */
#include "definition/document_definition.h"

namespace {

// Codes of "dWall" longer than 12 characters are used without their first character.
QString effectiveCode(const DictionaryEntry& e)
{
    // Example: the 13-character code "X123456789012" is used as "123456789012". The name is
    // compared here without trimming.
    if (e.DictionaryName == QLatin1String("dWall") && e.Code.size() > 12)
        return e.Code.mid(1);
    return e.Code;
}

}  // namespace

QString FindInClassifier(const std::vector<DictionaryEntry>& rows, const QString& str, const QString& klass,
                         bool metod)
{
    const QString name = klass.trimmed();
    const QString v = str.trimmed();
    const QString vLower = v.toLower();
    for (const DictionaryEntry& e : rows) {
        if (e.DictionaryName.trimmed() != name)
            continue;
        const QString code = effectiveCode(e);
        const QString c = code.trimmed();
        const QString t = e.EntryText.trimmed();
        // For code "01" and text "Дом" the value matches as "01", "01 - Дом", "Дом" or "дом (01)";
        // only the last form ignores case.
        const bool match = v == c || v == c + QStringLiteral(" - ") + t || v == t
            || vLower == (t + QStringLiteral(" (") + c + QStringLiteral(")")).toLower();
        if (match)
            return metod ? e.EntryText : code;
    }
    return {};
}

QString FindClassifierText(const std::vector<DictionaryEntry>& rows, const QString& str, const QString& klass)
{
    const QString name = klass.trimmed();
    const QString v = str.trimmed();
    for (const DictionaryEntry& e : rows) {
        if (e.DictionaryName.trimmed() != name || effectiveCode(e).trimmed() != v)
            continue;
        // The test is on klass as passed, and the code shown is the row's own, not the shortened
        // one.
        if (klass.contains(QLatin1String("dAllDocuments")))
            return e.EntryText + QStringLiteral(" (") + e.Code + QStringLiteral(")");
        return e.EntryText;
    }
    return {};
}
