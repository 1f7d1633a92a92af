#pragma once
// Filling the dialog's fields from a stored fragment or from the settings
// store when it opens.
#include <QString>

#include <functional>

#include "platform/xml_document.h"
#include "subdocument/sub_document_view.h"

// Parses a stored fragment (placeholder declarations added first). False,
// with the document left empty, when the text does not parse.
bool ParseStoredFragment(const QString& text, xml::Document& doc);

// Reads every field row (first instance) from the parsed fragment. Rows
// whose value is missing keep what they showed.
void ReadSubDocumentFields(SubDocumentView& view, const xml::Document& doc, bool itsCopy);

// Fills the grid of a table field from the fragment.
void ReadTableField(SubDocumentView& view, const xml::Document& doc, int fieldRow);

// Settings mode: each field from the settings store. `read` gives the stored
// value of a key, or the default it is given.
void ReadSettingsFields(SubDocumentView& view,
                        const std::function<QString(const QString& key, const QString& fallback)>& read,
                        const QString& portalAddress);

// The declarant kind a stored fragment holds: 0..3 with four kinds, 0..1
// with two.
int DeclarantKindOfFragment(const QString& xmlText, bool fourKinds);

// "yyyy-MM-dd" (or another date text) as "dd.MM.yyyy"; a text that is no
// date comes back unchanged.
QString ShownDate(const QString& text);
