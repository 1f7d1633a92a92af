#include "editor/fields/form1_field_editing.h"

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>

#include "app/asker.h"
#include "app/shared_state.h"
#include "dialogs/picker_dialogs.h"
#include "app/program_folder.h"
#include "document/definition_layout.h"
#include "document/export_parameters.h"
#include "document/snapshot_document.h"
#include "document/texts.h"
#include "document/table_settings.h"
#include "document/text_file.h"
#include "editor/commands/attachment_choosers.h"
#include "editor/commands/file_choosers.h"
#include "editor/commands/symbol_insertion.h"
#include "editor/fields/texts.h"
#include "editor/grids/grid.h"
#include "editor/grids/grid_control.h"
#include "editor/grids/grid_editor.h"
#include "editor/windows/form1_grid_editing.h"
#include "editor/windows/section_screen.h"
#include "editor/windows/form1.h"
#include "editor/windows/section_instances.h"
#include "editor/windows/window_state.h"

namespace {

const QString kUndoneTextProperty = QStringLiteral("fieldUndoneText");

}  // namespace

Form1FieldEditing::Form1FieldEditing(Form1& form) : QObject(&form), m_form(form), m_workers(*this)
{
    m_router = new FieldEventRouter(m_workers, this);
}

Form1FieldEditing* ConnectFieldEditing(Form1& form)
{
    auto* editing = new Form1FieldEditing(form);
    Form1Services& s = form.services();
    s.controlCreated = [editing](QWidget* control, int) { editing->router().connectControl(control); };
    s.calculate = [editing] { editing->workers().Расчет(); };
    s.applyFieldDependencies = [editing] { editing->workers().ApplyFieldDependencies(0); };
    s.applyOneFolderSetting = [editing] { editing->ApplyOneFolderSetting(false); };
    s.undo = [editing] { editing->UndoActiveEdit(); };
    s.insertSymbol = [editing] { editing->ChooseAndInsertSymbol(); };
    // The Parameters command is the edit command's settings branch.
    editing->settingsDialog = s.openSettings;
    s.openSettings = [editing] { editing->Редактирование(false, true); };
    // The document copy between tabs ends in the edit command on the chosen copy.
    s.editField = [editing](bool itsCopy) { editing->Редактирование(itsCopy, false); };
    // The browse fields' image and folder choosers are the window's attachment
    // choosers, installed with its grid editing.
    Form1* owner = &form;
    editing->chooseImageFile = [owner](const QString& current) {
        ChooserHost* host = ChoosersOf(*owner);
        return host ? ChooseImageFile(*host, current, false) : current;
    };
    editing->chooseFolder = [owner](const QString& current, int element) {
        ChooserHost* host = ChoosersOf(*owner);
        return host ? ChooseFolderPath(*host, current, true, element) : current;
    };
    if (!s.cacheXmlParameters) {
        Form1* window = &form;
        s.cacheXmlParameters = [window] {
            DocumentDefinition& def = window->definition();
            CurrentXmlExportParameters() = ReadXmlExportParameters(
                [window, &def](const QString& key) -> std::optional<QString> {
                    const int row = def.НомерЗакладки(key);
                    if (row < 0)
                        return std::nullopt;
                    if (window->document().form(row) == ValueForm::Check)
                        return window->fieldValue(row) == DocTexts::kTicked ? QStringLiteral("1") : QStringLiteral("0");
                    return window->controlText(row);
                },
                [&def](const QString& text) { return def.НайтиВКлассификаторе(text, QStringLiteral("dRegions"), false); });
        };
    }
    return editing;
}

// --- FieldWindow ---------------------------------------------------------------

DocumentDefinition& Form1FieldEditing::definition() { return m_form.definition(); }

QWidget* Form1FieldEditing::elementControl(int element, int part) const
{
    return m_form.Элемент(element, part).control;
}

QWidget* Form1FieldEditing::activeControl() const { return m_form.focusWidget(); }

int Form1FieldEditing::cellEditorElement() const
{
    // With a floating cell editor active, the grid being edited.
    const GridEditor* grids = GridEditingOf(m_form);
    return grids && grids->isCellEditor(QApplication::focusWidget()) ? grids->FGIndex : -1;
}

void Form1FieldEditing::hideCellEditors()
{
    if (m_form.services().hideCellEditors)
        m_form.services().hideCellEditors();
}

void Form1FieldEditing::markModified() { DocumentModified = true; }
void Form1FieldEditing::refreshTitle() { m_form.ЗаголовокОкна(); }

