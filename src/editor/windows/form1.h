#pragma once
#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

#include "editor/windows/control_registry.h"
#include "editor/windows/form1_services.h"
#include "editor/windows/section_layout.h"
#include "editor/windows/section_screen.h"
#include "definition/document_definition.h"
#include "document/edited_document.h"
#include "editor/windows/section_instances.h"

class QAction;
class QActionGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;
class QTabBar;
class QToolBar;
class QToolButton;
class GridControl;
class Grid;
struct GridDataChange;

// The main window: toolbar, tab strip TS1 with one tab per section instance,
// the field frame Frame1 with the controls of the shown instance, the scroll
// bars VS1 (field rows) and VSFg (grid rows), and the status bar.
class Form1 : public QMainWindow {
public:
    explicit Form1(DocumentDefinition& definition, Form1Services services = {}, QWidget* parent = nullptr);
    ~Form1() override;

    DocumentDefinition& definition() { return m_def; }
    Form1Services& services() { return m_services; }

    // --- life (form1_load.cpp)
    void Form_Load();
    void Form_Activate();
    // Form_QueryUnload: false keeps the window open.
    bool Form_QueryUnload();
    void Form_Unload();
    bool loadFinished() const { return m_loadFinished; }
    // The document of a version that the version switch opens (read-only,
    // shipped with the program).
    static QString VersionTemplatePath(int version);
    // The register document the first activation opens when the user has one.
    QString RegisterDocumentPath() const;
    // The window side of a new or opened document: an empty document (the
    // mandatory sections with their first instance), created controls
    // removed, grids emptied, one tab per section. The document reset calls it.
    void ResetSectionScreens();
    // A new empty document on the sections of the current version, when no
    // document service makes one.
    void CreateBareDocument();

    // --- the document (form1_document.cpp)
    // The document the window edits, every instance of it; the controls show
    // one instance of each section and write every change through to it.
    EditedDocument& document() { return m_document; }
    const EditedDocument& document() const { return m_document; }
    // Takes a document in place of the open one: the model gets the content
    // on the layout of the current definition (call ResetSectionScreens first).
    void LoadDocumentContent(const DocumentContent& content);
    // Builds the controls of the loaded document (one set per section, for
    // its first instance shown) and fills them.
    void ShowLoadedDocument();
    // The value of a field in the form the document keeps, and setting it as
    // the program does: a one-line text box's maximum length holds, and a
    // control on show follows at once.
    QString fieldValue(int element) const { return m_document.value(element); }
    void setFieldValue(int element, const QString& text);
    // A field of instance 1 by key, "" for an unknown key.
    QString settingValue(const QString& key) const;
    // The text a field's control reads (FieldControlText): a text or list
    // with LF line breaks, a computed value; "" for dates, check boxes and
    // tables. Any instance, on show or not.
    QString controlText(int element) const;
    // The instance whose controls a section has; 0 for none.
    int boundInstance(int section) const { return m_screen->boundInstance(section); }
    // The control of a field row in the instance its section shows, nullptr
    // when there is none.
    QWidget* shownControl(int fieldRow) const;
    // Fills the controls of a section (every section for -1) from the
    // document again, as when they were given to their instance.
    void ShowSectionAgain(int section);

    // --- addressing (form1_elements.cpp)
    ElementValue Элемент(int i, int n) const;
    int ЭлементНомер(const QObject* control) const;
    int НомерЗакладки(const QString& key) const { return m_def.НомерЗакладки(key); }
    int НомерРаздела(const QString& key) { return m_def.НомерРаздела(key); }
    ControlRegistry& controls() { return m_screen->controls(); }
    // The in-cell combo box of a grid column with a dictionary list ("CmT").
    QComboBox* CmT(int columnRow) const;

    // --- building and layout (form1_build.cpp, form1_layout.cpp)
    void BuildSectionControls(bool newestOnly, int section);
    void LayoutSection(const QString& tag, int& instance);
    void TS1_Click();
    void VS1_Change();
    void Form_Resize();
    bool hideOnlyLayout = false;
    bool layoutNonAddedInstances = false;
    QString shownSectionKey;
    int shownInstance = 0;
    int lastVisibleElement = -1;
    // Width of the first grid while a resize lays the window out (-1: none), else 0.
    double resizeReferenceWidth = 0;

