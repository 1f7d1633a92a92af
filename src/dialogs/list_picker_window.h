#pragma once
#include <QDialog>

#include <functional>

#include "dialogs/list_picker.h"

class QComboBox;
class QGroupBox;
class QPushButton;

// Picks one row of a list filled by the opener (frmInput). The result goes
// into the shared DialogValue, DialogText and DialogAccepted.
class frmInput : public QDialog {
public:
    explicit frmInput(QWidget* parent = nullptr);

    // Rows of the list, each with its datum.
    void setRows(const QList<ListPickerRow>& rows);
    void bPrint_Click();
    void Комманда2_Click();

    // Runs the main window's help command; set by the opener.
    std::function<void()> helpCommand;

    QGroupBox* Frame6 = nullptr;
    QComboBox* Est = nullptr;
    QPushButton* bPrint = nullptr;
    QPushButton* bCancel = nullptr;
    QPushButton* Комманда2 = nullptr;
};

// The opening sequence of both openers: DialogValue := kind, DialogAccepted
// := false, the captions and rows set, row 0 selected, shown modally.
// Returns DialogAccepted; the chosen datum is then in DialogValue.
bool ShowListPicker(QWidget* owner, int kind, const QString& caption, const QString& frameCaption,
                    const QList<ListPickerRow>& rows, const std::function<void()>& helpCommand);
