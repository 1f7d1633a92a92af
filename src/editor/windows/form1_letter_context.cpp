/*
 * Adapts Form1 to the LetterContext the support letter reads: the document path comes from the
 * window's documentPath service, field text from the field's first instance, and status text is
 * passed through to the window.
 */
#include "editor/windows/form1_letter_context.h"

#include "dialogs/support_letter_window.h"
#include "editor/windows/form1.h"

QString Form1LetterContext::documentFile() const
{
    const auto& documentPath = m_window.services().documentPath;
    return documentPath ? documentPath() : QString();
}

QString Form1LetterContext::firstInstanceFieldText(const QString& fieldKey) const
{
    const int row = m_window.НомерЗакладки(fieldKey);
    // An unknown field key gives an empty text.
    if (row < 0)
        return {};
    // Instance 1: the element number is the field row.
    return m_window.fieldValue(row);
}

void Form1LetterContext::setStatusText(const QString& text) { m_window.setStatusText(text); }

void ShowForm1SupportLetter(Form1& window)
{
    Form1LetterContext context(window);
    ShowSupportLetter(&window, context);
}
