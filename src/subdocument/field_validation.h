#pragma once
// Field-by-field checks of a sub-document before it is stored. Each finding
// is one numbered line of the save protocol; the caller learns the outcome
// from the protocol's counters.
#include <QString>

#include "subdocument/sub_document_view.h"

struct ValidationContext {
    bool agentPartEmpty = true;  // no representative field holds a value
    QString filtrDoc;            // document-kind code prefix handed down by the opener
};

// Checks one element (a field, or every filled row of a table field).
void ValidateSubDocumentField(const SubDocumentView& view, int element, const ValidationContext& context);

// "NNN-NNN-NNN NN".
bool IsSnilsFormatted(const QString& text);
// One "@" not first and not last, followed somewhere by a "." that is not last.
bool IsEmailShaped(const QString& text);
// The root element name a nested fragment of a kind must have.
QString ExpectedNestedRoot(const QString& kind);
// Writes one finding into the save protocol (severity 0 error, else warning).
void WriteSaveFinding(const QString& text, int severity);
