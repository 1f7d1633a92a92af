/*
 * Builds and runs the modal dictionary search window. The constructor takes the dictionary id from
 * the shared DialogText and the code prefix from ClsfCodePrefix, keeps the entries in table order
 * in m_dictionaryOrder and a possibly sorted copy in m_working, and fills a QTreeWidget from
 * BuildClassifierTree. Typing in the search combo, or picking a history line from it, restarts a
 * single-shot timer, and the tree is rebuilt only when that timer fires; the selected node is kept
 * if its text is still shown. The sort buttons rebuild m_working from table order, and done()
 * saves the placement and both button states. ShowClassifierSearch wraps the window for a combo
 * box and reads the chosen text back through DialogText and DialogAccepted.
 */
#include "dictionary/frm_clsf.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "app/asker.h"
#include "app/settings_keys.h"
#include "app/shared_state.h"
#include "app/twips.h"
#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"
#include "app/window_placement.h"
#include "dictionary/texts.h"
#include "platform/app_settings.h"

namespace {

// Each keystroke restarts the timer, so the tree is rebuilt once typing has paused for this long,
// not on every character.
constexpr int kRebuildDelayMs = 500;
// Design size of the window in twips.
constexpr double kDesignWidth = 6720;
constexpr double kDesignHeight = 2790;

// Creates the item for node under parentItem, or as a top-level item of tree when parentItem is
// null, then recurses depth-first so children keep their order. The key goes into Qt::UserRole of
// column 0; the text is what later selection lookups compare.
void AddNodes(QTreeWidgetItem* parentItem, QTreeWidget* tree, const ClassifierNode& node)
{
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(tree);
    item->setText(0, node.text);
    item->setData(0, Qt::UserRole, node.key);
    for (const ClassifierNode& child : node.children)
        AddNodes(item, tree, child);
}

// A sort button counts as pressed only when the stored setting's leading number is exactly 1.
// done() writes "1" or "0", and a missing key falls back to SettingsDefault::KeySort.
bool SortSettingPressed(const QString& key)
{
    return LeadingNumber(GetAppSetting(SettingsSection::Settings, key, SettingsDefault::KeySort)) == 1;
}

}  // namespace

