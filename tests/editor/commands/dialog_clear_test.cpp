/*
 * Checks two rules used when a dialog's fields are cleared: which field keys fall within a clear
 * scope, and what each field kind gets. Each loop prints the input that fails.
 */
#include <gtest/gtest.h>

#include "editor/commands/dialog_clear.h"

TEST(DialogClear, ScopesAndKinds)
{
    struct Scope { const char* key; int scope; bool in; };
    // Scope 0 takes only keys that start with the exact, case-sensitive "NotXML_". Scope 1 takes
    // only the other keys, and -1 takes every key.
    for (const Scope& c : {Scope{"NotXML_Name", 0, true}, Scope{"Name", 0, false}, Scope{"NotXML_Name", 1, false},
                           Scope{"Name", 1, true}, Scope{"notxml_Name", 0, false}, Scope{"Name", -1, true}})
        EXPECT_EQ(KeyInClearScope(QString::fromUtf8(c.key), c.scope), c.in) << c.key << " " << c.scope;

    struct Kind { const char* kind; ClearAction action; };
    for (const Kind& c : {Kind{"Текст", ClearAction::EmptyText}, Kind{"Комбо", ClearAction::EmptyText},
                          Kind{"Исправить", ClearAction::EmptyText}, Kind{"Таблица", ClearAction::EmptyGrid},
                          Kind{"Дата", ClearAction::Keep}, Kind{"ГалочкаДа", ClearAction::Keep},
                          Kind{"Пароль", ClearAction::Keep}, Kind{"Расчет", ClearAction::Keep}})
        EXPECT_EQ(ClearActionOfKind(QString::fromUtf8(c.kind)), c.action) << c.kind;
}
