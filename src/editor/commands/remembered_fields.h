#pragma once
#include <QString>

#include <vector>

#include "definition/definition_types.h"

// A run of fields of one section that the dialog remembers in the settings
// (section "Settings", keyed by field key) and puts back later. The plan's
// path field is never remembered; rows without a key are passed over.

// The field rows to store: from the row of `firstKey` to the row of
// `lastKey` ("-1": to the end), those of `section` that are no table.
// Nothing when either key is no field key.
std::vector<int> RowsToRemember(const std::vector<FieldDefinition>& fields, const QString& section,
                                const QString& firstKey, const QString& lastKey);

// The field rows to load: from the row of `firstKey` on, those of `section`,
// up to and including the one keyed `lastKey` ("-1" or no such key: to the
// end). Nothing when `firstKey` is no field key.
std::vector<int> RowsToRestore(const std::vector<FieldDefinition>& fields, const QString& section,
                               const QString& firstKey, const QString& lastKey);
