/*
 * Drives the frmClsf classifier window and ShowClassifierSearch through their widgets and slots.
 * The window takes its dictionary id from the shared DialogText and reports back through
 * DialogAccepted and DialogText. Modal runs are scripted with WhenModal, whose action runs once
 * the window is open. Sort choices carry over from one window to the next, and tests that check
 * the history first remove the shared history file.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scripted_asker.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include "app/shared_state.h"
#include "dictionary/classifier_search.h"
#include "dictionary/frm_clsf.h"
#include "platform/fso.h"

namespace {

// The "dOther" row must never appear in a dLand window.
const std::vector<DictionaryEntry> kRows{
    {"dLand", "558100000000", "Земли населённых пунктов", ""},
    {"dLand", "558101000000", "Участки жилой застройки", ""},
    {"dLand", "558101010000", "Земельные участки под домами", ""},
    {"dLand", "558200000000", "Абрикосовые сады", ""},
    {"dOther", "01", "Чужое", ""},
};

void OpenFor(const QString& id)
{
    // Set before the window is constructed, since it reads these values when it opens.
    DialogText = id;
    ClsfCodePrefix.clear();
}

// Runs `action` on the modal window as soon as it is shown.
void WhenModal(std::function<void(frmClsf&)> action)
{
    // A zero-delay timer fires only after the modal event loop has started, when activeModalWidget
    // already returns the window.
    QTimer::singleShot(0, [action] {
        auto* window = dynamic_cast<frmClsf*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        action(*window);
    });
}

// A search history of this test alone: the file lives in the program folder,
// which every case of the program shares.
void StartWithoutHistory() { QFile::remove(ClassifierHistoryPath()); }

QComboBox* LandCombo()
{
    auto* combo = new QComboBox;
    combo->setEditable(true);
    // The items follow the dLand rows of kRows, so indexes 1 to 4 match them in table order after
    // the search item.
    combo->addItems({"Найти...", "Земли населённых пунктов", "Участки жилой застройки",
                     "Земельные участки под домами", "Абрикосовые сады"});
    return combo;
}

}  // namespace

TEST(FrmClsf, OpensOnTheWholeDictionaryAndCreatesTheHistory)
{
    OpenFor("dLand");
    frmClsf window(kRows);
    // Constructing the window creates the history file.
    EXPECT_TRUE(TheFso().FileExists(ClassifierHistoryPath()));
    EXPECT_EQ(window.treeOutline(),
              (QStringList{"558100000000 Земли населённых пунктов", "  558101000000 Участки жилой застройки",
                           "    558101010000 Земельные участки под домами", "558200000000 Абрикосовые сады"}));
    // After opening, the first node is current and no rebuild is pending.
    EXPECT_EQ(window.trV->currentItem()->text(0), "558100000000 Земли населённых пунктов");
    EXPECT_FALSE(window.Timer1->isActive());
}

TEST(FrmClsf, TypingRebuildsWhenTheTimerFiresAndKeepsTheSelection)
{
    OpenFor("dLand");
    frmClsf window(kRows);
    window.trV->setCurrentItem(window.trV->topLevelItem(0)->child(0));  // "558101000000 ..."
    // Editing the search text starts Timer1 instead of rebuilding; calling Timer1_Timer runs the
    // pending rebuild and stops the timer.
    window.cmFind->setEditText("участ");
    EXPECT_TRUE(window.Timer1->isActive());
    window.Timer1_Timer();
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_EQ(window.lastAppliedSearch(), "участ");
    EXPECT_EQ(window.treeOutline(), (QStringList{"558101000000 Участки жилой застройки",
                                                 "  558101010000 Земельные участки под домами"}));
    // The node current before the rebuild is current again because it is still shown.
    EXPECT_EQ(window.trV->currentItem()->text(0), "558101000000 Участки жилой застройки");

    // A blank at the end changes nothing: no rebuild.
    window.trV->setCurrentItem(window.trV->topLevelItem(0)->child(0));
    window.cmFind->setEditText("участ ");
    window.Timer1_Timer();
    // child(0) of the filtered tree is 558101010000, and it stays current because trailing spaces
    // leave the applied search unchanged.
    EXPECT_EQ(window.trV->currentItem()->text(0), "558101010000 Земельные участки под домами");
}

TEST(FrmClsf, SortButtonsExcludeEachOtherAndSurviveReopening)
{
    OpenFor("dLand");
    {
        frmClsf window(kRows);
        window.keySortA->trigger();
        EXPECT_TRUE(window.keySortA->isChecked());
        // Name order puts "Абрикосовые сады" first; code order brings 558100000000 back to the
        // top.
        EXPECT_EQ(window.treeOutline().first(), "558200000000 Абрикосовые сады");
        window.keySortKod->trigger();
        EXPECT_TRUE(window.keySortKod->isChecked());
        EXPECT_FALSE(window.keySortA->isChecked());
        EXPECT_EQ(window.treeOutline().first(), "558100000000 Земли населённых пунктов");
        window.bCancel_Click();
    }
    OpenFor("dLand");
    {
        frmClsf window(kRows);
        // The code sort chosen in the closed window is already checked in the new one.
        EXPECT_TRUE(window.keySortKod->isChecked());
        EXPECT_FALSE(window.keySortA->isChecked());
        window.keySortKod->trigger();  // released again: dictionary order
        EXPECT_FALSE(window.keySortKod->isChecked());
        window.bCancel_Click();
    }
    OpenFor("dLand");
    frmClsf window(kRows);
    EXPECT_FALSE(window.keySortKod->isChecked());
}

TEST(FrmClsf, ChoosingWithoutANodeWarnsAndStaysOpen)
{
    ScriptedAsker asker;
    // "dNone" has no rows, so no node is current when choosing.
    OpenFor("dNone");
    frmClsf window(kRows);
    window.show();
    window.bPrint_Click();
    EXPECT_EQ(asker.texts, QStringList{"Сначала выберите строку!"});
    EXPECT_FALSE(DialogAccepted);
    EXPECT_TRUE(window.isVisible());
}

TEST(FrmClsf, AcceptingSelectsTheItemAndRecordsTheSearchText)
{
    StartWithoutHistory();
    QComboBox* combo = LandCombo();
    combo->setCurrentIndex(0);
    WhenModal([](frmClsf& w) {
        // The title is "Найти: " followed by the caption passed to ShowClassifierSearch.
        EXPECT_EQ(w.windowTitle(), "Найти: Вид земель");
        w.cmFind->setEditText("  дом ");
        w.Timer1_Timer();
        w.bPrint_Click();
    });
    ShowClassifierSearch(combo, "Вид земель", "dLand", "", kRows, "Абрикосовые сады", {});
    // The chosen node sets DialogText to code and text and selects the matching combo index 3. The
    // trimmed search text goes into the history.
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(DialogText, "558101010000 Земельные участки под домами");
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(LoadClassifierHistory(), QStringList{"дом"});
    delete combo;
}

TEST(FrmClsf, EnterInTheSearchBoxAcceptsWhileARebuildIsPending)
{
    StartWithoutHistory();
    QComboBox* combo = LandCombo();
    WhenModal([](frmClsf& w) {
        // Enter accepts before the pending rebuild runs, so the first node of the unfiltered tree
        // is chosen, yet the typed text is still recorded.
        w.cmFind->lineEdit()->insert("сады");
        EXPECT_TRUE(w.Timer1->isActive());
        QTest::keyClick(w.cmFind->lineEdit(), Qt::Key_Return);
    });
    ShowClassifierSearch(combo, "Вид", "dLand", "", kRows, "", {});
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(DialogText, "558100000000 Земли населённых пунктов");
    EXPECT_EQ(LoadClassifierHistory(), QStringList{"сады"});
    delete combo;
}

TEST(FrmClsf, CancelKeepsTheTextTheComboHadBefore)
{
    StartWithoutHistory();
    QComboBox* combo = LandCombo();
    combo->setCurrentIndex(0);  // "Найти..." picked
    WhenModal([](frmClsf& w) { w.bCancel_Click(); });
    ShowClassifierSearch(combo, "Вид", "dLand", "", kRows, "Абрикосовые сады", {});
    EXPECT_FALSE(DialogAccepted);
    // Cancelling from the search item puts back the text passed to ShowClassifierSearch and
    // records nothing.
    EXPECT_EQ(combo->currentText(), "Абрикосовые сады");
    EXPECT_TRUE(LoadClassifierHistory().isEmpty());
    delete combo;
}

TEST(FrmClsf, DoubleClickOnALeafAccepts)
{
    QComboBox* combo = LandCombo();
    WhenModal([](frmClsf& w) {
        QTreeWidgetItem* parent = w.trV->topLevelItem(0);
        // Emitting the signal runs the connected slot at once, so visibility can be checked right
        // after.
        emit w.trV->itemDoubleClicked(parent, 0);  // has children: the window stays
        EXPECT_TRUE(w.isVisible());
        // The second top-level node, "Абрикосовые сады", has no children; accepting it selects
        // combo index 4.
        QTreeWidgetItem* leaf = w.trV->topLevelItem(1);
        w.trV->setCurrentItem(leaf);
        emit w.trV->itemDoubleClicked(leaf, 0);
    });
    ShowClassifierSearch(combo, "Вид", "dLand", "", kRows, "", {});
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(combo->currentIndex(), 4);
    delete combo;
}

TEST(FrmClsf, HelpRunsItsCommandAndLeavesTheWindowOpen)
{
    for (const bool given : {true, false}) {
        QComboBox* combo = LandCombo();
        int helped = 0;
        bool enabled = false;
        WhenModal([&](frmClsf& w) {
            // Команда2 is enabled only when a help command is passed; clicking it calls that
            // command once and leaves the window open.
            enabled = w.Команда2->isEnabled();
            w.Команда2->click();
            EXPECT_TRUE(w.isVisible());
            w.bCancel_Click();
        });
        std::function<void()> help;
        if (given)
            help = [&helped] { ++helped; };
        ShowClassifierSearch(combo, "Вид", "dLand", "", kRows, "", help);
        EXPECT_EQ(enabled, given);
        EXPECT_EQ(helped, given ? 1 : 0);
        delete combo;
    }
}

