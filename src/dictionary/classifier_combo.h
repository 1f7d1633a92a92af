#pragma once
#include <QString>
#include <QStringList>

class QComboBox;

// The rows of the current dictionary set as four parallel columns.
struct DictionaryRows {
    const QStringList& names;
    const QStringList& codes;
    const QStringList& texts;
    const QStringList& showCodes;
};

// The list items of a dictionary combo box: "Найти..." first when more than
// seven listed entries show their text alone; then one item per entry of
// dictionary `id` (only codes beginning with `codePrefix` when it is not empty).
// An empty dictionary set gives no items at all.
QStringList ClassifierComboItems(const DictionaryRows& rows, const QString& id, const QString& codePrefix);

// FillClassifierCombo: clears the combo box and lists the items above.
void FillClassifierCombo(QComboBox* combo, const DictionaryRows& rows, const QString& id, const QString& codePrefix);
