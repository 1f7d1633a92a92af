/*
 * Lays out the fixed-size list picker in twips and runs it modally for an opener. ShowListPicker
 * seeds the shared DialogValue with the list kind before exec and then fills the combo box. The
 * accept button replaces that kind with the chosen row's datum, so after a cancel DialogValue
 * still holds the kind. Cancel and the close button only reject, which leaves DialogAccepted
 * false.
 */
#include "dialogs/list_picker_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "app/asker.h"
#include "app/shared_state.h"
#include "app/twips.h"
#include "dialogs/dialog_geometry.h"
#include "dialogs/texts.h"

frmInput::frmInput(QWidget* parent) : QDialog(parent)
{
    // Starts unaccepted so that closing the window through its title bar reports no choice.
    DialogAccepted = false;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    constexpr int frameLeft = 35, frameTop = 0, frameWidth = 4575, frameHeight = 975, buttonHeight = 315;
    Frame6 = new QGroupBox(this);
    PlaceInTwips(Frame6, frameLeft, frameTop, frameWidth, frameHeight);
    Est = new QComboBox(Frame6);
    Est->setEditable(false);
    PlaceInTwips(Est, 240, 360, 4095, 315);

    const int buttonTop = frameTop + frameHeight + 50;
    bPrint = new QPushButton(ListPickerText::Accept, this);
    bPrint->setDefault(true);
    PlaceInTwips(bPrint, 20, buttonTop, 1215, buttonHeight);
    bCancel = new QPushButton(ListPickerText::Cancel, this);
    bCancel->setAutoDefault(false);
    PlaceInTwips(bCancel, 1320, buttonTop, 1215, buttonHeight);
    Комманда2 = new QPushButton(ListPickerText::Help, this);
    Комманда2->setAutoDefault(false);
    PlaceInTwips(Комманда2, 3370, buttonTop, 1215, buttonHeight);
    // Width 4635 covers the frame's left edge plus its width (35 + 4575) with a margin. Height is
    // 975 + 315 + 500 = 1790 twips.
    setFixedSize(TwipsToPixelsX(4635), TwipsToPixelsY(frameHeight + buttonHeight + 500));

    connect(bPrint, &QPushButton::clicked, this, &frmInput::bPrint_Click);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Комманда2, &QPushButton::clicked, this, &frmInput::Комманда2_Click);
}

void frmInput::setRows(const QList<ListPickerRow>& rows)
{
    // Clearing first means a second call replaces the rows instead of appending to them.
    Est->clear();
    for (const ListPickerRow& row : rows)
        Est->addItem(row.text, row.datum);
}

void frmInput::bPrint_Click()
{
    // The index is -1 when the list is empty, so the dialog warns and stays open instead of
    // accepting.
    if (Est->currentIndex() < 0) {
        MsgBox(ListPickerText::ChooseValue, Msg::OkOnly | Msg::Exclamation);
        Est->setFocus();
        return;
    }
    // The datum was stored as the item's data in setRows. A datum of 3 gives DialogValue 3 and
    // DialogText "3".
    DialogValue = Est->currentData().toInt();
    DialogText = QString::number(DialogValue);
    DialogAccepted = true;
    accept();
}

void frmInput::Комманда2_Click()
{
    // An opener that sets no help command makes this a no-op.
    if (helpCommand)
        helpCommand();
}

bool ShowListPicker(QWidget* owner, int kind, const QString& caption, const QString& frameCaption,
                    const QList<ListPickerRow>& rows, const std::function<void()>& helpCommand)
{
    DialogValue = kind;
    DialogAccepted = false;
    frmInput dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.Frame6->setTitle(frameCaption);
    dialog.setRows(rows);
    // An empty list leaves nothing selected, so accepting it shows the ChooseValue warning.
    dialog.Est->setCurrentIndex(rows.isEmpty() ? -1 : 0);
    dialog.helpCommand = helpCommand;
    // The help button stays disabled when the opener gives no command.
    dialog.Комманда2->setEnabled(bool(helpCommand));
    dialog.exec();
    return DialogAccepted;
}