frmClsf::frmClsf(const std::vector<DictionaryEntry>& rows, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClsf"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);
    if (parent)
        setWindowIcon(parent->window()->windowIcon());

    Toolbar1 = new QToolBar(this);
    // Every toolbar action gets its object name, icon and tooltip the same way. Only the two sort
    // actions are checkable; collapse and expand act on each trigger.
    const auto addButton = [this](const QString& key, const QString& tip, QStyle::StandardPixmap pixmap,
                                  bool checkable) {
        QAction* action = Toolbar1->addAction(style()->standardIcon(pixmap), tip);
        action->setObjectName(key);
        action->setToolTip(tip);
        action->setCheckable(checkable);
        return action;
    };
    keySortA = addButton(QStringLiteral("keySortA"), ClsfTexts::SortByName, QStyle::SP_FileDialogListView, true);
    keySortKod = addButton(QStringLiteral("keySortKod"), ClsfTexts::SortByCode, QStyle::SP_FileDialogDetailedView, true);
    Toolbar1->addSeparator();
    keyMinim = addButton(QStringLiteral("keyMinim"), ClsfTexts::CollapseAll, QStyle::SP_ArrowUp, false);
    keyExpand = addButton(QStringLiteral("keyExpand"), ClsfTexts::ExpandAll, QStyle::SP_ArrowDown, false);
    // triggered is emitted after a checkable action has toggled, so ApplySortMode already sees the
    // new state of the button that was pressed.
    connect(keySortA, &QAction::triggered, this, [this] { ApplySortMode(false); });
    connect(keySortKod, &QAction::triggered, this, [this] { ApplySortMode(true); });
    connect(keyMinim, &QAction::triggered, this, [this] { ExpandAllNodes(false); });
    connect(keyExpand, &QAction::triggered, this, [this] { ExpandAllNodes(true); });

    Frame1 = new QGroupBox(ClsfTexts::SearchFrame, this);
    cmFind = new QComboBox(Frame1);
    cmFind->setObjectName(QStringLiteral("cmFind"));
    cmFind->setEditable(true);
    // NoInsert keeps typed text out of the list, which holds only the history file's lines; the
    // history grows only in bPrint_Click.
    cmFind->setInsertPolicy(QComboBox::NoInsert);
    (new QVBoxLayout(Frame1))->addWidget(cmFind);

    Frame2 = new QGroupBox(ClsfTexts::TreeFrame, this);
    trV = new QTreeWidget(Frame2);
    trV->setObjectName(QStringLiteral("trV"));
    trV->setHeaderHidden(true);
    (new QVBoxLayout(Frame2))->addWidget(trV);

    bPrint = new QPushButton(ClsfTexts::Choose, this);
    bCancel = new QPushButton(ClsfTexts::Cancel, this);
    Команда2 = new QPushButton(ClsfTexts::Help, this);
    bPrint->setDefault(true);
    bPrint->setAutoDefault(true);
    bCancel->setAutoDefault(false);
    Команда2->setAutoDefault(false);
    Команда2->setEnabled(false);  // until a help command is given
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bPrint);
    buttons->addWidget(bCancel);
    buttons->addWidget(Команда2);
    buttons->addStretch(1);

    // Qt layouts keep the frames, the tree and the buttons in the proportions
    // the window's resize handler kept by hand.
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(Toolbar1);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2, 1);
    layout->addLayout(buttons);
    // The design size is converted per axis, so the first size follows the screen's resolution.
    // RestoreFormPlacement below may replace it with the saved placement.
    resize(TwipsToPixelsX(kDesignWidth), TwipsToPixelsY(kDesignHeight));

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(kRebuildDelayMs);
    connect(Timer1, &QTimer::timeout, this, &frmClsf::Timer1_Timer);
    // Editing the text and picking a list item restart the same single-shot timer, so a restart
    // during the delay pushes the rebuild further out.
    connect(cmFind, &QComboBox::editTextChanged, this, [this] { Timer1->start(); });
    connect(cmFind, &QComboBox::activated, this, [this] { Timer1->start(); });

    connect(bPrint, &QPushButton::clicked, this, &frmClsf::bPrint_Click);
    connect(bCancel, &QPushButton::clicked, this, &frmClsf::bCancel_Click);
    connect(Команда2, &QPushButton::clicked, this, [this] {
        if (helpCommand)
            helpCommand();
    });
    connect(trV, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { trV_DblClick(item); });
    connect(trV, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { setNodePicture(item); });
    connect(trV, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { setNodePicture(item); });

    // Opening.
    RestoreFormPlacement(this, ClsfTexts::PlacementPrefix);
    EnsureClassifierHistory();
    // DialogText carries the dictionary id in and is overwritten with the chosen text only on
    // acceptance, so the id is copied before anything else reads it.
    m_dictionaryId = DialogText;
    m_dictionaryOrder = DictionaryOrderList(rows, m_dictionaryId, ClsfCodePrefix);
    m_working = m_dictionaryOrder;
    LoadSearchHistory();
    {
        // The history fills the list; the search text itself starts empty
        // and no rebuild is pending.
        const QSignalBlocker blocker(cmFind);
        cmFind->setCurrentIndex(-1);
        cmFind->setEditText(QString());
    }
    // Only one branch runs. If both settings read as pressed, only the name sort applies.
    // ApplySortMode rebuilds the tree itself, so FillClassifierTree is called directly only when
    // neither sort is stored as pressed.
    if (SortSettingPressed(SettingsKey::KeySortA)) {
        keySortA->setChecked(true);
        ApplySortMode(false);
    } else if (SortSettingPressed(SettingsKey::KeySortKod)) {
        keySortKod->setChecked(true);
        ApplySortMode(true);
    } else {
        FillClassifierTree(QString());
    }
    selectFirstNode();
}

