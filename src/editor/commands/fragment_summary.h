#pragma once
#include <QString>

// One-line summaries of stored sub-record fragments, shown in a table row
// whose display column is empty: the texts of the fragment's elements in
// document order, joined with ", ". Attributes never contribute; a lone "-"
// counts as empty.

// The summary of a whole stored fragment: "" for "", "добавлены сведения"
// when the text does not parse or holds no text. Child elements of the root
// named XMLTextNode are left out. The missing namespace declarations are
// added to `text` itself, so the caller's variable holds the declared form
// afterwards.
QString SummarizeXmlFragment(QString& text);

// The summary of one element given by its XML text; "" when it does not
// parse or holds no text. XMLTextNode elements count like any other.
QString SummarizeXmlFragmentNested(const QString& text);
