#pragma once
#include <QString>
#include <vector>

#include "document/document_layout.h"

// The user's saved defaults of a new document: settings-store values under
// section "Settings" and the field key, applied to a fixed choice of fields.

struct DefaultsRange {
    QString section;
    QString firstKey;
    QString lastKey;  // "" for the end of the section
};

// The ranges a new document of a schema version takes, in order.
std::vector<DefaultsRange> NewDocumentDefaultsRanges(int schemaVersion);

// The field rows of a range that take a stored default: rows of the section
// with a key and an input control, never "МППутьПлана".
std::vector<int> DefaultsRows(const DocumentLayout& layout, const DefaultsRange& range);
