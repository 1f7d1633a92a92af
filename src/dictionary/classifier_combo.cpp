/*
 * Builds the text items of a dictionary combo box from dictionary rows. FillClassifierCombo only
 * clears the box and adds what ClassifierComboItems returns.
 */
#include "dictionary/classifier_combo.h"

#include <QComboBox>

#include <algorithm>

namespace {
const QString kFind = QStringLiteral("Найти...");
// More entries than this that show their text alone get the search item.
constexpr int kShortListLimit = 7;
}  // namespace

QStringList ClassifierComboItems(const std::vector<DictionaryEntry>& rows, const QString& id, const QString& prefix)
{
    if (rows.empty())
        return {};
    QStringList items{kFind};
    int plain = 0;
    // This is a substring test, so any id containing dAllDocuments uses the "text (code)" form.
    const bool documents = id.contains(QStringLiteral("dAllDocuments"));
    for (const DictionaryEntry& row : rows) {
        if (row.DictionaryName != id)
            continue;
        const QString& code = row.Code;
        if (!prefix.isEmpty() && !code.startsWith(prefix))
            continue;
        const bool showCode = row.ShowCode == QLatin1String("1");
        if (!showCode)
            ++plain;
        if (documents) {
            items << row.EntryText + QStringLiteral(" (") + code + QLatin1Char(')');
        } else if (showCode) {
            // Only for dWall, a code over 12 characters loses its first character, so a
            // 13-character code shows as its last 12.
            const QString shown = (id == QLatin1String("dWall") && code.size() > 12) ? code.mid(1) : code;
            items << shown + QStringLiteral(" - ") + row.EntryText;
        } else {
            items << row.EntryText;
        }
    }
    // When rows exist but no entry is listed, plain stays 0, so the list comes back empty.
    if (plain <= kShortListLimit)
        items.removeFirst();
    return items;
}

void FillClassifierCombo(QComboBox* combo, const std::vector<DictionaryEntry>& rows, const QString& id, const QString& prefix)
{
    if (!combo)
        return;
    combo->clear();
    combo->addItems(ClassifierComboItems(rows, id, prefix));
}