void frmClsf::LoadSearchHistory()
{
    // Blocking signals stops clear and addItems from emitting the combo signals that restart the
    // rebuild timer.
    const QSignalBlocker blocker(cmFind);
    cmFind->clear();
    cmFind->addItems(LoadClassifierHistory());
}

void frmClsf::FillClassifierTree(const QString& searchText)
{
    // Updates stay off while the old items are deleted and the new ones added, so the tree
    // repaints once. ExpandAllNodes then opens every node and gives each its icon, which new items
    // lack.
    trV->setUpdatesEnabled(false);
    trV->clear();
    const ClassifierTree tree = BuildClassifierTree(m_working, searchText, m_dictionaryId);
    for (const ClassifierNode& root : tree.roots)
        AddNodes(nullptr, trV, root);
    trV->setUpdatesEnabled(true);
    ExpandAllNodes(true);
}

void frmClsf::ExpandAllNodes(bool expanded)
{
    trV->setUpdatesEnabled(false);
    for (QTreeWidgetItemIterator it(trV); *it; ++it) {
        (*it)->setExpanded(expanded);
        setNodePicture(*it);
    }
    trV->setUpdatesEnabled(true);
}

// Leaves get a file icon; nodes with children get an open or closed folder by their expansion
// state. It is called for every node by ExpandAllNodes and by the tree's expand and collapse
// signals.
void frmClsf::setNodePicture(QTreeWidgetItem* item)
{
    if (!item)
        return;
    QStyle::StandardPixmap pixmap = QStyle::SP_FileIcon;
    if (item->childCount() > 0)
        pixmap = item->isExpanded() ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon;
    item->setIcon(0, style()->standardIcon(pixmap));
}

// The current node's "code text" line identifies the same node after a rebuild and is the value
// handed back on acceptance. It is empty when no node is current.
QString frmClsf::selectedNodeText() const
{
    const QTreeWidgetItem* item = trV->currentItem();
    return item ? item->text(0) : QString();
}

void frmClsf::selectFirstNode()
{
    if (trV->topLevelItemCount() > 0)
        trV->setCurrentItem(trV->topLevelItem(0));
}

// Selects the first node in depth-first display order whose text is exactly equal. With no match
// the current node stays as it was, which is why callers select the first node beforehand.
void frmClsf::selectNodeWithText(const QString& text)
{
    for (QTreeWidgetItemIterator it(trV); *it; ++it) {
        if ((*it)->text(0) == text) {
            trV->setCurrentItem(*it);
            return;
        }
    }
}

QStringList frmClsf::treeOutline() const
{
    QStringList lines;
    // QTreeWidgetItemIterator takes a non-const tree, hence the cast. Depth counts the ancestors,
    // so a root gets no indent and a grandchild four blanks.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(trV)); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        lines << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
    }
    return lines;
}

void frmClsf::Timer1_Timer()
{
    const QString search = TrimBlanks(cmFind->currentText());
    // The text is trimmed before the comparison. For example, "ab " after "ab" compares equal and
    // causes no rebuild.
    if (search != m_lastApplied) {
        // Remembered before the rebuild. The first node is selected as a fallback, then the
        // remembered node replaces it if it is still shown.
        const QString remembered = selectedNodeText();
        FillClassifierTree(search);
        selectFirstNode();
        selectNodeWithText(remembered);
        m_lastApplied = search;
    }
    Timer1->stop();
}

