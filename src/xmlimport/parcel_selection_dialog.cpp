/*
 * Builds the selection window's widgets over a ParcelSelectionModel and mirrors its state. Each
 * box click, page button or mark button goes to the model first, and sync then copies the checks
 * and visibility back to the widgets. The model is loaded before any widget exists, so the box
 * count and sub-entry mode decide which controls show and the window's size in twips. OK passes
 * the options to the model's accept and closes only when it agrees, and Отмена clears
 * DialogAccepted.
 */
#include "xmlimport/parcel_selection_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/asker.h"
#include "app/files.h"
#include "app/shared_state.h"
#include "app/twips.h"
#include "xmlimport/import_state.h"
#include "xmlimport/texts.h"

namespace {

void Place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(TwipsRect(left, top, width, height));
}

}  // namespace

VibUch::VibUch(int tabCount, int schemaVersion, QWidget* parent)
    : QDialog(parent), m_tabCount(tabCount), m_schemaVersion(schemaVersion)
{
    using namespace ImportTexts;
    setWindowTitle(kSelectionCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_model.load();
    // m_loading stays set until construction ends, so the toggled signals fired as sync first
    // checks the boxes never reach the model.
    m_loading = true;

    m_frame1 = new QGroupBox(kSelectionFrame, this);
    for (size_t k = 0; k < m_model.boxes().size(); ++k) {
        auto* box = new QCheckBox(m_model.boxes()[k].caption, m_frame1);
        const int index = int(k);
        // Each box knows its model index. A user toggle goes through click, whose single-land-use
        // rule may change other boxes, and sync then redraws them all.
        connect(box, &QCheckBox::toggled, this, [this, index](bool on) {
            if (m_loading)
                return;
            m_model.click(index, on);
            sync();
        });
        m_boxes.append(box);
    }
    m_back = new QPushButton(QStringLiteral("<"), this);
    m_all = new QPushButton(QStringLiteral("+"), this);
    m_none = new QPushButton(QStringLiteral("--"), this);
    m_forward = new QPushButton(QStringLiteral(">"), this);
    m_all->setToolTip(kCheckAllTip);
    m_none->setToolTip(kCheckAllTip);
    connect(m_back, &QPushButton::clicked, this, [this] { m_model.page(0); sync(); });
    connect(m_forward, &QPushButton::clicked, this, [this] { m_model.page(1); sync(); });
    connect(m_all, &QPushButton::clicked, this, [this] { m_model.markAll(true); sync(); });
    connect(m_none, &QPushButton::clicked, this, [this] { m_model.markAll(false); sync(); });

    m_frame2 = new QGroupBox(kPartsFrame, this);
    const QString options[3] = {kPartsAll, kPartsChoose, kPartsNone};
    for (int i = 0; i < 3; ++i)
        m_options[i] = new QRadioButton(options[i], m_frame2);
    Place(m_options[0], 240, 240, 1500, 255);
    Place(m_options[1], 1800, 240, 1900, 255);
    Place(m_options[2], 240, 600, 2500, 255);
    m_check1 = new QCheckBox(kSeparateTabs, this);
    m_check2 = new QCheckBox(kCoordinates, this);
    m_ok = new QPushButton(kOk, this);
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(kCancel, this);
    auto* help = new QPushButton(kHelp, this);
    connect(m_ok, &QPushButton::clicked, this, &VibUch::okClicked);
    connect(cancel, &QPushButton::clicked, this, [this] {
        DialogAccepted = false;
        reject();
    });
    connect(help, &QPushButton::clicked, this, [this] { OpenUserManual(m_schemaVersion); });

    double buttonsTop = 7905;
    double height = 8805;
    // In sub-entry mode the title names the owner, the parts options and separate-tabs box are
    // hidden, and the window is shorter.
    if (m_model.subEntries()) {
        m_frame1->setTitle(SubEntriesAreMembers
                               ? QStringLiteral("Выбор ЗУ, входящих в состав ") + SubEntryOwnerNumber + u':'
                               : QStringLiteral("Выбор ЧЗУ (") + SubEntryOwnerNumber + QStringLiteral("):"));
        m_frame2->hide();
        m_check1->hide();
        buttonsTop = 6480;
        height = 7320;
    } else {
        // Parts of parcels are not imported yet: only the option without them.
        m_options[2]->setChecked(true);
        m_options[0]->setEnabled(false);
        m_options[1]->setEnabled(false);
        // Separate tabs is forced on and locked, so in parcel mode accept always applies the tab
        // limit.
        m_check1->setChecked(true);
        m_check1->setEnabled(false);
        m_check2->setEnabled(false);
        m_check2->hide();
    }
    // Applied last, this layout overrides the title and heights chosen above.
    if (ChoiceOnlyLayout) {
        m_frame1->setTitle(QStringLiteral("Выбор"));
        m_frame2->hide();
        m_check2->hide();
        m_check1->setText(QStringLiteral("Импорт частей на разные вкладки"));
        height = 7200;
        buttonsTop = 6380;
    }
    m_back->setEnabled(m_model.pageButtonsEnabled());
    m_forward->setEnabled(m_model.pageButtonsEnabled());

    // More than 14 boxes widen the window to fit the second column.
    const double width = m_model.wide() ? 5610 : 4125;
    const double frameWidth = m_model.wide() ? 5460 : 3975;
    Place(m_frame1, 0, 0, frameWidth, 5775);
    Place(m_back, 0, 5880, 375, 375);
    Place(m_all, 490, 5880, 375, 375);
    Place(m_none, 960, 5880, 375, 375);
    Place(m_forward, frameWidth - 375 - 75, 5880, 375, 375);
    Place(m_frame2, 0, 6360, frameWidth, 975);
    Place(m_check1, 120, 7440, 3760, 255);
    Place(m_check2, 120, 7750, 3495, 255);
    Place(m_ok, 120, buttonsTop, 1215, 315);
    Place(cancel, 1400, buttonsTop, 1215, 315);
    Place(help, 2640, buttonsTop, 1215, 315);
    setFixedSize(TwipsToPixelsX(width), TwipsToPixelsY(height - 400));
    sync();
    m_loading = false;
}

void VibUch::sync()
{
    // The previous m_loading is restored, so a call during construction keeps suppression on,
    // while a call after a click ends with it off again.
    const bool wasLoading = m_loading;
    m_loading = true;
    const auto& boxes = m_model.boxes();
    // The widget and model box counts match because both come from the one load in the
    // constructor.
    for (int k = 0; k < m_boxes.size(); ++k) {
        const auto& b = boxes[size_t(k)];
        m_boxes[k]->setChecked(b.checked);
        m_boxes[k]->setVisible(b.visible);
        if (b.visible)
            Place(m_boxes[k], b.left, b.top, 2535, 375);
    }
    m_loading = wasLoading;
}

void VibUch::okClicked()
{
    // Falls back to option 2 when no radio is checked; otherwise the highest-numbered checked
    // radio wins.
    int option = 2;
    for (int i = 0; i < 3; ++i)
        if (m_options[i]->isChecked())
            option = i;
    QString message;
    // A refusal shows the model's message and leaves the window open for another choice.
    if (!m_model.accept(m_tabCount, m_check1->isChecked(), option, m_check2->isChecked(), &message)) {
        MsgBox(message, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    accept();
}
