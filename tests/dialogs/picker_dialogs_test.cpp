/*
 * Tests the font and symbol pickers, which read and write shared dialog state. frmFont shows the
 * given names sorted, preselects DialogFontName regardless of case and writes the chosen name on
 * OK. frmSim lists ten symbols, opens on LastSymbolIndex, and on OK or double click stores the
 * symbol's text in DialogSymbolText and its row in LastSymbolIndex.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QLabel>
#include <QListWidget>

#include "app/shared_state.h"
#include "dialogs/picker_dialogs.h"
#include "dialogs/symbol_table.h"

namespace {
// The names are deliberately unsorted; the dialog sorts them to Arial, Courier New, DejaVu Sans,
// Times New Roman.
const QStringList kFonts{"Arial", "Times New Roman", "Courier New", "DejaVu Sans"};
}

TEST(FrmFont, PreselectsTheFieldsFontWithoutRegardToCase)
{
    struct Case {
        const char* input;
        const char* selected;
    };
    // Matching ignores case. An empty name preselects "Times New Roman", and an unknown one falls
    // back to the first sorted entry.
    const Case cases[] = {
        {"courier new", "Courier New"},
        {"", "Times New Roman"},
        {"Нет такого", "Arial"},  // first of the sorted list
    };
    for (const Case& c : cases) {
        DialogFontName = QString::fromUtf8(c.input);
        frmFont dialog(kFonts);
        ASSERT_NE(dialog.List1->currentItem(), nullptr) << c.input;
        EXPECT_EQ(dialog.List1->currentItem()->text(), c.selected) << c.input;
        // The sample label shows the selected name followed by a sample line.
        EXPECT_EQ(dialog.Label1->text(), QString::fromUtf8(c.selected) + "\nОбразец шрифта");
        EXPECT_FALSE(DialogAccepted);
    }
}

TEST(FrmFont, OkTakesTheSelectionCancelKeepsTheInput)
{
    DialogFontName = "arial";
    {
        frmFont dialog(kFonts);
        // The last row after sorting is "Times New Roman", which OK writes over the lowercase
        // input.
        dialog.List1->setCurrentRow(dialog.List1->count() - 1);
        dialog.OKButton_Click();
        EXPECT_TRUE(DialogAccepted);
        EXPECT_EQ(DialogFontName, "Times New Roman");
    }
    DialogFontName = "arial";
    frmFont dialog(kFonts);
    dialog.CancelButton_Click();
    EXPECT_FALSE(DialogAccepted);
    EXPECT_EQ(DialogFontName, "arial");
}

TEST(FrmFont, WithoutFontsOkIsNotAccepted)
{
    DialogFontName = "Arial";
    // With no fonts, OK is not accepted and clears DialogFontName.
    frmFont dialog(QStringList{});
    dialog.List1->clear();
    dialog.OKButton_Click();
    EXPECT_FALSE(DialogAccepted);
    EXPECT_EQ(DialogFontName, "");
}

TEST(FrmSim, OpensOnTheLastChoiceAndHandsOverItsText)
{
    LastSymbolIndex = 0;
    {
        frmSim dialog;
        EXPECT_EQ(dialog.List1->count(), 10);
        // LastSymbolIndex 0 opens on the first symbol, whose inserted text differs from its
        // displayed name.
        EXPECT_EQ(dialog.List1->currentItem()->text(), "Корень");
        dialog.OKButton_Click();
        EXPECT_TRUE(DialogAccepted);
        EXPECT_EQ(DialogSymbolText, "<sqrt>");
    }
    struct Case {
        int row;
        const char16_t* text;
    };
    const Case cases[] = {{2, u"\u00B1"}, {3, u"<2>"}, {8, u"<pi>"}};
    for (const Case& c : cases) {
        frmSim dialog;
        dialog.List1->setCurrentRow(c.row);
        // A double click accepts just as OK does, and also remembers the row.
        emit dialog.List1->itemDoubleClicked(dialog.List1->currentItem());
        EXPECT_TRUE(DialogAccepted);
        EXPECT_EQ(DialogSymbolText, QString::fromUtf16(c.text));
        EXPECT_EQ(LastSymbolIndex, c.row);
    }
    frmSim dialog;
    // The last case stored row 8, so a new dialog opens on that symbol.
    EXPECT_EQ(dialog.List1->currentItem()->text(), "Пи");
    dialog.CancelButton_Click();
    EXPECT_FALSE(DialogAccepted);
    // Cancel clears DialogSymbolText.
    EXPECT_EQ(DialogSymbolText, "");
}
