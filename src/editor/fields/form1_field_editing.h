#pragma once
#include <QColor>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

#include "editor/fields/archive_list.h"
#include "definition/field_dependencies.h"
#include "editor/fields/field_editing.h"

class Form1;
class Grid;
struct FieldDefinition;
class QWidget;

// Field editing of the main window: the shared field editing with the
// main window's side of the commands that act on the focused field
// (calculate, the field buttons, the edit command) and of the settings
// check boxes. Lives as long as the window (a child of it).
class Form1FieldEditing : public FieldEditing, public DependencyView, public ArchiveSourceView {
public:
    explicit Form1FieldEditing(Form1& form);

    // `Form1.ApplyOneFolderSetting`.
    void ApplyOneFolderSetting(bool rebuildName);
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

    DocumentDefinition& definition();

    // FieldWindow
    const std::vector<FieldDefinition>& fields() const override;
    bool isDialog() const override { return false; }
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
    void openUserManual() override;
    void runFieldButton(int element) override;
    bool searchDictionary(QComboBox* combo, const FieldDefinition& field, const QString& textBefore) override;
    bool isDependencyTrigger(const FieldDefinition& field) const override;
    void applyFieldDependencies(int element) override;
    void restoreDefaultColumnWidths() override;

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

protected:
    bool& gridWritesFlag() override;
    int gridBeingEditedElement() const override;

private:
    const FieldDefinition* fieldOf(int element) const;
    void editAddress(int element);
    // The address editor's request with what it reads of this window.
    struct AddressDialogRequest addressRequest() const;

    Form1& m_form;
};

// The address editor's request with what the main window holds for it: the
// address database setting, the region names of its dictionaries and the
// type-word-first option.
struct AddressDialogRequest MainWindowAddressRequest(Form1& main, QWidget* parent);

// Gives the main window its field editing: connects every field control it
// creates and fills its services for the field commands. Call before
// Form_Load.
Form1FieldEditing* ConnectFieldEditing(Form1& form);
