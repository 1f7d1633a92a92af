/*
 * Keeps a multi-line plain text box within a maximum length for what the user types, pastes, drops
 * or commits through an input method. Each of the three input overrides passes its candidate text
 * through fitting(). fitting() measures the current content with LimitedLength, less the selection
 * that the new text will replace, and FittingInsertion cuts the text to the room left. A zero
 * limit lets every path fall through to QPlainTextEdit unchanged. Text set by the program goes
 * through none of these overrides.
 */
#include "editor/fields/multi_line_text_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include "app/utilities/text_helpers.h"

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

QString MultiLineTextBox::fitting(const QString& text) const
{
    // A limit of 0 means no limit, so the text is returned whole.
    if (m_maxLength <= 0)
        return text;
    const QTextCursor cursor = textCursor();
    const QString all = toPlainText();
    const QString selected = all.mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    // The selection is about to be replaced, so only the text outside it counts. For example, with
    // a limit of 10, content of length 8 and 3 of it selected, kept is 5 and up to 5 may go in.
    const qsizetype kept = LimitedLength(all, true) - LimitedLength(selected, true);
    return FittingInsertion(text, m_maxLength - kept, true);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    QString typed;
    // Ctrl and Alt combinations are shortcuts rather than characters, so they are never checked
    // against the limit.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            typed = QStringLiteral("\n");
        else if (!event->text().isEmpty() && event->text().front().isPrint())
            typed = event->text();
    }
    // A key whose character does not fit is taken and does nothing, as in
    // a one-line box at its maximum length.
    if (!typed.isEmpty() && fitting(typed).size() < typed.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    if (m_maxLength <= 0 || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    // CR LF and a lone CR become LF, so each line break is measured the same way as a typed Enter.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString fits = fitting(text);
    if (!fits.isEmpty())
        insertPlainText(fits);
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (m_maxLength > 0 && !event->commitString().isEmpty()) {
        const QString fits = fitting(event->commitString());
        // Only a commit that does not fit in full is rebuilt. The clipped event keeps the preedit,
        // the attributes and the replacement range, so the input method's state stays consistent.
        if (fits.size() < event->commitString().size()) {
            QInputMethodEvent clipped(event->preeditString(), event->attributes());
            clipped.setCommitString(fits, event->replacementStart(), event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&clipped);
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}
