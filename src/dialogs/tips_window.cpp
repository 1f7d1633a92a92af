/*
 * Builds the fixed-size tips dialog, which shows one tip of a shuffled list at a time and opens a
 * tip's link when its underlined run is clicked. The buttons go through StepTip, which wraps with
 * the free StepTip and redraws with showTip. showTip marks the link run by underline and
 * kLinkColour, and clickAt finds the run again by that same formatting, so the two must agree.
 * Every close passes through done, which saves the check box.
 */
#include "dialogs/tips_window.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QUrl>

#include "app/process_names.h"
#include "app/twips.h"
#include "dialogs/dialog_geometry.h"
#include "dialogs/texts.h"
#include "platform/process.h"

namespace {

// IsLinkFormat needs exactly this colour together with underline, so a change here must match what
// showTip applies.
const QColor kLinkColour(0, 0, 255);


bool IsLinkFormat(const QTextCharFormat& format)
{
    return format.fontUnderline() && format.foreground().color() == kLinkColour;
}

// The format of the character at a position of the document.
QTextCharFormat FormatAt(QTextDocument* document, int position)
{
    QTextCursor cursor(document);
    cursor.setPosition(position);
    // Selecting the one character after position makes charFormat report that character's format
    // rather than the one before the cursor.
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

void OpenThroughDesktop(const QString& target)
{
    // Web addresses go to the browser; anything else is a file for its program.
    const QUrl url = QUrl::fromUserInput(target);
    if (target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)
        || target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        QDesktopServices::openUrl(url);
    else
        ShellOpen(target);
}

}  // namespace

frmDoYouKnow::frmDoYouKnow(QWidget* parent, QList<TipRecord> tips, const std::function<double()>& random)
    : QDialog(parent), m_tips(std::move(tips))
{
    setWindowTitle(AppTitle);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (parent)
        setWindowIcon(parent->windowIcon());

    auto* picture1 = new QFrame(this);
    picture1->setAutoFillBackground(true);
    picture1->setBackgroundRole(QPalette::Base);
    picture1->setFrameShape(QFrame::StyledPanel);
    PlaceInTwips(picture1, 120, 120, 6975, 3615);
    auto* picture2 = new QLabel(picture1);
    picture2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(TwipsToPixelsX(375)));
    PlaceInTwips(picture2, 120, 100, 375, 375);
    Label1 = new QLabel(TipsText::Heading, picture1);
    QFont heading = Label1->font();
    heading.setPointSize(12);
    heading.setBold(true);
    Label1->setFont(heading);
    PlaceInTwips(Label1, 600, 180, 5535, 480);
    auto* line1 = new QFrame(picture1);
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    PlaceInTwips(line1, 0, 610, 6975, 30);
    txt = new QTextEdit(picture1);
    txt->setReadOnly(true);
    txt->setFrameShape(QFrame::NoFrame);
    PlaceInTwips(txt, 120, 720, 6675, 2775);
    txt->viewport()->installEventFilter(this);

    chkShowOnStart = new QCheckBox(TipsText::DontShow, this);
    PlaceInTwips(chkShowOnStart, 120, 3810, 2535, 375);
    btnPrevious = new QPushButton(TipsText::Previous, this);
    btnPrevious->setAutoDefault(false);
    PlaceInTwips(btnPrevious, 3030, 3810, 1280, 375);
    btnNext = new QPushButton(TipsText::Next, this);
    // Next is the default button, so Enter steps forward; the other two buttons are kept from
    // becoming default when they take focus.
    btnNext->setDefault(true);
    PlaceInTwips(btnNext, 4410, 3810, 1280, 375);
    btnClose = new QPushButton(TipsText::Close, this);
    btnClose->setAutoDefault(false);
    PlaceInTwips(btnClose, 5800, 3810, 1280, 375);
    setFixedSize(TwipsToPixelsX(7215), TwipsToPixelsY(4305));

    connect(btnPrevious, &QPushButton::clicked, this, [this] { StepTip(false); });
    connect(btnNext, &QPushButton::clicked, this, [this] { StepTip(true); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    openTarget = &OpenThroughDesktop;

    // An empty random falls back to the global Qt generator, whose generateDouble stays in [0, 1).
    ShuffleTips(m_tips, random ? random : [] { return QRandomGenerator::global()->generateDouble(); });
    m_current = 0;
    showTip();
}

void frmDoYouKnow::StepTip(bool forward)
{
    m_current = ::StepTip(m_current, int(m_tips.size()) - 1, forward);
    showTip();
}

void frmDoYouKnow::showTip()
{
    // value() gives a default, empty TipRecord when the list is empty, so the window then shows
    // blank text.
    const TipRecord tip = m_tips.value(m_current);
    txt->setPlainText(tip.Text);
    QTextCursor all(txt->document());
    all.select(QTextCursor::Document);
    QTextCharFormat plain;
    plain.setForeground(Qt::black);
    plain.setFontUnderline(false);
    plain.setFontPointSize(10);
    // Resetting the whole text first clears the previous tip's link formatting, which clickAt
    // would otherwise still treat as a link.
    all.setCharFormat(plain);
    if (const auto run = TipLinkRun(tip)) {
        QTextCursor link(txt->document());
        link.setPosition(int(run->first));
        link.setPosition(int(run->first + run->second), QTextCursor::KeepAnchor);
        QTextCharFormat linked = plain;
        linked.setFontUnderline(true);
        linked.setForeground(kLinkColour);
        link.setCharFormat(linked);
    }
}

void frmDoYouKnow::clickAt(int position)
{
    if (m_current < 0 || m_current >= m_tips.size() || !m_tips[m_current].HasHyperlink)
        return;
    QTextDocument* document = txt->document();
    // For example, a 12-character tip has characterCount 13, so length is 12 and valid positions
    // are 0..11.
    const int length = document->characterCount() - 1;  // without the closing paragraph mark
    if (position < 0 || position >= length || !IsLinkFormat(FormatAt(document, position)))
        return;
    // Grows left and right from the clicked character while its neighbours keep the link format,
    // giving the whole underlined run [start, end).
    int start = position;
    while (start > 0 && IsLinkFormat(FormatAt(document, start - 1)))
        --start;
    int end = position + 1;
    while (end < length && IsLinkFormat(FormatAt(document, end)))
        ++end;
    const QString run = txt->toPlainText().mid(start, end - start);
    // TipLinkTarget maps the run back to the tip's Hyperlink when the run equals HyperlinkText.
    if (openTarget)
        openTarget(TipLinkTarget(m_tips[m_current], run));
}

bool frmDoYouKnow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txt->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Adding the scroll offsets turns viewport coordinates into document coordinates, which
        // hitTest needs. ExactHit returns -1 when the point is off any character.
        const QPoint inDocument = point + QPoint(txt->horizontalScrollBar()->value(), txt->verticalScrollBar()->value());
        const int position = txt->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        if (position >= 0)
            clickAt(position);
    }
    return QDialog::eventFilter(watched, event);
}

void frmDoYouKnow::done(int result)
{
    // Runs for accept and reject alike, before the dialog closes; a checked box stores "0".
    SaveTipsWantedOnStart(chkShowOnStart->isChecked());
    QDialog::done(result);
}

void ShowTipsWindow(QWidget* owner)
{
    // The window lives on the stack: exec blocks until it closes, and the window is destroyed on
    // return.
    frmDoYouKnow window(owner);
    window.exec();
}

bool ShowTipsOnStartIfWanted(QWidget* owner)
{
    if (!TipsWantedOnStart())
        return false;
    ShowTipsWindow(owner);
    return true;
}
