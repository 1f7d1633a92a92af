#pragma once
#include <QString>
#include <QStringList>

#include <vector>

#include "definition/definition_types.h"

// The settings and sub-record dialog's own dictionaries: from a stored code
// to the text shown, from a shown or typed text back to the code, and the
// items of its dictionary combo boxes. Rows are scanned in order; the first
// row of the dictionary that matches wins.

// The display text of `code`: "text (code)" in a dictionary whose id holds
// "dAllDocuments", "code - text" for a row that shows its code, else the
// text. Ids and codes are compared trimmed. "" when no row has the code.
QString GetDictionaryDisplayText(const std::vector<DictionaryEntry>& rows, const QString& code, const QString& id);

// The code of a shown or typed text: a row matches when the text equals its
// text, its code, "code - text" or "text (code)", whatever the case and the
// spaces around. The code as stored; "" when nothing matches.
QString GetDictionaryCodeFromText(const std::vector<DictionaryEntry>& rows, const QString& text, const QString& id);

// The text of the row that `value` names (its code, its text, "text (code)"
// or its display form), compared case-sensitively; "" when none.
QString FindDictionaryText(const std::vector<DictionaryEntry>& rows, const QString& value, const QString& id);

// The items of a combo box of dictionary `id` (exact id). "Найти..." first
// when more than seven rows of the dictionary, listed or not, show their
// text alone. `codePrefix` keeps only the codes that begin with it, and only
// in a dictionary whose id holds "dAllDocuments". No items at all when the
// dialog has no dictionary rows.
QStringList DialogDictionaryComboItems(const std::vector<DictionaryEntry>& rows, const QString& id,
                                       const QString& codePrefix);
