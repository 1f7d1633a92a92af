#pragma once
#include "document/document_layout.h"

#include <vector>

class DocumentDefinition;
struct ColumnDefinition;
struct FieldDefinition;
struct SectionList;

// The layout of the definition's current schema version.
DocumentLayout LayoutFromDefinition(const DocumentDefinition& definition);
// The layout of a section list and its field and column rows (the settings
// and sub-record dialog's own definition).
DocumentLayout LayoutFromTables(const SectionList& list, const std::vector<FieldDefinition>& fieldRows,
                                const std::vector<ColumnDefinition>& columnRows);
