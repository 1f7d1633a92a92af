/*
 * The address dialog window: it builds its controls at twip positions, reshapes them for the mode,
 * opens the classifier, fills the region list and then spreads the incoming value into the boxes.
 * Every position goes into m_geometry through place and only reaches the widgets in applyGeometry,
 * so a layout change edits the map and then applies it. The event filter drives the level boxes:
 * focus-in reloads a list whose code parts changed since it was filled, focus-out validates the
 * level and resolves the codes, and Enter moves on. OK stays open while AcceptAddress answers
 * "Error!"; accept, cancel and closeWithoutAccepting set m_closing so that later focus and
 * activation events do nothing.
 */
#include "address/address_dialog_window.h"

#include "address/kladr_location.h"
#include "address/texts.h"
#include "app/asker.h"
#include "app/shared_state.h"
#include "app/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The caption beside each level box, as designed.
const QString* const kLevelCaptions[kLevelBoxCount] = {
    &AddressTexts::kLabelRegion,       &AddressTexts::kLabelDistrict,     &AddressTexts::kLabelCity,
    &AddressTexts::kLabelUrbanDistrict, &AddressTexts::kLabelSovietVillage, &AddressTexts::kLabelLocality,
    &AddressTexts::kLabelStreet,       &AddressTexts::kLabelHouse,        &AddressTexts::kLabelBuilding,
    &AddressTexts::kLabelConstruction, &AddressTexts::kLabelFlat};

// Left and top of the level boxes in the frame, in twips.
struct BoxPlace {
    // Height is not stored here; each kind of control supplies its own (kComboHeight for the level
    // boxes).
    double left, top, width;
};
// Seven full-width rows 360 twips apart (region to street), then house and building, construction
// and flat as pairs of narrow boxes at lefts 1800 and 3960.
const BoxPlace kLevelPlaces[kLevelBoxCount] = {{1800, 720, 3255},  {1800, 1080, 3255}, {1800, 1440, 3255},
                                               {1800, 1800, 3255}, {1800, 2160, 3255}, {1800, 2520, 3255},
                                               {1800, 2880, 3255}, {1800, 3480, 1095}, {3960, 3480, 1095},
                                               {1800, 3840, 1095}, {3960, 3840, 1095}};

constexpr double kLabelWidth = 1620;
constexpr double kLineHeight = 285;
constexpr double kComboHeight = 315;
constexpr double kButtonHeight = 315;
constexpr double kTitleHeight = 360;  // the designed window heights include the caption

// The levels whose lists come from the classifier with codes: region, district, city, locality and
// street. Only these are completed as typed and get a code part when validated.
bool HasListCodes(int level)
{
    return level == 0 || level == 1 || level == 2 || level == 5 || level == 6;
}

}  // namespace

