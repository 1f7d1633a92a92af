/*
 * Offers a folder browser over QFileDialog and a modal drive picker that lists the roots of
 * mounted volumes. Both hand their results through shared globals: FolderDialogCancelled for the
 * browser, DialogDrive and DialogAccepted for frmDrive. OK, Cancel or Esc, and the close box each
 * leave DialogDrive differently.
 */
#include "dialogs/folder_pickers.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "app/asker.h"
#include "app/shared_state.h"
#include "dialogs/texts.h"
#include "platform/fso.h"

using namespace PickerTexts;

QString BrowseForFolder(QWidget* owner, const QString& initialFolder)
{
    const QString chosen = QFileDialog::getExistingDirectory(owner, BrowseFolderTitle, initialFolder,
                                                             QFileDialog::ShowDirsOnly);
    // An empty path is taken as a cancel.
    FolderDialogCancelled = chosen.isEmpty();
    return chosen;
}

frmDrive::frmDrive(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(DriveCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* frame = new QGroupBox(DriveFrame, this);
    Drive1 = new QListWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(Drive1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(DialogTexts::Ok, QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(DialogTexts::Cancel, QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);

    // Form_Load: the machine's drives are its mounted volumes.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid())
            Drive1->addItem(volume.rootPath());
    if (Drive1->count() > 0)
        Drive1->setCurrentRow(0);
    // The first volume stays selected unless the given DialogDrive exists and matches a listed
    // root exactly.
    if (!DialogDrive.isEmpty() && TheFso().DriveExists(DialogDrive)) {
        const QList<QListWidgetItem*> found = Drive1->findItems(DialogDrive, Qt::MatchExactly);
        if (!found.isEmpty())
            Drive1->setCurrentItem(found.first());
    }
    // Starts false so that any way out except OK reads as not accepted.
    DialogAccepted = false;
}

void frmDrive::OKButton_Click()
{
    const QListWidgetItem* item = Drive1->currentItem();
    const QString drive = item ? item->text() : QString();
    // An unselected or vanished drive shows a message and keeps the dialog open.
    if (!drive.isEmpty() && TheFso().DriveExists(drive)) {
        DialogDrive = drive;
        DialogAccepted = true;
        accept();
        return;
    }
    MsgBox(DriveMissing, Msg::Exclamation);
}

void frmDrive::CancelButton_Click()
{
    DialogAccepted = false;
    // Cancel also clears the drive the opener handed in.
    DialogDrive.clear();
    QDialog::reject();
}

void frmDrive::reject()
{
    if (m_closeBox) {
        // The close box leaves DialogAccepted at 0 and DialogDrive as it was given.
        DialogAccepted = false;
        QDialog::reject();
        return;
    }
    // Esc is the Cancel button.
    CancelButton_Click();
}

// QDialog's close event calls reject while the dialog is visible. The flag set around it tells
// reject that the close box was used, so DialogDrive is kept rather than cleared.
void frmDrive::closeEvent(QCloseEvent* event)
{
    m_closeBox = true;
    QDialog::closeEvent(event);
    m_closeBox = false;
}
