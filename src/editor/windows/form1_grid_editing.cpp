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
#include "editor/windows/element_controls.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"

namespace {

constexpr const char* kHostName = "gridEditingHost";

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
    QLineEdit* line = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        line = combo->lineEdit();
    if (line) {
        int caret = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        const int length = static_cast<int>(line->selectedText().size());
        line->setText(InsertAtCaret(line->text(), caret, length, pasteText));
        line->setCursorPosition(caret);
        line->setFocus();
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {  // a list without its own edit
        int caret = 0;
        combo->setCurrentText(InsertAtCaret(combo->currentText(), caret, 0, pasteText));
        combo->setFocus();
        return true;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        text->textCursor().insertText(pasteText);
        text->setFocus();
        return true;
    }
    return false;
}

class Form1GridHost : public QObject, public GridEditorHost, public ChooserHost, public GridDefinitionSource {
public:
    explicit Form1GridHost(Form1& form) : QObject(&form), m_form(form), m_def(form.definition()) {}

    GridEditor* editor = nullptr;
    VisibleRowSpin rowSpin;

    // --- definition
    const FieldDefinition* field(int row) const override
    {
        return row >= 0 && row < static_cast<int>(m_def.Fields.size()) ? &m_def.Fields[row] : nullptr;
    }
    FieldDefinition* mutableField(int row)
    {
        return row >= 0 && row < static_cast<int>(m_def.Fields.size()) ? &m_def.Fields[row] : nullptr;
    }
    const ColumnDefinition* column(int row) const override
    {
        return row >= 0 && row < static_cast<int>(m_def.Columns.size()) ? &m_def.Columns[row] : nullptr;
    }
    int firstColumnRow(int fieldRow) const override
    {
        const FieldDefinition* f = field(fieldRow);
        return f ? f->TableFirstColumn : -1;
    }
    int fieldRowOfKey(const QString& key) const override { return m_def.НомерЗакладки(key); }
    QString dictionaryCode(const QString& value, const QString& dictionary) const override
    {
        return m_def.НайтиВКлассификаторе(value, dictionary, false);
    }
    int tableFirstColumnRow(const QString& tableKey) const override
    {
        for (int r = 0; r < static_cast<int>(m_def.Columns.size()); ++r)
            if (m_def.Columns[r].TableKey.toUpper() == tableKey.toUpper())
                return r;
        return -1;
    }

    // --- window
    EditingGrid* gridOf(int element) override
    {
        return qobject_cast<GridControl*>(m_form.Элемент(element, 0).control);
    }
    int elementOf(const EditingGrid* grid) override
    {
        const auto* control = dynamic_cast<const GridControl*>(grid);
        return control ? m_form.ЭлементНомер(control) : -1;
    }
    EditingGrid* gridOfWidget(QWidget* widget) override
    {
        for (QWidget* w = widget; w; w = w->parentWidget())
            if (auto* g = qobject_cast<GridControl*>(w))
                return g;
        return nullptr;
    }
    QPointF gridOffset(const EditingGrid* grid) override
    {
        const auto* control = dynamic_cast<const GridControl*>(grid);
        if (!control || !m_form.Frame1)
            return {};
        const QPoint p = m_form.Frame1->pos() + control->pos();
        return {PixelsToTwipsX(p.x(), m_form.screen()), PixelsToTwipsY(p.y(), m_form.screen())};
    }
    void focusGrid(EditingGrid* grid) override
    {
        if (auto* control = dynamic_cast<GridControl*>(grid); control && control->isVisible())
            control->setFocus();
    }
    QString fieldText(int element) override
    {
        const ElementValue v = m_form.Элемент(element, 0);
        if (v.text)
            return *v.text;
        if (auto* line = qobject_cast<QLineEdit*>(v.control))
            return line->text();
        if (auto* text = qobject_cast<QPlainTextEdit*>(v.control))
            return text->toPlainText();
        if (auto* combo = qobject_cast<QComboBox*>(v.control))
            return combo->currentText();
        return {};
    }
    void markModified() override
    {
        DocumentModified = true;
        m_form.ЗаголовокОкна();
    }
    void clickEditButton() override { m_form.Toolbar1_ButtonClick(QStringLiteral("keyRed")); }
    void renumber(EditingGrid& grid) override { RenumberRows(grid); }
    QComboBox* columnCombo(int columnRow) override
    {
        QComboBox* combo = m_form.CmT(columnRow);
        if (combo && editor && !m_attached.contains(combo)) {
            m_attached.insert(combo);
            connect(combo, &QObject::destroyed, this, [this, combo] { m_attached.remove(combo); });
            editor->attachColumnCombo(combo, columnRow);
        }
        return combo;
    }
    ChooserHost& choosers() override { return *this; }
    bool classifierSearch(QComboBox* combo, const QString& caption, const QString& dictionary,
                          const QString& textBefore) override
    {
        return ShowClassifierSearch(combo, caption, dictionary, QString(), m_def.Dictionaries, textBefore);
    }
    void processEvents() override {}
    void paintStyleCell(EditingGrid& grid, int row, int col) override
    {
        PaintStyleCell(grid, row, col, &SuppressGridEvents);
    }

