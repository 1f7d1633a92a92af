#pragma once
#include <QString>

#include "editor/fields/field_events.h"

class DocumentDefinition;
class DependencyView;
class ArchiveSourceView;
class QWidget;

// What the main window's field workers use of the window.
class FieldWindow {
public:
    virtual ~FieldWindow() = default;
    virtual DocumentDefinition& definition() = 0;
    // `Form1.Элемент` for a control part: 0 the field's control, 1 caption,
    // 2 hint, 3 button; nullptr when there is none.
    virtual QWidget* elementControl(int element, int part) const = 0;
    virtual QWidget* activeControl() const = 0;
    // The grid element whose cell editor has the focus, -1 when none has.
    virtual int cellEditorElement() const = 0;
    virtual void hideCellEditors() = 0;

    // Document state: the modified flag and the window title that shows it.
    virtual void markModified() = 0;
    virtual void refreshTitle() = 0;
    virtual void cacheXmlParameters() = 0;
    virtual void setStatusText(const QString& text) = 0;

    // The section screen: the last element the layout placed in the frame
    // and the field scroll bar (a new value lays the instance out again).
    virtual int lastVisibleElement() const = 0;
    virtual int scrollValue() const = 0;
    virtual int scrollMaximum() const = 0;
    virtual void setScrollValue(int value) = 0;

    // Settings check boxes.
    virtual void applyOneFolderSetting(bool rebuildName) = 0;
    virtual void loadTableSettings() = 0;
    virtual void applyColumnWidths(double width, bool useDefaults, bool keepDefaults) = 0;

    // The toolbar's edit command (keyRed), its Help (the user manual) and
    // the field buttons.
    virtual void runEditCommand() = 0;
    virtual void openUserManual() = 0;
    virtual void runFieldButton(int element) = 0;

    virtual DependencyView& dependencyView() = 0;
    // The archive computation on the grid of `element`.
    virtual void calculateArchiveList(int element) = 0;
};

// The main window's workers of its field controls.
class MainFieldWorkers : public FieldWorkers {
public:
    explicit MainFieldWorkers(FieldWindow& window) : m_window(window) {}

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

    // `Form1.FocusNextField`: the next field of the instance that is no
    // separator, scrolling down while it lies below the frame.
    void FocusNextField(int element);
    // `Form1.Расчет`: the computation of the field that has the focus.
    void Расчет();
    // `Form1.ApplyFieldDependencies`.
    void ApplyFieldDependencies(int element);

private:
    const struct FieldDefinition* field(int element) const;
    bool isTrigger(int element) const;
    void changeEffects();
    bool enterMovesOn(int element, int keyCode);
    void calculateKladrPath(int element);

    FieldWindow& m_window;
};

// Text of a field control of any text-like family ("" for none) and writing
// it (a write raises the control's change event).
QString FieldControlText(const QWidget* control);
void SetFieldControlText(QWidget* control, const QString& text);
