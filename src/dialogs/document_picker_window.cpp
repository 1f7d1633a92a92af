/*
 * Shows the document picker's lists in a fixed-size dialog laid out in twips and passes each user
 * choice to DocumentPickerModel. Every click hands the combo box index to the model and then
 * refills from the model, since a tab or field choice can change the other lists and their
 * selections. OK accepts only when a document is chosen and reports it through chosen and the
 * shared DialogValue and DialogAccepted. ShowDocumentPicker runs the dialog modally and returns -1
 * unless it was accepted.
 */
#include "dialogs/document_picker_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/asker.h"
#include "app/shared_state.h"
#include "dialogs/dialog_geometry.h"
#include "dialogs/texts.h"

namespace {
void Fill(QComboBox* combo, const std::vector<PickerEntry>& entries, int index)
{
    // Signals are blocked while the combo box is cleared and refilled, so the refill raises no
    // change notifications; an index of -1 leaves it with no selection.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const PickerEntry& e : entries)
        combo->addItem(e.text, e.value);
    combo->setCurrentIndex(index);
}
}  // namespace

frmInsertXml::frmInsertXml(std::unique_ptr<DocumentPickerModel> model, QWidget* parent)
    : QDialog(parent), m_model(std::move(model))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(PickerTexts::kCaption);

    auto* frame1 = new QGroupBox(PickerTexts::kFilters, this);
    PlaceInTwips(frame1, 40, 0, 5655, 1335);
    PlaceInTwips(new QLabel(PickerTexts::kTabLabel, frame1), 120, 480, 1815, 255);
    razdel = new QComboBox(frame1);
    PlaceInTwips(razdel, 1440, 360, 4095, 315);
    PlaceInTwips(new QLabel(PickerTexts::kFieldFilterLabel, frame1), 120, 960, 1815, 255);
    pole = new QComboBox(frame1);
    PlaceInTwips(pole, 1440, 840, 4095, 315);

    auto* frame2 = new QGroupBox(PickerTexts::kChooseDocument, this);
    PlaceInTwips(frame2, 40, 1320, 5655, 1095);
    doc = new QComboBox(frame2);
    PlaceInTwips(doc, 120, 480, 5415, 315);

    auto* frame3 = new QGroupBox(PickerTexts::kDetails, this);
    PlaceInTwips(frame3, 5760, 0, 3975, 2415);
    lRazdel = new QLabel(PickerTexts::kTabLabel, frame3);
    lRazdel->setWordWrap(true);
    lRazdel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceInTwips(lRazdel, 120, 360, 3690, 1935);

    bPrint = new QPushButton(PickerTexts::kOk, this);
    bPrint->setDefault(true);
    PlaceInTwips(bPrint, 40, 2520, 1215, 315);
    bCancel = new QPushButton(PickerTexts::kCancel, this);
    bCancel->setAutoDefault(false);
    PlaceInTwips(bCancel, 1320, 2520, 1215, 315);
    Комманда2 = new QPushButton(PickerTexts::kHelp, this);
    Комманда2->setAutoDefault(false);
    PlaceInTwips(Комманда2, 4440, 2520, 1215, 315);
    setFixedSize(TwipsToPixelsX(9795), TwipsToPixelsY(2880));

    // The lists are filled from the model's first state before any handler is connected.
    showLists();
    connect(razdel, &QComboBox::activated, this, &frmInsertXml::razdel_Click);
    connect(pole, &QComboBox::activated, this, &frmInsertXml::pole_Click);
    connect(doc, &QComboBox::activated, this, &frmInsertXml::doc_Click);
    connect(bPrint, &QPushButton::clicked, this, &frmInsertXml::bPrint_Click);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    // helpCommand is read at click time, so ShowDocumentPicker can set it after construction.
    connect(Комманда2, &QPushButton::clicked, this, [this] {
        if (helpCommand)
            helpCommand();
    });
}

void frmInsertXml::showLists()
{
    Fill(razdel, m_model->tabs(), m_model->tabIndex());
    Fill(pole, m_model->fields(), m_model->fieldIndex());
    Fill(doc, m_model->documents(), m_model->documentIndex());
    lRazdel->setText(m_model->details());
}

void frmInsertXml::razdel_Click()
{
    m_model->selectTab(razdel->currentIndex());
    showLists();
}

void frmInsertXml::pole_Click()
{
    // A field choice can move the document selection, so all lists are refilled.
    m_model->selectField(pole->currentIndex());
    showLists();
}

// A document choice changes no list, so only the details pane is refreshed.
void frmInsertXml::doc_Click()
{
    m_model->selectDocument(doc->currentIndex());
    lRazdel->setText(m_model->details());
}

void frmInsertXml::bPrint_Click()
{
    // Without a chosen document the dialog stays open and focus goes to the document list.
    if (m_model->chosenRecord() < 0) {
        MsgBox(PickerTexts::kChooseFromList, Msg::OkOnly | Msg::Exclamation);
        doc->setFocus();
        return;
    }
    chosen = m_model->chosenRecord();
    DialogValue = chosen;
    DialogAccepted = true;
    accept();
}

int ShowDocumentPicker(const std::vector<CopyRecord>& records, std::function<QString(int)> fieldCaption,
                       std::function<QString(int)> tabCaption, std::function<void()> help, QWidget* parent)
{
    // Cleared first so that closing or cancelling the dialog yields -1.
    DialogAccepted = false;
    frmInsertXml window(std::make_unique<DocumentPickerModel>(records, std::move(fieldCaption), std::move(tabCaption)),
                        parent);
    window.helpCommand = std::move(help);
    window.exec();
    return DialogAccepted ? window.chosen : -1;
}
