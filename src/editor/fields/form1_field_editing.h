#pragma once
#include <QObject>

#include <memory>

#include "editor/fields/archive_list.h"
#include "editor/fields/field_dependencies.h"
#include "editor/fields/main_field_workers.h"

class Form1;
class Grid;
class QWidget;

// Takes back the last edit of a text box, a multi-line box or the edit box
// of a combo; an undo right after restores it. Any other control: nothing.
void UndoTextControl(QWidget* active);

// Field editing of the main window: its field workers, the event router of
// its field controls, and the window's side of the commands that act on the
// focused field (calculate, symbol insertion, undo) and of the settings
// check boxes. Lives as long as the window (a child of it).
class Form1FieldEditing : public QObject, public FieldWindow, public DependencyView, public ArchiveSourceView {
public:
    explicit Form1FieldEditing(Form1& form);

    MainFieldWorkers& workers() { return m_workers; }
    FieldEventRouter& router() { return *m_router; }

    // `Form1.ApplyOneFolderSetting`.
    void ApplyOneFolderSetting(bool rebuildName);
    // `Form1.UndoActiveEdit`: takes back the last edit of the focused text
    // field; a second undo right after restores it.
    void UndoActiveEdit();
    // `Form1.ChooseAndInsertSymbol` and `Form1.ВставитьСИМВ`.
    void ChooseAndInsertSymbol();
    void ВставитьСИМВ(const QString& symbol);
    // The archive list computation on the grid of `element`.
    void calculateArchiveList(int element) override;

    // FieldWindow
    DocumentDefinition& definition() override;
    QWidget* elementControl(int element, int part) const override;
    QWidget* activeControl() const override;
    int cellEditorElement() const override;
    void hideCellEditors() override;
    void markModified() override;
    void refreshTitle() override;
    void cacheXmlParameters() override;
    void setStatusText(const QString& text) override;
    int lastVisibleElement() const override;
    int scrollValue() const override;
    int scrollMaximum() const override;
    void setScrollValue(int value) override;
    void applyOneFolderSetting(bool rebuildName) override { ApplyOneFolderSetting(rebuildName); }
    void loadTableSettings() override;
    void applyColumnWidths(double width, bool useDefaults, bool keepDefaults) override;
    void runEditCommand() override;
    void runFieldButton(int element) override;
    DependencyView& dependencyView() override { return *this; }

    // DependencyView
    QString text(int element) const override;
    bool enabled(int element) const override;
    void setEnabled(int element, int part, bool enabled) override;
    QString selectedTabTag() const override;
    QString selectedTabCaption() const override;
    bool instanceAdded(int section, int instance) const override;

    // ArchiveSourceView
    int tabCount() const override;
    QString tabTag(int tab) const override;
    QString tabCaption(int tab) const override;
    QString fieldText(int element) const override;
    std::optional<QStringList> tableColumn(int element, int column) const override;

private:
    void insertIntoText(QWidget* control, const QString& symbol);
    bool insertIntoBlock(Grid& grid, const QString& symbol);

    Form1& m_form;
    MainFieldWorkers m_workers;
    FieldEventRouter* m_router = nullptr;
    // The caret of the focused combo box when the symbol window opened.
    int m_rememberedComboSelStart = 0;
    int m_rememberedComboSelLength = 0;
};

// Gives the main window its field editing: connects every field control it
// creates and fills its services for the field commands. Call before
// Form_Load.
Form1FieldEditing* ConnectFieldEditing(Form1& form);
