/*
 * Drives the grid editing that InstallGridEditing adds to a Form1 built over an empty
 * DocumentDefinition, with no real services. Each test sets up one state: a click that opens the
 * cell editor, a selection, or clipboard text. It then acts through keys, the toolbar or the
 * window's services, and checks cells, row counts, the asker's questions, the status text and
 * DocumentModified. The fixture clears the shared window state before each window is built, and
 * firstTextGrid picks the grid used by every test. ScriptedAsker answers the questions in the
 * order its answers are pushed.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "definition/definition_types.h"
#include "definition/document_definition.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/grid_editor.h"
#include "editor/grids/texts.h"
#include "editor/windows/form1.h"
#include "editor/windows/form1_grid_editing.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/window_state.h"
#include "support/scripted_asker.h"

namespace {

struct GridWindow : ::testing::Test {
    // SectionInstances, DocumentModified and the two suppress flags are shared state that outlives
    // a test, so they are reset before the window is built and Form_Load reads them.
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
        // Takes the first field that is a table with a first column set, belongs to a mandatory
        // section and has a plain first column (empty ColumnKind). It selects that section's last
        // tab, so the grid's controls exist, and keeps the field row in element for FG_Click and
        // the Lines checks.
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

    // The grid itself focused on a selection, no cell editor over it.
    void focusOn(GridControl& g, int row, int col, int rowSel, int colSel)
    {
        // Hides the cell editor, then steps VS1 up from its minimum until the grid is visible, so
        // that it can take focus. SuppressGridEvents holds off the grid's handlers while the
        // selection and focus change, and is cleared only after the pending events have run.
        editor->УбратьКомбо();
        for (int v = window->VS1->minimum(); !g.isVisible() && v <= window->VS1->maximum(); ++v)
            window->VS1->setValue(v);
        SuppressGridEvents = true;
        SetGridSelection(g, row, col, rowSel, colSel);
        g.setFocus();
        QApplication::processEvents();
        SuppressGridEvents = false;
        ASSERT_EQ(QApplication::focusWidget(), &g);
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
    // Data cell (0, 0) is matrix cell (1, 1), because row 0 is the header and column 0 holds the
    // row numbers. That is why the typed text is read back at (1, 1).
    g->setCurrentCell(0, 0);  // as a click on the first data cell
    editor->FG_Click(element);
    EXPECT_EQ(editor->FGIndex, element);
    ASSERT_TRUE(editor->txtEdit->isVisible());
    // Each key is written straight into the cell, so the raw text with its spaces is there before
    // any commit, and the flag is already set.
    QTest::keyClicks(editor->txtEdit, "  a   b ");
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("  a   b "));
    EXPECT_TRUE(DocumentModified);
    // Enter leaves the cell: the commit cleans the text
    QTest::keyClick(editor->txtEdit, Qt::Key_Return);
    // Committing trims the ends and collapses the inner runs of spaces: "  a   b " becomes "a b".
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("a b"));
}

TEST_F(GridWindow, InsertAndDeleteThroughTheWindowKeys)
{
    GridControl* g = firstTextGrid();
    ASSERT_NE(g, nullptr);
    g->setCurrentCell(0, 0);
    editor->FG_Click(element);
    // The answers are used in order: Yes for the Insert question. Later answers are pushed one at
    // a time before each step that asks.
    ScriptedAsker asker({Msg::Yes, Msg::Ok});
    QTest::keyClick(editor->txtEdit, Qt::Key_Insert);
    EXPECT_EQ(asker.texts.value(0), GridTexts::kInsertOneCell);
    // Yes adds a row below the one data row: 3 rows in all, and the new row is numbered "2" in
    // column 0.
    EXPECT_EQ(g->rows(), 3);
    EXPECT_EQ(g->textMatrix(2, 0), QStringLiteral("2"));
    editor->УбратьКомбо();
    EXPECT_FALSE(editor->txtEdit->isVisible());

    // Delete on a block holding data clears its cells after the question.
    g->setTextMatrix(1, 1, QStringLiteral("a"));
    g->setTextMatrix(2, 1, QStringLiteral("b"));
    // The block covers rows 1 to 2 in column 1, and both rows hold data. Delete then asks to clear
    // cells rather than remove rows, so the row count stays at 3.
    focusOn(*g, 1, 1, 2, 1);
    asker.push(Msg::Yes);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(asker.texts.last(), GridTexts::kClearSelectedCells);
    EXPECT_EQ(g->textMatrix(1, 1), QString());
    EXPECT_EQ(g->textMatrix(2, 1), QString());
    EXPECT_EQ(g->rows(), 3);

    // The row command on the one column of a row: Ok removes the row.
    g->setTextMatrix(2, 1, QStringLiteral("kept"));
    focusOn(*g, 1, 1, 1, 1);
    asker.push(Msg::Ok);
    window->Toolbar1_ButtonClick(QStringLiteral("RowDel"));
    // A single-cell selection asks with the one-row wording. Ok removes row 1, "kept" moves up
    // into it, and column 0 is renumbered to "1".
    EXPECT_EQ(asker.texts.last(), GridTexts::kDeleteWord + GridTexts::kOneRow + GridTexts::kDeleteRowsTail);
    EXPECT_EQ(g->rows(), 2);
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("kept"));
    EXPECT_EQ(g->textMatrix(1, 0), QStringLiteral("1"));
}

}  // namespace

namespace {

TEST_F(GridWindow, CopyAndPasteABlockThroughTheClipboard)
{
    GridControl* g = firstTextGrid();
    ASSERT_NE(g, nullptr);
    ASSERT_GE(g->cols(), 2);
    g->setRows(3);
    g->setTextMatrix(1, 1, QStringLiteral("a"));
    g->setTextMatrix(2, 1, QStringLiteral("b"));
    g->setFocus();
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr) ;
    // The selection covers rows 1 to 2 of column 1. It is copied as one line per row joined by
    // "\r\n", which gives "a\r\nb".
    SetGridSelection(*g, 1, 1, 2, 1);
    {
        ScriptedAsker asker({Msg::Yes});
        window->services().copySelection();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\r\nb"));
        EXPECT_EQ(window->statusText(), QStringLiteral("Копирование в буфер обмена выполнено."));
    }
    const int rows = g->rows();
    DocumentModified = false;
    QGuiApplication::clipboard()->setText(QStringLiteral("x\r\nz"));
    // Pasting two lines onto the last row needs one more row. For example, with 3 rows "x" lands
    // in row 2, and "z" lands in a new row 3 numbered "3".
    SetGridSelection(*g, rows - 1, 1, rows - 1, 1);
    ScriptedAsker asker({Msg::Yes});
    window->services().paste(true);
    EXPECT_EQ(g->rows(), rows + 1);  // the block's second line added a row
    EXPECT_EQ(g->textMatrix(rows - 1, 1), QStringLiteral("x"));
    EXPECT_EQ(g->textMatrix(rows, 1), QStringLiteral("z"));
    EXPECT_EQ(g->textMatrix(rows, 0), QString::number(rows));
    EXPECT_TRUE(DocumentModified);

    // An empty clipboard changes nothing and only sets the status text.
    QGuiApplication::clipboard()->clear();
    window->services().paste(true);
    EXPECT_EQ(window->statusText(), QStringLiteral("Буфер обмена пуст. Вставка не выполнена."));
}

}  // namespace

namespace {

TEST_F(GridWindow, RowSpinChangesTheHeightOfTheGridEnteredLast)
{
    // No grid has been entered yet, so this value only changes the spin; Lines stays as it was
    // until FG_Click names a grid.
    window->VSFg->setValue(16000);  // no grid entered yet: only remembered
    GridControl* g = firstTextGrid();
    ASSERT_NE(g, nullptr);
    ASSERT_GT(element, 0);
    const int lines = def.Fields[element].Lines.toInt();
    g->setCurrentCell(0, 0);
    editor->FG_Click(element);
    ASSERT_EQ(editor->FGIndex, element);
    // A grid that is not visible keeps its Lines when the spin moves.
    g->setVisible(false);  // scrolled out of the frame: nothing changes
    window->VSFg->setValue(window->VSFg->value() + 1);
    EXPECT_EQ(def.Fields[element].Lines.toInt(), lines);
    g->setVisible(true);
    window->VSFg->setValue(window->VSFg->value() + 1);
    // Lines follows the spin by one and is held within 3 to 25. A drop of five steps below only
    // brings it back to the starting value, clamped the same way.
    EXPECT_EQ(def.Fields[element].Lines.toInt(), std::clamp(lines + 1, 3, 25));
    g->setVisible(true);
    window->VSFg->setValue(window->VSFg->value() - 5);
    EXPECT_EQ(def.Fields[element].Lines.toInt(), std::clamp(lines, 3, 25));
}

}  // namespace

namespace {

TEST_F(GridWindow, OneValueIntoEverySelectedCell)
{
    GridControl* g = firstTextGrid();
    ASSERT_NE(g, nullptr);
    g->setRows(4);
    g->setFocus();
    QApplication::processEvents();
    // The anchor is row 3 and the selection end is row 1, so the block runs backwards over rows 1
    // to 3. paste(false) then asks whether to put the one text into every selected cell.
    SetGridSelection(*g, 3, 1, 1, 1);
    DocumentModified = false;
    QGuiApplication::clipboard()->setText(QStringLiteral("v") + QChar(30));
    ScriptedAsker asker({Msg::Yes});
    window->services().paste(false);
    EXPECT_EQ(asker.texts, QStringList{QStringLiteral("Вставить текст во все выделенные ячейки?")});
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g->textMatrix(r, 1), QStringLiteral("v"));
    EXPECT_TRUE(DocumentModified);
    EXPECT_EQ(window->statusText(), QStringLiteral("Вставка успешно выполнена."));
}

}  // namespace
