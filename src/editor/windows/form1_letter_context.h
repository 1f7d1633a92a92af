#pragma once
// The main window as the letter to technical support reads it.
#include "dialogs/support_letter.h"

class Form1;

class Form1LetterContext final : public LetterContext {
public:
    explicit Form1LetterContext(Form1& window) : m_window(window) {}

    QString documentFile() const override;
    QString firstInstanceFieldText(const QString& fieldKey) const override;
    void setStatusText(const QString& text) override;

private:
    Form1& m_window;
};

// keySendMail: the letter window, modal, owned by the main window.
void ShowForm1SupportLetter(Form1& window);