// The order matters: layoutForMode edits labels and geometry that buildControls made,
// readIncomingValue needs the database for the OKATO lookup and the list completions, and
// applyGeometry comes last so every placement edit takes effect.
AddressDialogWindow::AddressDialogWindow(const AddressDialogRequest& request)
    : QDialog(request.parent), m_request(request)
{
    setWindowTitle(AddressTexts::kDialogCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    layoutForMode();
    openDatabase();
    readIncomingValue();
    // The association name box is hidden after the incoming value has been written into it, so its
    // text still reaches boxes() and the composed value.
    m_nameCons->hide();
    m_nameConsLabel->hide();
    applyGeometry();
}

AddressDialogWindow::~AddressDialogWindow() = default;

// Only records the rectangle; a later call for the same widget replaces it, and nothing moves
// until applyGeometry.
void AddressDialogWindow::place(QWidget* w, double left, double top, double width, double height)
{
    m_geometry[w] = Geometry{left, top, width, height};
}

void AddressDialogWindow::applyGeometry()
{
    for (auto it = m_geometry.cbegin(); it != m_geometry.cend(); ++it) {
        const Geometry& g = it.value();
        it.key()->setGeometry(TwipsRect(g.left, g.top, g.width, g.height));
    }
    // The window size comes from m_windowWidth and m_windowHeight, which layoutForMode,
    // layoutHouseLine and fillOther change.
    setFixedSize(TwipsToPixelsX(m_windowWidth), TwipsToPixelsY(m_windowHeight));
}

void AddressDialogWindow::buildControls()
{
    m_frame = new QFrame(this);
    place(m_frame, 120, 0, 10455, 4215);
    auto label = [this](const QString& caption, double left, double top, double width = kLabelWidth) {
        auto* l = new QLabel(caption, m_frame);
        place(l, left, top, width, kLineHeight);
        return l;
    };
    // Every single-line box is 3255 twips wide with the given maximum length, and the event filter
    // sees its focus and keys.
    auto line = [this](double left, double top, int limit) {
        auto* e = new QLineEdit(m_frame);
        e->setMaxLength(limit);
        place(e, left, top, 3255, kLineHeight);
        e->installEventFilter(this);
        return e;
    };
    // QPlainTextEdit has no maximum length, so textChanged cuts the text back to the limit; the
    // shortened text emits textChanged again but passes the check, so this ends after one round.
    auto text = [this](double left, double top, int limit) {
        auto* e = new QPlainTextEdit(m_frame);
        e->setTabChangesFocus(true);
        place(e, left, top, 3255, 1005);
        e->installEventFilter(this);
        connect(e, &QPlainTextEdit::textChanged, e, [e, limit] {
            const QString t = e->toPlainText();
            if (t.size() > limit)
                e->setPlainText(t.left(limit));
        });
        return e;
    };

    // Ticked by default and hidden; ParseLocationXml may untick it, and the country counts in the
    // readable address only while it is both visible and ticked.
    m_rf = new QCheckBox(AddressTexts::kCountryCaption, m_frame);
    m_rf->setChecked(true);
    m_rf->hide();
    place(m_rf, 1800, 240, 3135, 255);

    m_indexLabel = label(AddressTexts::kLabelIndex, 120, 240);
    m_index = line(1800, 240, 6);
    for (int i = 0; i < kLevelBoxCount; ++i) {
        const BoxPlace& p = kLevelPlaces[i];
        // A box at left 1800 gets its label at 120 with the full label width; a right-hand box at
        // 3960 gets a 960-wide label at 2960.
        m_levelLabel[i] = label(*kLevelCaptions[i], p.left == 1800 ? 120 : 2960, p.top, p.left == 1800 ? kLabelWidth : 960);
        auto* c = new QComboBox(m_frame);
        c->setEditable(true);
        // Completion is done by autozap, and NoInsert keeps Enter from adding the typed text as a
        // new item.
        c->setCompleter(nullptr);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(FixedLevelPatterns(i));
        place(c, p.left, p.top, p.width, kComboHeight);
        c->installEventFilter(this);
        m_com[i] = c;
        // textEdited fires only on the user's typing, so program changes through setEditText do
        // not complete; setLevelText calls autozap itself for that.
        if (HasListCodes(i))
            connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, i] { autozap(i); });
        connect(c, &QComboBox::activated, this, [this, i](int position) { levelPicked(i, position); });
    }
    m_otherLabel = label(AddressTexts::kLabelOther, 5400, 240);
    m_other = text(7080, 240, 2500);
    m_noteLabel = label(AddressTexts::kLabelNote, 5400, 1320);
    m_noteLabel->setWordWrap(true);
    // Placed again to give the wrapped caption 600 twips of height; this replaces the entry
    // label() made.
    place(m_noteLabel, 5400, 1320, kLabelWidth, 600);
    m_note = text(7080, 1320, 4000);
    m_okatoLabel = label(AddressTexts::kLabelOkato, 5400, 2400);
    m_okato = line(7080, 2400, 11);
    m_kladrLabel = label(AddressTexts::kLabelKladr, 5400, 2760);
    m_kladr = line(7080, 2760, 20);
    m_oktmoLabel = label(AddressTexts::kLabelOktmo, 5400, 3120);
    m_oktmoLabel->hide();
    m_oktmo = line(7080, 3120, 11);
    // Hidden and disabled until layoutForMode turns it on for a Location mode; moveFocusTo skips
    // it meanwhile.
    m_oktmo->hide();
    m_oktmo->setEnabled(false);
    m_nameConsLabel = label(AddressTexts::kLabelNameCons, 5400, 3120);
    m_nameConsLabel->setWordWrap(true);
    place(m_nameConsLabel, 5400, 3120, kLabelWidth, 900);
    m_nameCons = text(7080, 3120, 4000);
    m_numberRoomLabel = label(AddressTexts::kLabelNumberRoom, 5400, 3480);
    m_numberRoomLabel->hide();
    m_numberRoom = new QLineEdit(m_frame);
    m_numberRoom->setMaxLength(255);
    m_numberRoom->hide();
    m_numberRoom->installEventFilter(this);
    place(m_numberRoom, 7080, 3480, 3255, kLineHeight);
    // A line across the whole frame under the boxes, shown by validateLevel when the resolver
    // finds the house.
    m_houseLine = label(QString(), 120, 4250, 10215);
    m_houseLine->hide();

    auto button = [this](const QString& caption, double left, double width) {
        auto* b = new QPushButton(caption, this);
        // Without auto-default, Enter in a box does not press OK; the event filter handles Enter
        // instead.
        b->setAutoDefault(false);
        place(b, left, 4320, width, kButtonHeight);
        b->installEventFilter(this);
        return b;
    };
    m_clear = button(AddressTexts::kButtonClear, 120, 1335);
    m_pasteOther = button(AddressTexts::kButtonOtherFill, 5400, 1935);
    m_ok = button(AddressTexts::kButtonOk, 7800, 1335);
    m_cancel = button(AddressTexts::kButtonCancel, 9240, 1335);
    connect(m_clear, &QPushButton::clicked, this, &AddressDialogWindow::clearBoxes);
    connect(m_pasteOther, &QPushButton::clicked, this, &AddressDialogWindow::fillOther);
    connect(m_ok, &QPushButton::clicked, this, &AddressDialogWindow::accept);
    connect(m_cancel, &QPushButton::clicked, this, &AddressDialogWindow::cancel);
}