void Form1FieldEditing::cacheXmlParameters()
{
    if (m_form.services().cacheXmlParameters)
        m_form.services().cacheXmlParameters();
}

void Form1FieldEditing::setStatusText(const QString& text) { m_form.setStatusText(text); }
int Form1FieldEditing::lastVisibleElement() const { return m_form.lastVisibleElement; }
int Form1FieldEditing::scrollValue() const { return m_form.VS1 ? m_form.VS1->value() : 0; }
int Form1FieldEditing::scrollMaximum() const { return m_form.VS1 ? m_form.VS1->maximum() : 0; }

void Form1FieldEditing::setScrollValue(int value)
{
    // The scroll bar's change lays the instance out again before this returns.
    if (m_form.VS1)
        m_form.VS1->setValue(value);
}

void Form1FieldEditing::loadTableSettings()
{
    // `Form1.ЗагрузитьНастройкиТаблиц`: the remembered column widths of the
    // current version; without the file the widths in force stay.
    DocumentDefinition& def = definition();
    const std::optional<QString> text =
        ReadAnsiFile(JoinPath(ProgramFolder(), TableSettingsFileName(def.SchemaVersionCode)));
    if (!text)
        return;
    std::vector<int> percents;
    percents.reserve(def.Columns.size());
    for (const ColumnDefinition& column : def.Columns) {
        bool ok = false;
        const int percent = column.WidthPercent.trimmed().toInt(&ok);
        percents.push_back(ok ? percent : -1);
    }
    ApplyWidthRecords(*text, LayoutFromDefinition(def), percents);
    for (size_t c = 0; c < def.Columns.size() && c < percents.size(); ++c) {
        if (percents[c] != -1)
            def.Columns[c].WidthPercent = QString::number(percents[c]);
    }
}

void Form1FieldEditing::applyColumnWidths(double width, bool useDefaults, bool keepDefaults)
{
    if (m_form.services().applyColumnWidths)
        m_form.services().applyColumnWidths(width, useDefaults, keepDefaults);
}

void Form1FieldEditing::runEditCommand() { m_form.Toolbar1_ButtonClick(QStringLiteral("keyRed")); }

void Form1FieldEditing::runFieldButton(int element) { RunFieldButton(element); }

// --- DependencyView -----------------------------------------------------------

// The rules read the document's values, so that an instance's availability
// follows from its values whenever it is shown.
QString Form1FieldEditing::text(int element) const { return m_form.controlText(element); }

bool Form1FieldEditing::enabled(int element) const
{
    const QWidget* w = elementControl(element, 0);
    return w && w->isEnabled();
}

void Form1FieldEditing::setEnabled(int element, int part, bool on)
{
    if (QWidget* w = elementControl(element, part))
        w->setEnabled(on);
}

QString Form1FieldEditing::selectedTabTag() const { return tabTag(m_form.TS1 ? m_form.TS1->currentIndex() : -1); }
QString Form1FieldEditing::selectedTabCaption() const
{
    return tabCaption(m_form.TS1 ? m_form.TS1->currentIndex() : -1);
}

bool Form1FieldEditing::instanceAdded(int section, int instance) const
{
    return SectionInstances.added(section, instance);
}

// --- ArchiveSourceView ----------------------------------------------------------

int Form1FieldEditing::tabCount() const { return m_form.TS1 ? m_form.TS1->count() : 0; }
QString Form1FieldEditing::tabTag(int tab) const { return m_form.TS1 ? m_form.TS1->tabData(tab).toString() : QString(); }
QString Form1FieldEditing::tabCaption(int tab) const { return m_form.TS1 ? m_form.TS1->tabText(tab) : QString(); }

QString Form1FieldEditing::fieldText(int element) const { return m_form.controlText(element); }

std::optional<QStringList> Form1FieldEditing::tableColumn(int element, int column) const
{
    const GridContent* grid = m_form.document().grid(element);
    if (!grid || IsGridContentEmpty(*grid))
        return std::nullopt;
    QStringList cells;
    for (int r = 1; r <= grid->rowCount(); ++r)
        cells << grid->cell(r, column);
    return cells;
}

// --- settings check boxes ---------------------------------------------------------

