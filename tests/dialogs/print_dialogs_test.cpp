/*
 * Drives the frmUrDial and frmJoinDial windows on the fixture document. Section mode shows one
 * check box per added instance, in columns that the arrow buttons page through, and writes every
 * box to the print marks on OK. Sheet mode offers sheets plus a remembered empty-sheets choice.
 * The join window lists found printed files, or ChoosePrintedSectionsToJoin refuses with a
 * message. Sizes and positions are compared in twips converted to pixels.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/settings_keys.h"
#include "app/shared_state.h"
#include "app/twips.h"
#include "dialogs/print_dialogs.h"
#include "dialogs/texts.h"
#include "platform/app_settings.h"
#include "print_fixture.h"
#include "support/qt_printers.h"
#include "support/scripted_asker.h"

namespace {

// The fixture document with `parcels` added instances of the parcel section.
DocumentContent DocumentWithParcels(int parcels)
{
    // Section 2 is given the requested count, and each instance from 1 up to it is marked added.
    DocumentContent doc = PrintTestDocument();
    doc.counts[2] = parcels;
    for (int n = 1; n <= parcels; ++n)
        doc.setAdded(n, 2, true);
    return doc;
}

QStringList Captions(const QList<QCheckBox*>& boxes)
{
    QStringList captions;
    for (QCheckBox* b : boxes)
        captions.append(b->text());
    return captions;
}

}  // namespace

TEST(PrintDialogs, SectionModePagesThroughColumnsAndWritesEveryBoxOnOk)
{
    const SectionList list = PrintTestSections();
    // Thirty parcels plus the title give 31 boxes, more than the two columns of 15 that fit at
    // once.
    DocumentContent doc = DocumentWithParcels(30);  // 31 boxes with the title page
    doc.setPrinted(1, 1, true);
    frmUrDial dialog(doc, list);
    dialog.show();
    EXPECT_FALSE(DialogAccepted);
    // Merely building the dialog clears the settings section's mark, before any button is pressed.
    EXPECT_FALSE(doc.isPrinted(1, 1));  // the settings section's flag is cleared at once
    ASSERT_EQ(dialog.Ch1.size(), 31);
    EXPECT_EQ(dialog.shownBoxes().size(), 30);
    // Box 15 opens the second column at 2880 twips, and this many boxes widen the frame to 5310
    // twips.
    EXPECT_EQ(dialog.shownBoxes()[15]->x(), TwipsToPixelsX(2880));
    EXPECT_EQ(dialog.Frame1->width(), TwipsToPixelsX(5310));

    QTest::mouseClick(dialog.Cmd1[1], Qt::LeftButton);
    // One step right starts the view at box 15, which is parcel instance 15 because box 0 is the
    // title. The 16 boxes from 15 to 30 are shown.
    EXPECT_EQ(Captions(dialog.shownBoxes()).first(), QStringLiteral("Объекты (15)"));
    EXPECT_EQ(dialog.shownBoxes().size(), 16);
    EXPECT_TRUE(dialog.Ch1[30]->isVisible());
    EXPECT_FALSE(dialog.Ch1[0]->isVisible());
    // A second step right stays at column 1, the last one that keeps box 30 in view.
    QTest::mouseClick(dialog.Cmd1[1], Qt::LeftButton);
    EXPECT_EQ(dialog.pager().first, 1);
    QTest::mouseClick(dialog.Cmd1[0], Qt::LeftButton);
    EXPECT_EQ(Captions(dialog.shownBoxes()).first(), QStringLiteral("Титульный*"));

    // This button sets the boxes of every column, including those currently hidden, such as box
    // 30.
    QTest::mouseClick(dialog.Отметить[1], Qt::LeftButton);  // also the hidden column
    dialog.Ch1[1]->setChecked(false);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    EXPECT_TRUE(DialogAccepted);
    // OK writes every box. The unchecked box 1 clears parcel instance 1, and the hidden box 30
    // marks parcel instance 30.
    EXPECT_TRUE(doc.isPrinted(1, 0));
    EXPECT_FALSE(doc.isPrinted(1, 2));
    EXPECT_TRUE(doc.isPrinted(30, 2));
}

TEST(PrintDialogs, FewBoxesKeepTheNarrowWindowAndCancelWritesNothing)
{
    const SectionList list = PrintTestSections();
    DocumentContent doc = DocumentWithParcels(9);
    doc.setPrinted(3, 2, true);
    frmUrDial dialog(doc, list);
    dialog.show();
    // Ten boxes fit in one narrow column of 3735 twips, and stepping right still shows all ten.
    EXPECT_EQ(dialog.Frame1->width(), TwipsToPixelsX(3735));
    QTest::mouseClick(dialog.Cmd1[1], Qt::LeftButton);
    EXPECT_EQ(dialog.shownBoxes().size(), 10);
    QTest::mouseClick(dialog.Отметить[0], Qt::LeftButton);
    QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    EXPECT_FALSE(DialogAccepted);
    // Cancel discards the changes made by the mark button, so parcel instance 3 keeps its mark.
    EXPECT_TRUE(doc.isPrinted(3, 2));
}

TEST(PrintDialogs, SheetModeOffersCheckedSheetsAndTheEmptySheetsChoice)
{
    // The dialog starts from the remembered choice of empty sheets.
    SaveAppSetting(SettingsSection::User, SettingsKey::IsPust, QString());
    frmUrDial dialog(3, QString());
    dialog.show();
    EXPECT_EQ(dialog.Frame1->title(), PrintText::ChooseSheets);
    EXPECT_TRUE(dialog.Check1->isVisible());
    EXPECT_FALSE(dialog.Check1->isChecked());
    // In sheet mode, the empty-sheets box is shown and OK sits below it.
    EXPECT_GT(dialog.OKButton->y(), dialog.Check1->y());
    EXPECT_EQ(Captions(dialog.Ch1), (QStringList{QStringLiteral(" [1]"), QStringLiteral(" [2]"), QStringLiteral(" [3]")}));
    dialog.Ch1[1]->setChecked(false);
    dialog.Check1->setChecked(true);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    EXPECT_TRUE(DialogAccepted);
    EXPECT_EQ(SheetPrintFlags, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(PrintEmptySheets);
    frmUrDial again(1, QString());
    // Accepting with the box checked saved the choice, so a new sheet dialog opens checked. The
    // setting is cleared again at the end.
    EXPECT_TRUE(again.Check1->isChecked());
    SaveAppSetting(SettingsSection::User, SettingsKey::IsPust, QString());
}

TEST(PrintDialogs, JoiningOffersFoundFilesOrRefuses)
{
    QTemporaryDir tmp;
    const SectionList list = PrintTestSections();
    const DocumentContent doc = DocumentWithParcels(19);
    {
        ScriptedAsker asker;
        // An empty folder has no printed files, so the request is refused with NoPrintedSections.
        EXPECT_FALSE(ChoosePrintedSectionsToJoin(nullptr, doc, list, tmp.path(), QStringLiteral("Д"), false));
        EXPECT_EQ(asker.texts, QStringList{PrintText::NoPrintedSections});
        QFile(tmp.filePath(QStringLiteral("Д Объекты.odt"))).open(QIODevice::WriteOnly);
        // A single .odt file in Writer mode is still refused, with the one-section message for
        // Writer.
        EXPECT_FALSE(ChoosePrintedSectionsToJoin(nullptr, doc, list, tmp.path(), QStringLiteral("Д"), true));
        EXPECT_EQ(asker.texts.last(), PrintText::OnePrintedSectionWriter);
    }
    QFile(tmp.filePath(QStringLiteral("Д Титульный.doc"))).open(QIODevice::WriteOnly);
    for (int n = 1; n <= 19; ++n)
        QFile(PrintedSectionFile(tmp.path(), QStringLiteral("Д"), QStringLiteral("Объекты"), n, false)).open(QIODevice::WriteOnly);
    frmJoinDial dialog(doc, list, tmp.path(), QStringLiteral("Д"), false);
    dialog.show();
    EXPECT_TRUE(dialog.refusal().isEmpty());
    // The title file plus 19 parcel files give 20 boxes. The frame widens to 10890 twips, and box
    // 15 starts the second column at 5760 twips.
    ASSERT_EQ(dialog.Ch1.size(), 20);
    EXPECT_EQ(dialog.Frame1->width(), TwipsToPixelsX(10890));
    EXPECT_EQ(dialog.Ch1[15]->x(), TwipsToPixelsX(5760));
    EXPECT_EQ(dialog.Ch1[19]->text(), QStringLiteral("Д Объекты 19.doc"));

    QTest::mouseClick(dialog.Отметить[0], Qt::LeftButton);
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    // After this mark button, OK is not accepted and the title's join choice is written as "0".
    EXPECT_FALSE(DialogAccepted);
    EXPECT_EQ(JoinSectionChoices[1 * 21 + 0], QStringLiteral("0"));
}
