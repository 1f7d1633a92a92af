#pragma once
#include <QDialog>
#include <QHash>
#include <QPointer>

#include <memory>

#include "app/mouse_wheel.h"
#include "definition/second_editor_tables.h"
#include "document/document_layout.h"
#include "editor/windows/frm_md_multi_services.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/section_screen.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTabBar;
class QToolBar;
class QToolButton;
class Form1;

// The settings and sub-record dialog: a modal window that shows the fields
// of its own definition on tabs of section instances, as the main window does
// for the document. The opener sets the public members, shows it modally and
// reads DialogAccepted after it has closed. Every opening is a new instance
// with its own definition, instance table and wheel.
class frmMDMulti : public QDialog, public WheelTarget {
public:
    // The main window (for the owner of a sub-record and its settings box
    // "keep column widths"); may be null.
    explicit frmMDMulti(Form1* mainWindow, DialogServices services = SecondEditorServices(),
                        QWidget* parent = nullptr);
    ~frmMDMulti() override;

    // The settings page of the program: a new dialog in settings mode, shown
    // modally over parent. Returns DialogAccepted.
    static bool ShowSettings(Form1* mainWindow, QWidget* parent);

    // --- members set by the opener
    short rejim = -1;       // -1 settings mode, 0 sub-record mode
    QString sRVers = QStringLiteral("Настройки");
    QString formname = QStringLiteral("Настройки");
    int qMain = -1;
    int kMain = -1;
    int rowMain = -1;
    QString isOwner;
    bool itsCopy = false;
    QString filtrDoc;
    bool setFocusOnLogin = false;
    // The sub-record kinds and tables the dialog loads its definition from.
    SecondEditorSource source = ProgramSecondEditorSource();

    bool settingsMode() const { return rejim != 0; }

    // --- members the dialog keeps
    bool NoSaveM = false;
    // A save of this opening has stored into the owner: what the opener reads
    // in DialogAccepted once the dialog has closed.
    bool storedIntoOwner = false;
    int FGIndexM = -1;
    // The program itself changes a grid of the dialog: the grids' own
    // events do not count the change as the user's.
    bool SuppressGridEventsM = false;
    bool nadomneM = false;  // hide-only layout
    bool ybratM = false;    // lay out instances that are not added
    QString CurrentSectionTag;
    int CurrentSectionInstance = 0;
    int lastVisibleElement = -1;
    double resizeReferenceWidth = 0;
    QPointer<frmMDMulti> OwnerDialog;
    QPointer<QWidget> OwnerGrid;
    // The owner found at load is the main window (its caption matched
    // isOwner then; the modified mark it gains later changes nothing).
    bool ownerIsMainWindow() const { return m_ownerIsMain; }

    SecondEditorDefinition& definition() { return m_def; }
    SectionInstanceTable& instances() { return m_instances; }
    DialogServices& services() { return m_services; }
    Form1* mainWindow() const { return m_main; }
    QHash<int, QString>& calculatedValues() { return m_calculated; }
    bool formLoaded() const { return m_formLoaded; }

    // --- life (frm_md_multi_load.cpp)
    void Form_Load();
    // False keeps the dialog open.
    bool Form_QueryUnload();
    void Form_Unload();
    // True: the kind is unknown and the dialog has been closed.
    bool LoadFieldTables();
    void ЗаголовокОкна();
    // The declarant-kind menu ОПФ (two or four kinds) and its click.
    void BuildDeclarantMenu();
    void UpdateDeclarantButton(int index);
    void OKButton_Click();
    void CancelButton_Click();
    void Комманда2_Click();

    // --- addressing and screen (frm_md_multi_screen.cpp)
    ElementValue Элемент(int element, int part) const { return m_screen->element(element, part); }
    int GetElementNumber(const QObject* control) const { return ControlRegistry::elementOf(control); }
    int НомерЗакладки(const QString& key) const { return m_def.НомерЗакладки(key); }
    int FindSectionIndex(const QString& key) const { return m_def.FindSectionIndex(key); }
    ControlRegistry& controls() { return m_screen->controls(); }
    QComboBox* CmT(int columnRow) const { return m_screen->columnCombo(columnRow); }
    QList<QWidget*> tabOrder() const { return m_screen->tabOrder(); }
    void ResetDocument();
    void BuildSectionControls(bool newestOnly, int section);
    void LayoutSection(const QString& tag, int& instance, bool resize);
    void TS1_BeforeClick();
    void TS1_Click();
    void VS1_Change();
    void Form_Resize();
    void PromptAddOptionalSection(int section, int instance);
    // Puts the grids' cell editors and the column combos away.
    void УбратьКомбо() { hideCellEditors(); }
    // Every tab laid out once with its controls taken off the screen, as
    // opening and creating a sub-record do after filling the fields.
    void LayoutEveryTab();
    // The row numbers (and sub-record marks) of every grid renewed.
    void RenumberAllGrids();
    // The grids get the widths of the definition unless the main window's
    // "keep column widths" box is ticked.
    void ApplyDefaultWidthsUnlessKept();
    // Selects a tab and runs the tab switch.
    void SelectTab(int index);

