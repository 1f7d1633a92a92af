#pragma once
#include <QString>

#include <vector>

#include "definition/definition_types.h"
#include "editor/commands/copy_document.h"

// The calculate command of the sub-record dialog: the document name and the
// document requisites of a document sub-record, and any highlighted field,
// composed from the other fields (and, for a highlighted field, the table
// cells) of the sub-record, joined with ", ".

enum class DialogCalculation { DocumentName, DocumentRequisites, Highlighted, Refused };

DialogCalculation DialogCalculationFor(const FieldDefinition& target);

// The composed text. `window` reads the first instance of each field
// (element = field row) and its grids.
QString ComposeDialogText(DialogCalculation what, const std::vector<FieldDefinition>& fields,
                          const std::vector<ColumnDefinition>& columns, const CopyElementReader& window);

// A target that holds something other than "" or "-" asks before it is overwritten.
bool CalculationNeedsQuestion(const QString& currentValue);
