#pragma once
#include <QColor>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

#include "editor/fields/archive_list.h"
#include "definition/field_dependencies.h"
#include "editor/fields/main_field_workers.h"

class Form1;
class Grid;
struct FieldDefinition;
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
    // `Form1.RunFieldButton`: the button beside the field `element`.
    void RunFieldButton(int element);
    // `Form1.Редактирование`. rj: opens the settings dialog. Otherwise edits
    // the address of the Исправить field EditSourceElement and writes its
    // readable form into EditTargetElement; itsCopy takes the value to edit
    // from the copy-list record DialogValue instead of the field.
    void Редактирование(bool itsCopy, bool rj);

    // The settings dialog that the edit command opens (the Parameters
    // command goes through the edit command).
    std::function<void()> settingsDialog;
    // The image chooser (`ChooseImageFile`, one file) and the folder chooser
    // (`ChooseFolderPath` of a folder field) of browse fields: the text for
    // the field, the current text when nothing was chosen. By default the
    // window's attachment choosers.
    std::function<QString(const QString& current)> chooseImageFile;
    std::function<QString(const QString& current, int element)> chooseFolder;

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
    const FieldDefinition* fieldOf(int element) const;
    void setFieldText(int element, const QString& text);
    void editAddress(int element);
    // The address editor's request with what it reads of this window.
    struct AddressDialogRequest addressRequest() const;
    void chooseFont(int element);
    void chooseColour(int element);
    void insertIntoText(QWidget* control, const QString& symbol);
    // The grid whose cell editor was used last (FGIndex), when it is on show.
    Grid* gridBeingEdited() const;
    // The symbol into every cell of the grid's selected block after the
    // question; false when the block is one cell or the answer is No (the
    // symbol then goes into the focused control's text). fromGrid: the grid
    // itself has the focus, and its cell editors go away first.
    bool insertIntoBlock(Grid& grid, const QString& symbol, bool fromGrid);

    Form1& m_form;
    MainFieldWorkers m_workers;
    FieldEventRouter* m_router = nullptr;
    // The caret of the focused combo box when the symbol window opened.
    int m_rememberedComboSelStart = 0;
    int m_rememberedComboSelLength = 0;
};

// The colour dialog of Цвет fields: the chosen colour, nothing when it was
// cancelled. A QColorDialog by default; tests replace it.
using ColourChooser = std::function<std::optional<QColor>()>;
ColourChooser& ColourDialogRunner();

// Gives the main window its field editing: connects every field control it
// creates and fills its services for the field commands. Call before
// Form_Load.
Form1FieldEditing* ConnectFieldEditing(Form1& form);
