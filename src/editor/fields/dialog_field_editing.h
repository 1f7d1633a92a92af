#pragma once
#include "editor/fields/field_editing.h"

class frmMDMulti;
struct AddressDialogRequest;

// Field editing of the settings and sub-record dialog: the shared field
// editing over the dialog's own fields, with the dialog's field buttons, its
// edit command (the address editor, or a nested dialog for a sub-record
// kind) and the lock of its kind-of-person box. A child of its dialog.
class DialogFieldEditing : public FieldEditing {
public:
    explicit DialogFieldEditing(frmMDMulti& dialog);

    // `frmMDMulti.RunFieldButton`.
    void RunFieldButton(int element);
    // `frmMDMulti.Редактирование`: the Исправить field EditSourceElement with
    // its display field EditTargetElement or, when there is no such pair, the
    // row of the grid whose cell editor is active. itsCopy edits the record
    // DialogValue of the copy list instead of the stored value.
    void Редактирование(bool itsCopy);
    // `frmMDMulti.ApplyKindPersonalLock`.
    void ApplyKindPersonalLock();

    // FieldWindow
    const std::vector<FieldDefinition>& fields() const override;
    bool isDialog() const override { return true; }
    QWidget* elementControl(int element, int part) const override;
    QWidget* activeControl() const override;
    int cellEditorElement() const override;
    void hideCellEditors() override;
    void markModified() override;
    void refreshTitle() override;
    void setStatusText(const QString& text) override;
    int lastVisibleElement() const override;
    int scrollValue() const override;
    int scrollMaximum() const override;
    void setScrollValue(int value) override;
    void runEditCommand() override;
    void openUserManual() override;
    void runFieldButton(int element) override { RunFieldButton(element); }
    bool searchDictionary(QComboBox* combo, const FieldDefinition& field, const QString& textBefore) override;
    void applyKindPersonalLock() override { ApplyKindPersonalLock(); }

protected:
    bool& gridWritesFlag() override;
    int gridBeingEditedElement() const override;

private:
    const FieldDefinition* fieldOf(int element) const;
    QString selectedTabCaption() const;
    AddressDialogRequest addressRequest() const;
    void editFieldValue(int source, int target, bool itsCopy);
    void editGridRow(bool itsCopy);
    // Opens a nested dialog for a sub-record of `kind`; false when the kind
    // is unknown and no dialog could open.
    bool openNested(const QString& kind, const QString& caption, int qMain, int kMain, int rowMain,
                    const QString& filter, bool itsCopy);

    frmMDMulti& m_dialog;
};

// Gives the dialog its field editing: connects every field control it
// creates and fills its services for the field commands. Runs when the
// dialog is created.
DialogFieldEditing* InstallDialogFieldEditing(frmMDMulti& dialog);