void AddressDialogWindow::layoutForMode()
{
    const int m = m_request.mode;
    const QString& mark = AddressTexts::kRequiredMark;
    if (IsLocationMode(m)) {
        // KLADR is marked required in modes 1, 5 and 6; the region is marked required in every
        // Location mode.
        if (m == 1 || m == 5 || m == 6) {
            m_kladrLabel->setText(mark + m_kladrLabel->text());
            m_oktmoLabel->show();
        }
        m_levelLabel[0]->setText(mark + m_levelLabel[0]->text());
        m_oktmo->setEnabled(true);
        m_oktmo->show();
        m_levelLabel[2]->setText(AddressTexts::kLabelMunicipality);
        m_otherLabel->setText(AddressTexts::kLabelOtherLong);
        m_otherLabel->setWordWrap(true);
        place(m_otherLabel, 5400, 240, kLabelWidth, 900);
        // The "Иное" fill is hidden and disabled in Location modes, and fillOther returns early
        // there as well.
        m_pasteOther->hide();
        m_pasteOther->setEnabled(false);
    }
    if (m == 3) {
        m_okatoLabel->setText(AddressTexts::kLabelOkatoShort);
        m_kladrLabel->setText(AddressTexts::kLabelKladrShort);
        m_oktmoLabel->setText(AddressTexts::kLabelOktmo);
        m_oktmoLabel->show();
    }
    if (IsCompactMode(m)) {
        for (QWidget* w : {static_cast<QWidget*>(m_other), static_cast<QWidget*>(m_note)}) {
            w->hide();
            w->setEnabled(false);
        }
        for (int i = 6; i < kLevelBoxCount; ++i) {
            m_com[i]->hide();
            m_com[i]->setEnabled(false);
        }
        // One column: the OKATO, KLADR and OKTMO boxes take the rows of the
        // street and the house.
        const Geometry street = m_geometry[m_com[6]];
        place(m_okato, street.left, street.top, 3255, kLineHeight);
        place(m_kladr, kLevelPlaces[7].left, street.top + 360, 3255, kLineHeight);
        place(m_oktmo, kLevelPlaces[9].left, street.top + 720, 3255, kLineHeight);
        m_geometry[m_levelLabel[7]].top = street.top + 360;
        m_geometry[m_levelLabel[9]].top = street.top + 720;
        for (QLabel* l : {m_okatoLabel, m_kladrLabel, m_levelLabel[8], m_oktmoLabel, m_levelLabel[10], m_otherLabel,
                          m_noteLabel, m_houseLine})
            l->hide();
        m_pasteOther->hide();
        m_pasteOther->setEnabled(false);
        m_levelLabel[6]->setText(AddressTexts::kLabelOkatoShort);
        m_levelLabel[7]->setText(AddressTexts::kLabelKladrShort);
        m_levelLabel[9]->setText(AddressTexts::kLabelOktmo);
        m_geometry[m_levelLabel[7]].left = 120;
        m_geometry[m_levelLabel[7]].width = kLabelWidth;
        m_geometry[m_levelLabel[9]].width = kLabelWidth;

        // Worked sizes: frame width 1800+3255+150 = 5205, height 3600+150+285 = 4035; buttons at
        // top 4085, Cancel at 3870, OK at 2485; window 5340 by 4035+315+500-360 = 4490 twips.
        Geometry& frame = m_geometry[m_frame];
        frame.left = 50;
        frame.width = m_geometry[m_okato].left + 3255 + 150;
        frame.height = m_geometry[m_oktmo].top + 150 + kLineHeight;
        const double buttonsTop = frame.top + frame.height + 50;
        const double cancelLeft = frame.width - 1335;
        const double okLeft = cancelLeft - 50 - 1335;
        place(m_cancel, cancelLeft, buttonsTop, 1335, kButtonHeight);
        place(m_ok, okLeft, buttonsTop, 1335, kButtonHeight);
        m_geometry[m_clear].top = buttonsTop;
        m_windowWidth = frame.width + 135;
        m_windowHeight = frame.height + kButtonHeight + 500 - kTitleHeight;
    }
    // The note is removed in mode 6, and OKATO, KLADR and OKTMO with their labels move up into the
    // rows at 1320, 1680 and 2040.
    if (m == 6) {
        m_note->hide();
        m_note->setEnabled(false);
        m_noteLabel->hide();
        for (const auto& [box, label, top] : {std::tuple{static_cast<QWidget*>(m_okato), m_okatoLabel, 1320.0},
                                              std::tuple{static_cast<QWidget*>(m_kladr), m_kladrLabel, 1680.0},
                                              std::tuple{static_cast<QWidget*>(m_oktmo), m_oktmoLabel, 2040.0}}) {
            m_geometry[box].top = top;
            m_geometry[label].top = top;
        }
    }
}

