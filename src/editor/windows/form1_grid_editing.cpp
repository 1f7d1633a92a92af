/*
 * Connects the shared grid editor to the main window and routes copy and paste by the focused
 * widget. InstallGridEditing creates a Form1GridHost that adapts the window and its document
 * definition to WindowGridHost, creates the GridEditor, and stores lambdas in the window's
 * services for hiding cell editors, the row commands, attaching each new grid control, copying and
 * pasting. Copy and paste first look for a grid: a focused cell editor or grid goes through the
 * grid clipboard helpers, and any other control is handled by its field kind. The host is later
 * found by its object name, so GridEditingOf and ChoosersOf return nullptr until installation.
 */
#include "editor/windows/form1_grid_editing.h"

#include "definition/field_kinds.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QTabBar>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <optional>

#include "app/twips.h"
#include "dialogs/folder_pickers.h"
#include "dictionary/frm_clsf.h"
#include "editor/commands/attachment_choosers.h"
#include "editor/commands/file_choosers.h"
#include "editor/grids/cell_clipboard.h"
#include "editor/grids/cell_rules.h"
#include "editor/grids/visible_rows.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/style_cells.h"
#include "editor/grids/texts.h"
#include "editor/grids/grid_editor.h"
#include "editor/windows/window_grid_host.h"
#include "editor/windows/element_controls.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"

