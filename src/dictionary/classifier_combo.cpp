#include "dictionary/classifier_combo.h"

#include <QComboBox>

#include <algorithm>

namespace {
const QString kFind = QStringLiteral("Найти...");
// More entries than this that show their text alone get the search item.
constexpr int kShortListLimit = 7;
}  // namespace

QStringList ClassifierComboItems(const DictionaryRows& rows, const QString& id, const QString& prefix)
{
    const qsizetype n = std::min({rows.names.size(), rows.codes.size(), rows.texts.size(), rows.showCodes.size()});
    if (n == 0)
        return {};
    QStringList items{kFind};
    int plain = 0;
    const bool documents = id.contains(QStringLiteral("dAllDocuments"));
    for (qsizetype i = 0; i < n; ++i) {
        if (rows.names[i] != id)
            continue;
        const QString& code = rows.codes[i];
        if (!prefix.isEmpty() && !code.startsWith(prefix))
            continue;
        const bool showCode = rows.showCodes[i] == QLatin1String("1");
        if (!showCode)
            ++plain;
        if (documents) {
            items << rows.texts[i] + QStringLiteral(" (") + code + QLatin1Char(')');
        } else if (showCode) {
            const QString shown = (id == QLatin1String("dWall") && code.size() > 12) ? code.mid(1) : code;
            items << shown + QStringLiteral(" - ") + rows.texts[i];
        } else {
            items << rows.texts[i];
        }
    }
    if (plain <= kShortListLimit)
        items.removeFirst();
    return items;
}

void FillClassifierCombo(QComboBox* combo, const DictionaryRows& rows, const QString& id, const QString& prefix)
{
    if (!combo)
        return;
    combo->clear();
    combo->addItems(ClassifierComboItems(rows, id, prefix));
}