// On failure m_db stays empty and m_dbOpen false, which makes loadLevelList and the code
// resolution in validateLevel do nothing.
void AddressDialogWindow::openDatabase()
{
    const QString path = LocateKladrDatabase(m_request.kladrPathSetting);
    QString error;
    m_db = KladrDatabase::open(path, &error);
    if (!m_db) {
        setWindowTitle(AddressTexts::kDialogCaptionNoDatabase);
        // A file that is there but cannot be read as the classifier is worth
        // a word; the incoming address is still shown, so that OK cannot
        // replace it with an empty one.
        if (QFileInfo(path).isFile())
            MsgBox(error, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    // Codes and indexes cached from a previous fill are dropped before the region list is stored.
    m_itemTable.clearCodesAndIndexes();
    const KladrDatabase::Rows regions = m_db->regions();
    fillLevel(0, &regions);
    m_dbOpen = true;
}

void AddressDialogWindow::readIncomingValue()
{
    const int mode = m_request.mode;
    // The code parts start empty; only the OKATO lookup or the spread of the incoming parts fills
    // them.
    m_parts = KladrCodeParts();
    QStringList parts;
    if (!IsLocationMode(mode)) {
        if (!m_request.input.isEmpty())
            parts = SplitAddressValue(m_request.input);
    } else {
        const ParsedLocation parsed = ParseLocationXml(m_request.input, mode, m_request.regionName);
        parts = parsed.parts;
        if (parsed.russianFederation)
            m_rf->setChecked(*parsed.russianFederation);
    }
    if (parts.isEmpty())
        return;
    // In this mode the whole input is one OKATO code: the parts are joined back with apostrophes
    // into the box and looked up in the classifier.
    if (m_request.okatoOnly) {
        const QString okato = parts.join(QLatin1Char('\''));
        m_okato->setText(okato);
        if (!m_db)
            return;
        const std::optional<OkatoAddress> found = FindAddressByOkato(*m_db, okato);
        if (!found)
            return;
        m_kladr->setText(found->kladr);
        m_parts = found->parts;
        // Each level is set before the list below it is loaded, because ChooseLevelQuery works
        // from the texts and code parts of the upper levels.
        setLevelText(0, found->region);
        loadLevelList(1);
        setLevelText(1, found->district);
        loadLevelList(2);
        setLevelText(2, found->city);
        loadLevelList(5);
        setLevelText(5, found->locality);
        m_parts.house = QStringLiteral("0000");
        return;
    }
    const IncomingAddress incoming = SpreadAddressParts(parts, mode);
    setBoxes(incoming.boxes);
    m_parts = incoming.parts;
}

void AddressDialogWindow::setLevelText(int level, const QString& text)
{
    m_com[level]->setEditText(text);
    // The program's own change completes the text as typing would.
    if (HasListCodes(level))
        autozap(level);
}

// The level texts go through setLevelText, so the list levels get completed against their current
// items.
void AddressDialogWindow::setBoxes(const AddressBoxes& b)
{
    m_kladr->setText(b.kladr);
    m_okato->setText(b.okato);
    m_index->setText(b.index);
    for (int i = 0; i < kLevelBoxCount; ++i)
        setLevelText(i, b.levels[i]);
    m_note->setPlainText(b.note);
    m_other->setPlainText(b.other);
    m_nameCons->setPlainText(b.nameCons);
    m_oktmo->setText(b.oktmo);
    m_numberRoom->setText(b.numberRoom);
}

AddressBoxes AddressDialogWindow::boxes() const
{
    AddressBoxes b;
    b.index = m_index->text();
    b.okato = m_okato->text();
    b.kladr = m_kladr->text();
    b.oktmo = m_oktmo->text();
    for (int i = 0; i < kLevelBoxCount; ++i)
        b.levels[i] = m_com[i]->currentText();
    b.note = m_note->toPlainText();
    b.other = m_other->toPlainText();
    b.nameCons = m_nameCons->toPlainText();
    b.numberRoom = m_numberRoom->text();
    return b;
}

// Out-of-range levels are ignored. The box is emptied first; a null pointer or an empty row set
// leaves it empty with no tag change.
void AddressDialogWindow::fillLevel(int level, const KladrDatabase::Rows* rows)
{
    if (level < 0 || level >= kListLevelCount)
        return;
    QComboBox* c = m_com[level];
    const QString remembered = c->currentText();
    c->clear();
    c->setEditText(QString());
    if (!rows || !*rows)
        return;
    // When the rows do not fit the item table, at most kMaxItems+1 texts are shown, the earlier
    // text is not restored and no tag is set, so the next focus-in loads again.
    const bool fits = m_itemTable.store(level, **rows);
    QStringList items;
    const qsizetype count = fits ? (*rows)->size() : qMin<qsizetype>((*rows)->size(), LevelItemTable::kMaxItems + 1);
    items.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        items.append(LevelItemText((*rows)->at(i)));
    c->addItems(items);
    c->setEditText(QString());
    if (!fits)
        return;
    // The earlier text is restored with completion and selected whole, so typing replaces it.
    setLevelText(level, remembered);
    c->lineEdit()->selectAll();
    // The tag records the code parts this list was built from; eventFilter compares it on focus-in
    // to decide on a reload.
    m_tags[level] = m_parts.listKey();
}

void AddressDialogWindow::loadLevelList(int level)
{
    if (!m_dbOpen || !m_db || level < 0 || level >= kListLevelCount)
        return;
    std::array<QString, kListLevelCount> texts;
    for (int i = 0; i < kListLevelCount; ++i)
        texts[i] = m_com[i]->currentText();
    // ChooseLevelQuery decides from the list texts, the code parts and the first stored code of
    // the level whether to keep the list, empty it or run a query.
    const LevelQuery query = ChooseLevelQuery(level, texts, m_parts, m_itemTable.item(level, 0).code);
    if (query == LevelQuery::Nothing)
        return;
    if (query == LevelQuery::Empty) {
        fillLevel(level, nullptr);
        return;
    }
    const KladrDatabase::Rows rows = RunLevelQuery(*m_db, query, m_parts);
    fillLevel(level, &rows);
}

void AddressDialogWindow::autozap(int level)
{
    QComboBox* c = m_com[level];
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items.append(c->itemText(i));
    const std::optional<Completion> completion = CompleteLevelText(c->currentText(), items);
    if (!completion)
        return;
    // The completed text is set first and then the tail selected, so the next typed character
    // replaces the guessed part.
    c->lineEdit()->setText(completion->text);
    c->lineEdit()->setSelection(completion->selectionStart, completion->selectionLength);
}

void AddressDialogWindow::levelPicked(int level, int position)
{
    // Only list levels have items in the table.
    if (level >= kListLevelCount)
        return;
    bool anyFilled = false;
    for (int i = 0; i < kListLevelCount; ++i)
        anyFilled = anyFilled || !m_com[i]->currentText().isEmpty();
    // With every list box empty, the index and codes are cleared too.
    if (!anyFilled) {
        m_index->clear();
        m_kladr->clear();
        m_okato->clear();
        return;
    }
    if (position < 0)
        return;
    // The picked position indexes m_itemTable, which fillLevel stored in the same order as the
    // box's items.
    const LevelItem item = m_itemTable.item(level, position);
    m_index->setText(item.index);
    m_kladr->setText(item.code);
    m_okato->setText(item.okato);
}

void AddressDialogWindow::validateLevel(int level)
{
    // For a list level, the code part is taken from the item the text matches among the box's
    // items.
    if (m_dbOpen && HasListCodes(level)) {
        QStringList items;
        for (int i = 0; i < m_com[level]->count(); ++i)
            items.append(m_com[level]->itemText(i));
        SetLevelCodePart(m_parts, level,
                         ChosenCodePart(level, m_com[level]->currentText(), items, m_itemTable));
    }
    // Urban district, soviet village and flat do not take part in the code resolution, nor does
    // anything without the classifier.
    if (level == 3 || level == 4 || level == 10 || !m_dbOpen || !m_db)
        return;
    AddressResolutionInput input;
    input.streetText = m_com[6]->currentText();
    input.house = m_com[7]->currentText();
    input.building = m_com[8]->currentText();
    input.construction = m_com[9]->currentText();
    // The house lookup is off in the compact modes, where the street and house boxes are hidden.
    input.houseLookup = !IsCompactMode(m_request.mode);
    if (const std::optional<ResolvedAddressCodes> codes = m_resolver.resolve(*m_db, m_parts, input)) {
        m_index->setText(codes->index);
        m_okato->setText(codes->okato);
        m_kladr->setText(codes->kladr);
        m_houseLine->setText(AddressTexts::kHouseLinePrefix + codes->houseList);
        m_houseLine->setVisible(codes->houseFound);
    }
    layoutHouseLine();
}

// Worked sizes: with the country and the house line hidden the frame is 4215, the buttons at 4320
// and the window 4215+900-360 = 4755; a 285-high house line adds 385 to the frame and buttons and
// 370 to the window.
void AddressDialogWindow::layoutHouseLine()
{
    if (IsCompactMode(m_request.mode))
        return;
    const double base = m_rf->isVisible() ? 4575 : 4215;
    const double line = m_houseLine->isVisible() ? m_geometry[m_houseLine].height : 0;
    const double extra = m_houseLine->isVisible() ? line + 100 : 0;
    m_geometry[m_frame].height = base + extra;
    for (QPushButton* b : {m_clear, m_pasteOther, m_ok, m_cancel})
        m_geometry[b].top = base + 105 + extra;
    m_windowHeight = base + 900 + (m_houseLine->isVisible() ? line + 85 : 0) - kTitleHeight;
    applyGeometry();
}

void AddressDialogWindow::moveFocusTo(QWidget* target)
{
    // A hidden or disabled target takes no focus, so Enter then leaves the focus where it is.
    if (target && target->isVisible() && target->isEnabled())
        target->setFocus(Qt::TabFocusReason);
}

bool AddressDialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The level of the watched box, or -1 when it is not a level box.
    const int level = [this, watched] {
        for (int i = 0; i < kLevelBoxCount; ++i)
            if (watched == m_com[i])
                return i;
        return -1;
    }();
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A focus return from the box's own drop-down list is not a new visit, so it neither
        // reloads nor selects.
        if (level >= 0 && level < kListLevelCount && reason != Qt::PopupFocusReason &&
            m_tags[level] != m_parts.listKey())
            loadLevelList(level);
        if (reason != Qt::PopupFocusReason) {
            // The room number and the association name keep their cursor on focus-in; the other
            // boxes select all.
            if (auto* e = qobject_cast<QLineEdit*>(watched); e && e != m_numberRoom)
                e->selectAll();
            if (auto* e = qobject_cast<QPlainTextEdit*>(watched); e && e != m_nameCons)
                e->selectAll();
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // While closing, leaving a box must not validate and rewrite the codes.
        if (level >= 0 && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_closing)
            validateLevel(level);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->key() == Qt::Key_Escape) {
        // The "Иное" box, the room number and the two fill buttons keep Esc.
        if (watched == m_other || watched == m_numberRoom || watched == m_clear || watched == m_pasteOther)
            return true;
        closeWithoutAccepting();
        return true;
    }
    if (level >= 0) {
        if (enter) {
            const int next = NextFocusAfterEnter(level, m_request.mode);
            moveFocusTo(next == kFocusOkato ? static_cast<QWidget*>(m_okato)
                        : next == kFocusOther ? static_cast<QWidget*>(m_other)
                                              : m_com[qBound(0, next, kLevelBoxCount - 1)]);
            return true;
        }
        if (key->key() == Qt::Key_Backspace) {
            QLineEdit* e = m_com[level]->lineEdit();
            // Only the selection is widened; returning false lets the Backspace then delete it as
            // usual.
            if (const auto sel = BackspaceSelection(int(e->text().size()), int(e->selectedText().size())))
                e->setSelection(sel->start, sel->length);
        }
        return false;
    }
    if (enter) {
        if (watched == m_index)
            moveFocusTo(m_com[0]);
        else if (watched == m_okato)
            moveFocusTo(m_kladr);
        else if (watched == m_kladr)
            moveFocusTo(IsLocationMode(m_request.mode) ? static_cast<QWidget*>(m_oktmo) : m_nameCons);
        else if (watched == m_oktmo)
            moveFocusTo(m_ok);
        else
            return false;
        return true;
    }
    return false;
}

void AddressDialogWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc is handled by each control; what reaches the window is ignored.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void AddressDialogWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Only a loss of activation counts, and none while the dialog is closing.
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || m_closing)
        return;
    // Another window of the program became active (not a question asked on
    // the dialog's behalf): the dialog goes away without accepting.
    QWidget* active = QApplication::activeWindow();
    // Drop-down lists, message boxes and the dialog's own children do not close it.
    if (active && active != this && active->windowType() != Qt::Popup && !qobject_cast<QMessageBox*>(active) &&
        !isAncestorOf(active))
        closeWithoutAccepting();
}

