/*
 * Pure rules used by the field workers when a field is left or a key is pressed, with no controls
 * involved. TextLeaveResult and ComboLeaveResult clean the text, then apply a number format
 * (through ApplyFieldNumberFormat) or a length limit. The dictionary helpers and TextKeyDownAction
 * decide how a read-only dictionary field reacts to keys.
 */
#include "editor/fields/field_rules.h"

#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"
#include "definition/definition_types.h"
#include "editor/windows/element_controls.h"

namespace {

const QString kBrowseKind = QStringLiteral("Обзор");

bool IsNoValue(const QString& text)
{
    // The two texts that stand for no value; neither is ever number-formatted.
    return text.isEmpty() || text == QLatin1String("-");
}

}  // namespace

QString ApplyFieldNumberFormat(const QString& pointedText, const QString& numberFormat)
{
    // An empty format and "-1" leave the text as it is: the caller has already turned a decimal
    // comma into a point, which is all "-1" asks for.
    if (numberFormat.isEmpty() || numberFormat == QLatin1String("-1") || IsNoValue(pointedText))
        return pointedText;
    const double value = LeadingNumber(pointedText);
    QString out = numberFormat == QLatin1String("-2") ? RoundToInteger(PlainNumberText(value))
                                                      : FormatFixedDecimals(PlainNumberText(value), int(numberFormat.size()));
    // Whatever separator the helpers produce, a comma becomes a point.
    out.replace(QLatin1Char(','), QLatin1Char('.'));
    return out;
}

LeaveResult TextLeaveResult(const QString& text, const QString& kind, const QString& numberFormat)
{
    if (kind == kBrowseKind)
        return {text, false};
    QString cleaned = CleanFieldText(text, false);
    if (numberFormat.isEmpty())
        return {cleaned, false};
    cleaned.replace(QLatin1Char(','), QLatin1Char('.'));
    if (IsNoValue(cleaned))
        return {cleaned, false};
    return {ApplyFieldNumberFormat(cleaned, numberFormat), true};
}

LeaveResult ComboLeaveResult(const QString& text, const QString& tag)
{
    QString cleaned = CleanFieldText(text, false);
    if (tag.trimmed() == QLatin1String("-1"))
        return {cleaned, false};
    const double limit = LeadingNumber(tag);
    // A negative limit or an empty text keeps the whole text. Tag "10" cuts a 14-character text to
    // 10 characters, and recache is true here even when nothing was cut.
    if (!cleaned.isEmpty() && limit >= 0 && cleaned.size() > limit)
        cleaned.truncate(qsizetype(limit));
    return {cleaned, true};
}

bool IsReadOnlyDictionaryField(const FieldDefinition& field)
{
    return ColumnNumber(field.Mode) == 1 && !field.Dictionary.isEmpty();
}

bool HasPartnerRow(const FieldDefinition* previous, const FieldDefinition& field)
{
    // No partner when there is no previous row or the field names no dictionary.
    return previous && !field.Dictionary.isEmpty() && previous->FieldKey == field.Dictionary;
}

TextKeyAction TextKeyDownAction(int keyCode, int shift, bool readOnlyDictionaryField, bool lockedOrDisabled)
{
    if (keyCode == VbKey::Enter)
        return TextKeyAction::FocusNext;
    // Outside a locked or disabled read-only dictionary field, every key except Enter is left to
    // the control.
    if (!readOnlyDictionaryField || !lockedOrDisabled)
        return TextKeyAction::None;
    if (keyCode == VbKey::Delete || keyCode == VbKey::Backspace)
        return TextKeyAction::AskClear;
    // Only Ctrl with no other modifier is exempt; Ctrl+Shift (3) still runs the edit command.
    const bool exempt = keyCode == VbKey::Escape || (keyCode >= VbKey::F1 && keyCode <= VbKey::F12)
                        || keyCode == VbKey::CapsLock || shift == VbShift::Ctrl;
    return exempt ? TextKeyAction::None : TextKeyAction::RunEditCommand;
}
