/*
 * Tests FrmSH, the schema viewer window, as ShowSchemaViewer opens it for a schema code with
 * SchemaFakeHost as its main window. SetUp copies the small fixture into the program's schema
 * folder as the v05 version folder, so the viewer finds it where its schemas live. Messages go to
 * ScriptedAsker, input prompts to a replaced inputBox, and the results are read from the widgets,
 * the clipboard and the host's recorded lists.
 */
#include "dictionary/schema_viewer_window.h"

#include "app/program_folder.h"
#include "app/shared_state.h"
#include "dictionary/schema_fake_host.h"
#include "dictionary/schema_test_files.h"
#include "support/scripted_asker.h"
#include "support/test_data.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class SchemaViewerWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removing the folder first keeps files left by an earlier run from mixing with the
        // fixture copy.
        const QString folder = SchemaFolder(ProgramFolder()) + QStringLiteral("/KAISToGKN_v05");
        QDir(folder).removeRecursively();
        ASSERT_TRUE(CopyFolder(TestDataFolder() + "/dictionary/schema_small/V", folder));
    }
    SchemaFakeHost host;
};

TEST_F(SchemaViewerWindow, OpensOnTheSchemaAndShowsTheTreeAndLegend)
{
    ScriptedAsker asker;
    // QPointer turns null if the window is destroyed, so the assert shows that the window opened
    // and still exists.
    QPointer<FrmSH> w = ShowSchemaViewer(nullptr, SchemaCode::V05, &host);
    ASSERT_TRUE(w);
    EXPECT_TRUE(asker.texts.isEmpty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Просмотр схемы KAISToGKN v.05"));
    // Status texts are shown while the schema loads and again when loading is done.
    EXPECT_EQ(host.statusTexts, (QStringList{"Идет загрузка XSD-схемы...", "Готово."}));
    ASSERT_EQ(w->TreeView1->topLevelItemCount(), 1);
    QTreeWidgetItem* root = w->TreeView1->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("KAISToGKN"));
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("O Title / Титул"));
    EXPECT_FALSE(root->child(0)->isExpanded());
    // Text1 shows the legend with its CRLF breaks turned into LF.
    EXPECT_EQ(w->Text1->toPlainText(), SchemaLegendText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(w->Frm22->title(), QStringLiteral("Подсказка:"));
    const QList<QAction*> actions = w->Toolbar1->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->toolTip(), QStringLiteral("Поиск узла (Ctrl+F)"));
    EXPECT_EQ(actions[2]->objectName(), QStringLiteral("keyVidK"));
    w->close();
}

TEST_F(SchemaViewerWindow, KeysShowAndCopyTheNodePathAndFind)
{
    QPointer<FrmSH> w = ShowSchemaViewer(nullptr, SchemaCode::V05, &host);
    ASSERT_TRUE(w);
    QStringList prompts;
    QStringList answers{QStringLiteral("ссылка")};
    // Records each prompt with its default text, joined by "|", and hands out the scripted answers
    // in turn, then empty strings.
    w->inputBox = [&](const QString& prompt, const QString& text) {
        prompts << prompt + QStringLiteral("|") + text;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    };
    // The answer "ссылка" matches the annotation "Ссылка", so the search ignores letter case.
    QTest::keyClick(w->TreeView1, Qt::Key_F, Qt::ControlModifier);  // find "ссылка": the URL attribute
    ASSERT_TRUE(w->TreeView1->currentItem());
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), QStringLiteral("AO URL / Ссылка"));
    QTest::keyClick(w->TreeView1, Qt::Key_F2);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("KAISToGKN/E/@URL"));
    QTest::keyClick(w->TreeView1, Qt::Key_F4);
    QTest::keyClick(w->TreeView1, Qt::Key_F2, Qt::ShiftModifier);  // F2 only without modifiers
    QTest::keyClick(w->TreeView1, Qt::Key_Insert, Qt::ControlModifier);
    // The prompts come in key order, and the path shown is the one F2 copied.
    EXPECT_EQ(prompts, (QStringList{"Искать текст:|", "Путь к узлу:|KAISToGKN/E/@URL", "Имя узла:|@URL",
                                    "Имя узла / комментарий:|AO URL / Ссылка"}));

    // F12 goes to the field that carries the node's path.
    host.fields.push_back(SchemaField("Титул", "ТЛСсылка", "Ссылка", "KAISToGKN/E/@URL"));
    // The field added above is the fifth in fields, index 4 counted from 0. The host gets tab 1,
    // the tab tagged "Титул", and then focus 4.
    QTest::keyClick(w->TreeView1, Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_EQ(host.calls, (QStringList{"tab 1", "focus 4"}));
    w->close();
}

TEST_F(SchemaViewerWindow, MissingSchemaTellsTheUserAndOpensNothing)
{
    ScriptedAsker asker;
    // The v03 folder was never copied, and 99 is no known code; both give the same message and no
    // window, and the status text still ends with "Готово.".
    EXPECT_EQ(ShowSchemaViewer(nullptr, SchemaCode::V03, &host), nullptr);
    EXPECT_EQ(ShowSchemaViewer(nullptr, 99, &host), nullptr);
    EXPECT_EQ(asker.texts, (QStringList{"Файл XSD-схемы не найден.", "Файл XSD-схемы не найден."}));
    EXPECT_EQ(host.statusTexts.last(), QStringLiteral("Готово."));
}

}  // namespace
