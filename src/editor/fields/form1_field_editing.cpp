/*
 * Adapts the main window to the shared field-editing interfaces, answering FieldWindow,
 * DependencyView and ArchiveSourceView calls from the window's definition, field controls, tab
 * strip TS1, scroll bar VS1 and document grids. ConnectFieldEditing creates the object and fills
 * the window's services with lambdas that call into it, so control creation, toolbar commands and
 * copying between tabs reach the field workers and the edit command. Several methods forward to a
 * window service and do nothing while that service is unset. The shared flags DocumentModified and
 * SuppressGridEvents are read and written directly here rather than through the window.
 */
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
#include "dictionary/frm_clsf.h"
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

Form1FieldEditing::Form1FieldEditing(Form1& form) : FieldEditing(&form), m_form(form) {}

Form1FieldEditing* ConnectFieldEditing(Form1& form)
{
    auto* editing = new Form1FieldEditing(form);
    Form1Services& s = form.services();
    // Every control the window creates gets connected to the router; the second argument is
    // ignored.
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
    // With no chooser host the current text comes back unchanged, so the field keeps its value.
    editing->chooseImageFile = [owner](const QString& current) {
        ChooserHost* host = ChoosersOf(*owner);
        return host ? ChooseImageFile(*host, current, false) : current;
    };
    // Same fallback as the image chooser; the folder chooser also gets the element so it can tell
    // which folder field asked.
    editing->chooseFolder = [owner](const QString& current, int element) {
        ChooserHost* host = ChoosersOf(*owner);
        return host ? ChooseFolderPath(*host, current, true, element) : current;
    };
    // A cache service the window already installed is kept; this default is only installed when
    // none is set.
    if (!s.cacheXmlParameters) {
        Form1* window = &form;
        s.cacheXmlParameters = [window] {
            DocumentDefinition& def = window->definition();
            // The key lookup maps a key to its field row with НомерЗакладки: an unknown key gives
            // nullopt, a check field gives "1" when its value equals kTicked and "0" otherwise,
            // and any other field gives its control text. The second callback looks text up in the
            // dRegions classifier.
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

const std::vector<FieldDefinition>& Form1FieldEditing::fields() const { return m_form.definition().Fields; }

// Hands the base class the global flag itself, so setting it through this reference silences grid
// events for every window.
bool& Form1FieldEditing::gridWritesFlag() { return SuppressGridEvents; }
// -1 when the window has no grid editing installed.
int Form1FieldEditing::gridBeingEditedElement() const
{
    const GridEditor* grids = GridEditingOf(m_form);
    return grids ? grids->FGIndex : -1;
}

// The help callback lets the search dialog open the user manual through the toolbar's Help
// command.
bool Form1FieldEditing::searchDictionary(QComboBox* combo, const FieldDefinition& field, const QString& textBefore)
{
    return ShowClassifierSearch(combo, field.Caption, field.Dictionary, QString(), m_form.definition().Dictionaries,
                                textBefore, [this] { openUserManual(); });
}

// Definitions with a schema version below 3 have no dependency triggers at all.
bool Form1FieldEditing::isDependencyTrigger(const FieldDefinition& field) const
{
    return m_form.definition().SchemaVersionCode >= 3 && IsDependencyTriggerKey(field.FieldKey);
}

void Form1FieldEditing::applyFieldDependencies(int element)
{
    ::ApplyFieldDependencies(m_form.definition(), *this, element);
}

// Each column's percent is reset to its default text; applyColumnWidths has to run afterwards for
// the grids to show it.
void Form1FieldEditing::restoreDefaultColumnWidths()
{
    for (ColumnDefinition& column : m_form.definition().Columns)
        column.WidthPercent = column.DefaultWidthPercent;
}

QWidget* Form1FieldEditing::elementControl(int element, int part) const
{
    return m_form.Элемент(element, part).control;
}

QWidget* Form1FieldEditing::activeControl() const { return m_form.focusWidget(); }

int Form1FieldEditing::cellEditorElement() const
{
    // With a floating cell editor active, the grid being edited.
    const GridEditor* grids = GridEditingOf(m_form);
    // -1 also when there is no grid editing or when the focus is outside its cell editor.
    return grids && grids->isCellEditor(QApplication::focusWidget()) ? grids->FGIndex : -1;
}

void Form1FieldEditing::hideCellEditors()
{
    if (m_form.services().hideCellEditors)
        m_form.services().hideCellEditors();
}

// Only the global flag changes; refreshTitle is what makes the mark visible.
void Form1FieldEditing::markModified() { DocumentModified = true; }
void Form1FieldEditing::refreshTitle() { m_form.ЗаголовокОкна(); }

void Form1FieldEditing::cacheXmlParameters()
{
    if (m_form.services().cacheXmlParameters)
        m_form.services().cacheXmlParameters();
}

void Form1FieldEditing::setStatusText(const QString& text) { m_form.setStatusText(text); }
int Form1FieldEditing::lastVisibleElement() const { return m_form.lastVisibleElement; }
// Both values are 0 without a scroll bar, so the scrolling loop in FocusNextField ends at once.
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
    // The current widths go in as integers and -1 marks a width that is not a whole number, for
    // example " 25 " becomes 25 and "abc" becomes -1. ApplyWidthRecords works on this list, and an
    // entry that is still -1 afterwards leaves its column's text as it was.
    std::vector<int> percents;
    percents.reserve(def.Columns.size());
    for (const ColumnDefinition& column : def.Columns) {
        bool ok = false;
        const int percent = column.WidthPercent.trimmed().toInt(&ok);
        percents.push_back(ok ? percent : -1);
    }
    ApplyWidthRecords(*text, LayoutFromDefinition(def), percents);
    // The loop stops at the shorter of the two lengths.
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

// Runs the toolbar's edit command by its button key, the same path a toolbar click takes.
void Form1FieldEditing::runEditCommand() { m_form.Toolbar1_ButtonClick(QStringLiteral("keyRed")); }

void Form1FieldEditing::openUserManual() { m_form.Toolbar1_ButtonClick(QStringLiteral("Help")); }

void Form1FieldEditing::runFieldButton(int element) { RunFieldButton(element); }

// --- DependencyView -----------------------------------------------------------

// The rules read the document's values, so that an instance's availability
// follows from its values whenever it is shown.
QString Form1FieldEditing::text(int element) const { return m_form.controlText(element); }

// Reads part 0, the field's own control; an element with no control counts as disabled.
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

// Without a tab strip the index is -1, and tabTag then returns an empty string.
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

// Cells are read from row 1 to rowCount and row 0 is skipped; a missing or empty grid gives
// nullopt, while a grid with 3 rows gives the three cells of rows 1 to 3 in that column.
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
    // A definition without the one-folder field has nothing to lock, so the method returns before
    // touching any control.
    if (def.НомерЗакладки(FieldKeys::МПВсеФайлыОдинПуть) < 0)
        return;
    const bool oneFolder = m_form.settingValue(FieldKeys::МПВсеФайлыОдинПуть) == DocTexts::kTicked;
    const auto setGroup = [&](const QStringList& keys, bool usable) {
        for (const QString& key : keys) {
            // Part 0 is both locked and enabled or disabled, and the field's button (part 3)
            // follows it.
            SetControlLocked(control(key, 0), !usable);
            if (QWidget* w = control(key, 0))
                w->setEnabled(usable);
            if (QWidget* b = control(key, 3))
                b->setEnabled(usable);
        }
    };
    // When one folder is ticked, the three separate path fields are closed and the two plan-folder
    // fields are opened; when it is unticked, the reverse happens.
    setGroup({QStringLiteral("МППутьФайлМП"), QStringLiteral("МППутьДокументы"), QStringLiteral("МППутьXMLПапка")},
             !oneFolder);
    setGroup({QStringLiteral("МППутьПлана"), QStringLiteral("МППутьНовыхПланов")}, oneFolder);
    // Names are only rebuilt on request and when the window has a TextFile control.
    if (!rebuildName || !m_form.TextFile)
        return;
    const QString planKey = QStringLiteral("МППутьПлана");
    const int planRow = def.НомерЗакладки(planKey);
    if (oneFolder) {
        // The ticked case splits the current text-file name into a plan folder, written into the
        // plan field when it exists, and a new text-file name.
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
        // Cancel stops the whole computation, Yes clears the table first, and No keeps the
        // existing rows and appends after them.
        const int answer = MsgBox(FieldTexts::ArchiveTableNotEmpty, Msg::YesNoCancel | Msg::Exclamation);
        if (answer == Msg::Cancel)
            return;
        if (answer == Msg::Yes) {
            m_form.ОчиститьТаблицу(control);
            DocumentModified = true;
        }
    }
    QStringList existing;
    // The paths already listed come from column 1 of each row after row 0, so ArchivePathsToAppend
    // can skip them.
    for (int r = 1; r < grid->rows(); ++r)
        existing << grid->textMatrix(r, 1);
    const QStringList candidates = CollectArchiveCandidates(definition(), *this);
    for (const QString& path : ArchivePathsToAppend(existing, candidates, ArchiveImagesFolder())) {
        // An empty last row is reused; otherwise a row is added before the path is written.
        if (!IsGridRowEmpty(*grid, grid->rows() - 1))
            grid->setRows(grid->rows() + 1);
        grid->setTextMatrix(grid->rows() - 1, 1, path);
    }
    // The document is marked modified even when no path was appended.
    DocumentModified = true;
    refreshTitle();
    RenumberRows(*grid);
}

