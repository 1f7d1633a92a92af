#pragma once
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "definition/definition_types.h"
#include "definition/section_list.h"
#include "editor/windows/control_registry.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/section_layout.h"

#include <QComboBox>
class QGroupBox;
class QKeyEvent;
class QScrollBar;
class QTabBar;
class GridControl;

// What an element accessor gives: a control, a text (computed fields) or nothing.
struct ElementValue {
    QWidget* control = nullptr;
    std::optional<QString> text;
    bool isEmpty() const { return !control && !text; }
};

// The definition a section screen works on: its window's own field and
// column rows, section list and instance table, and the window's look-ups.
struct ScreenTables {
    std::vector<FieldDefinition>* fields = nullptr;
    std::vector<ColumnDefinition>* columns = nullptr;
    const SectionList* sections = nullptr;
    const std::array<int, 101>* firstField = nullptr;
    SectionInstanceTable* instances = nullptr;
    std::function<int(const QString& sectionKey)> sectionIndex;
    std::function<std::optional<int>(const QString& tableKey)> firstColumnRow;
    std::function<QString(int element)> calculatedValue;
};

// The rules that tell the two editors apart: the main window's and the
// settings and sub-record dialog's.
enum class ScreenRules { MainWindow, Dialog };

// The field controls of one editor window and the work the main window and
// the dialog share on them: building the controls of section instances,
// giving grids their columns, the tabs, the element accessor, and placing the
// rows of one instance. The window owns it and keeps the window frame.
class SectionScreen {
public:
    SectionScreen(ScreenTables tables, ScreenRules rules, QWidget* frame, QWidget* comboParent, QTabBar* tabs);

    ControlRegistry& controls() { return m_controls; }
    const ControlRegistry& controls() const { return m_controls; }

    // A new control of a field is connected to the field events here.
    std::function<void(QWidget* control, int element)> controlCreated;
    // Fills the combo box of a field from its dictionary.
    std::function<void(QComboBox* combo, const QString& dictionary)> fillCombo;
    // Numbers the rows of a new grid (and marks its columns, in the dialog).
    std::function<void(GridControl* grid, int element)> renumberGrid;
    // The main window's setting "keep column widths" is ticked.
    std::function<bool()> keepColumnWidths;

    // `Элемент`(i, n): part 0 the field's own control (or the computed value),
    // 1 its caption label, 2 its hint label, 3 its button.
    ElementValue element(int i, int n) const;

    // The main window keeps one set of controls per section and shows it for
    // one instance at a time: the set goes to the instance of the tab on
    // show, and the window fills it from its document (instanceBound). The
    // dialog builds the controls of every instance it shows.
    void setOneSetPerSection(bool on) { m_oneSet = on; }
    bool oneSetPerSection() const { return m_oneSet; }
    // After a section's set was built or given to another instance.
    std::function<void(int section, int instance)> instanceBound;
    // The instance whose controls exist in a section; 0 for none.
    int boundInstance(int section) const;
    // Gives the section's controls to an instance, building them when the
    // section has none; false when they were that instance's already.
    bool bind(int section, int instance);

    // The instances of section s to be shown: the added ones, or instance 1
    // alone when none is.
    std::vector<int> shownInstances(int section) const;
    // The controls pass, the columns pass (grids of buildWidth twips), the tab
    // order and the tabs of BuildSectionControls.
    void build(bool newestOnly, int section, double buildWidth);
    // Removes the created controls (elements above 0), empties the grids and
    // the floating column combos, forgets the tab order.
    void reset();
    void rebuildTabs();
    // One tab per section with its tab name and key.
    void resetTabs();
    int tabInstance(int tab) const;
    int lastTabOfKey(const QString& key) const;

    // Row heights of section s for the column geometry, then the scroll range
    // for a frame of frameHeight twips.
    ScrollRange measureSection(int section, const ColumnGeometry& cols, const TextMetrics& metrics,
                               double frameHeight);
    struct RowsRequest {
        QString tag;
        int instance = 1;
        int selected = -1;       // section of the selected tab
        QScrollBar* scroll = nullptr;
        const TextMetrics* metrics = nullptr;
        std::function<void()> hideEditors;
        bool hideOnly = false;
        bool layoutNonAdded = false;
        double frameHeight = 0;
        ColumnGeometry columns;
    };
    // The rows part of a layout: the heights and the scroll range of the
    // selected section, then the rows of one instance from the scroll
    // position. The last visible element when a row was shown.
    std::optional<int> layoutRows(const RowsRequest& request);

