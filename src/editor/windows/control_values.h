#pragma once
#include <QString>

#include <optional>

#include "document/document_layout.h"

class QWidget;

// Field controls and the values the document keeps for them: texts with CR
// LF line breaks, dates "dd.MM.yyyy", times "HH:mm:ss", check boxes "ДА" or
// "НЕТ".

// A text of the document with its line breaks as the controls show them (LF).
QString ShownLineBreaks(const QString& text);

// The value a field control holds, in the document's form; nothing for a
// control that holds none (a caption, a button, a grid).
std::optional<QString> ControlValue(const QWidget* control, ValueForm form);
// Shows a value in a field control. A list without free text selects the
// item of that text; a date or time the picker cannot read leaves it as it is.
void ShowControlValue(QWidget* control, ValueForm form, const QString& value);
