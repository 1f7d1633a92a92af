#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "definition/definition_types.h"
#include "definition/document_definition.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/grid_editor.h"
#include "editor/windows/form1.h"
#include "editor/windows/form1_grid_editing.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/window_state.h"
#include "support/scripted_asker.h"

namespace {

struct GridWindow : ::testing::Test {
    void SetUp() override
    {
        SectionInstances.clear();
        DocumentModified = false;
        SuppressAddSectionPrompt = false;
        SuppressGridEvents = false;
        window = std::make_unique<Form1>(def, Form1Services{});
        editor = &InstallGridEditing(*window);
        window->resize(1200, 900);
        window->Form_Load();
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    // The grid of the first table field of a mandatory section whose first
    // column is a plain text column; its tab is shown.
    GridControl* firstTextGrid()
    {
        for (int r = 0; r < static_cast<int>(def.Fields.size()); ++r) {
            const FieldDefinition& f = def.Fields[r];
            if (f.Kind != QStringLiteral("Таблица") || f.TableFirstColumn < 0)
                continue;
            const int section = def.Sections.SectionKey.indexOf(f.SectionKey);
            if (section < 0 || !def.Sections.Mandatory.value(section))
                continue;
            if (!def.Columns[f.TableFirstColumn].ColumnKind.isEmpty())
                continue;
            window->SelectTab(window->lastTabOfKey(f.SectionKey), true);
            element = r;
            return qobject_cast<GridControl*>(window->Элемент(r, 0).control);
        }
        return nullptr;
    }

    DocumentDefinition def;
    std::unique_ptr<Form1> window;
    GridEditor* editor = nullptr;
    int element = -1;
};

TEST_F(GridWindow, ClickTypeAndLeaveACell)
{
    GridControl* g = firstTextGrid();
    ASSERT_NE(g, nullptr);
    ASSERT_GE(g->cols(), 2);
    DocumentModified = false;
    EXPECT_EQ(GridEditingOf(*window), editor);
    EXPECT_NE(ChoosersOf(*window), nullptr);
    g->setCurrentCell(0, 0);  // as a click on the first data cell
    editor->FG_Click(element);
    EXPECT_EQ(editor->FGIndex, element);
    ASSERT_TRUE(editor->txtEdit->isVisible());
    QTest::keyClicks(editor->txtEdit, "  a   b ");
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("  a   b "));
    EXPECT_TRUE(DocumentModified);
    // Enter leaves the cell: the commit cleans the text
    QTest::keyClick(editor->txtEdit, Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("a b"));
}

TEST_F(GridWindow, InsertAndDeleteThroughTheWindowKeys)
{
    GridControl* g = firstTextGrid();
    ASSERT_NE(g, nullptr);
    g->setCurrentCell(0, 0);
    editor->FG_Click(element);
    ScriptedAsker asker({Msg::Yes, Msg::Ok});
    QTest::keyClick(editor->txtEdit, Qt::Key_Insert);
    EXPECT_EQ(g->rows(), 3);
    EXPECT_EQ(g->textMatrix(2, 0), QStringLiteral("2"));
    editor->УбратьКомбо();
    EXPECT_FALSE(editor->txtEdit->isVisible());
}

}  // namespace
