/*
 * Implements the process-wide Asker. The default asker is a QMessageBox: it turns a Msg style into
 * an icon and a list of captioned buttons, then maps the clicked button back to a Msg result. A
 * replaceable pointer is read by CurrentAsker on every call. SetAsker swaps that pointer, and
 * MsgBox forwards through CurrentAsker, so a newly installed asker answers the very next message
 * box.
 */
#include "app/asker.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/process_names.h"

namespace {

class MessageBoxAsker final : public Asker {
public:
    int ask(const QString& text, int style, const QString& title) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title.isEmpty() ? AppTitle : title);
        box.setText(text);
        switch (style & Msg::kIconMask) {
        case Msg::Critical: box.setIcon(QMessageBox::Critical); break;
        case Msg::Question: box.setIcon(QMessageBox::Question); break;
        case Msg::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Msg::Information: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        // Each choice pairs a caption and role with the Msg result it returns. The list order is
        // the button order, and the index lookup after exec relies on that.
        struct Choice { QString caption; QMessageBox::ButtonRole role; int result; };
        QList<Choice> choices;
        switch (style & Msg::kButtonsMask) {
        case Msg::OkCancel:
            choices = {{QStringLiteral("OK"), QMessageBox::AcceptRole, Msg::Ok},
                       {QStringLiteral("Отмена"), QMessageBox::RejectRole, Msg::Cancel}};
            break;
        case Msg::YesNoCancel:
            choices = {{QStringLiteral("Да"), QMessageBox::YesRole, Msg::Yes},
                       {QStringLiteral("Нет"), QMessageBox::NoRole, Msg::No},
                       {QStringLiteral("Отмена"), QMessageBox::RejectRole, Msg::Cancel}};
            break;
        case Msg::YesNo:
            choices = {{QStringLiteral("Да"), QMessageBox::YesRole, Msg::Yes},
                       {QStringLiteral("Нет"), QMessageBox::NoRole, Msg::No}};
            break;
        default:
            choices = {{QStringLiteral("OK"), QMessageBox::AcceptRole, Msg::Ok}};
            break;
        }
        QList<QAbstractButton*> buttons;
        for (const Choice& c : choices)
            buttons.append(box.addButton(c.caption, c.role));
        // DefaultButton2 picks the second button only when there is one, so with OkOnly it falls
        // back to the first. The cast holds because addButton with a caption creates push buttons.
        box.setDefaultButton(static_cast<QPushButton*>(
            (style & Msg::DefaultButton2) && buttons.size() > 1 ? buttons[1] : buttons.first()));
        // Escape means OK when there is a single button, and Cancel when the last choice is
        // Cancel. YesNo gets no escape button.
        if (choices.size() == 1)
            box.setEscapeButton(buttons.first());
        else if (choices.last().result == Msg::Cancel)
            box.setEscapeButton(buttons.last());
        box.exec();
        // indexOf gives -1 when the box was closed without any of the added buttons being clicked.
        const int i = buttons.indexOf(box.clickedButton());
        if (i < 0)  // closed without a button: Cancel where there is one
            return choices.last().result == Msg::Cancel ? Msg::Cancel : choices.first().result;
        return choices[i].result;
    }
};

MessageBoxAsker g_defaultAsker;
Asker* g_asker = nullptr;

}  // namespace

Asker& CurrentAsker()
{
    // A null pointer means no asker is installed, so the static default answers.
    return g_asker ? *g_asker : g_defaultAsker;
}

Asker* SetAsker(Asker* asker)
{
    Asker* previous = g_asker;
    // Only the pointer is stored; the installed asker is not deleted here, so it must outlive its
    // installation.
    g_asker = asker;
    return previous;
}

int MsgBox(const QString& text, int style, const QString& title)
{
    return CurrentAsker().ask(text, style, title);
}