    // --- choosers
    void setStatusText(const QString& text) override { m_form.setStatusText(text); }
    std::optional<QStringList> showOpenDialog(const FileDialogRequest& request) override
    {
        const QStringList filters = QtFileFilters(request.filter);
        QString selected = filters.value(request.filterIndex - 1);
        const QString filter = filters.join(QStringLiteral(";;"));
        QStringList chosen;
        if (request.several) {
            chosen = QFileDialog::getOpenFileNames(&m_form, request.title, request.startFolder, filter, &selected);
        } else {
            const QString one = QFileDialog::getOpenFileName(&m_form, request.title, request.startFolder, filter,
                                                             &selected);
            if (!one.isEmpty())
                chosen << one;
        }
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    }
    QString browseForFolder(const QString& startFolder) override { return BrowseForFolder(&m_form, startFolder); }
    QString fieldKey(int element) override
    {
        const FieldDefinition* f = field(element % 1000);
        return f ? f->FieldKey : QString();
    }
    int schemaVersion() override { return m_def.SchemaVersionCode; }

private:
    Form1& m_form;
    DocumentDefinition& m_def;
    QSet<QComboBox*> m_attached;
};

// VSFg_Change: one grid row more or fewer, within 3 to 25, and the shown
// section laid out again.
void VSFg_Change(Form1& form, Form1GridHost& host, GridEditor& editor, int value)
{
    auto* grid = dynamic_cast<GridControl*>(editor.FGIndex > 0 ? host.gridOf(editor.FGIndex) : nullptr);
    FieldDefinition* field = grid && grid->isVisible() ? host.mutableField(editor.FGIndex % 1000) : nullptr;
    if (!field) {
        host.rowSpin.remember(value);
        return;
    }
    field->Lines = QString::number(host.rowSpin.step(DefinitionCellNumber(field->Lines), value));
    form.LayoutSection(form.shownSectionKey, form.shownInstance);
}

GridCommandHost PasteHost(Form1GridHost& host, GridEditor& editor)
{
    GridCommandHost h;
    h.suppress = &SuppressGridEvents;
    h.hideEditors = [&editor] { editor.УбратьКомбо(); };
    h.paintStyleCell = [&host](EditingGrid& g, int row, int col) { host.paintStyleCell(g, row, col); };
    h.renumber = [&host](EditingGrid& g) { host.renumber(g); };
    return h;
}

// Form1.CopySelectionToClipboard.
void CopySelectionToClipboard(Form1& form, Form1GridHost& host, GridEditor& editor)
{
    SystemClipboard clipboard;
    QWidget* active = QApplication::focusWidget();
    EditingGrid* grid = nullptr;
    if (editor.isCellEditor(active))
        grid = editor.activeGrid();
    else
        grid = host.gridOfWidget(active);
    if (grid) {
        const QString text = CopyGridSelectionText(*grid, [&]() -> QString {
            if (editor.isCellEditor(active))
                return SelectedTextOf(active).value_or(QString());
            return grid->textMatrix(grid->row(), grid->col());
        });
        clipboard.setText(text);
    } else if (active && active == form.TS1) {
        clipboard.setText(form.TS1->tabText(form.TS1->currentIndex()));
    } else if (active && form.ЭлементНомер(active) < 0 && active != form.TextFile) {
        form.setStatusText(ClipboardTexts::kCopyRefused);
        return;
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(active)) {
        clipboard.setText(date->date().toString());
    } else if (const std::optional<QString> selected = SelectedTextOf(active)) {
        clipboard.setText(*selected);
    } else {
        // A check box, a button: nothing to copy.
        form.setStatusText(ClipboardTexts::kCopyRefused);
        return;
    }
    form.setStatusText(ClipboardTexts::kCopyDone);
}

// Form1.Вставить: the clipboard text into the focused control; a cell block
// goes into the grid.
void PasteFromClipboard(Form1& form, Form1GridHost& host, GridEditor& editor, bool ins)
{
    SystemClipboard clipboard;
    if (!clipboard.hasText()) {
        form.setStatusText(ClipboardTexts::kClipboardEmpty);
        return;
    }
    QString text = clipboard.text();
    text.remove(QChar(30));
    QWidget* active = QApplication::focusWidget();
    const bool fromEditor = editor.isCellEditor(active);
    EditingGrid* grid = fromEditor ? editor.activeGrid() : host.gridOfWidget(active);
    if (grid) {
        GridCommandHost h = PasteHost(host, editor);
        if (IsCellBlock(text)) {
            editor.УбратьКомбо();
            const bool pasted = PasteIntoGrid(*grid, text, h);
            host.focusGrid(grid);
            if (pasted)
                host.markModified();
            if (!pasted || !fromEditor)
                form.setStatusText(pasted ? ClipboardTexts::kPasteDone : ClipboardTexts::kPasteRefused);
            return;
        }
        QWidget* target = fromEditor ? active : nullptr;
        const ValuePaste outcome = PasteValueIntoSelection(*grid, text, h);
        bool atCaret = false;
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
            const bool styleEditor = std::find(editor.ICm1.begin(), editor.ICm1.end(), target) != editor.ICm1.end()
                                     && target;
            atCaret = styleEditor || ins;
        }
        if (!atCaret && outcome == ValuePaste::OneCell && target)
            NativePaste(target);
        if (atCaret) {
            if (target) {
                target->setVisible(true);
                InsertIntoControl(target, text);
            } else {
                // A grid has no caret: the text goes in front of the cell's text.
                grid->setTextMatrix(grid->row(), grid->col(), text + grid->textMatrix(grid->row(), grid->col()));
                host.markModified();
            }
        }
        // Declined with the editor's text unchanged, or Ctrl+V on the grid itself: nothing was written.
        const bool written = outcome == ValuePaste::WrittenToAll || atCaret || (outcome == ValuePaste::OneCell && target);
        form.setStatusText(written ? ClipboardTexts::kPasteDone : ClipboardTexts::kPasteRefused);
        return;
    }
    if (active && active == form.TextFile && ins) {
        InsertIntoControl(active, text);
        form.setStatusText(ClipboardTexts::kPasteDone);
        return;
    }
    const int element = active ? form.ЭлементНомер(active) : -1;
    if (element < 0) {
        if (active && active == form.TextFile)
            NativePaste(active);
        form.setStatusText(ClipboardTexts::kCopyRefused);
        return;
    }
    const FieldDefinition* field = host.field(element % 1000);
    const QString kind = field ? field->Kind : QString();
    bool written = false;
    if (kind == FieldKinds::kCombo || kind == FieldKinds::kText || kind == FieldKinds::kTextDate) {
        if (kind == FieldKinds::kCombo || (kind == FieldKinds::kText && field->Lines == QStringLiteral("1")))
            clipboard.setText(clipboard.text().replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        if (ins)
            InsertIntoControl(active, text);
        else
            NativePaste(active);
        written = true;
    } else if (kind == FieldKinds::kDate) {
        auto* date = qobject_cast<QDateTimeEdit*>(active);
        const QDate value = QLocale().toDate(text.trimmed(), QLocale::ShortFormat);
        if (date && value.isValid()) {
            date->setDate(value);
            written = true;
        }
    }
    // A text that is no date, a check box or a button takes nothing.
    form.setStatusText(written ? ClipboardTexts::kPasteDone : ClipboardTexts::kPasteRefused);
}

}  // namespace

