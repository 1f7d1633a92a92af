#pragma once
#include <QString>
#include <QStringList>

#include <vector>

#include "definition/definition_types.h"

class QComboBox;

// The list items of a dictionary combo box: "Найти..." first when more than
// seven listed entries show their text alone; then one item per entry of
// dictionary `id` (only codes beginning with `codePrefix` when it is not empty).
// An empty dictionary set gives no items at all.
QStringList ClassifierComboItems(const std::vector<DictionaryEntry>& rows, const QString& id, const QString& codePrefix);

// FillClassifierCombo: clears the combo box and lists the items above.
void FillClassifierCombo(QComboBox* combo, const std::vector<DictionaryEntry>& rows, const QString& id,
                         const QString& codePrefix);
