/*
 * Tests the questions behind row commands. AskRowCommandMode gets the insert-or-delete flag, a
 * selection and a column count, with answers scripted through ScriptedAsker, and each case checks
 * both the questions asked and the RowCommandMode returned. Smaller tests cover SelectionFrom's
 * corner ordering and which texts CellHasDataForDelete treats as data.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scripted_asker.h"

#include "editor/grids/row_questions.h"
#include "editor/grids/texts.h"

namespace {

using namespace GridTexts;

TEST(AskRowCommandMode, QuestionsAndAnswersBySelection)
{
    struct Case {
        bool insertion;
        SelectionRect sel;
        int cols;
        QList<int> answers;
        QStringList asked;
        RowCommandMode mode;
    };
    // cols counts column 0, so 4 means three data columns and 2 means one.
    const QString insertOneRow = kInsertWord + kOneRow + kInsertRowsTail;
    const QString deleteRows = kDeleteWord + kSeveralRows + kDeleteRowsTail;
    // In a one-data-column grid the one-cell question is still asked, but only the rows question
    // decides; for blocks Yes means rows and No means cells.
    const Case cases[] = {
        // one cell in a grid of several data columns
        {true, {2, 2, 1, 1}, 4, {Msg::Yes}, {kInsertOneCell}, RowCommandMode::Rows},
        {true, {2, 2, 1, 1}, 4, {Msg::No}, {kInsertOneCell}, RowCommandMode::Cells},
        {false, {2, 2, 3, 3}, 4, {Msg::Cancel}, {kDeleteOneCell}, RowCommandMode::Cancel},
        // one cell in a grid of one data column: both questions, the second decides
        {true, {1, 1, 1, 1}, 2, {Msg::Cancel, Msg::Ok}, {kInsertOneCell, insertOneRow}, RowCommandMode::Rows},
        {true, {1, 1, 1, 1}, 2, {Msg::Yes, Msg::Cancel}, {kInsertOneCell, insertOneRow}, RowCommandMode::Cancel},
        // whole rows
        {false, {1, 3, 1, 3}, 4, {Msg::Ok}, {deleteRows}, RowCommandMode::Rows},
        {false, {1, 3, 1, 3}, 4, {Msg::Cancel}, {deleteRows}, RowCommandMode::Cancel},
        // block
        {true, {1, 2, 1, 2}, 4, {Msg::No}, {kInsertBlock}, RowCommandMode::Cells},
        {false, {1, 2, 2, 3}, 4, {Msg::Yes}, {kDeleteBlock}, RowCommandMode::Rows},
    };
    for (const Case& c : cases) {
        ScriptedAsker asker(c.answers);
        EXPECT_EQ(AskRowCommandMode(c.insertion, c.sel, c.cols), c.mode);
        EXPECT_EQ(asker.texts, c.asked);
        for (int style : asker.styles)
            EXPECT_EQ(style & Msg::kIconMask, Msg::Question);
    }
}

TEST(SelectionFrom, CornersInAnyOrder)
{
    // The corners arrive bottom-right first and are reordered; left 1 to right 3 covers all three
    // data columns of a 4-column grid.
    const SelectionRect s = SelectionFrom(5, 3, 2, 1);
    EXPECT_EQ(s.top, 2);
    EXPECT_EQ(s.bottom, 5);
    EXPECT_EQ(s.left, 1);
    EXPECT_EQ(s.right, 3);
    EXPECT_EQ(s.rowCount(), 4);
    EXPECT_TRUE(s.isWholeWidth(4));
    EXPECT_FALSE(s.isOneCell());
}

TEST(CellHasDataForDelete, ColourAndNoneWordsCountAsEmpty)
{
    // Blanks and the words "нет" and "Черный" in any case, alone or together with spaces, are not
    // data. Anything else is, even "-", "0" or a word that only starts with "нет".
    const std::pair<const char*, bool> cases[] = {
        {"", false},  {"   ", false}, {"нет", false}, {"ЧЕРНЫЙ", false}, {" Черный нет ", false},
        {"-", true},  {"Нетто", true}, {"x", true},   {"0", true},
    };
    for (const auto& [text, data] : cases)
        EXPECT_EQ(CellHasDataForDelete(QString::fromUtf8(text)), data) << text;
}

}  // namespace
