/*
 * Builds the check-box dialogs for printing and joining on one base, CheckColumnsDialog. The base
 * places every widget in twips and pages its boxes two columns of 15 at a time through BoxPager.
 * Subclasses supply the widths, the frame caption and a ChoiceBox list from print_choices, and
 * their OK handlers pass boxes() to the matching apply function. frmUrDial serves both section
 * mode and sheet mode, and frmJoinDial handles joining. The Choose... functions run a dialog
 * modally and return the shared DialogAccepted, which the base constructor clears.
 */
#include "dialogs/print_dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "app/asker.h"
#include "app/settings_keys.h"
#include "app/shared_state.h"
#include "app/twips.h"
#include "dialogs/dialog_geometry.h"
#include "dialogs/texts.h"
#include "platform/app_settings.h"

namespace {

// All positions and sizes here are twips, converted by PlaceInTwips, TwipsToPixelsX and
// TwipsToPixelsY.
constexpr int kMargin = 120;
constexpr int kFrameTop = 120;
constexpr int kFrameHeight = 5775;
// The frame ends at 120 + 5775 = 5895, so the page buttons sit just below it.
constexpr int kPageButtonTop = 6000;
constexpr int kButtonTop = 6480;
constexpr int kCheck1Height = 255;
constexpr int kBoxHeight = 375;
constexpr int kBoxStep = 360;
constexpr int kFirstBoxLeft = 240;
constexpr int kSmallButton = 375;

}  // namespace

CheckColumnsDialog::CheckColumnsDialog(const Geometry& geometry, const QString& frameCaption, QWidget* parent)
    : QDialog(parent), m_geometry(geometry), m_buttonTop(kButtonTop)
{
    DialogAccepted = false;
    setWindowTitle(PrintText::DialogCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = new QGroupBox(frameCaption, this);
    PlaceInTwips(Frame1, kMargin, kFrameTop, geometry.frameNarrow, kFrameHeight);
    // Index 0 pages back or unchecks everything, and index 1 pages forward or checks everything.
    const QString pageCaptions[] = {QStringLiteral("<"), QStringLiteral(">")};
    const QString checkCaptions[] = {QStringLiteral("--"), QStringLiteral("+")};
    for (int i = 0; i < 2; ++i) {
        Cmd1[size_t(i)] = new QPushButton(pageCaptions[i], this);
        Cmd1[size_t(i)]->setAutoDefault(false);
        connect(Cmd1[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd1_Click(i); });
        Отметить[size_t(i)] = new QPushButton(checkCaptions[i], this);
        Отметить[size_t(i)]->setToolTip(PrintText::CheckAllTip);
        Отметить[size_t(i)]->setAutoDefault(false);
        connect(Отметить[size_t(i)], &QPushButton::clicked, this, [this, i] { Отметить_Click(i); });
    }
    PlaceInTwips(Cmd1[0], kMargin, kPageButtonTop, kSmallButton, kSmallButton);
    PlaceInTwips(Cmd1[1], 2760, kPageButtonTop, kSmallButton, kSmallButton);
    PlaceInTwips(Отметить[1], 2760, kButtonTop, kSmallButton, 315);
    PlaceInTwips(Отметить[0], 3240, kButtonTop, kSmallButton, 315);
    OKButton = new QPushButton(PrintText::Ok, this);
    OKButton->setDefault(true);
    PlaceInTwips(OKButton, kMargin, kButtonTop, 1215, 315);
    CancelButton = new QPushButton(PrintText::Cancel, this);
    CancelButton->setAutoDefault(false);
    PlaceInTwips(CancelButton, 1440, kButtonTop, 1215, 315);
    Check1 = new QCheckBox(PrintText::PrintEmptySheets, this);
    PlaceInTwips(Check1, kMargin, kButtonTop, 3495, kCheck1Height);
    // Hidden by default. Only sheet mode shows it, through moveButtonsBelowCheck1.
    Check1->hide();
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &CheckColumnsDialog::CancelButton_Click);
}

void CheckColumnsDialog::setBoxes(const QList<ChoiceBox>& boxes)
{
    // The ChoiceBox list keeps the captions, tags, sections and instances. The check state lives
    // in the widgets until boxes() reads it.
    m_boxes = boxes;
    for (qsizetype k = 0; k < boxes.size(); ++k) {
        // Parented to the frame, so the dialog frees them. Every box starts hidden until
        // layOutBoxes shows the current page.
        auto* box = new QCheckBox(boxes[k].caption, Frame1);
        box->setChecked(boxes[k].checked);
        box->hide();
        Ch1.append(box);
    }
    // Paging starts again at the first column for the new box list.
    m_pager = BoxPager{int(boxes.size()), 0};
    layOutBoxes();
    fitWindow();
}

void CheckColumnsDialog::moveButtonsBelowCheck1()
{
    Check1->show();
    // 6480 + 255 + 100 = 6835, which clears the now visible check box.
    m_buttonTop = kButtonTop + kCheck1Height + 100;
    PlaceInTwips(OKButton, kMargin, m_buttonTop, 1215, 315);
    PlaceInTwips(CancelButton, 1440, m_buttonTop, 1215, 315);
    PlaceInTwips(Отметить[0], 2760, m_buttonTop, kSmallButton, 315);
    PlaceInTwips(Отметить[1], 3240, m_buttonTop, kSmallButton, 315);
    fitWindow();
}

QList<ChoiceBox> CheckColumnsDialog::boxes() const
{
    QList<ChoiceBox> result = m_boxes;
    // Widgets and list entries are paired by position, and the shorter of the two sets the count.
    for (qsizetype k = 0; k < result.size() && k < Ch1.size(); ++k)
        result[k].checked = Ch1[k]->isChecked();
    return result;
}