void AddressDialogWindow::accept()
{
    // The country prefix counts only when the box is visible and ticked.
    const AcceptedAddress accepted =
        AcceptAddress(boxes(), m_request.mode, m_request.okatoOnly, m_rf->isVisible() && m_rf->isChecked());
    if (accepted.result == AddressTexts::kError)
        return;
    // The outcome and the shared DialogAccepted and DialogText are set only on a successful OK.
    m_outcome = AddressDialogOutcome{true, accepted.result, accepted.fullText, accepted.value};
    DialogAccepted = true;
    DialogText = accepted.value;
    m_closing = true;
    QDialog::accept();
}

void AddressDialogWindow::cancel()
{
    // Cancel clears DialogAccepted; closeWithoutAccepting leaves the shared values as they were.
    DialogAccepted = false;
    m_closing = true;
    QDialog::reject();
}

void AddressDialogWindow::closeWithoutAccepting()
{
    m_closing = true;
    QDialog::reject();
}

// Only the texts are cleared: the level lists, the code parts, the room number and the house line
// stay.
void AddressDialogWindow::clearBoxes()
{
    m_index->clear();
    m_other->clear();
    m_note->clear();
    m_okato->clear();
    m_kladr->clear();
    m_oktmo->clear();
    m_nameCons->clear();
    for (QComboBox* c : m_com)
        c->setEditText(QString());
}

