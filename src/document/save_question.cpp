/*
 * Turns the message box's answer and the save callback's result into one of three Msg codes.
 */
#include "document/save_question.h"

#include "app/asker.h"
#include "document/texts.h"

int AskToSaveChanges(bool modified, const std::function<bool()>& save)
{
    if (!modified)
        return Msg::Yes;
    const int answer = MsgBox(DocTexts::kSaveQuestion, Msg::YesNoCancel | Msg::Question);
    if (answer == Msg::No)
        return Msg::No;
    if (answer != Msg::Yes)
        return Msg::Cancel;
    // A missing save callback counts as a failed save and gives Cancel.
    return save && save() ? Msg::Yes : Msg::Cancel;
}