QList<QCheckBox*> CheckColumnsDialog::shownBoxes() const
{
    // With 40 boxes and first column 1, boxes 15 to 39 are shown, 25 in all.
    return Ch1.mid(m_pager.firstShownBox(), m_pager.shownCount());
}

void CheckColumnsDialog::Cmd1_Click(int index)
{
    // previous stops at column 0, and next stops one column before the last so that two columns
    // stay filled. With 40 boxes, next from column 1 stays at 1.
    if (index == 0)
        m_pager.previous();
    else if (index == 1)
        m_pager.next();
    layOutBoxes();
}

void CheckColumnsDialog::Отметить_Click(int index)
{
    // Checks or unchecks every box, including those on pages not shown.
    for (QCheckBox* box : Ch1)
        box->setChecked(index == 1);
}

void CheckColumnsDialog::CancelButton_Click()
{
    DialogAccepted = false;
    reject();
}

void CheckColumnsDialog::layOutBoxes()
{
    for (QCheckBox* box : Ch1)
        box->hide();
    const QList<QCheckBox*> shown = shownBoxes();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // The first 15 shown boxes take the left column, and the rest take the second column.
        const int left = i < BoxPager::kPerColumn ? kFirstBoxLeft : m_geometry.secondColumnLeft;
        // Rows repeat per column, so the 17th shown box (i = 16) sits at 240 + 360 = 600.
        PlaceInTwips(shown[i], left, kFirstBoxLeft + kBoxStep * (i % BoxPager::kPerColumn), m_geometry.boxWidth, kBoxHeight);
        shown[i]->show();
    }
}

void CheckColumnsDialog::fitWindow()
{
    // Fifteen or more boxes need the wide frame. Fewer fit in one column.
    const int frameWidth = Ch1.size() >= BoxPager::kPerColumn ? m_geometry.frameWide : m_geometry.frameNarrow;
    PlaceInTwips(Frame1, kMargin, kFrameTop, frameWidth, kFrameHeight);
    // The forward page button follows the frame's right edge.
    PlaceInTwips(Cmd1[1], kMargin + frameWidth - kSmallButton, kPageButtonTop, kSmallButton, kSmallButton);
    // Section mode gives a height of 6480 + 315 + 120 = 6915 twips.
    setFixedSize(TwipsToPixelsX(frameWidth + 2 * kMargin), TwipsToPixelsY(m_buttonTop + 315 + kMargin));
}

frmUrDial::frmUrDial(DocumentContent& doc, const SectionList& list, QWidget* parent)
    : CheckColumnsDialog({2295, 2880, 3735, 5310}, PrintText::ChooseSections, parent), selectGraph(false), m_doc(&doc)
{
    // Keeping the document pointer lets OK write the print flags back.
    setBoxes(SectionPrintBoxes(doc, list));
}

frmUrDial::frmUrDial(int iKolGr, const QString& razd, QWidget* parent)
    : CheckColumnsDialog({2295, 2880, 3735, 5310}, PrintText::ChooseSheets, parent), selectGraph(true)
{
    // A sheet count from outside is bounded by what a dialog can show sensibly.
    setBoxes(SheetPrintBoxes(razd, std::clamp(iKolGr, 0, 10000)));
    // Any non-zero stored value presets "print empty sheets".
    Check1->setChecked(GetAppSetting(SettingsSection::User, SettingsKey::IsPust, SettingsDefault::IsPust).toInt() != 0);
    // Shows the check box and moves the buttons down to make room for it.
    moveButtonsBelowCheck1();
}

void frmUrDial::OKButton_Click()
{
    // Sheet mode writes the global sheet flags; section mode writes the document's print flags.
    if (selectGraph)
        ApplySheetPrintBoxes(boxes(), Check1->isChecked());
    else if (m_doc)
        ApplySectionPrintBoxes(*m_doc, boxes());
    DialogAccepted = true;
    accept();
}

frmJoinDial::frmJoinDial(const DocumentContent& doc, const SectionList& list, const QString& sdir,
                         const QString& sfl, bool isOO, QWidget* parent)
    : CheckColumnsDialog({4935, 5760, 5595, 10890}, PrintText::ChooseJoin, parent)
{
    const QList<ChoiceBox> found = JoinBoxes(doc, list, sdir, sfl, isOO);
    // The refusal is computed from the number of join candidates before any box exists, so the
    // opener can refuse before showing the dialog.
    m_refusal = JoinRefusal(int(found.size()), isOO);
    setBoxes(found);
}

void frmJoinDial::OKButton_Click()
{
    // OK with no box checked closes as rejected, so DialogAccepted is false.
    DialogAccepted = ApplyJoinBoxes(boxes());
    done(DialogAccepted ? QDialog::Accepted : QDialog::Rejected);
}

bool ChooseSectionsToPrint(QWidget* owner, DocumentContent& doc, const SectionList& list)
{
    frmUrDial dialog(doc, list, owner);
    dialog.exec();
    return DialogAccepted;
}

bool ChooseSheetsToPrint(QWidget* owner, int iKolGr, const QString& razd)
{
    frmUrDial dialog(iKolGr, razd, owner);
    dialog.exec();
    return DialogAccepted;
}

bool ChoosePrintedSectionsToJoin(QWidget* owner, const DocumentContent& doc, const SectionList& list,
                                 const QString& sdir, const QString& sfl, bool isOO)
{
    frmJoinDial dialog(doc, list, sdir, sfl, isOO, owner);
    // With fewer than two printed files, the user gets the message instead of the dialog.
    if (!dialog.refusal().isEmpty()) {
        MsgBox(dialog.refusal(), Msg::OkOnly | Msg::Exclamation);
        DialogAccepted = false;
        return false;
    }
    dialog.exec();
    return DialogAccepted;
}
