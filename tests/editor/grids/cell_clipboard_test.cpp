/*
 * Checks the grid clipboard functions on FakeGrid. CellBlockText and CopyGridSelectionText turn a
 * selection into text with tabs between cells and CRLF between rows, and IsCellBlock and
 * ReadCellBlock parse such text. PasteIntoGrid and PasteValueIntoSelection write text back after
 * asking questions, which ScriptedAsker answers, and InsertAtCaret splices text into a string at a
 * caret. Data starts at row 1, column 1, and column 0 holds row numbers that the host's renumber
 * callback keeps current. The Host helper counts editor hides and style paints and notes whether
 * the suppress flag was set during every paint.
 */
#include <gtest/gtest.h>

#include "support/fake_grid.h"
#include "support/qt_printers.h"
#include "support/scripted_asker.h"

#include "editor/grids/cell_clipboard.h"
#include "editor/grids/row_commands.h"
#include "editor/grids/texts.h"

namespace {

using namespace ClipboardTexts;

void Select(FakeGrid& g, int row, int col, int rowSel, int colSel)
{
    // Sets the anchor first and the far corner after it, so a selection can run in either
    // direction.
    g.setRow(row);
    g.setCol(col);
    g.setRowSel(rowSel);
    g.setColSel(colSel);
}

struct Host {
    bool suppress = false;
    int hides = 0, paints = 0;
    // Starts true and is ANDed on each paint, so it stays true only if every paint saw suppress
    // set, or if nothing was painted.
    bool suppressedDuringPaint = true;
    GridCommandHost make()
    {
        GridCommandHost h;
        h.suppress = &suppress;
        h.hideEditors = [this] { ++hides; };
        // Renumbering fills column 0; the paste test checks that the last row carries its own
        // index.
        h.renumber = [](EditingGrid& g) { RenumberRows(g); };
        h.paintStyleCell = [this](EditingGrid&, int, int) {
            ++paints;
            suppressedDuringPaint = suppressedDuringPaint && suppress;
        };
        return h;
    }
};

TEST(CellBlockTextTest, JoinsCellsWithTabsAndRowsWithCrLf)
{
    FakeGrid g(1, 5);
    // fill writes from row 1, column 1, which is why the rectangles below, given as top, left,
    // bottom, right, start at 1.
    g.fill({{"a", "b", "", "x"}, {"d", "", "f", "y"}, {"", "h", "i", "z"}});
    struct Case {
        SelectionRect rect;
        QString text;
    } cases[] = {
        {{1, 1, 2, 3}, "a\tb\t\r\nd\t\tf"},     // empty last cell keeps its tab
        {{2, 2, 3, 3}, "\tf\r\nh\ti"},          // empty first cell: row begins with a tab
        {{1, 1, 1, 4}, "a\tb\t\tx"},            // one row: no CR LF
        {{1, 4, 3, 4}, "x\r\ny\r\nz"},          // one column: no tab
        {{2, 3, 2, 3}, "f"},                    // one cell: its text alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellBlockText(g, c.rect), c.text);
}

TEST(CopyGridSelectionTest, QuestionChoosesBlockOrStartCell)
{
    FakeGrid g(1, 4);
    g.fill({{"a", "b", "c"}, {"d", "line\r\nbreak", "f"}});
    {
        // Dragged from bottom right to top left: same block as the other way.
        ScriptedAsker asker({Msg::Yes});
        // The anchor is at (2,3) and the far corner at (1,1). The text is the same 2×3 block a
        // forward selection gives, and a cell's own CRLF is copied as it is.
        Select(g, 2, 3, 1, 1);
        EXPECT_EQ(CopyGridSelectionText(g, nullptr), "a\tb\tc\r\nd\tline\r\nbreak\tf");
        EXPECT_EQ(asker.texts, QStringList{kCopyAllSelected});
        EXPECT_EQ(asker.styles.first(), Msg::YesNo | Msg::Question);
    }
    {
        // No: the whole text of the cell where the selection started.
        ScriptedAsker asker({Msg::No});
        Select(g, 2, 2, 1, 1);
        EXPECT_EQ(CopyGridSelectionText(g, nullptr), "line\r\nbreak");
    }
    {
        // One cell: the editor's selected text, no question.
        ScriptedAsker asker;
        Select(g, 1, 1, 1, 1);
        // For one cell the callback supplies the editor's selected text, which here is empty; with
        // a block the callback is not needed, so null is passed.
        EXPECT_EQ(CopyGridSelectionText(g, [] { return QString(); }), "");
        EXPECT_TRUE(asker.texts.isEmpty());
    }
}

TEST(ReadCellBlockTest, LinesAndWidth)
{
    EXPECT_TRUE(IsCellBlock("a\tb"));
    EXPECT_TRUE(IsCellBlock("a\r\nb"));
    EXPECT_TRUE(IsCellBlock("a\nb"));  // a line break of other systems
    EXPECT_FALSE(IsCellBlock("a\rb"));
    struct Case {
        const char* text;
        QStringList lines;
        int nCols;
    } cases[] = {
        {"a\tb\r\nc\r\n", {"a\tb", "c"}, 2},  // the last line break starts no line
        {"a\tb\nc\td\n", {"a\tb", "c\td"}, 2},
        {"a\nb\r\nc", {"a", "b", "c"}, 1},
        {"a\r\n\r\n", {"a", ""}, 1},       // one more is an empty line
        {"x\r\ny\tz", {"x", "y\tz"}, 1},   // the first line decides the width
    };
    for (const Case& c : cases) {
        // nCols comes from the first line alone: its tab count plus one.
        const CellBlock b = ReadCellBlock(c.text);
        EXPECT_EQ(b.lines, c.lines) << c.text;
        EXPECT_EQ(b.nRows, c.lines.size()) << c.text;
        EXPECT_EQ(b.nCols, c.nCols) << c.text;
    }
}

// answers are consumed in order, and selectedAfter is checked only when pasted is true.
struct PasteCase {
    const char* name;
    QList<QStringList> data;
    int row, col, rowSel, colSel;
    QString text;
    QList<int> answers;
    QStringList questions;
    bool pasted;
    QList<QStringList> expected;  // data rows, columns 1..
    SelectionRect selectedAfter;
};

QList<QStringList> DataOf(const FakeGrid& g)
{
    QList<QStringList> out;
    // mid(1) drops column 0, so the comparison covers only data cells.
    for (int r = 1; r < g.rows(); ++r)
        out << g.rowTexts(r).mid(1);
    return out;
}

TEST(PasteIntoGridTest, ShapesQuestionsAndGrowth)
{
    const QList<QStringList> three = {{"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "0"}};
    // In "repeat across", the 2-wide block fits twice into the 5-wide selection, so columns 1–4
    // get a, b, a, b, column 5 keeps 5, and the selection shrinks to 1–4. In "widen adds rows", a
    // Yes widens a single cell to rows 2–3 and columns 2–4, and adds row 3 with empty cells
    // outside the block.
    const PasteCase cases[] = {
        {"repeat across", three, 1, 1, 1, 5, "a\tb", {Msg::Yes}, {kPasteIntoSelection}, true,
         {{"a", "b", "a", "b", "5"}, {"6", "7", "8", "9", "0"}}, {1, 1, 1, 4}},
        {"widen adds rows", three, 2, 2, 2, 2, "a\tb\tc\r\nd\te\tf", {Msg::Yes}, {kWidenSelection}, true,
         {{"1", "2", "3", "4", "5"}, {"6", "a", "b", "c", "0"}, {"", "d", "e", "f", ""}}, {2, 2, 3, 4}},
        {"clip writes first cell", three, 2, 2, 2, 2, "a\tb\tc\r\nd\te\tf", {Msg::No}, {kWidenSelection}, true,
         {{"1", "2", "3", "4", "5"}, {"6", "a", "8", "9", "0"}}, {2, 2, 2, 2}},
        {"too few columns, yes", three, 1, 4, 1, 4, "a\tb\tc", {Msg::Yes, Msg::Yes},
         {kWidenSelection, kTooFewColumns}, true,
         {{"1", "2", "3", "a", "b"}, {"6", "7", "8", "9", "0"}}, {1, 4, 1, 5}},
        {"too few columns, no", three, 1, 4, 1, 4, "a\tb\tc", {Msg::Yes, Msg::No},
         {kWidenSelection, kTooFewColumns}, false, three, {}},
        {"cancel", three, 1, 1, 1, 1, "a\tb", {Msg::Cancel}, {kWidenSelection}, false, three, {}},
        {"declined", three, 1, 1, 1, 2, "a\tb", {Msg::No}, {kPasteIntoSelection}, false, three, {}},
        {"header row reads as row 1", three, 0, 0, 0, 0, "x\ty", {Msg::Yes}, {kWidenSelection}, true,
         {{"x", "y", "3", "4", "5"}, {"6", "7", "8", "9", "0"}}, {1, 1, 1, 2}},
        {"short line keeps cells, cr lf in cells removed", three, 1, 1, 2, 3, "a\tb\tc\r\nd\r", {Msg::Yes},
         {kPasteIntoSelection}, true, {{"a", "b", "c", "4", "5"}, {"d", "7", "8", "9", "0"}}, {1, 1, 2, 3}},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGrid g(1, 6);
        g.fill(c.data);
        Select(g, c.row, c.col, c.rowSel, c.colSel);
        Host host;
        GridCommandHost h = host.make();
        ScriptedAsker asker(c.answers);
        EXPECT_EQ(PasteIntoGrid(g, c.text, h), c.pasted);
        EXPECT_EQ(asker.texts, c.questions);
        EXPECT_EQ(DataOf(g), c.expected);
        // Redraw is back on whether or not the paste took place.
        EXPECT_TRUE(g.redraw());
        EXPECT_FALSE(host.suppress);
        if (c.pasted) {
            EXPECT_EQ(OrderedSelection(g, false), c.selectedAfter);
            EXPECT_EQ(g.row(), c.selectedAfter.top);
            EXPECT_TRUE(host.suppressedDuringPaint);
            EXPECT_EQ(g.textMatrix(g.rows() - 1, 0), QString::number(g.rows() - 1));
        } else {
            // A refused paste hides the cell editors exactly once.
            EXPECT_EQ(host.hides, 1);
        }
    }
}

TEST(PasteIntoGridTest, BlockRepeatedDownAndTrailingLineBreak)
{
    {
        FakeGrid g(1, 4);
        g.fill({{"1"}, {"2"}, {"3"}, {"4"}});
        // A 4-row by 1-column selection takes the 2-line, 3-column block twice downward and widens
        // to three columns, so column 3 reads c, f, c, f.
        Select(g, 1, 1, 4, 1);
        Host host;
        GridCommandHost h = host.make();
        ScriptedAsker asker({Msg::Yes});
        ASSERT_TRUE(PasteIntoGrid(g, "a\tb\tc\r\nd\te\tf", h));
        EXPECT_EQ(g.columnTexts(3), (QStringList{"c", "f", "c", "f"}));
        EXPECT_EQ(OrderedSelection(g, false), (SelectionRect{1, 1, 4, 3}));
    }
    {
        FakeGrid g(1, 3);
        g.fill({{"1", "2"}});
        Host host;
        GridCommandHost h = host.make();
        ScriptedAsker asker({Msg::Yes});
        // The trailing CRLF ends the last line rather than starting an empty one.
        ASSERT_TRUE(PasteIntoGrid(g, "a\tb\r\n", h));
        EXPECT_EQ(g.rows(), 2);  // no row below is added or emptied
        EXPECT_EQ(g.rowTexts(1), (QStringList{"1", "a", "b"}));
    }
}

// Zero-width columns keep their text: the block's cells go to the columns
// that show, and the selection's width counts only those.
TEST(PasteIntoGridTest, HiddenColumnsAreSkipped)
{
    struct Case {
        const char* name;
        int col, colSel;
        QString text;
        QList<int> answers;
        QStringList row;  // row 1 afterwards, columns 1..5
        int colSelAfter;
    } cases[] = {
        {"one cell widened", 1, 1, "a\tb\tc", {Msg::Yes}, {"a", "2", "b", "c", "5"}, 4},
        {"selection over the hidden column", 1, 4, "a\tb\tc", {Msg::Yes}, {"a", "2", "b", "c", "5"}, 4},
        {"too few columns", 4, 4, "a\tb\tc", {Msg::Yes, Msg::Yes}, {"1", "2", "3", "a", "b"}, 5},
        {"repeated across", 1, 5, "a\tb", {Msg::Yes}, {"a", "2", "b", "a", "b"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGrid g(1, 6);
        g.fill({{"1", "2", "3", "4", "5"}});
        // Width 0 makes column 2 hidden.
        g.setColWidth(2, 0);
        Select(g, 1, c.col, 1, c.colSel);
        Host host;
        GridCommandHost h = host.make();
        ScriptedAsker asker(c.answers);
        ASSERT_TRUE(PasteIntoGrid(g, c.text, h));
        EXPECT_EQ(g.rowTexts(1).mid(1), c.row);
        EXPECT_EQ(g.colSel(), c.colSelAfter);
    }
}

// A block copied across a hidden column pastes back into the columns it
// came from, and neither copy nor paste touches the hidden cells.
TEST(PasteIntoGridTest, CopiedBlockOverAHiddenColumnPastesBack)
{
    FakeGrid g(1, 5);
    g.fill({{"a", "<fragment 1/>", "b", "c"}, {"", "<fragment 2/>", "", ""}});
    g.setColWidth(2, 0);
    // The copy skips column 2, so the block holds only a, b and c.
    const QString block = CellBlockText(g, {1, 1, 1, 4});
    EXPECT_EQ(block, "a\tb\tc");
    Select(g, 2, 1, 2, 1);
    Host host;
    GridCommandHost h = host.make();
    ScriptedAsker asker({Msg::Yes});
    // Pasted at (2,1), the three values go to columns 1, 3 and 4, and column 2 keeps its text.
    ASSERT_TRUE(PasteIntoGrid(g, block, h));
    EXPECT_EQ(g.rowTexts(2).mid(1), (QStringList{"a", "<fragment 2/>", "b", "c"}));
}

TEST(PasteValueTest, AllSelectedCellsOnYesOnly)
{
    FakeGrid g(1, 3);
    g.fill({{"1", "2"}, {"3", "4"}});
    Host host;
    GridCommandHost h = host.make();
    {
        ScriptedAsker asker({Msg::No});
        Select(g, 2, 2, 1, 1);
        // The No answer leaves every cell as it was.
        EXPECT_EQ(PasteValueIntoSelection(g, "v", h), ValuePaste::Declined);
        EXPECT_EQ(asker.texts, QStringList{kPasteIntoAll});
        EXPECT_EQ(g.rowTexts(1), (QStringList{"1", "1", "2"}));
    }
    {
        ScriptedAsker asker({Msg::Yes});
        Select(g, 2, 2, 1, 1);
        // The value, line break included, goes whole into each of the four cells rather than being
        // split like a block, and each write paints one style cell.
        EXPECT_EQ(PasteValueIntoSelection(g, "v\nw", h), ValuePaste::WrittenToAll);
        EXPECT_EQ(DataOf(g), (QList<QStringList>{{"v\nw", "v\nw"}, {"v\nw", "v\nw"}}));
        EXPECT_EQ(OrderedSelection(g, false), (SelectionRect{1, 1, 2, 2}));
        EXPECT_EQ(host.paints, 4);
    }
    {
        ScriptedAsker asker;
        Select(g, 1, 1, 1, 1);
        // A one-cell selection returns OneCell without asking anything.
        EXPECT_EQ(PasteValueIntoSelection(g, "v", h), ValuePaste::OneCell);
        EXPECT_TRUE(asker.texts.isEmpty());
    }
    EXPECT_FALSE(host.suppress);
    EXPECT_TRUE(g.redraw());
}

TEST(InsertAtCaretTest, ReplacesSelectedCharacters)
{
    struct Case {
        QString old;
        int caret, length;
        QString paste, result;
        int caretAfter;
    } cases[] = {
        {"hello", 0, 0, "ab", "abhello", 2},
        {"hello", 1, 3, "X", "hXo", 2},
        {"hi", 5, 9, "!", "hi!", 3},  // out-of-range caret and length held to the text
    };
    for (const Case& c : cases) {
        int caret = c.caret;
        EXPECT_EQ(InsertAtCaret(c.old, caret, c.length, c.paste), c.result);
        EXPECT_EQ(caret, c.caretAfter);
    }
}

}  // namespace
