/*
 * Builds the graphics import options dialog from fixed twips geometry: a frame with two captions
 * and four combo boxes, plus OK and Cancel. GraphicsOptionsModel owns the choices. Each combo
 * activation goes through the model's click, with a real colour dialog and text prompt, and
 * showModel then copies the model back into the combo. An event filter reports focus to the model
 * so that it can remember the choice. OK accepts the model before closing, and every kind of
 * rejection cancels it.
 */
#include "xmlimport/graphics_options_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/process_names.h"
#include "app/twips.h"
#include "xmlimport/texts.h"

frmXMLDial::frmXMLDial(QWidget* parent) : QDialog(parent)
{
    using namespace ImportTexts;
    setWindowTitle(kGraphicsCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Twips are converted to pixels, and the size is fixed.
    setFixedSize(TwipsToPixelsX(3825), TwipsToPixelsY(2460));
    // The model must be loaded before the loop below, whose showModel calls display the defaults.
    m_model.load();

    auto* frame = new QGroupBox(kGraphicsFrame, this);
    frame->setGeometry(TwipsRect(0, 0, 2415, 2415));
    auto* points = new QLabel(kGraphicsPoints, frame);
    points->setGeometry(TwipsRect(240, 240, 1935, 240));
    auto* lines = new QLabel(kGraphicsLines, frame);
    lines->setGeometry(TwipsRect(240, 1320, 1935, 240));
    // The first two combos sit under the points caption (240 + 240 = 480), and the last two sit
    // under the lines caption (1320 + 240 = 1560).
    const int tops[4] = {480, 840, 1560, 1920};
    for (int l = 0; l < 4; ++l) {
        auto* combo = new QComboBox(frame);
        // Editable but not typed into: the list may show a text of its own
        // (a colour number, a thickness).
        combo->setEditable(true);
        // Read-only keeps the text set by showModel, such as a colour number, while the dropdown
        // still works.
        combo->lineEdit()->setReadOnly(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(GraphicsOptionsModel::items(l));
        combo->setGeometry(TwipsRect(240, tops[l], 1935, 315));
        m_lists[size_t(l)] = combo;
        showModel(l);
        // activated fires only on user choice, so the programmatic updates in showModel do not
        // call click again.
        connect(combo, &QComboBox::activated, this, [this, l](int index) {
            m_model.click(
                l, index,
                [this]() -> std::optional<qint32> {
                    const QColor c = QColorDialog::getColor(Qt::black, this);
                    if (!c.isValid())
                        return std::nullopt;
                    // Packs the colour as blue * 65536 + green * 256 + red; for example, (255, 0,
                    // 0) gives 255 and (0, 0, 255) gives 16711680.
                    return qint32(c.blue() * 65536 + c.green() * 256 + c.red());
                },
                [this](const QString& answer) {
                    // On Cancel, QInputDialog::getText returns a null string, which the model
                    // treats as a blank answer.
                    return QInputDialog::getText(this, AppTitle, ImportTexts::kLineWidthPrompt, QLineEdit::Normal,
                                                 answer);
                });
            // The combo may need to show something other than the activated item: the restored
            // choice after a cancelled palette, or a number.
            showModel(l);
        });
        combo->installEventFilter(this);
    }
    auto* ok = new QPushButton(kOk, this);
    ok->setGeometry(TwipsRect(2520, 1560, 1215, 375));
    ok->setDefault(true);
    auto* cancel = new QPushButton(kCancel, this);
    cancel->setGeometry(TwipsRect(2520, 2040, 1215, 375));
    connect(ok, &QPushButton::clicked, this, [this] {
        m_model.accept();
        // The model is accepted first, so GraphicsImportAccepted is already set when the modal
        // call returns.
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_model.cancel();
        reject();
    });
    // This also covers Esc and the close button. After the Cancel button it runs a second time,
    // which only clears the flag again.
    connect(this, &QDialog::rejected, this, [this] { m_model.cancel(); });
}

void frmXMLDial::showModel(int list)
{
    QComboBox* combo = m_lists[size_t(list)];
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(m_model.selected(list));
    // The edit text is set after the index, because setting the index replaces the edit text with
    // the item's own text.
    combo->setEditText(m_model.text(list));
}

bool frmXMLDial::eventFilter(QObject* watched, QEvent* event)
{
    // A list remembers its choice when it takes the focus, so that a
    // cancelled colour choice can go back to it.
    if (event->type() == QEvent::FocusIn)
        for (int l = 0; l < 4; ++l)
            if (watched == m_lists[size_t(l)])
                m_model.focus(l);
    // The event is always passed on and never consumed.
    return QDialog::eventFilter(watched, event);
}