void AddressDialogWindow::fillOther()
{
    if (IsLocationMode(m_request.mode))
        return;
    // Nothing changes unless the user answers Yes.
    if (MsgBox(AddressTexts::kOtherFillQuestion, Msg::YesNo | Msg::Question) != Msg::Yes)
        return;
    std::array<QString, kLevelBoxCount> levels;
    for (int i = 0; i < kLevelBoxCount; ++i)
        levels[i] = m_com[i]->currentText();
    const QString other = ComposeOtherFill(levels, m_request.typeFirst);
    for (QComboBox* c : m_com)
        c->setEditText(QString());
    m_okato->clear();
    m_kladr->clear();
    m_other->setPlainText(other);
    m_houseLine->hide();
    // The layout goes back to the base without the house line: frame 4215, buttons at 4320, window
    // 5040-360 = 4680 twips.
    m_geometry[m_frame].height = 4215;
    for (QPushButton* b : {m_clear, m_pasteOther, m_ok, m_cancel})
        m_geometry[b].top = 4320;
    m_windowHeight = 5040 - kTitleHeight;
    applyGeometry();
}

QString AddressDialogOutcome::displayText() const
{
    return AddressDisplayText(fullText);
}

AddressDialogOutcome ShowAddressDialog(const AddressDialogRequest& request)
{
    // The mode is stored in the shared DialogValue before the window is built.
    DialogValue = request.mode;
    AddressDialogWindow dialog(request);
    dialog.exec();
    // Only accept fills m_outcome, so a cancelled or closed dialog returns whatever m_outcome held
    // before.
    return dialog.outcome();
}
