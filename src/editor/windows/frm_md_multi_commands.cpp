// frmMDMulti: the toolbar, drop-down and shortcut-key dispatchers and the
// edit command keyRed.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "app/shared_state.h"
#include "app/twips.h"
#include "editor/commands/dialog_services.h"
#include "editor/fields/dialog_field_editing.h"
#include "editor/windows/frm_md_multi_grids.h"
#include "editor/windows/command_tables.h"
#include "editor/windows/frm_md_multi.h"
#include "subdocument/dialog_sub_document.h"
#include "editor/windows/texts.h"

namespace {
// Calls a service only when it is set, so a command whose service was never installed does
// nothing, with no error.
template <typename F, typename... Args>
void Call(const F& f, Args&&... args)
{
    if (f)
        f(std::forward<Args>(args)...);
}
}  // namespace

// The sub-document and dialog-editor services are added first. install then runs the field editing
// before the grid editing. The grid install stores the controlCreated hook it finds and calls that
// hook first, so each new control passes through the field-editing hook before a grid is attached.
DialogServices SecondEditorServices()
{
    DialogServices services;
    AddSubDocumentServices(services);
    AddDialogEditorServices(services);
    services.install = [](frmMDMulti& d) {
        InstallDialogFieldEditing(d);
        // After the field editing, whose control hook it chains.
        InstallDialogGridEditing(d);
    };
    return services;
}

// The toolbar buttons, the drop-down items and the shortcut keys all end here as a DialogCommand
// value. None does nothing.
void frmMDMulti::runCommand(int c, QWidget* active)
{
    auto& s = m_services;
    switch (DialogCommand(c)) {
    case DialogCommand::None: break;
    case DialogCommand::Close: close(); break;
    case DialogCommand::NewSubRecord:
        // The shared flag stays raised for the whole createSubRecord call and is lowered
        // afterwards. The grid editor's suppressSelectionEvents points at this same flag.
        SuppressSubDocFieldEvents = true;
        Call(s.createSubRecord, *this);
        SuppressSubDocFieldEvents = false;
        break;
    case DialogCommand::ClearAll: Call(s.askClearFields, *this, -1); break;
    case DialogCommand::ClearPrint: Call(s.askClearFields, *this, 0); break;
    case DialogCommand::ClearXml: Call(s.askClearFields, *this, 1); break;
    case DialogCommand::Save: Call(s.saveSubDocument, *this, false); break;
    case DialogCommand::SaveAndClose:
        // Save passes false and leaves the dialog open. SaveAndClose passes true and closes
        // through closeDialog only when the save reports success.
        if (s.saveSubDocument && s.saveSubDocument(*this, true))
            closeDialog();
        break;
    case DialogCommand::DeclarantMenu: {
        // Just below the toolbar, at the button's left edge.
        QToolButton* b = toolButton(QStringLiteral("keyDeclarant"));
        // Without the button, the menu opens at the dialog's left edge.
        const int left = b ? b->mapTo(this, QPoint(0, 0)).x() : 0;
        // Toolbar height less 50 twips, about 3 pixels at 96 dots per inch, so the menu overlaps
        // the toolbar's bottom edge slightly.
        const int top = Toolbar1->height() - TwipsToPixelsY(50, screen());
        ОПФ->popup(mapToGlobal(QPoint(left, top)));
        break;
    }
    case DialogCommand::Copy: Call(s.copySelection, *this); break;
    case DialogCommand::PasteInto: Call(s.paste, *this, true); break;
    case DialogCommand::PasteReplace: Call(s.paste, *this, false); break;
    case DialogCommand::Undo: Call(s.undo, *this); break;
    case DialogCommand::AddSection: ДобавитьРаздел(QString(), false); break;
    case DialogCommand::DeleteSection: DeleteSectionInstance(); break;
    case DialogCommand::InsertRows: Call(s.insertRows, *this); break;
    case DialogCommand::DeleteRows:
        // False marks the command form. Form_KeyDown passes true for the Delete key.
        if (s.deleteRows)
            s.deleteRows(*this, false);
        break;
    case DialogCommand::Calculate: Call(s.calculate, *this); break;
    case DialogCommand::CopyFromDocument: Call(s.copyFrom, *this, true); break;
    case DialogCommand::InsertSymbol: Call(s.insertSymbol, *this); break;
    case DialogCommand::Edit: EditFocusedField(active); break;
    case DialogCommand::UserManual: Комманда2_Click(); break;
    case DialogCommand::Relayout: Form_Resize(); break;
    }
}

