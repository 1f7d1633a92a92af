#pragma once
#include <QDialog>

#include <functional>
#include <vector>

#include "definition/definition_types.h"
#include "dictionary/classifier_search.h"

class QAction;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The dictionary search window. Opened modally by ShowClassifierSearch with
// the dictionary id in DialogText and the code prefix in ClsfCodePrefix; on
// "Выбрать" it sets DialogAccepted and leaves the chosen node's text
// ("code text") in DialogText.
class frmClsf : public QDialog {
public:
    // Reads the entries of DialogText (under ClsfCodePrefix) from `rows`,
    // restores its placement and sort state and builds the first tree.
    explicit frmClsf(const std::vector<DictionaryEntry>& rows, QWidget* parent = nullptr);

    // The rebuild after typing: runs when Timer1 fires.
    void Timer1_Timer();
    // A sort button was toggled: keeps at most one pressed and rebuilds.
    void ApplySortMode(bool byCode);
    void ExpandAllNodes(bool expanded);
    void bPrint_Click();
    void bCancel_Click();

    // The trimmed search text of the last rebuild after typing.
    QString lastAppliedSearch() const { return m_lastApplied; }
    // Node texts of the tree in display order, each indented by two blanks
    // per level (for tests and diagnostics).
    QStringList treeOutline() const;

    QToolBar* Toolbar1 = nullptr;
    QAction* keySortA = nullptr;
    QAction* keySortKod = nullptr;
    QAction* keyMinim = nullptr;
    QAction* keyExpand = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* cmFind = nullptr;
    QGroupBox* Frame2 = nullptr;
    QTreeWidget* trV = nullptr;
    QPushButton* bPrint = nullptr;
    QPushButton* bCancel = nullptr;
    QPushButton* Команда2 = nullptr;
    QTimer* Timer1 = nullptr;
    // What "Помощь" runs (the user manual), leaving the window open; the
    // button is disabled without one.
    std::function<void()> helpCommand;

    void done(int result) override;

private:
    void FillClassifierTree(const QString& searchText);
    void LoadSearchHistory();
    void selectFirstNode();
    void selectNodeWithText(const QString& text);
    QString selectedNodeText() const;
    void setNodePicture(QTreeWidgetItem* item);
    void trV_DblClick(QTreeWidgetItem* item);

    QString m_dictionaryId;
    std::vector<ClassifierEntry> m_dictionaryOrder;
    std::vector<ClassifierEntry> m_working;
    QString m_lastApplied;
};

class QComboBox;

// Opens the search over dictionary `dictionaryId` for a combo box; nothing for
// an empty id. Accepted: the combo's list item of the chosen entry is
// selected (the last equal one; none equal leaves the combo as it is).
// Cancelled: the combo gets `textBefore` back, the text it showed before the
// user picked "Найти...", so that a cancelled search loses no value.
// Returns true when it selected an item: the caller treats that as the
// user's pick of it. "Помощь" runs helpCommand.
bool ShowClassifierSearch(QComboBox* combo, const QString& caption, const QString& dictionaryId,
                          const QString& codePrefix, const std::vector<DictionaryEntry>& rows,
                          const QString& textBefore, const std::function<void()>& helpCommand);