namespace {

// Object name given to the host at install and searched by HostOf; both must use this same string.
constexpr const char* kHostName = "gridEditingHost";

// TextClipboard over the application clipboard; each call tolerates a null clipboard, reading as
// no text and writing nothing.
class SystemClipboard final : public TextClipboard {
public:
    bool hasText() const override { return board() && !board()->text().isEmpty(); }
    QString text() const override { return board() ? board()->text() : QString(); }
    void setText(const QString& text) override
    {
        if (QClipboard* b = board()) {
            b->clear();
            b->setText(text);
        }
    }

private:
    static QClipboard* board() { return QGuiApplication::clipboard(); }
};

// The selected text of a text control; nullopt for a control that has none.
std::optional<QString> SelectedTextOf(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->selectedText();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit() ? combo->lineEdit()->selectedText() : QString();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return text->textCursor().selectedText().replace(QChar(0x2029), QStringLiteral("\r\n"));
    return std::nullopt;
}

// The control's own paste, which Ctrl+V would have given it had the window
// not taken the key: the clipboard text at the caret.
void NativePaste(QWidget* w)
{
    // A combo without its own line edit takes nothing here.
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->paste();
    else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        combo->lineEdit()->paste();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        text->paste();
}

// The caret paste into a text control: the paste text replaces the selection
// and the caret stands after it. False for a control without text.
bool InsertIntoControl(QWidget* w, const QString& pasteText)
{
    // An editable combo's line edit is handled as a QLineEdit, so such combos take the first
    // branch.
    QLineEdit* line = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        line = combo->lineEdit();
    if (line) {
        // With a selection the insertion starts at the selection start and replaces its length;
        // without one, length is 0 and text is only inserted. caret is a non-const local handed to
        // InsertAtCaret and then used as the new cursor position.
        int caret = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        const int length = static_cast<int>(line->selectedText().size());
        line->setText(InsertAtCaret(line->text(), caret, length, pasteText));
        line->setCursorPosition(caret);
        line->setFocus();
        return true;
    }
    // A combo with no line edit: the paste text is inserted at position 0 of the current text,
    // replacing nothing.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {  // a list without its own edit
        int caret = 0;
        combo->setCurrentText(InsertAtCaret(combo->currentText(), caret, 0, pasteText));
        combo->setFocus();
        return true;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        // A multi-line box takes each line break as one.
        text->textCursor().insertText(QString(pasteText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        text->setFocus();
        return true;
    }
    return false;
}

// Adapts Form1 and its document definition to WindowGridHost. It keeps references to both, so it
// must not outlive the form; the grid-event suppress flag it passes on is the global
// SuppressGridEvents.
class Form1GridHost : public WindowGridHost {
public:
    explicit Form1GridHost(Form1& form)
        : WindowGridHost(&form, form.Frame1, &SuppressGridEvents), m_form(form), m_def(form.definition())
    {
    }

    // --- definition
    std::vector<FieldDefinition>& fields() const override { return m_def.Fields; }
    std::vector<ColumnDefinition>& columns() const override { return m_def.Columns; }
    int fieldRowOfKey(const QString& key) const override { return m_def.НомерЗакладки(key); }
    QString dictionaryCode(const QString& value, const QString& dictionary) const override
    {
        return m_def.НайтиВКлассификаторе(value, dictionary, false);
    }

    // --- window
    ElementValue elementValue(int element) const override { return m_form.Элемент(element, 0); }
    QComboBox* windowColumnCombo(int columnRow) const override { return m_form.CmT(columnRow); }
    QTabBar* tabStrip() const override { return m_form.TS1; }
    QLineEdit* documentNameBox() const override { return m_form.TextFile; }
    void relayoutShownSection() override { m_form.LayoutSection(m_form.shownSectionKey, m_form.shownInstance); }
    // Sets the global modified flag first, then rebuilds the window caption through ЗаголовокОкна
    // so the caption reflects the change.
    void markModified() override
    {
        DocumentModified = true;
        m_form.ЗаголовокОкна();
    }
    void clickEditButton() override { m_form.Toolbar1_ButtonClick(QStringLiteral("keyRed")); }
    void renumber(EditingGrid& grid) override { RenumberRows(grid); }
    bool classifierSearch(QComboBox* combo, const QString& caption, const QString& dictionary,
                          const QString& textBefore) override
    {
        // Opens the classifier search over the definition's dictionaries with an empty fourth
        // argument; its help action presses the toolbar Help button.
        return ShowClassifierSearch(combo, caption, dictionary, QString(), m_def.Dictionaries, textBefore,
                                    [this] { m_form.Toolbar1_ButtonClick(QStringLiteral("Help")); });
    }
    // Empty: the main window runs no pending events when the editor asks for it.
    void processEvents() override {}

    // --- choosers
    void setStatusText(const QString& text) override { m_form.setStatusText(text); }
    int schemaVersion() override { return m_def.SchemaVersionCode; }

private:
    Form1& m_form;
    DocumentDefinition& m_def;
};

// Builds the callbacks the grid paste routines need. They capture host and editor by reference, so
// the result must not outlive either; inside PasteFromClipboard it is a local and does not.
GridCommandHost PasteHost(WindowGridHost& host, GridEditor& editor)
{
    GridCommandHost h;
    h.suppress = &host.suppressFlag();
    h.hideEditors = [&editor] { editor.УбратьКомбо(); };
    h.paintStyleCell = [&host](EditingGrid& g, int row, int col) { host.paintStyleCell(g, row, col); };
    h.renumber = [&host](EditingGrid& g) { host.renumber(g); };
    return h;
}

}  // namespace

// `CopySelectionToClipboard` of either window.
void CopySelectionToClipboard(WindowGridHost& host, GridEditor& editor)
{
    SystemClipboard clipboard;
    // A focused cell editor belongs to the editor's active grid; any other widget is mapped to a
    // grid by the host, or to none.
    QWidget* active = QApplication::focusWidget();
    EditingGrid* grid = nullptr;
    if (editor.isCellEditor(active))
        grid = editor.activeGrid();
    else
        grid = host.gridOfWidget(active);
    if (grid) {
        // CopyGridSelectionText gets a callback for the single-cell case: the editor's selected
        // text when a cell editor has focus, otherwise the current cell's stored text.
        const QString text = CopyGridSelectionText(*grid, [&]() -> QString {
            if (editor.isCellEditor(active))
                return SelectedTextOf(active).value_or(QString());
            return grid->textMatrix(grid->row(), grid->col());
        });
        clipboard.setText(text);
    } else if (QTabBar* tabs = host.tabStrip(); active && active == tabs) {
        clipboard.setText(tabs->tabText(tabs->currentIndex()));
    } else if (active && ControlRegistry::elementOf(active) < 0 && active != host.documentNameBox()) {
        host.setStatusText(ClipboardTexts::kCopyRefused);
        return;
    } else if (auto* line = qobject_cast<QLineEdit*>(active); line && line->echoMode() != QLineEdit::Normal) {
        // A password never goes to the clipboard.
        host.setStatusText(ClipboardTexts::kCopyRefused);
        return;
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(active)) {
        // The date is copied through QDate::toString() with no format argument.
        clipboard.setText(date->date().toString());
    } else if (const std::optional<QString> selected = SelectedTextOf(active)) {
        clipboard.setText(*selected);
    } else {
        // A check box, a button: nothing to copy.
        host.setStatusText(ClipboardTexts::kCopyRefused);
        return;
    }
    host.setStatusText(ClipboardTexts::kCopyDone);
}

// `Вставить` of either window: the clipboard text into the focused control; a cell block
// goes into the grid.
void PasteFromClipboard(WindowGridHost& host, GridEditor& editor, bool ins)
{
    SystemClipboard clipboard;
    // An empty or missing clipboard stops here, before focus is examined.
    if (!clipboard.hasText()) {
        host.setStatusText(ClipboardTexts::kClipboardEmpty);
        return;
    }
    QString text = clipboard.text();
    if (!host.dialogRules())
        text.remove(QChar(30));
    QWidget* active = QApplication::focusWidget();
    const bool fromEditor = editor.isCellEditor(active);
    // Grid resolution is the same as in the copy path.
    EditingGrid* grid = fromEditor ? editor.activeGrid() : host.gridOfWidget(active);
    if (grid) {
        GridCommandHost h = PasteHost(host, editor);
        // A cell block bypasses the caret logic: editors are hidden first and focus goes back to
        // the grid. After a successful paste started from a cell editor no status is shown;
        // otherwise done or refused is reported.
        if (IsCellBlock(text)) {
            editor.УбратьКомбо();
            const bool pasted = PasteIntoGrid(*grid, text, h);
            host.focusGrid(grid);
            if (pasted)
                host.markModified();
            if (!pasted || !fromEditor)
                host.setStatusText(pasted ? ClipboardTexts::kPasteDone : ClipboardTexts::kPasteRefused);
            return;
        }
        // Only a focused cell editor can receive text at a caret; with the grid itself focused,
        // target stays null.
        QWidget* target = fromEditor ? active : nullptr;
        const ValuePaste outcome = PasteValueIntoSelection(*grid, text, h);
        bool atCaret = false;
        // Written to all selected cells marks the document modified; Declined and the remaining
        // outcomes decide below whether the text goes in at a caret.
        if (outcome == ValuePaste::WrittenToAll) {
            host.markModified();
        } else if (outcome == ValuePaste::Declined) {
            const QString current = grid->textMatrix(grid->row(), grid->col());
            QString targetText = current;
            if (auto* line = qobject_cast<QLineEdit*>(target))
                targetText = line->text();
            else if (auto* combo = qobject_cast<QComboBox*>(target))
                targetText = combo->currentText();
            if (targetText != current) {
                if (auto* line = qobject_cast<QLineEdit*>(target))
                    line->clear();
                else if (auto* combo = qobject_cast<QComboBox*>(target))
                    combo->setCurrentText(QString());
                atCaret = true;
            }
        } else {
            // Remaining outcomes: a style editor listed in ICm1 always pastes at the caret, as
            // does any target when ins is set; the target check keeps a null target from counting
            // as a style editor.
            const bool styleEditor = std::find(editor.ICm1.begin(), editor.ICm1.end(), target) != editor.ICm1.end()
                                     && target;
            atCaret = styleEditor || ins;
        }
        // A one-cell paste into an editor without ins uses the control's own paste, so the text
        // lands where Ctrl+V would put it.
        if (!atCaret && outcome == ValuePaste::OneCell && target)
            NativePaste(target);
        if (atCaret) {
            if (target) {
                target->setVisible(true);
                InsertIntoControl(target, text);
            } else {
                // A grid has no caret: the text goes in front of the cell's text.
                grid->setTextMatrix(grid->row(), grid->col(), text + grid->textMatrix(grid->row(), grid->col()));
                // Prepending changes the cell directly, so the document is marked modified here.
                host.markModified();
            }
        }
        // Declined with the editor's text unchanged, or Ctrl+V on the grid itself: nothing was written.
        const bool written = outcome == ValuePaste::WrittenToAll || atCaret || (outcome == ValuePaste::OneCell && target);
        host.setStatusText(written ? ClipboardTexts::kPasteDone : ClipboardTexts::kPasteRefused);
        return;
    }
    // The document name box is not a grid control: with ins it takes the text at its caret.
    if (active && active == host.documentNameBox() && ins) {
        InsertIntoControl(active, text);
        host.setStatusText(ClipboardTexts::kPasteDone);
        return;
    }
    // Outside grids the field is chosen by element number. A control without one gets nothing,
    // except that the document name box receives its native paste here; the status still reads
    // kCopyRefused.
    const int element = active ? ControlRegistry::elementOf(active) : -1;
    if (element < 0) {
        if (active && active == host.documentNameBox())
            NativePaste(active);
        host.setStatusText(ClipboardTexts::kCopyRefused);
        return;
    }
    // The remainder by 1000 is the field row: element 2005 looks up field 5.
    const FieldDefinition* field = host.field(element % 1000);
    const QString kind = field ? field->Kind : QString();
    bool written = false;
    // Combos, texts and text dates all take the paste; only the one-line kinds have their line
    // breaks joined first.
    if (kind == FieldKinds::kCombo || kind == FieldKinds::kText || kind == FieldKinds::kTextDate) {
        // One-line fields (in the dialog also the text dates) take the lines as one.
        if (kind == FieldKinds::kCombo || (kind == FieldKinds::kTextDate && host.dialogRules())
            || (kind == FieldKinds::kText && field->Lines == QStringLiteral("1")))
            clipboard.setText(clipboard.text().replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        if (ins)
            InsertIntoControl(active, text);
        else
            NativePaste(active);
        written = true;
    } else if (kind == FieldKinds::kDate) {
        auto* date = qobject_cast<QDateTimeEdit*>(active);
        // Only text that parses, after trimming, in the current locale's short date format is
        // taken; a failed parse or a focused control that is no date editor leaves the field
        // unchanged and reports refused.
        const QDate value = QLocale().toDate(text.trimmed(), QLocale::ShortFormat);
        if (date && value.isValid()) {
            date->setDate(value);
            written = true;
        }
    }
    // A text that is no date, a check box or a button takes nothing.
    host.setStatusText(written ? ClipboardTexts::kPasteDone : ClipboardTexts::kPasteRefused);
}

GridEditor& InstallGridEditing(Form1& form)
{
    // The host is created with the form handed to its base and then named so HostOf can find it
    // later.
    auto* host = new Form1GridHost(form);
    host->setObjectName(QString::fromLatin1(kHostName));
    // The editor is created on Frame1's parent when Frame1 has one, otherwise on the form.
    QWidget* window = form.Frame1 && form.Frame1->parentWidget() ? form.Frame1->parentWidget() : &form;
    GridEditor* editor = host->createEditor(window, false);
    Form1Services& s = form.services();
    s.hideCellEditors = [editor] { editor->УбратьКомбо(); };
    s.insertRow = [editor] { editor->ВставитьСтроку(false); };
    s.deleteRow = [editor](bool forDeleteKey) { return editor->УдалитьСтроку(forDeleteKey); };
    // The earlier controlCreated handler is kept and called first, so installation adds to it
    // instead of replacing it; each created GridControl is then attached to the editor with its
    // element number.
    auto previous = s.controlCreated;
    s.controlCreated = [editor, previous](QWidget* control, int element) {
        if (previous)
            previous(control, element);
        if (auto* grid = qobject_cast<GridControl*>(control))
            editor->attach(*grid, element);
    };
    host->connectRowSpin(form.VSFg);
    s.copySelection = [host, editor] { CopySelectionToClipboard(*host, *editor); };
    s.paste = [host, editor](bool ins) { PasteFromClipboard(*host, *editor, ins); };
    return *editor;
}

void RenumberAllGrids(Form1& form)
{
    // Only GridControls of family FG whose row numbers need renewing are renumbered; other members
    // are skipped.
    for (QWidget* w : form.controls().members(Family::FG))
        if (auto* grid = qobject_cast<GridControl*>(w); grid && RowNumbersNeedRenewing(*grid))
            RenumberRows(*grid);
}

namespace {
Form1GridHost* HostOf(const Form1& form)
{
    // The search covers only the form's direct children and the name set in InstallGridEditing, so
    // it gives nullptr before installation.
    return form.findChild<Form1GridHost*>(QString::fromLatin1(kHostName), Qt::FindDirectChildrenOnly);
}
}  // namespace

GridEditor* GridEditingOf(const Form1& form)
{
    Form1GridHost* host = HostOf(form);
    return host ? host->editor : nullptr;
}

ChooserHost* ChoosersOf(const Form1& form)
{
    // The grid host itself serves as the chooser host.
    return HostOf(form);
}
