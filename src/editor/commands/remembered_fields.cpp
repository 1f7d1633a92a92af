/*
 * Chooses the field rows of a section that are saved to or loaded from the settings. Both
 * directions share one walk over the definitions that starts at the first key's row. They differ
 * only in how the end of the run is found: saving looks up the last key in advance, and restoring
 * stops on reaching it.
 */
#include "editor/commands/remembered_fields.h"

#include "definition/field_kinds.h"

namespace {
// The last-key value that makes the run go on to the last field row.
const QString kToTheEnd = QStringLiteral("-1");
// The plan's path belongs to the document, not to the user's defaults.
const QString kPlanPathKey = QStringLiteral("МППутьПлана");

int RowOfKey(const std::vector<FieldDefinition>& fields, const QString& key)
{
    // Returns the first row holding the key, or -1 when no row does.
    for (size_t r = 0; r < fields.size(); ++r) {
        if (fields[r].FieldKey == key)
            return int(r);
    }
    return -1;
}

bool Remembered(const FieldDefinition& f, const QString& section)
{
    return f.SectionKey == section && !f.FieldKey.isEmpty() && f.FieldKey != kPlanPathKey;
}

std::vector<int> Rows(const std::vector<FieldDefinition>& fields, const QString& section, const QString& firstKey,
                      const QString& lastKey, bool saving)
{
    std::vector<int> rows;
    const int first = RowOfKey(fields, firstKey);
    // An empty first key is refused even when some field has an empty key.
    if (first < 0 || firstKey.isEmpty())
        return rows;
    int last = int(fields.size()) - 1;
    // Only saving looks up the last key in advance and gives nothing for an unknown one. Restoring
    // keeps the last row as its end and relies on the break below.
    if (saving && lastKey != kToTheEnd) {
        last = RowOfKey(fields, lastKey);
        if (last < 0)
            return rows;
    }
    for (int r = first; r <= last; ++r) {
        const FieldDefinition& f = fields[size_t(r)];
        if (!Remembered(f, section))
            continue;
        // Table fields are not returned, but a remembered table field carrying the last key still
        // ends the run.
        if (f.Kind != FieldKinds::kTable)
            rows.push_back(r);
        if (lastKey != kToTheEnd && f.FieldKey == lastKey)
            break;
    }
    return rows;
}
}  // namespace

std::vector<int> RowsToRemember(const std::vector<FieldDefinition>& fields, const QString& section,
                                const QString& firstKey, const QString& lastKey)
{
    return Rows(fields, section, firstKey, lastKey, true);
}

std::vector<int> RowsToRestore(const std::vector<FieldDefinition>& fields, const QString& section,
                               const QString& firstKey, const QString& lastKey)
{
    return Rows(fields, section, firstKey, lastKey, false);
}