    // --- list and settings files (frm_md_multi_lists.cpp)
    // The remembered values of the list fields into the combo boxes of every
    // added instance, or of the newest instance of `section`.
    void ОткрытьСписки(bool newestOnly, int section);
    // The dictionaries into the column combos of dictionary columns, the
    // remembered values into those of list columns.
    void ОткрытьСпискиТаблиц();
    // The values of the list fields and list columns appended to their files.
    void СохранитьСписки();
    void СохранитьСпискиТаблиц();
    // The changed heights and the measured column widths into the dialog's
    // table-settings file, which keeps the records of other kinds.
    void СохранитьНастройки();
    // The remembered column widths of the dialog's table-settings file.
    void ЗагрузитьНастройкиТаблиц();
    // The dialog's sections, fields and columns for the document files.
    DocumentLayout layout() const;

    // --- section instances (frm_md_multi_sections.cpp)
    // Adds an instance of the selected tab's section (`withoutQuast`: the
    // program's own add, quiet about the tab limit).
    void ДобавитьРаздел(const QString& dirt, bool withoutQuast);
    // Deletes the selected tab's instance after the question.
    void DeleteSectionInstance();
    // Empties the fields of an instance: texts and lists empty, dates today,
    // grids holding data one empty row; captions and check boxes stay.
    void очиститьВкладку(const QString& vk, int rr);
    // Leaves a grid with one empty data row, numbered.
    void ClearGrid(QWidget* grid);
    int tabInstance(int tab) const { return m_screen->tabInstance(tab); }
    int lastTabOfKey(const QString& key) const { return m_screen->lastTabOfKey(key); }

    // --- commands (frm_md_multi_commands.cpp)
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& buttonKey, const QString& itemKey);
    // True when the key was consumed.
    bool Form_KeyDown(int keyCode, int shift, QWidget* active);
    void EditFocusedField(QWidget* active);
    void setStatusText(const QString& text);
    QString statusText() const;

    // --- widgets
    QToolBar* Toolbar1 = nullptr;
    QStatusBar* SB1 = nullptr;
    QTabBar* TS1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QScrollBar* VS1 = nullptr;
    QScrollBar* VSFg = nullptr;
    QGroupBox* Frm2 = nullptr;
    QLineEdit* Text11 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* Комманда2 = nullptr;
    QMenu* ОПФ = nullptr;
    QAction* button(const QString& key) const { return m_buttons.value(key); }
    QMenu* buttonMenu(const QString& key) const { return m_menus.value(key); }
    QToolButton* toolButton(const QString& key) const;

    // --- WheelTarget
    QString activeControlName() const override;
    WheelGrid* activeGrid() override;
    WheelGrid* currentGrid() override;
    void focusTabStrip() override;
    int scrollValue() const override;
    int scrollMinimum() const override;
    int scrollMaximum() const override;
    void setScrollValue(int value) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void buildWindow();
    void createScreen();
    void runCommand(int command, QWidget* active);
    void hideCellEditors();
    double innerWidth() const;
    double innerHeight() const;
    void placeTwips(QWidget* w, const TwipRect& r);
    bool closeDialog();

    Form1* m_main;
    DialogServices m_services;
    SecondEditorDefinition m_def;
    SectionInstanceTable m_instances;
    QHash<int, QString> m_calculated;
    std::unique_ptr<SectionScreen> m_screen;
    std::unique_ptr<TextMetrics> m_metrics;
    QHash<QString, QAction*> m_buttons;
    QHash<QString, QMenu*> m_menus;
    QLabel* m_statusPanel = nullptr;
    bool m_formLoaded = false;
    bool m_ownerIsMain = false;
    bool m_unloaded = false;
    bool m_closing = false;
    int m_scrollPositions[301][21] = {};
    std::unique_ptr<WheelGrid> m_wheelGrid;
};
