/*
 * Converts between stored dictionary codes and the forms the dialog shows them in. The forms are
 * the plain text, "code - text" for a row whose ShowCode is "1", and "text (code)" in a documents
 * dictionary. The three lookups walk the rows in order, keep those whose trimmed DictionaryName
 * equals the trimmed id, and return on the first match. The combo builder instead compares the id
 * and ShowCode untrimmed, and it keeps or drops its search item by counting the rows that show
 * text alone.
 */
#include "editor/commands/dialog_dictionary.h"

#include "editor/commands/texts.h"

namespace {
// More rows than this that show their text alone get the search item.
constexpr int kShortListLimit = 7;

bool IsDocumentsDictionary(const QString& id) { return id.contains(QLatin1String("dAllDocuments")); }
bool ShowsCode(const DictionaryEntry& row) { return row.ShowCode.trimmed() == QLatin1String("1"); }

QString BracketForm(const QString& text, const QString& code) { return text + QStringLiteral(" (") + code + QLatin1Char(')'); }
QString CodeFirstForm(const QString& code, const QString& text) { return code + QStringLiteral(" - ") + text; }

bool InDictionary(const DictionaryEntry& row, const QString& trimmedId)
{
    return row.DictionaryName.trimmed() == trimmedId;
}
}  // namespace

QString GetDictionaryDisplayText(const std::vector<DictionaryEntry>& rows, const QString& code, const QString& id)
{
    const QString tid = id.trimmed();
    const QString tcode = code.trimmed();
    for (const DictionaryEntry& row : rows) {
        // Codes are compared trimmed, but the shown form is built from the stored code and text as
        // they are.
        if (!InDictionary(row, tid) || row.Code.trimmed() != tcode)
            continue;
        // This test reads the untrimmed id, which gives the same answer because contains ignores
        // the spaces around it.
        if (IsDocumentsDictionary(id))
            return BracketForm(row.EntryText, row.Code);
        return ShowsCode(row) ? CodeFirstForm(row.Code, row.EntryText) : row.EntryText;
    }
    return {};
}

QString GetDictionaryCodeFromText(const std::vector<DictionaryEntry>& rows, const QString& text, const QString& id)
{
    const QString tid = id.trimmed();
    const QString wanted = text.trimmed().toLower();
    for (const DictionaryEntry& row : rows) {
        if (!InDictionary(row, tid))
            continue;
        const QString t = row.EntryText.trimmed();
        const QString c = row.Code.trimmed();
        // Each candidate form is built from trimmed parts and lower-cased. For example, the typed
        // "12 - passport" matches a row with code "12" and text "Passport" through "code - text",
        // and the row's code is returned as stored, untrimmed.
        for (const QString& form : {t, c, CodeFirstForm(c, t), BracketForm(t, c)}) {
            if (form.toLower() == wanted)
                return row.Code;
        }
    }
    return {};
}

QString FindDictionaryText(const std::vector<DictionaryEntry>& rows, const QString& value, const QString& id)
{
    const QString tid = id.trimmed();
    const QString wanted = value.trimmed();
    for (const DictionaryEntry& row : rows) {
        if (!InDictionary(row, tid))
            continue;
        const QString shown = ShowsCode(row) ? CodeFirstForm(row.Code, row.EntryText) : row.EntryText;
        // Unlike the code lookup, this one compares case-sensitively and builds forms from the
        // stored values, trimming only the whole form. The first form that matches returns the
        // row's text.
        for (const QString& form : {row.Code, row.EntryText, BracketForm(row.EntryText, row.Code), shown}) {
            if (form.trimmed() == wanted)
                return row.EntryText;
        }
    }
    return {};
}

QStringList DialogDictionaryComboItems(const std::vector<DictionaryEntry>& rows, const QString& id,
                                       const QString& codePrefix)
{
    if (rows.empty())
        return {};
    // The search item goes in first and is taken out at the end if the list turns out short.
    QStringList items{CommandTexts::kFindItem};
    const bool documents = IsDocumentsDictionary(id);
    const bool filtered = documents && !codePrefix.isEmpty();
    int plain = 0;
    for (const DictionaryEntry& row : rows) {
        if (row.DictionaryName != id)
            continue;
        // plain counts every row of the dictionary that hides its code, before the prefix filter
        // runs, so filtering never changes whether the search item appears. For example, eight
        // plain rows of which two pass the prefix still keep it.
        const bool showCode = row.ShowCode == QLatin1String("1");
        if (!showCode)
            ++plain;
        if (filtered && !row.Code.startsWith(codePrefix))
            continue;
        if (documents)
            items << BracketForm(row.EntryText, row.Code);
        else if (showCode)
            items << CodeFirstForm(row.Code, row.EntryText);
        else
            items << row.EntryText;
    }
    // items always holds at least the search item at this point, so removeFirst has something to
    // drop. With seven or fewer plain rows the list then starts at the first entry, and a
    // dictionary with no rows of this id yields an empty list.
    if (plain <= kShortListLimit)
        items.removeFirst();
    return items;
}
