#pragma once
#include "document/document_layout.h"

class DocumentDefinition;

// The layout of the definition's current schema version.
DocumentLayout LayoutFromDefinition(const DocumentDefinition& definition);
