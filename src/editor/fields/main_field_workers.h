#pragma once
#include <QString>

#include <vector>

#include "editor/fields/field_events.h"

struct FieldDefinition;
class QComboBox;
class QWidget;

// What the field workers use of their window: the main window or the
// settings and sub-record dialog. The two differ where isDialog() says so.
class FieldWindow {
public:
    virtual ~FieldWindow() = default;
    // The window's field rows: the main window's current definition, the
    // dialog's own.
    virtual const std::vector<FieldDefinition>& fields() const = 0;
    // The settings and sub-record dialog: its change workers only mark it
    // changed, and do nothing while it fills its own fields; no number
    // format, export cache, dependent field or settings box acts there.
    virtual bool isDialog() const = 0;
    // `Элемент` for a control part: 0 the field's control, 1 caption,
    // 2 hint, 3 button; nullptr when there is none.
    virtual QWidget* elementControl(int element, int part) const = 0;
    virtual QWidget* activeControl() const = 0;
    // The grid element whose cell editor has the focus, -1 when none has.
    virtual int cellEditorElement() const = 0;
    virtual void hideCellEditors() = 0;

    // The window's state: the modified flag (DocumentModified, the dialog's
    // NoSaveM) and the title that shows it.
    virtual void markModified() = 0;
    virtual void refreshTitle() = 0;
    virtual void setStatusText(const QString& text) = 0;

    // The section screen: the last element the layout placed in the frame
    // and the field scroll bar (a new value lays the instance out again).
    virtual int lastVisibleElement() const = 0;
    virtual int scrollValue() const = 0;
    virtual int scrollMaximum() const = 0;
    virtual void setScrollValue(int value) = 0;

    // The toolbar's edit command (keyRed), its Help (the user manual) and
    // the field buttons.
    virtual void runEditCommand() = 0;
    virtual void openUserManual() = 0;
    virtual void runFieldButton(int element) = 0;
    // The dictionary search for a combo box whose field has a dictionary;
    // true when it picked an item (on cancel the combo shows textBefore).
    virtual bool searchDictionary(QComboBox* combo, const FieldDefinition& field, const QString& textBefore) = 0;

    // --- the main window's own
    virtual void cacheXmlParameters() {}
    // A combo whose choice changes which other fields apply, and those rules.
    virtual bool isDependencyTrigger(const FieldDefinition&) const { return false; }
    virtual void applyFieldDependencies(int) {}
    // Settings check boxes.
    virtual void applyOneFolderSetting(bool) {}
    virtual void loadTableSettings() {}
    virtual void restoreDefaultColumnWidths() {}
    virtual void applyColumnWidths(double, bool, bool) {}
    // The archive computation on the grid of `element`.
    virtual void calculateArchiveList(int) {}

    // --- the dialog's own
    // The kind-of-person box governs which request fields are open.
    virtual void applyKindPersonalLock() {}
};

// The workers of the field controls of either editor window.
class EditorFieldWorkers : public FieldWorkers {
public:
    explicit EditorFieldWorkers(FieldWindow& window) : m_window(window) {}

    void HandleTextChange(int element) override;
    void NormalizeTextOnLeave(int element) override;
    bool HandleTextKeyDown(int element, int keyCode, int shift) override;
    void HandleMemoChange(int element) override;
    void NormalizeMemoOnLeave(int element) override;
    void HandleComboClick(int element) override;
    void HandleComboChange(int element) override;
    void NormalizeComboOnLeave(int element) override;
    bool HandleComboKeyDown(int element, int keyCode, int shift) override;
    void HandleCheckClick(int element) override;
    bool HandleCheckKeyDown(int element, int keyCode, int shift) override;
    void HandleDateChange(int element) override;
    bool HandleDateKeyDown(int element, int keyCode, int shift) override;
    void RunFieldButton(int element) override;

    // `FocusNextField`: the next field of the instance that is no
    // separator, scrolling down while it lies below the frame.
    void FocusNextField(int element);
    // `Form1.Расчет`: the computation of the field that has the focus.
    void Расчет();
    // `Form1.ApplyFieldDependencies`.
    void ApplyFieldDependencies(int element);

private:
    const FieldDefinition* field(int element) const;
    bool isTrigger(int element) const;
    // While the window fills its own fields: SuppressFieldEvents of the main
    // window, SuppressSubDocFieldEvents of the dialog.
    bool filling() const;
    void changeEffects();
    bool enterMovesOn(int element, int keyCode);
    void calculateKladrPath(int element);

    FieldWindow& m_window;
};

// Text of a field control of any text-like family ("" for none) and writing
// it (a write raises the control's change event).
QString FieldControlText(const QWidget* control);
void SetFieldControlText(QWidget* control, const QString& text);
