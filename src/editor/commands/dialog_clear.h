#pragma once
#include <QString>

// The clearing commands of the sub-record dialog: which fields take part
// and what clearing does to a field of each kind.

// scope -1: every field; 0: the print-document fields (keys beginning
// "NotXML_"); 1: the fields that go into the fragment.
bool KeyInClearScope(const QString& key, int scope);

enum class ClearAction { Keep, EmptyText, EmptyGrid };
// Text-like fields lose their text, tables keep one empty row; check
// boxes, dates, passwords, choices and calculated values stay.
ClearAction ClearActionOfKind(const QString& kind);
