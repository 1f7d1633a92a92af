#pragma once
#include <QString>

// Message boxes. Every question or notice to the user goes through the current
// Asker, so that tests can answer them from a script. The style and result
// codes are those the program's texts and callers were written against.
namespace Msg {
// buttons
inline constexpr int OkOnly = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4;
// icons
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
// the second button is the default one
inline constexpr int DefaultButton2 = 256;
// results
inline constexpr int Ok = 1, Cancel = 2, Yes = 6, No = 7;
inline constexpr int kButtonsMask = 7;
inline constexpr int kIconMask = 112;
}  // namespace Msg

struct Asker {
    // style = buttons | icon; returns one of the Msg results.
    virtual int ask(const QString& text, int style, const QString& title) = 0;
    virtual ~Asker() = default;
};

// The process-wide asker: by default message boxes over QMessageBox with the
// buttons captioned "Да", "Нет", "Отмена", "OK".
Asker& CurrentAsker();
// Installs another asker (tests); nullptr restores the default. Returns the
// previous one (nullptr when it was the default).
Asker* SetAsker(Asker* asker);

// Convenience: CurrentAsker().ask(text, style, title). An empty title means
// the application title.
int MsgBox(const QString& text, int style = Msg::OkOnly, const QString& title = QString());
