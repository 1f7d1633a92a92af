/*
 * Connects the shared grid editing to the settings and sub-record dialog. DialogGridHost adapts
 * the dialog to WindowGridHost: it hands out the dialog's definition, element values, column
 * combos and tab strip, and sends changes, renumbering, classifier searches and status text back
 * to the dialog. InstallDialogGridEditing creates the host as a named child of the dialog and lets
 * it build the editor. It then stores the editor's operations in the dialog's services. The lookup
 * functions find the host again by that object name, so they return null until the install has
 * run.
 */
#include "editor/windows/frm_md_multi_grids.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTabBar>

#include "app/shared_state.h"
#include "dictionary/frm_clsf.h"
#include "editor/commands/dialog_dictionary.h"
#include "editor/commands/dialog_services.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "editor/windows/frm_md_multi.h"
#include "editor/windows/window_grid_host.h"

namespace {

constexpr const char* kHostName = "dialogGridEditingHost";

class DialogGridHost : public WindowGridHost {
public:
    // The base receives the address of SuppressGridEventsM, so setting that dialog member is seen
    // by the shared grid editing.
    explicit DialogGridHost(frmMDMulti& dialog)
        : WindowGridHost(&dialog, dialog.Frame1, &dialog.SuppressGridEventsM), m_dialog(dialog)
    {
    }

    // --- definition
    std::vector<FieldDefinition>& fields() const override { return m_dialog.definition().Fields; }
    std::vector<ColumnDefinition>& columns() const override { return m_dialog.definition().Columns; }
    int fieldRowOfKey(const QString& key) const override { return m_dialog.НомерЗакладки(key); }
    QString dictionaryCode(const QString& value, const QString& dictionary) const override
    {
        return GetDictionaryCodeFromText(m_dialog.definition().Dictionaries, value, dictionary);
    }

    // --- window
    ElementValue elementValue(int element) const override { return m_dialog.Элемент(element, 0); }
    QComboBox* windowColumnCombo(int columnRow) const override { return m_dialog.CmT(columnRow); }
    QTabBar* tabStrip() const override { return m_dialog.TS1; }
    // True makes the shared editor follow the dialog's rules instead of the main window's.
    bool dialogRules() const override { return true; }
    void relayoutShownSection() override
    {
        m_dialog.LayoutSection(m_dialog.CurrentSectionTag, m_dialog.CurrentSectionInstance, false);
    }
    // Each grid change sets NoSaveM and rebuilds the title, so the modified mark appears at once.
    void markModified() override
    {
        m_dialog.NoSaveM = true;
        m_dialog.ЗаголовокОкна();
    }
    // Goes through the toolbar dispatcher with keyRed, the same path as a click on the edit
    // button.
    void clickEditButton() override { m_dialog.Toolbar1_ButtonClick(QStringLiteral("keyRed")); }
    void renumber(EditingGrid& grid) override
    {
        auto* control = dynamic_cast<GridControl*>(&grid);
        // GridControl grids use the dialog's renumberGridRows service when it is installed. Any
        // other grid, or a missing service, gets plain RenumberRows.
        if (control && m_dialog.services().renumberGridRows)
            m_dialog.services().renumberGridRows(m_dialog, control, elementOf(&grid));
        else
            RenumberRows(grid);
    }
    bool classifierSearch(QComboBox* combo, const QString& caption, const QString& dictionary,
                          const QString& textBefore) override
    {
        return ShowClassifierSearch(combo, caption, dictionary, DialogDictionaryPrefix(m_dialog),
                                    m_dialog.definition().Dictionaries, textBefore, [this] { m_dialog.Комманда2_Click(); });
    }
    void gridEntered(int element) override { m_dialog.FGIndexM = element; }

    // --- choosers
    void setStatusText(const QString& text) override { m_dialog.setStatusText(text); }
    int schemaVersion() override
    {
        Form1* main = m_dialog.mainWindow();
        // With no main window, schema version code 5 is used.
        return main ? main->definition().SchemaVersionCode : 5;
    }

private:
    frmMDMulti& m_dialog;
};

DialogGridHost* HostOf(const frmMDMulti& dialog)
{
    // Searches the dialog's direct children only, by the name set at install; the result is null
    // before the install.
    return dialog.findChild<DialogGridHost*>(QString::fromLatin1(kHostName), Qt::FindDirectChildrenOnly);
}

}  // namespace

GridEditor& InstallDialogGridEditing(frmMDMulti& dialog)
{
    auto* host = new DialogGridHost(dialog);
    host->setObjectName(QString::fromLatin1(kHostName));
    GridEditor* editor = host->createEditor(&dialog, true);
    // This is the same shared flag that runCommand raises around createSubRecord.
    editor->suppressSelectionEvents = &SuppressSubDocFieldEvents;
    DialogServices& s = dialog.services();
    s.hideCellEditors = [editor](frmMDMulti&) { editor->УбратьКомбо(); };
    s.insertRows = [editor](frmMDMulti&) { editor->ВставитьСтроку(false); };
    s.deleteRows = [editor](frmMDMulti&, bool forDeleteKey) { return editor->УдалитьСтроку(forDeleteKey); };
    // The hook found here is called first inside the new one, so the field editing installed
    // before keeps its hook.
    auto previous = s.controlCreated;
    s.controlCreated = [editor, previous](frmMDMulti& d, QWidget* control, int element) {
        if (previous)
            previous(d, control, element);
        if (auto* grid = qobject_cast<GridControl*>(control))
            editor->attach(*grid, element);
    };
    // The VSFg spin is wired to the host here.
    host->connectRowSpin(dialog.VSFg);
    s.copySelection = [host, editor](frmMDMulti&) { CopySelectionToClipboard(*host, *editor); };
    s.paste = [host, editor](frmMDMulti&, bool ins) { PasteFromClipboard(*host, *editor, ins); };
    return *editor;
}

GridEditor* DialogGridEditingOf(const frmMDMulti& dialog)
{
    DialogGridHost* host = HostOf(dialog);
    return host ? host->editor : nullptr;
}

ChooserHost* DialogChoosersOf(const frmMDMulti& dialog) { return HostOf(dialog); }