    // The tab switch of a window, over its screen state: keeps the scroll
    // position of the instance being left, takes that instance off the screen,
    // lays out the instance of the selected tab at its saved position.
    // Returns the section and instance of the selected tab (section -1 when
    // there is none); the offer to add it is the window's.
    struct TabSwitch {
        QScrollBar* scroll = nullptr;
        QGroupBox* frame = nullptr;
        QString* shownTag = nullptr;
        int* shownInstance = nullptr;
        bool* hideOnly = nullptr;
        bool* layoutNonAdded = nullptr;
        int (*positions)[21] = nullptr;  // [instance 0..300][section 0..20]
        std::function<void(const QString& tag, int& instance)> layout;
        std::function<void()> hideEditors;
    };
    std::pair<int, int> switchTab(const TabSwitch& t);

    // Width of the grid of the first table field of an added instance, in
    // twips; -1 when there is none.
    double firstAddedGridWidth() const;

    QComboBox* columnCombo(int columnRow) const { return m_columnCombos.value(columnRow).data(); }
    void hideColumnCombos();
    // HideBrowseButtons of both windows: the field buttons of the first
    // control set ("Cmd1") hidden. The tab switch calls it right after the
    // cell editors are put away (which also hides the text cell editor); the
    // reset hides every control anyway.
    void hideBrowseButtons();
    QList<QWidget*> tabOrder() const;

    const FieldDefinition& fld(int row) const;
    const ColumnDefinition& col(int row) const;
    int firstField(int s) const;

private:
    QWidget* createControl(const QString& family, int element);
    GridControl* gridOf(int element) const;
    QString inputFamily(int row) const;
    void setUpElement(int element, int row, QList<QWidget*>& touched);
    void applyTabOrder(const QList<QWidget*>& touched);
    void chainShownControls();
    void appendGridColumns(bool newestOnly, int section, double gridWidth);
    void appendInstanceGridColumns(int section, int instance, double gridWidth);
    bool bindSet(int section, int instance, QList<QWidget*>& touched, bool withColumns);
    void buildOneSetPerSection(bool newestOnly, int section);
    // The tab strip made to show these captions and section keys.
    void showTabs(const QList<std::pair<QString, QString>>& wanted);
    void applyPlacement(const RowPlacement& p, const QString& kind);
    void applyPart(QWidget* w, const PartState& s, const QString& kind, bool isInput);
    QRect toPixels(const TwipRect& r, const QWidget* w) const;
    bool dialog() const { return m_rules == ScreenRules::Dialog; }

    ScreenTables m_t;
    ScreenRules m_rules;
    QWidget* m_frame;
    QWidget* m_comboParent;
    QTabBar* m_tabs;
    ControlRegistry m_controls;
    QHash<int, QPointer<QComboBox>> m_columnCombos;
    QList<QPointer<QWidget>> m_tabOrder;
    bool m_oneSet = false;
    std::vector<int> m_bound;  // by section: the instance its controls show, 0 for none
    double m_buildWidth = 0;
};

// Text sizes in the font of a window, in twips.
std::unique_ptr<TextMetrics> WidgetTextMetrics(const QWidget* window);

// The number made of the digits of a tab caption, 0 when there are none.
int CaptionNumber(const QString& caption);

// The offer to add an optional section instance that is not added, while the
// setting "QNewPart" is "1": true when the user wants it added now; Cancel
// turns the offer off for good.
bool AskToAddOptionalSection();

// The key code and shift state (kShiftMask, kCtrlMask, kAltMask) the editors'
// key handlers take; false for a key they do not know.
bool TranslateKey(const QKeyEvent* key, int& code, int& shift);
// The name of a floating cell editor of the grids ("CmU2", "ICm1",
// "txtEdit", "CmT").
bool IsCellEditorName(const QString& name);
// A grid, a floating cell editor of the grids ("CmU2", "ICm1", "txtEdit",
// "CmT"), or a control inside one of them.
bool IsGridOrCellEditor(const QWidget* w);

// Locks or unlocks a text box or the edit field of a combo box.
void SetControlLocked(QWidget* w, bool locked);

// Leaves a grid with its header row and one empty data row without
// pictures, numbered; the writes are marked as the program's own. Not a
// grid: nothing.
void ClearGridToOneRow(QWidget* grid);
