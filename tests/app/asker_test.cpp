#include <gtest/gtest.h>

#include "app/asker.h"
#include "support/scripted_asker.h"

TEST(Asker, ScriptedAnswersAreReturnedInOrderAndRestored)
{
    Asker* before = &CurrentAsker();
    {
        ScriptedAsker asker({Msg::Yes, Msg::Cancel});
        EXPECT_EQ(MsgBox(QStringLiteral("a"), Msg::YesNoCancel), Msg::Yes);
        EXPECT_EQ(MsgBox(QStringLiteral("b"), Msg::YesNoCancel | Msg::Question), Msg::Cancel);
        EXPECT_EQ(MsgBox(QStringLiteral("c")), Msg::Ok);
        EXPECT_EQ(asker.texts, QStringList({"a", "b", "c"}));
        EXPECT_EQ(asker.styles[1], Msg::YesNoCancel | Msg::Question);
    }
    EXPECT_EQ(&CurrentAsker(), before);
}