void frmClsf::ApplySortMode(bool byCode)
{
    const QString remembered = selectedNodeText();
    // m_working is always rebuilt from table order, so releasing a sort button restores the
    // dictionary's own order and the two sorts never stack.
    m_working = m_dictionaryOrder;
    // Keeps at most one button pressed, and the button just toggled wins. For example, with name
    // pressed, pressing code releases keySortA and only the code sort runs. Pressing a pressed
    // button releases it, and then neither sort runs.
    if (byCode && keySortKod->isChecked())
        keySortA->setChecked(false);
    else if (!byCode && keySortA->isChecked())
        keySortKod->setChecked(false);
    if (keySortKod->isChecked())
        SortEntriesByCode(m_working);
    if (keySortA->isChecked())
        SortEntriesByName(m_working);
    // The text currently typed is reapplied even if the rebuild timer has not fired yet.
    FillClassifierTree(TrimBlanks(cmFind->currentText()));
    selectFirstNode();
    if (!remembered.isEmpty())
        selectNodeWithText(remembered);
    trV->setFocus();
}

void frmClsf::bPrint_Click()
{
    // Cleared before the check, so a refusal leaves neither the dictionary id nor an old choice in
    // DialogText.
    DialogText.clear();
    // An empty tree or no current node refuses acceptance. The message is shown and the window
    // stays open.
    const bool accepted = trV->topLevelItemCount() > 0 && trV->currentItem();
    DialogAccepted = accepted;
    if (!accepted) {
        MsgBox(ClsfTexts::ChooseRowFirst, Msg::Exclamation);
        return;
    }
    DialogText = selectedNodeText();
    // The untrimmed combo text is passed on; AppendClassifierHistory cleans it and skips empty or
    // already stored lines.
    AppendClassifierHistory(cmFind->currentText());
    accept();
}

void frmClsf::bCancel_Click()
{
    DialogAccepted = false;
    reject();
}

void frmClsf::trV_DblClick(QTreeWidgetItem* item)
{
    // A node with children opens or closes (the tree does that itself).
    if (item && item->childCount() == 0)
        bPrint_Click();
}

// Accept, reject and closing the window all end here. The timer is stopped so a pending rebuild
// cannot run on the closing window, and the placement and both sort states are saved as "1" or "0"
// for the next opening.
void frmClsf::done(int result)
{
    Timer1->stop();
    SaveFormPlacement(this, ClsfTexts::PlacementPrefix, true);
    SaveAppSetting(SettingsSection::Settings, SettingsKey::KeySortA,
                   keySortA->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SaveAppSetting(SettingsSection::Settings, SettingsKey::KeySortKod,
                   keySortKod->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    QDialog::done(result);
}

bool ShowClassifierSearch(QComboBox* combo, const QString& caption, const QString& dictionaryId,
                          const QString& codePrefix, const std::vector<DictionaryEntry>& rows,
                          const QString& textBefore, const std::function<void()>& helpCommand)
{
    if (dictionaryId.isEmpty())
        return false;
    // The window reads DialogText as the dictionary id and ClsfCodePrefix as the prefix.
    // DialogAccepted stays false unless bPrint_Click accepts.
    DialogAccepted = false;
    DialogText = dictionaryId;
    ClsfCodePrefix = codePrefix;
    ClsfSourceForm = nullptr;
    {
        // The window lives in its own block, so it is destroyed after done() has saved its
        // settings and before the combo is touched.
        frmClsf window(rows, combo ? combo->window() : nullptr);
        window.setWindowTitle(ClsfTexts::CaptionPrefix + caption);
        window.helpCommand = helpCommand;
        window.Команда2->setEnabled(bool(helpCommand));
        window.exec();
    }
    ClsfSourceForm = nullptr;
    if (!combo)
        return false;
    if (!DialogAccepted) {
        // "Найти..." is no value: leave no item selected, so that picking it
        // again is a new pick, and show the text that was there.
        combo->setCurrentIndex(-1);
        combo->setEditText(textBefore);
        return false;
    }
    // The item texts are collected, and ClassifierPickIndex picks the last one equal to the chosen
    // text. With none equal, the combo keeps its state and false is returned.
    QStringList items;
    for (int k = 0; k < combo->count(); ++k)
        items << combo->itemText(k);
    const int picked = ClassifierPickIndex(items, DialogText, dictionaryId);
    if (picked < 0)
        return false;
    combo->setCurrentIndex(picked);
    return true;
}
