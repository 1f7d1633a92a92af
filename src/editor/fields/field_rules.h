#pragma once
#include <QString>

struct FieldDefinition;

// What the field workers decide, without controls: the cleaning and number
// formats applied when a field is left, the length limit of combo boxes and
// the meaning of keys in single-line boxes.

// The text of a single-line field left with `text`, and whether the XML
// export parameters are to be cached again (only after a number format).
// Обзор fields keep their text as it is; other texts are cleaned, then
// number-formatted by `numberFormat`: "-1" makes a decimal comma a point,
// "-2" rounds to a whole number, any other code is the decimal part of the
// pattern "0." + code (one "0" per place, halves away from zero). "" and "-"
// are never formatted.
struct LeaveResult {
    QString text;
    bool recache = false;
};
LeaveResult TextLeaveResult(const QString& text, const QString& kind, const QString& numberFormat);

// The number format alone, on a text in which "," is already ".".
QString ApplyFieldNumberFormat(const QString& pointedText, const QString& numberFormat);

// The text of a combo box left with `text` whose Tag holds `tag` (the
// field's maximum length, "-1" for none): cleaned, cut to the limit (the
// whole number Tag begins with); no limit means no re-cache.
LeaveResult ComboLeaveResult(const QString& text, const QString& tag);

// A field whose mode is 1 and that names a dictionary: a read-only text that
// the user fills through an editor of its own (a readable address).
bool IsReadOnlyDictionaryField(const FieldDefinition& field);
// The partner of such a field is the row before it when that row's key is
// the field's dictionary.
bool HasPartnerRow(const FieldDefinition* previous, const FieldDefinition& field);

// Keys as the workers receive them: the Windows virtual-key codes.
namespace VbKey {
inline constexpr int Backspace = 8, Enter = 13, Shift = 16, Control = 17, Alt = 18, CapsLock = 20, Escape = 27,
                     Delete = 46, F1 = 112, F12 = 123;
}
namespace VbShift {
inline constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

enum class TextKeyAction { None, FocusNext, AskClear, RunEditCommand };
// KeyDown in a single-line box of a field: Enter moves on; on a read-only
// dictionary field that is locked or disabled, Delete and Backspace ask to
// clear it and other keys (not Esc, F1 to F12, Caps Lock, nor with Ctrl
// alone) run the edit command.
TextKeyAction TextKeyDownAction(int keyCode, int shift, bool readOnlyDictionaryField, bool lockedOrDisabled);
