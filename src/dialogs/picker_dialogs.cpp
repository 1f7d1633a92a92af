/*
 * Implements two list pickers that share one layout helper: a font chooser with a live sample, and
 * a symbol chooser filled from kSymbolChoices. Both constructors clear DialogAccepted, and both OK
 * handlers set it only when a row is taken. Results go into the shared DialogFontName or
 * DialogSymbolText. frmSim also writes LastSymbolIndex, which its constructor reads so that the
 * next opening selects the same row again. A double-click on a row runs the same handler as OK.
 */
#include "dialogs/picker_dialogs.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shared_state.h"
#include "app/twips.h"
#include "dialogs/symbol_table.h"
#include "dialogs/texts.h"

namespace {

// A fixed dialog of a list on the left and OK / Отмена on the right.
void BuildPicker(QDialog* dialog, const QString& caption, QListWidget*& list, QPushButton*& ok,
                 QPushButton*& cancel, QVBoxLayout*& leftColumn)
{
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    list = new QListWidget(dialog);
    // The list gets the object name List1, so code that looks widgets up by name can find it.
    list->setObjectName(QStringLiteral("List1"));
    ok = new QPushButton(DialogTexts::Ok, dialog);
    cancel = new QPushButton(DialogTexts::Cancel, dialog);
    ok->setDefault(true);
    cancel->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    // The left column is handed back so a caller can stack more widgets under the list, as frmFont
    // does with its sample label.
    leftColumn = new QVBoxLayout;
    leftColumn->addWidget(list, 1);
    auto* layout = new QHBoxLayout(dialog);
    layout->addLayout(leftColumn, 1);
    layout->addLayout(buttons);
}

}  // namespace

frmFont::frmFont(QStringList fonts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFont"));
    QVBoxLayout* left = nullptr;
    BuildPicker(this, DialogTexts::FontCaption, List1, OKButton, CancelButton, left);
    // Sorting reorders the rows after addItems, which is why the stored font is looked up by text
    // below rather than by position.
    List1->setSortingEnabled(true);
    Label1 = new QLabel(this);
    Label1->setFrameShape(QFrame::Box);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumHeight(TwipsToPixelsY(975));
    left->addWidget(Label1);
    resize(TwipsToPixelsX(4800), TwipsToPixelsY(4305));

    DialogAccepted = false;
    // An empty incoming name falls back to the default font, so the search below has something to
    // match.
    if (DialogFontName.isEmpty())
        DialogFontName = DialogTexts::DefaultFont;
    if (fonts.isEmpty())
        fonts = QFontDatabase::families();
    List1->addItems(fonts);
    // Connected before the row is set, so the initial selection already updates the sample.
    connect(List1, &QListWidget::currentRowChanged, this, [this] { showSample(); });
    // With no match the first row is used, and with an empty list no row is selected.
    int row = List1->count() > 0 ? 0 : -1;
    for (int k = 0; k < List1->count(); ++k) {
        // The match ignores case, so a stored "times new roman" selects "Times New Roman".
        if (List1->item(k)->text().compare(DialogFontName, Qt::CaseInsensitive) == 0) {
            row = k;
            break;
        }
    }
    List1->setCurrentRow(row);
    // Called directly as well, so the label is filled even if setting the row emits no change.
    showSample();
    connect(OKButton, &QPushButton::clicked, this, &frmFont::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &frmFont::CancelButton_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { OKButton_Click(); });
}

void frmFont::showSample()
{
    const QListWidgetItem* item = List1->currentItem();
    // With no current row the label keeps its previous text and font.
    if (!item)
        return;
    Label1->setText(item->text() + QLatin1Char('\n') + DialogTexts::FontSample);
    QFont font(item->text());
    font.setPointSize(12);
    Label1->setFont(font);
}

void frmFont::OKButton_Click()
{
    // With no current item the name is left empty and DialogAccepted stays false, yet the dialog
    // still closes as accepted.
    DialogFontName.clear();
    if (const QListWidgetItem* item = List1->currentItem()) {
        DialogFontName = item->text();
        DialogAccepted = true;
    }
    accept();
}

void frmFont::CancelButton_Click()
{
    DialogAccepted = false;
    reject();
}

frmSim::frmSim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSim"));
    QVBoxLayout* left = nullptr;
    BuildPicker(this, DialogTexts::SymbolCaption, List1, OKButton, CancelButton, left);
    resize(TwipsToPixelsX(4080), TwipsToPixelsY(3195));

    DialogAccepted = false;
    // Cleared up front so that a cancel or close leaves no stale symbol from an earlier use.
    DialogSymbolText.clear();
    for (const SymbolChoice& choice : kSymbolChoices)
        List1->addItem(QString::fromUtf8(choice.caption));
    // A remembered index outside the list (the initial -1, for example) leaves no row selected.
    if (LastSymbolIndex >= 0 && LastSymbolIndex < List1->count())
        List1->setCurrentRow(LastSymbolIndex);
    connect(OKButton, &QPushButton::clicked, this, &frmSim::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &frmSim::CancelButton_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { OKButton_Click(); });
}

void frmSim::OKButton_Click()
{
    DialogSymbolText.clear();
    const int row = List1->currentRow();
    // A row that is current but not selected counts as no choice, so the dialog is rejected with
    // DialogSymbolText empty.
    if (row < 0 || row >= int(kSymbolChoices.size()) || !List1->currentItem()->isSelected()) {
        reject();
        return;
    }
    // The list shows the UTF-8 caption, while the inserted text is the entry's separate UTF-16
    // text at the same row.
    DialogSymbolText = QString::fromUtf16(kSymbolChoices[size_t(row)].text);
    LastSymbolIndex = row;
    DialogAccepted = true;
    accept();
}

void frmSim::CancelButton_Click()
{
    DialogAccepted = false;
    reject();
}
