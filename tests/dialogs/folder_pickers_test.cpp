/*
 * Exercises the frmDrive picker, which lists mounted volumes and reports through the shared
 * DialogDrive and DialogAccepted values. OK accepts only a drive that exists. Otherwise it shows a
 * message through the asker and stays open, and Cancel leaves DialogDrive empty and the dialog not
 * accepted.
 */
#include <QDir>
#include <QListWidget>

#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "dialogs/folder_pickers.h"
#include "dialogs/texts.h"
#include "support/scripted_asker.h"

namespace {

TEST(frmDrive, AcceptsAnExistingDriveAndCancelsToEmpty)
{
    // DialogDrive is cleared so that no earlier test's drive is preselected.
    DialogDrive.clear();
    {
        frmDrive form;
        ASSERT_GT(form.Drive1->count(), 0);  // the mounted volumes
        EXPECT_FALSE(DialogAccepted);
        form.Drive1->setCurrentRow(0);
        const QString drive = form.Drive1->currentItem()->text();
        form.OKButton_Click();
        EXPECT_TRUE(DialogAccepted);
        EXPECT_EQ(DialogDrive, drive);
    }
    {
        frmDrive form;
        form.Drive1->addItem(QStringLiteral("/no/such/drive"));
        form.Drive1->setCurrentRow(form.Drive1->count() - 1);
        // The scripted asker collects the message texts the form shows instead of letting them
        // block.
        ScriptedAsker asker;
        form.show();
        form.OKButton_Click();
        EXPECT_EQ(asker.texts, QStringList{PickerTexts::DriveMissing});
        EXPECT_TRUE(form.isVisible());  // stays open
        form.CancelButton_Click();
        EXPECT_FALSE(DialogAccepted);
        EXPECT_EQ(DialogDrive, QString());
    }
}

TEST(frmDrive, TheGivenDriveIsSelected)
{
    // A DialogDrive set before construction makes the matching list row current.
    DialogDrive = QDir::rootPath();
    frmDrive form;
    ASSERT_NE(form.Drive1->currentItem(), nullptr);
    EXPECT_EQ(form.Drive1->currentItem()->text(), QDir::rootPath());
}

}  // namespace