void Form1FieldEditing::ApplyOneFolderSetting(bool rebuildName)
{
    DocumentDefinition& def = definition();
    const auto control = [&](const QString& key, int part) -> QWidget* {
        const int row = def.НомерЗакладки(key);
        return row < 0 ? nullptr : elementControl(row, part);
    };
    if (def.НомерЗакладки(FieldKeys::МПВсеФайлыОдинПуть) < 0)
        return;
    const bool oneFolder = m_form.settingValue(FieldKeys::МПВсеФайлыОдинПуть) == DocTexts::kTicked;
    const auto setGroup = [&](const QStringList& keys, bool usable) {
        for (const QString& key : keys) {
            SetControlLocked(control(key, 0), !usable);
            if (QWidget* w = control(key, 0))
                w->setEnabled(usable);
            if (QWidget* b = control(key, 3))
                b->setEnabled(usable);
        }
    };
    setGroup({QStringLiteral("МППутьФайлМП"), QStringLiteral("МППутьДокументы"), QStringLiteral("МППутьXMLПапка")},
             !oneFolder);
    setGroup({QStringLiteral("МППутьПлана"), QStringLiteral("МППутьНовыхПланов")}, oneFolder);
    if (!rebuildName || !m_form.TextFile)
        return;
    const QString planKey = QStringLiteral("МППутьПлана");
    const int planRow = def.НомерЗакладки(planKey);
    if (oneFolder) {
        const OneFolderName name = OneFolderTickedName(m_form.TextFile->text());
        if (planRow >= 0)
            m_form.setFieldValue(planRow, name.planFolder);
        m_form.TextFile->setText(name.textFile);
    } else {
        m_form.TextFile->setText(OneFolderUntickedName(m_form.controlText(planRow), m_form.TextFile->text()));
    }
}

// --- computed archive list ----------------------------------------------------------

void Form1FieldEditing::calculateArchiveList(int element)
{
    QWidget* control = elementControl(element, 0);
    auto* grid = dynamic_cast<Grid*>(control);
    if (!grid)
        return;
    if (!IsGridEmpty(grid)) {
        const int answer = MsgBox(FieldTexts::ArchiveTableNotEmpty, Msg::YesNoCancel | Msg::Exclamation);
        if (answer == Msg::Cancel)
            return;
        if (answer == Msg::Yes) {
            m_form.ОчиститьТаблицу(control);
            DocumentModified = true;
        }
    }
    QStringList existing;
    for (int r = 1; r < grid->rows(); ++r)
        existing << grid->textMatrix(r, 1);
    const QStringList candidates = CollectArchiveCandidates(definition(), *this);
    for (const QString& path : ArchivePathsToAppend(existing, candidates, ArchiveImagesFolder())) {
        if (!IsGridRowEmpty(*grid, grid->rows() - 1))
            grid->setRows(grid->rows() + 1);
        grid->setTextMatrix(grid->rows() - 1, 1, path);
    }
    DocumentModified = true;
    refreshTitle();
    RenumberRows(*grid);
}

// --- undo and symbols -------------------------------------------------------------

void Form1FieldEditing::UndoActiveEdit() { UndoTextControl(activeControl()); }

void UndoTextControl(QWidget* active)
{
    if (auto* combo = qobject_cast<QComboBox*>(active))
        active = combo->lineEdit();
    // One level, as the edit controls of the original had: an undo right
    // after an undo puts the edit back.
    if (auto* e = qobject_cast<QLineEdit*>(active)) {
        const bool again = e->property(kUndoneTextProperty.toLatin1()).toString() == e->text() && e->isRedoAvailable();
        again ? e->redo() : e->undo();
        e->setProperty(kUndoneTextProperty.toLatin1(), again ? QVariant() : QVariant(e->text()));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(active)) {
        const bool again =
            m->property(kUndoneTextProperty.toLatin1()).toString() == m->toPlainText() && m->document()->isRedoAvailable();
        again ? m->redo() : m->undo();
        m->setProperty(kUndoneTextProperty.toLatin1(), again ? QVariant() : QVariant(m->toPlainText()));
    }
}

void Form1FieldEditing::ChooseAndInsertSymbol()
{
    if (auto* combo = qobject_cast<QComboBox*>(activeControl()); combo && combo->lineEdit()) {
        const QLineEdit* e = combo->lineEdit();
        m_rememberedComboSelStart = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        m_rememberedComboSelLength = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
    }
    DialogAccepted = false;
    {
        frmSim dialog(&m_form);
        dialog.exec();
    }
    if (DialogAccepted)
        ВставитьСИМВ(DialogSymbolText);
}

