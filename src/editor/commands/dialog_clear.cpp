/*
 * Two lookups for the dialog's clear commands. KeyInClearScope sorts a field key into a scope by
 * its "NotXML_" prefix, and ClearActionOfKind maps a field kind to what clearing does to it.
 */
#include "editor/commands/dialog_clear.h"

#include "definition/field_kinds.h"

namespace {
const QString kPrintPrefix = QStringLiteral("NotXML_");
}

bool KeyInClearScope(const QString& key, int scope)
{
    if (scope == 0)
        return key.startsWith(kPrintPrefix);
    if (scope == 1)
        return !key.startsWith(kPrintPrefix);
    // Any scope other than 0 or 1, not only -1, takes every key.
    return true;
}

ClearAction ClearActionOfKind(const QString& kind)
{
    static const QString kTextKinds[] = {FieldKinds::kText,  FieldKinds::kTextDate, FieldKinds::kBrowse,
                                         FieldKinds::kFont,  FieldKinds::kColor,      FieldKinds::kEdit,
                                         FieldKinds::kTextHidden, FieldKinds::kCombo};
    for (const QString& k : kTextKinds) {
        if (kind == k)
            return ClearAction::EmptyText;
    }
    if (kind == FieldKinds::kTable)
        return ClearAction::EmptyGrid;
    // Kinds not listed, including an empty kind, are kept.
    return ClearAction::Keep;
}