    // --- section instances (form1_sections.cpp)
    void ДобавитьРаздел(QString dirt, bool withoutQuast);
    void DeleteSectionInstance(const QString& key);
    void очиститьВкладку(const QString& vk, int rr);
    void ОчиститьТаблицу(QWidget* grid);
    void PromptAddOptionalSection(int section, int instance);
    void SelectTab(int index, bool suppressPrompt);
    int lastTabOfKey(const QString& key) const;
    int tabInstance(int tab) const;

    // --- schema version (form1_version.cpp)
    void ИзменитьВерсиюXML();
    void ChangeXmlVersion(int version);
    bool OpenVersionTemplate(int version);
    void Версия1_Click(int index);
    int lAuto = -1;

    // --- small services (form1_helpers.cpp)
    int TableColumnRow(int fieldRow, int k) const;
    void СдвигВправоАдрес(Grid& grid, int fieldRow);
    void СдвигВлевоАдрес(Grid& grid, int fieldRow);
    QString найтиПодсказку(const QString& key) const;
    void OpenXmlEditorWindow();

    // --- commands (form1_commands.cpp)
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& buttonKey, int position, const QString& itemKey);
    // Returns true when the key was consumed.
    bool Form_KeyDown(int keyCode, int shift, QWidget* active);
    void ЗаголовокОкна();
    void setStatusText(const QString& text);
    QString statusText() const;

    // --- widgets, for the parts of the program that work on them
    QTabBar* TS1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QScrollBar* VS1 = nullptr;
    QScrollBar* VSFg = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QLineEdit* TextFile = nullptr;
    QWidget* FrameFile = nullptr;
    QLabel* LabelFile = nullptr;
    QMenu* Версия = nullptr;
    QList<QAction*> Версия1;
    QAction* button(const QString& key) const { return m_buttons.value(key); }
    QToolButton* toolButton(const QString& key) const;
    QMenu* buttonMenu(const QString& key) const { return m_menus.value(key); }
    int openMenuFixedItemCount = 0;
    int keyChangePicture = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void createScreen();
    void buildToolbar();
    void adjustToolbarAtLoad();
    void addRecentFileItems();
    void runCommand(int command);
    void placeFrameFile(double helpFactor, double extra);
public:
    // The field controls in tab order (for the focus movement between fields).
    QList<QWidget*> tabOrder() const;
private:
    double innerWidth() const;
    double innerHeight() const;
    QRect toPixels(const TwipRect& r, const QWidget* w) const;
    void hideCellEditors();
    void bindControl(QWidget* control);
    void writeBack(QWidget* control);
    void writeBackGrid(GridControl& grid, const GridDataChange& change);
    void showModelChange(int element);
    void showCellChange(int element, int row, int column);
    void showValue(QWidget* control, int element);
    void fillGrid(GridControl& grid, int element);
    void showInstance(int section, int instance);

    // Rows of the current tables; an empty row outside them.
    const FieldDefinition& fld(int row) const;
    const ColumnDefinition& col(int row) const;
    // First field row of section s (entry SectionCount(): the number of rows).
    int firstField(int s) const;

    DocumentDefinition& m_def;
    Form1Services m_services;
    EditedDocument m_document;
    // The connections that write the controls' changes into the document;
    // they go first when the window is destroyed.
    std::unique_ptr<QObject> m_binding;
    bool m_showing = false;     // controls take the document's values: nothing is written back
    bool m_writingBack = false; // a control writes its change: the document does not show it back
    std::unique_ptr<SectionScreen> m_screen;
    QWidget* m_client = nullptr;
    QLabel* m_statusPanel = nullptr;
    QHash<QString, QAction*> m_buttons;
    QHash<QString, QMenu*> m_menus;
    std::unique_ptr<TextMetrics> m_metrics;
    bool m_loadFinished = false;
    bool m_tipsPending = false;
    bool m_activatedOnce = false;
    bool m_unloading = false;
    // Hints by key; nothing fills it.
    QList<QPair<QString, QString>> m_hintTable;
    int m_scrollPositions[301][21] = {};
};