void Form1FieldEditing::insertIntoText(QWidget* control, const QString& symbol)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const TextInsertion r =
            InsertAtSelection(combo->currentText(), m_rememberedComboSelStart, m_rememberedComboSelLength, symbol);
        combo->setEditText(r.text);
        if (combo->lineEdit())
            combo->lineEdit()->setCursorPosition(r.caret);
    } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
        const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        const int length = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
        const TextInsertion r = InsertAtSelection(e->text(), start, length, symbol);
        e->setText(r.text);
        e->setCursorPosition(r.caret);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(control)) {
        QTextCursor cursor = m->textCursor();
        const int start = cursor.selectionStart();
        const TextInsertion r =
            InsertAtSelection(m->toPlainText(), start, cursor.selectionEnd() - start, symbol);
        m->setPlainText(r.text);
        cursor = m->textCursor();
        cursor.setPosition(r.caret);
        m->setTextCursor(cursor);
    } else if (auto* grid = dynamic_cast<Grid*>(control)) {
        // A grid has no caret: the symbol goes in front of the current cell's text.
        grid->setTextMatrix(grid->row(), grid->col(), symbol + grid->textMatrix(grid->row(), grid->col()));
        markModified();
    }
    if (control)
        control->setFocus();
}

Grid* Form1FieldEditing::gridBeingEdited() const
{
    const GridEditor* grids = GridEditingOf(m_form);
    return grids ? dynamic_cast<Grid*>(m_form.Элемент(grids->FGIndex, 0).control) : nullptr;
}

bool Form1FieldEditing::insertIntoBlock(Grid& grid, const QString& symbol, bool fromGrid)
{
    const CellBlock b = OrderedBlock(grid.row(), grid.col(), grid.rowSel(), grid.colSel());
    // The block is selected in order without the cell events: no cell editor
    // is committed or laid over a cell by the move.
    const auto select = [&] {
        const bool suppressed = SuppressGridEvents;
        SuppressGridEvents = true;
        grid.setRow(b.firstRow);
        grid.setCol(b.firstCol);
        grid.setRowSel(b.lastRow);
        grid.setColSel(b.lastCol);
        SuppressGridEvents = suppressed;
    };
    // A cell editor that has the focus keeps its cell: on No it takes the
    // symbol itself and writes it into that cell when it is left.
    if (fromGrid) {
        select();
        hideCellEditors();
    }
    if (b.cellCount() <= 1 || MsgBox(SymbolTexts::BlockQuestion, Msg::YesNo | Msg::Question) != Msg::Yes)
        return false;
    hideCellEditors();
    SuppressGridEvents = true;
    for (int r = b.firstRow; r <= b.lastRow; ++r) {
        for (int c = b.firstCol; c <= b.lastCol; ++c) {
            grid.setTextMatrix(r, c, symbol);
            grid.clearCellPicture(r, c);
        }
    }
    SuppressGridEvents = false;
    select();
    markModified();
    return true;
}

void Form1FieldEditing::ВставитьСИМВ(const QString& symbol)
{
    QWidget* active = activeControl();
    if (!active)
        return;
    const SymbolTarget target = SymbolTargetOf(active->objectName());
    switch (target) {
    case SymbolTarget::Ignored:
        return;
    case SymbolTarget::Text: {
        // A block left selected in the grid being edited is offered first.
        Grid* edited = gridBeingEdited();
        const bool block = edited && (edited->row() != edited->rowSel() || edited->col() != edited->colSel());
        if (!block || !insertIntoBlock(*edited, symbol, false))
            insertIntoText(active, symbol);
        break;
    }
    case SymbolTarget::DatePicker: {
        // A symbol is no date: the picker keeps its value.
        auto* picker = qobject_cast<QDateTimeEdit*>(active);
        const QDate date = QDate::fromString(symbol, Qt::ISODate);
        if (picker && date.isValid())
            picker->setDate(date);
        break;
    }
    case SymbolTarget::Grid:
    case SymbolTarget::GridBeingEdited: {
        // The grid itself, or the style editor over a cell of the grid being
        // edited: the block of the grid, or the focused control's own text.
        const bool fromGrid = target == SymbolTarget::Grid;
        Grid* grid = fromGrid ? dynamic_cast<Grid*>(active) : gridBeingEdited();
        if (!grid) {
            setStatusText(SymbolTexts::NotInserted);
            return;
        }
        if (!insertIntoBlock(*grid, symbol, fromGrid))
            insertIntoText(active, symbol);
        break;
    }
    case SymbolTarget::None:
        setStatusText(SymbolTexts::NotInserted);
        return;
    }
    setStatusText(SymbolTexts::Inserted);
}
