#pragma once
#include <QDialog>
#include <QString>

class QListWidget;
class QWidget;

// The folder browser and the drive picker.

// True when the last folder browser was cancelled, false when a folder was
// chosen. Callers may clear it before a choice and read it afterwards.
inline bool FolderDialogCancelled = false;
// The drive handed into and out of frmDrive (a mount point on this platform).
inline QString DialogDrive;

// Shows the folder browser (titled "Выберите папку:", file-system folders
// only) with the initial folder preselected when one is given. Returns the
// chosen folder's full path, or "" when the user cancelled; sets
// FolderDialogCancelled either way.
QString BrowseForFolder(QWidget* owner, const QString& initialFolder);

// The modal drive picker. The opener sets DialogDrive (may be empty), calls
// exec() and reads DialogAccepted and DialogDrive afterwards.
class frmDrive : public QDialog {
public:
    explicit frmDrive(QWidget* parent = nullptr);

    void OKButton_Click();
    void CancelButton_Click();
    QListWidget* Drive1 = nullptr;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closeBox = false;
};
