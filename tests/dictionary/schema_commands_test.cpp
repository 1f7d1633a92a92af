/*
 * Tests the schema tree commands. GetNodeName takes a node's XML name from its display text, and
 * GetNodePath joins those names from the root. SchemaSearch steps through node texts, keeping its
 * place in FindIndex. FindEditorField and GoToEditorField find the editor control or grid column
 * for a path and drive SchemaFakeHost, which records each call as text. Messages go through
 * ScriptedAsker, which records their texts and styles.
 */
#include "dictionary/schema_commands.h"

#include "dictionary/schema_fake_host.h"
#include "support/scripted_asker.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(SchemaCommands, NodeNameIsTheLastWordBeforeTheComment)
{
    // The name is the last word before " / ". A leading "A" or "AO" marks an attribute and adds
    // "@", but only when a name follows it.
    const std::pair<const char*, const char*> cases[] = {
        {"O M Declarant / Заявитель / физ. лицо", "Declarant"},
        {"У Н Y", "Y"},
        {"Com:Note / Примечание", "Com:Note"},
        {"AO URL / Ссылка", "@URL"},
        {"A Kind", "@Kind"},
        {"A ", "A"},           // too short to be an attribute line
        {"AO", "AO"},
        {"KAISToGKN", "KAISToGKN"},
        {"Н (Последовательность узлов)", "узлов)"},
        {"01 / Первый", "01"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(GetNodeName(QString::fromUtf8(text)), QString::fromUtf8(name)) << text;
}

SchemaTree PathTree()
{
    SchemaTree t;
    // add takes the parent key, the node's key and its text; nodes get indexes 0 to 4 in the order
    // they are added.
    t.add({}, "R", "KAISToGKN");
    t.add("R", "a", "O Request_KAIS / Заявление");
    t.add("a", "b", "O M Applied_Document");
    t.add("b", "c", "AO URL / Ссылка");
    t.add("b", "d", "Type: tDoc");
    return t;
}

TEST(SchemaCommands, NodePathJoinsNamesFromTheRoot)
{
    const SchemaTree t = PathTree();
    EXPECT_EQ(GetNodePath(t, 0), QStringLiteral("KAISToGKN"));
    EXPECT_EQ(GetNodePath(t, 3), QStringLiteral("KAISToGKN/Request_KAIS/Applied_Document/@URL"));
    EXPECT_EQ(GetNodePath(t, 4), QStringLiteral("KAISToGKN/Request_KAIS/Applied_Document/tDoc"));
    // Indexes outside the tree give an empty path.
    EXPECT_EQ(GetNodePath(t, -1), QString());
    EXPECT_EQ(GetNodePath(t, 99), QString());
}

TEST(SchemaCommands, FindAndFindNextWalkTheNodesInOrder)
{
    const SchemaTree t = PathTree();  // 5 nodes
    ScriptedAsker asker;
    SchemaSearch s;
    EXPECT_EQ(s.FindNextInTree(t), -1);  // no search yet: nothing, no question
    EXPECT_EQ(s.FindInTree(t, QStringLiteral("заяв")), 1);  // case-insensitive for Cyrillic too
    // FindIndex is one past the found node, where the next search starts.
    EXPECT_EQ(s.FindIndex, 2);
    EXPECT_EQ(s.FindInTree(t, QStringLiteral("u")), 1);  // Request_KAIS
    EXPECT_EQ(s.FindNextInTree(t), 2);                   // Applied_Document
    EXPECT_EQ(s.FindNextInTree(t), 3);                   // URL
    EXPECT_EQ(s.FindIndex, 4);
    EXPECT_TRUE(asker.texts.isEmpty());
    EXPECT_EQ(s.FindNextInTree(t), -1);  // nothing after the last match
    // Once a pass reaches the end without a match, FindIndex stands past the last node.
    EXPECT_EQ(s.FindIndex, 6);

    asker.push(Msg::No);  // past the end, no new start: straight to the message
    EXPECT_EQ(s.FindNextInTree(t), -1);
    EXPECT_EQ(s.FindIndex, 7);
    asker.push(Msg::Yes);  // start again, from the second node
    EXPECT_EQ(s.FindNextInTree(t), 1);
    EXPECT_EQ(s.FindIndex, 2);
    // The recorded messages show two passes, each reporting the miss and asking whether to start
    // again; only the Yes answer restarts.
    EXPECT_EQ(asker.texts, (QStringList{"Совпадений не обнаружено: u", "Начать поиск с начала?",
                                        "Совпадений не обнаружено: u", "Начать поиск с начала?"}));
    EXPECT_EQ(asker.styles, (QList<int>{Msg::Information, Msg::YesNo | Msg::Question, Msg::Information,
                                        Msg::YesNo | Msg::Question}));
}

TEST(SchemaCommands, FindWithNoMatchOrNoText)
{
    const SchemaTree t = PathTree();
    ScriptedAsker asker;
    SchemaSearch s;
    s.FindIndex = 2;
    EXPECT_EQ(s.FindInTree(t, QString()), -1);  // cancelled: nothing searched, position kept
    EXPECT_EQ(s.FindIndex, 2);
    EXPECT_EQ(s.FindNextInTree(t), -1);  // no text: F3 searches nothing either
    EXPECT_TRUE(asker.texts.isEmpty());
    EXPECT_EQ(s.FindInTree(t, QStringLiteral("zzz")), -1);
    // A first search that misses reports it once, offers no restart, and leaves FindIndex past the
    // end.
    EXPECT_EQ(s.FindIndex, 6);
    EXPECT_EQ(asker.texts, QStringList{"Совпадений не обнаружено: zzz"});
}

TEST(SchemaCommands, FieldIsFoundByAnyOfItsPathsAndFieldsWinOverColumns)
{
    SchemaFakeHost h;
    struct Case {
        const char* path;
        bool found, isColumn;
        int row;
    };
    // A path matches exactly and case-sensitively, and the whole text is one path. "K/Same" gives
    // the field at row 3, not a column, and the column "K/Z" reports row -1.
    const Case cases[] = {
        {"K/Title/Date", true, false, 0}, {"K/P/Num2", true, false, 1}, {"K/P", false, false, -1},
        {"K/P/Num K/P/Num2", false, false, -1}, {"k/title/date", false, false, -1},
        {"K/Same", true, false, 3}, {"K/P/Point/@X", true, true, 2}, {"K/Z", true, true, -1}, {"", false, false, -1},
    };
    for (const Case& c : cases) {
        const auto m = FindEditorField(QString::fromUtf8(c.path), h.fields, h.columns);
        ASSERT_EQ(bool(m), c.found) << c.path;
        if (!m)
            continue;
        EXPECT_EQ(m->isColumn, c.isColumn) << c.path;
        EXPECT_EQ(m->row, c.row) << c.path;
    }
}

TEST(SchemaCommands, GoToFieldSelectsTheFirstAddedInstanceAndScrollsToIt)
{
    SchemaFakeHost h;
    h.visibleAfter = 25;
    // visibleAfter makes the target visible only after position 25. The expected calls show the
    // tab switch, one scroll per step from 10 to 25, then focus on control 2001.
    GoToEditorField(QStringLiteral("K/P/Num"), h);
    // Instances 1 and 2 are not added; instance 3 is on tab 4.
    EXPECT_EQ(h.calls, (QStringList{"tab 4", "scroll 10", "scroll 11", "scroll 12", "scroll 13", "scroll 14",
                                    "scroll 15", "scroll 16", "scroll 17", "scroll 18", "scroll 19", "scroll 20",
                                    "scroll 21", "scroll 22", "scroll 23", "scroll 24", "scroll 25",
                                    "focus 2001"}));
    SchemaFakeHost single;
    GoToEditorField(QStringLiteral("K/Title/Date"), single);  // caption without digits: instance 1
    EXPECT_EQ(single.calls, (QStringList{"tab 1", "focus 0"}));
}

TEST(SchemaCommands, GoToColumnSelectsEveryMatchingGridColumn)
{
    SchemaFakeHost h;
    GoToEditorField(QStringLiteral("K/P/Point/@X"), h);
    // Each matching column of grid 2002 is selected and activated in turn.
    EXPECT_EQ(h.calls, (QStringList{"tab 4", "column 2002 1", "activate", "column 2002 3", "activate"}));
}

TEST(SchemaCommands, SectionWithoutAddedInstanceIsReported)
{
    ScriptedAsker asker;
    SchemaFakeHost h;
    h.added.clear();
    GoToEditorField(QStringLiteral("K/P/Num"), h);
    GoToEditorField(QStringLiteral("K/P/Point/@X"), h);
    GoToEditorField(QStringLiteral("K/Unknown"), h);  // no field: no message
    // Without an added section neither path reaches the host; each shows an exclamation naming the
    // element and section. The unknown path returns without a message.
    EXPECT_TRUE(h.calls.isEmpty());
    EXPECT_EQ(asker.texts,
              (QStringList{"Невозможно перейти к элементу  \"Номер\" , так как раздел \"Участки\" не добавлен.",
                           "Невозможно перейти к элементу  \"X\" таблицы \"Точки\", так как раздел \"Участки\" не "
                           "добавлен."}));
    EXPECT_EQ(asker.styles, (QList<int>{Msg::Exclamation, Msg::Exclamation}));
}

}  // namespace
