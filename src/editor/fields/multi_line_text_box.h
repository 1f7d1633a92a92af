#pragma once
#include <QPlainTextEdit>

#include <algorithm>

// The multi-line text box of a field (the TextM family): a plain text box
// that, like the one-line box, holds what is typed, pasted or dropped to the
// field's maximum length. A line break counts as the two characters (CR LF)
// it takes in a saved value. A longer text set by the program is kept.
class MultiLineTextBox : public QPlainTextEdit {
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    // 0: no limit.
    void setMaxLength(int length) { m_maxLength = std::max(length, 0); }
    int maxLength() const { return m_maxLength; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // What of a text replacing the selection fits; the text itself without a limit.
    QString fitting(const QString& text) const;

    int m_maxLength = 0;
};