void frmMDMulti::Toolbar1_ButtonClick(const QString& key)
{
    runCommand(int(DialogButtonCommand(key)), QApplication::focusWidget());
}

// Only the item key chooses the command; the button key is ignored.
void frmMDMulti::Toolbar1_ButtonMenuClick(const QString&, const QString& itemKey)
{
    runCommand(int(DialogMenuItemCommand(itemKey)), QApplication::focusWidget());
}

bool frmMDMulti::Form_KeyDown(int keyCode, int shift, QWidget* active)
{
    // Whether the focus is in a grid or cell editor, and whether the dialog is in settings mode,
    // are passed in, so the same key can map to different actions.
    const DialogShortcut a = DialogShortcutFor(keyCode, shift, IsGridOrCellEditor(active), settingsMode());
    if (a.consumeOnSuccess) {
        // Delete in a grid reaches the grid unless rows or cells were changed.
        return m_services.deleteRows ? m_services.deleteRows(*this, true) : false;
    }
    // A key that is not consumed returns false and reaches the focused control.
    if (!a.consume)
        return false;
    runCommand(int(a.command), active);
    return true;
}

void frmMDMulti::EditFocusedField(QWidget* active)
{
    // Both shared edit markers are reset to -1 before any of the paths below run.
    EditSourceElement = -1;
    EditTargetElement = -1;
    auto editCell = [this] {
        Call(m_services.editField, *this, false);
        hideCellEditors();
    };
    // With the focus in a cell editor, the edit is a cell edit, and the cell editors are put away
    // afterwards.
    if (active && IsCellEditorName(active->objectName())) {
        editCell();
        return;
    }
    const int i = GetElementNumber(active);
    const int row = ElementFieldRow(i);
    const int rows = int(m_def.Fields.size());
    // A control with no element (-1), or a field row outside the definition, falls through to the
    // cell edit at the end.
    if (i >= 0 && row >= 0 && row < rows) {
        const FieldDefinition& own = m_def.Fields[size_t(row)];
        // On an Исправить field (or its button) whose display field follows.
        if (row + 1 < rows && m_def.Fields[size_t(row) + 1].Mode == QLatin1String("1")
            && own.Kind == FieldKinds::kEdit) {
            Call(m_services.runFieldButton, *this, i);
            return;
        }
        // On the display field that follows an Исправить field of the same instance.
        const int first = m_screen->firstField(FindSectionIndex(own.SectionKey));
        if (row > first && own.Mode == QLatin1String("1") && m_def.Fields[size_t(row) - 1].Kind == FieldKinds::kEdit) {
            if (QWidget* b = Элемент(i - 1, 3).control)
                b->setFocus();
            Call(m_services.runFieldButton, *this, i - 1);
            return;
        }
    }
    // Every other case runs the cell edit.
    editCell();
}

bool frmMDMulti::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    auto* w = static_cast<QWidget*>(watched);
    // Key preview: every key of this window, once, before the focused control.
    if (w->window() != this || (w != QApplication::focusWidget() && w != this))
        return QDialog::eventFilter(watched, event);
    int code = 0, shift = 0;
    // An untranslatable key returns false and reaches its control as usual.
    if (!TranslateKey(static_cast<QKeyEvent*>(event), code, shift))
        return false;
    return Form_KeyDown(code, shift, QApplication::focusWidget());
}
