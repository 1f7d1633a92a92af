/*
 * Checks the asking layer. A ScriptedAsker takes over CurrentAsker for its scope, answers MsgBox
 * calls from its script, and records texts and styles. The previous asker comes back when it is
 * destroyed. The second test drives a real QMessageBox: OnNextModal gets the box while it is
 * showing, reads its default button and presses Return.
 */
#include <QPushButton>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include "app/asker.h"
#include "support/modal_windows.h"
#include "support/scripted_asker.h"

TEST(Asker, ScriptedAnswersAreReturnedInOrderAndRestored)
{
    // The address is kept so the test can check that the previous asker is restored when the
    // scoped one ends.
    Asker* before = &CurrentAsker();
    {
        ScriptedAsker asker({Msg::Yes, Msg::Cancel});
        EXPECT_EQ(MsgBox(QStringLiteral("a"), Msg::YesNoCancel), Msg::Yes);
        EXPECT_EQ(MsgBox(QStringLiteral("b"), Msg::YesNoCancel | Msg::Question), Msg::Cancel);
        // Once both scripted answers are used, a call with the default style is expected to answer
        // Ok.
        EXPECT_EQ(MsgBox(QStringLiteral("c")), Msg::Ok);
        EXPECT_EQ(asker.texts, QStringList({"a", "b", "c"}));
        EXPECT_EQ(asker.styles[1], Msg::YesNoCancel | Msg::Question);
    }
    EXPECT_EQ(&CurrentAsker(), before);
}

// The message box itself: Enter answers with the default button, the second
// one ("Нет") when the style asks for it.
TEST(Asker, EnterAnswersWithTheDefaultButton)
{
    struct Case {
        int style;
        int answer;
        const char* caption;
    };
    const Case cases[] = {
        {Msg::YesNo | Msg::Question | Msg::DefaultButton2, Msg::No, "Нет"},
        {Msg::YesNoCancel | Msg::Exclamation | Msg::DefaultButton2, Msg::No, "Нет"},
        {Msg::YesNo | Msg::Question, Msg::Yes, "Да"},
    };
    for (const Case& c : cases) {
        QString defaultCaption;
        // The handler has to be registered before MsgBox, because MsgBox blocks in the modal loop
        // and the handler only runs while the box is up.
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // This ASSERT returns from the lambda only. Without a box, defaultCaption stays empty
            // and the check below fails.
            ASSERT_NE(box, nullptr);
            defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(MsgBox(QStringLiteral("?"), c.style), c.answer) << c.caption;
        EXPECT_EQ(defaultCaption, QString::fromUtf8(c.caption));
    }
}