GridEditor& InstallGridEditing(Form1& form)
{
    auto* host = new Form1GridHost(form);
    host->setObjectName(QString::fromLatin1(kHostName));
    QWidget* window = form.Frame1 && form.Frame1->parentWidget() ? form.Frame1->parentWidget() : &form;
    auto* editor = new GridEditor(window, *host, *host, &SuppressGridEvents, false);
    editor->setParent(host);
    host->editor = editor;
    Form1Services& s = form.services();
    s.hideCellEditors = [editor] { editor->УбратьКомбо(); };
    s.insertRow = [editor] { editor->ВставитьСтроку(false); };
    s.deleteRow = [editor](bool forDeleteKey) { return editor->УдалитьСтроку(forDeleteKey); };
    auto previous = s.controlCreated;
    s.controlCreated = [editor, previous](QWidget* control, int element) {
        if (previous)
            previous(control, element);
        if (auto* grid = qobject_cast<GridControl*>(control))
            editor->attach(*grid, element);
    };
    // VSFg: a spin for the number of rows the grid entered last shows.
    if (QScrollBar* spin = form.VSFg) {
        spin->setRange(0, 32767);
        spin->setSingleStep(1);
        spin->setValue(VisibleRowSpin::kStart);
        QObject::connect(spin, &QScrollBar::valueChanged, host,
                         [&form, host, editor](int value) { VSFg_Change(form, *host, *editor, value); });
    }
    s.copySelection = [&form, host, editor] { CopySelectionToClipboard(form, *host, *editor); };
    s.paste = [&form, host, editor](bool ins) { PasteFromClipboard(form, *host, *editor, ins); };
    return *editor;
}

void RenumberAllGrids(Form1& form)
{
    for (QWidget* w : form.controls().members(Family::FG))
        if (auto* grid = qobject_cast<GridControl*>(w); grid && RowNumbersNeedRenewing(*grid))
            RenumberRows(*grid);
}

namespace {
Form1GridHost* HostOf(const Form1& form)
{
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
    return HostOf(form);
}
