#pragma once
// Building a sub-document fragment from the dialog's fields and tables, and
// the same walk in settings mode, which hands each field to the settings
// store instead.
#include <QString>

#include <functional>

#include "platform/xml_document.h"
#include "subdocument/sub_document_view.h"

// The value of one field as it goes into the fragment (settingsMode false)
// or into the settings store (true). `locked` is set when the field is a
// lockable request field whose control is locked; its value is then "".
QString SubDocumentFieldValue(const SubDocumentView& view, int fieldRow, int element, bool settingsMode,
                              bool* locked = nullptr);

struct BuiltFragment {
    xml::Document document;
    // The neighbour cadastral numbers written, in row order, joined by ", ".
    QString parcelNeighbourNumbers;
    // The text to store: the root with its content, without the placeholder
    // declarations; "" when the root has neither child nor attribute.
    QString storedText() const;
    bool rootHasContent() const;
};

// The fragment of the dialog's fields. Nothing is written unless
// electronicFilled is set (the root alone is made).
BuiltFragment BuildSubDocumentFragment(const SubDocumentView& view, const DeclarantFilter& declarant,
                                       bool electronicFilled);

// Settings mode: every field that has a value to keep is handed to `store`
// with its key, in table order.
void StoreSettingsFields(const SubDocumentView& view,
                         const std::function<void(const QString& key, const QString& value)>& store);
