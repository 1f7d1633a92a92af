/*
 * Checks symbol insertion: replacing a text selection and placing the caret, ordering a block of
 * grid cells, and choosing the insertion target from a control's name.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "editor/commands/symbol_insertion.h"

TEST(SymbolInsertion, ReplacesTheSelectionAndPutsTheCaretAfterTheSymbol)
{
    struct Case {
        const char* text;
        int start, length;
        const char16_t* symbol;
        const char* result;
        int caret;
    };
    // Start and length are clamped into the text, so 10 and 5 become 3 and 0, and -1 becomes 0.
    // The caret lands at start plus the symbol length in UTF-16 units, for example 3 + 4 = 7.
    const Case cases[] = {
        {"xyzuvw", 3, 2, u"<pi>", "xyz<pi>w", 7},
        {"abc", 1, 0, u"<sqrt>", "a<sqrt>bc", 7},
        {"abc", 0, 0, u"\u00B1", "\u00B1abc", 1},
        {"", 0, 0, u"<2>", "<2>", 3},
        {"abc", 10, 5, u"<2>", "abc<2>", 6},   // positions beyond the text
        {"abc", -1, -1, u"<2>", "<2>abc", 3},
    };
    for (const Case& c : cases) {
        const TextInsertion r = InsertAtSelection(QString::fromUtf8(c.text), c.start, c.length, QString::fromUtf16(c.symbol));
        EXPECT_EQ(r.text, QString::fromUtf8(c.result)) << c.text;
        EXPECT_EQ(r.caret, c.caret) << c.text;
    }
}

TEST(SymbolInsertion, BlocksAreOrderedWhicheverCornerIsCurrent)
{
    // The block runs from the lower row and column to the higher ones. The 2..3 by 2..4 block
    // holds 2 × 3 = 6 cells.
    EXPECT_EQ(OrderedBlock(3, 4, 2, 2), (CellBlock{2, 2, 3, 4}));
    EXPECT_EQ(OrderedBlock(2, 2, 3, 4), (CellBlock{2, 2, 3, 4}));
    EXPECT_EQ(OrderedBlock(3, 4, 2, 2).cellCount(), 6);
    EXPECT_EQ(OrderedBlock(1, 1, 1, 1).cellCount(), 1);
}

TEST(SymbolInsertion, TargetsByControlName)
{
    struct Case {
        const char* name;
        SymbolTarget target;
    };
    // The target follows the name as these cases show. Names like Text, Cm, Cmd and txtEdit take
    // plain text, and DT a date picker. FG takes a grid and ICm a grid being edited. Ch and TS get
    // nothing, while VS and the empty name are ignored.
    const Case cases[] = {
        {"Text3", SymbolTarget::Text},     {"TextM1", SymbolTarget::Text},   {"TextFile", SymbolTarget::Text},
        {"Cm10", SymbolTarget::Text},      {"CmT", SymbolTarget::Text},      {"Cmd1", SymbolTarget::Text},
        {"txtEdit", SymbolTarget::Text},   {"DT2", SymbolTarget::DatePicker}, {"FG1", SymbolTarget::Grid},
        {"ICm1", SymbolTarget::GridBeingEdited}, {"Ch1", SymbolTarget::None}, {"TS1", SymbolTarget::None},
        {"VS", SymbolTarget::Ignored},     {"", SymbolTarget::Ignored},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SymbolTargetOf(c.name), c.target) << c.name;
}
