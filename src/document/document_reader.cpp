/*
 * Connects a Form1 window to a DocumentSession. Form1DocumentWindow implements the DocumentWindow
 * calls the session makes: it moves a DocumentContent into and out of the form's controls, grids
 * and computed values, and rewrites the field-list, column-list and table-width files after each
 * save. InstallDocumentServices creates one adapter and one session per form, records the session
 * under the form, and points the form's service callbacks at them. Both objects are deleted when
 * the form is destroyed. The open and save dialogs can each be replaced by a chooser function held
 * in a function-local static.
 */
#include "document/document_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>

#include "app/program_folder.h"
#include "app/shared_state.h"
#include "definition/document_definition.h"
#include "document/definition_layout.h"
#include "document/document_session.h"
#include "document/export_parameters.h"
#include "document/list_files.h"
#include "document/table_settings.h"
#include "document/text_file.h"
#include "document/texts.h"
#include "editor/commands/column_widths.h"
#include "editor/fields/main_field_workers.h"
#include "editor/grids/grid.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "editor/windows/window_state.h"
#include "app/twips.h"
#include "dictionary/classifier_combo.h"
#include "editor/windows/control_registry.h"
#include "platform/app_settings.h"
#include "xmlimport/form1_import.h"
#include "xmlimport/import_command.h"

namespace {

// Created on first use and empty until SetDocumentFileChooser installs a function.
DocumentFileChooser& FileChooser()
{
    static DocumentFileChooser chooser;
    return chooser;
}

DocumentFileChooser& SaveChooser()
{
    static DocumentFileChooser chooser;
    return chooser;
}

// The open or save dialog, or the chooser a test put in its place.
std::optional<QString> ChooseDocumentFile(const DocumentFileChooser& chooser, QWidget* parent, const QString& start,
                                          bool save)
{
    // A set chooser replaces the dialog entirely, and whatever it returns, nullopt included, is
    // the answer.
    if (chooser)
        return chooser(parent, start);
    const QString path =
        save ? QFileDialog::getSaveFileName(parent, DocTexts::kSaveAsTitle, start, DocTexts::kSaveAsFilter)
             : QFileDialog::getOpenFileName(parent, DocTexts::kOpenTitle, start, DocTexts::kOpenFilter);
    // The dialogs return an empty string on cancel, which becomes nullopt.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

// The file keeps line breaks as CR LF while the widgets take LF, so "a\r\nb" becomes "a\nb".
QString ToWidgetText(const QString& text) { return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QDate ParseDate(const QString& text)
{
    const QString t = text.trimmed();
    // Formats are tried strictest first: padded day and month, then unpadded, then a two-digit
    // year, and last the system locale's short format.
    for (const QString& format : {kDateFormat, QStringLiteral("d.M.yyyy"), QStringLiteral("dd.MM.yy")}) {
        const QDate d = QDate::fromString(t, format);
        if (d.isValid())
            return d;
    }
    // An invalid result makes SetControlValue leave the date edit as it was.
    return QLocale::system().toDate(t, QLocale::ShortFormat);
}

QTime ParseTime(const QString& text)
{
    const QString t = text.trimmed();
    // "H:mm" accepts a time written without seconds; the locale's long format is the last resort.
    for (const QString& format : {kTimeFormat, QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")}) {
        const QTime time = QTime::fromString(t, format);
        if (time.isValid())
            return time;
    }
    return QLocale::system().toTime(t, QLocale::LongFormat);
}

// A control's value in the form the document file keeps.
std::optional<QString> ControlValue(const QWidget* w, ValueForm form)
{
    // Text-like controls give their text, check boxes kTicked or kUnticked, date edits their date
    // or time by form; any other widget gives nullopt, so content() stores no value for it.
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w))
        return FieldControlText(w);
    if (const auto* check = qobject_cast<const QCheckBox*>(w))
        return check->isChecked() ? DocTexts::kTicked : DocTexts::kUnticked;
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(w))
        return form == ValueForm::Time ? date->time().toString(kTimeFormat) : date->date().toString(kDateFormat);
    return std::nullopt;
}

void SetControlValue(QWidget* w, ValueForm form, const QString& value)
{
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(ToWidgetText(value));
        line->setCursorPosition(0);  // the box shows the value's beginning
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlainText(ToWidgetText(value));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // An editable box takes any text; a fixed list selects only an exact item match and
        // otherwise keeps its current item.
        if (combo->isEditable())
            combo->setEditText(ToWidgetText(value));
        else if (const int i = combo->findText(value); i >= 0)
            combo->setCurrentIndex(i);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        // The value is trimmed and uppercased before the comparison; any other text leaves the box
        // unticked.
        check->setChecked(value.trimmed().toUpper() == DocTexts::kTicked);
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(w)) {
        // A text that parses as neither date nor time leaves the edit's previous value.
        if (form == ValueForm::Time) {
            if (const QTime t = ParseTime(value); t.isValid())
                date->setTime(t);
        } else if (const QDate d = ParseDate(value); d.isValid()) {
            date->setDate(d);
        }
    }
}

// Adapter through which the session reaches one Form1; besides m_form it reads and writes the
// globals SectionInstances, DocumentModified, SuppressGridEvents and LastDocumentFolder.
class Form1DocumentWindow final : public DocumentWindow {
public:
    explicit Form1DocumentWindow(Form1& form) : m_form(form) {}

    QString programFolder() const override { return ProgramFolder(); }
    int schemaVersion() const override { return m_form.definition().SchemaVersionCode; }
    void switchSchemaVersion(int version) override
    {
        // The definition gets the new code before ИзменитьВерсиюXML runs.
        m_form.definition().SchemaVersionCode = short(version);
        m_form.ИзменитьВерсиюXML();
    }
    // Rebuilt from the definition on each call, so it follows a version switch at once.
    DocumentLayout layout() const override { return LayoutFromDefinition(m_form.definition()); }

    void showContent(const DocumentContent& content) override;
    DocumentContent content() const override;
    void clearComputedValues() override { m_form.definition().CalculatedValues.clear(); }

    QString fieldText(const QString& key) const override
    {
        // An unknown key gives "". Element row equals ElementOf(1, row), so only instance 1 is
        // read; text held by the element comes before the control's value.
        const int row = m_form.НомерЗакладки(key);
        if (row < 0)
            return {};
        const ElementValue v = m_form.Элемент(row, 0);
        if (v.text)
            return *v.text;
        return ControlValue(v.control, ValueFormOfKind(m_form.definition().Fields[size_t(row)].Kind)).value_or(QString());
    }
    void setFieldText(const QString& key, const QString& text) override
    {
        const int row = m_form.НомерЗакладки(key);
        if (row < 0)
            return;
        // Unknown keys and elements without a control are ignored.
        if (QWidget* w = m_form.Элемент(row, 0).control)
            SetControlValue(w, ValueFormOfKind(m_form.definition().Fields[size_t(row)].Kind), text);
    }

    QString nameBox() const override { return m_form.TextFile->text(); }
    void setNameBox(const QString& text) override { m_form.TextFile->setText(text); }
    void setStatus(const QString& text) override
    {
        m_form.setStatusText(text);
        // The repaint shows the status at once, while a long pass is still running.
        m_form.repaint();
    }
    bool isModified() const override { return DocumentModified; }
    void setModified(bool modified) override
    {
        // The flag is set before ЗаголовокОкна runs.
        DocumentModified = modified;
        m_form.ЗаголовокОкна();
    }
    void refreshExportParameters() override;
    void tickVersionMenu(const QString& versionText) override
    {
        // Only an action whose text equals versionText exactly ends ticked; all others are
        // unticked.
        for (QAction* a : m_form.Версия1)
            a->setChecked(a->text() == versionText);
    }
    void showRecentEntries(const QStringList& entries) override;
    void hideCellEditors() override
    {
        // The callback is optional and is called only when set.
        if (m_form.services().hideCellEditors)
            m_form.services().hideCellEditors();
    }
    QString setting(const QString& section, const QString& key) const override { return GetAppSetting(section, key); }
    void setSetting(const QString& section, const QString& key, const QString& value) override
    {
        SaveAppSetting(section, key, value);
    }
    QString lastDocumentFolder() const override { return LastDocumentFolder; }
    void setLastDocumentFolder(const QString& folder) override { LastDocumentFolder = folder; }
    std::optional<QString> chooseFileToOpen(const QString& startFolder) override
    {
        return ChooseDocumentFile(FileChooser(), &m_form, startFolder, false);
    }
    std::optional<QString> chooseFileToSave(const QString& proposedPath) override
    {
        return ChooseDocumentFile(SaveChooser(), &m_form, proposedPath, true);
    }
    // An XML file chosen in the Open dialog is imported into the open document.
    void openXmlFile(const QString& path) override
    {
        Form1ImportTarget target(m_form);
        ImportXmlFile(target, path);
        // Imported rows are renumbered in every grid, as showContent does after a fill.
        for (QWidget* w : m_form.controls().members(Family::FG))
            if (auto* grid = dynamic_cast<Grid*>(w))
                RenumberRows(*grid);
    }

    // Lists and widths.
    void loadFieldLists(bool newestOnly, int section);
    void loadColumnLists();
    void loadTableWidths();
    void applyColumnWidths(double width, bool applyStored, bool keepStored);
    void documentSaved() override;

private:
    double firstTableWidth() const;
    std::vector<int> widthShares() const;
    void setWidthShares(const std::vector<int>& shares);

    Form1& m_form;
};

void Form1DocumentWindow::showContent(const DocumentContent& content)
{
    DocumentDefinition& def = m_form.definition();
    const DocumentLayout layout = LayoutFromDefinition(def);
    const bool gridEvents = SuppressGridEvents;
    // Grid events stay off for the whole fill, and the caller's setting is restored at the end, so
    // a nested call keeps the outer state.
    SuppressGridEvents = true;
    m_form.ResetSectionScreens();
    loadTableWidths();
    // Counts and added flags go into SectionInstances before BuildSectionControls, since the
    // controls are built from them afterwards.
    for (int s = 0; s < def.SectionCount() && s < kMaxSections; ++s) {
        SectionInstances.setCount(s, content.counts[s]);
        for (int i = 1; i <= kMaxInstances; ++i)
            SectionInstances.setAdded(s, i, content.isAdded(i, s));
    }
    m_form.BuildSectionControls(false, 0);
    // hideOnlyLayout is set only around the LayoutSection loop.
    m_form.hideOnlyLayout = true;
    for (int t = 0; t < m_form.TS1->count(); ++t) {
        int instance = m_form.tabInstance(t);
        m_form.LayoutSection(m_form.TS1->tabData(t).toString(), instance);
    }
    m_form.hideOnlyLayout = false;

    // Computed values go into CalculatedValues, not a control; other values whose element has no
    // control are dropped.
    for (const auto& [element, value] : content.values) {
        const int row = RowOfElement(element);
        const ValueForm form = layout.valueForm(row);
        if (form == ValueForm::Computed) {
            def.CalculatedValues.setValue(element, value);
            continue;
        }
        if (QWidget* w = m_form.Элемент(element, 0).control)
            SetControlValue(w, form, value);
    }
    for (const auto& [element, cells] : content.grids) {
        auto* grid = dynamic_cast<Grid*>(m_form.Элемент(element, 0).control);
        if (!grid)
            continue;
        // The grid only grows, one row above the data for the header: three data rows need at
        // least four grid rows.
        grid->setRows(std::max(grid->rows(), cells.rowCount() + 1));
        for (int r = 1; r <= cells.rowCount(); ++r)
            for (int c = 1; c <= cells.columns && c < grid->cols(); ++c)
                grid->setTextMatrix(r, c, cells.cell(r, c));
    }
    for (QWidget* w : m_form.controls().members(Family::FG))
        if (auto* grid = dynamic_cast<Grid*>(w))
            RenumberRows(*grid);
    m_form.SelectTab(0, true);
    // Stored widths are applied unless the keep-widths field is ticked.
    if (fieldText(DocTexts::kKeepWidthsField) != DocTexts::kTicked)
        applyColumnWidths(-1, true, false);
    SuppressGridEvents = gridEvents;
}

DocumentContent Form1DocumentWindow::content() const
{
    const DocumentDefinition& def = m_form.definition();
    const DocumentLayout layout = LayoutFromDefinition(def);
    // Starting from the reset state gives the mandatory sections before SectionInstances
    // overwrites counts and flags.
    DocumentContent content = ResetContent(layout);
    const auto& fields = layout.fields();
    for (int s = 0; s < int(layout.sections().size()) && s < kMaxSections; ++s) {
        content.counts[s] = SectionInstances.count(s);
        for (int i = 1; i <= kMaxInstances; ++i)
            content.setAdded(i, s, SectionInstances.added(s, i));
    }
    // The row limit keeps element numbers inside one instance: ElementOf(2, 5) is 1005, and row
    // 1000 would meet instance 2's row 0.
    for (int row = 0; row < int(fields.size()) && row < kFieldsPerInstance; ++row) {
        const ValueForm form = layout.valueForm(row);
        const int s = layout.sectionIndex(fields[row].section);
        if (form == ValueForm::None || s < 0 || s >= kMaxSections)
            continue;
        for (int i = 1; i <= content.counts[s]; ++i) {
            if (!content.isAdded(i, s))
                continue;
            const int element = ElementOf(i, row);
            const ElementValue v = m_form.Элемент(element, 0);
            if (form == ValueForm::Computed) {
                // Computed fields are read from CalculatedValues, so they are saved even without a
                // control.
                content.values[element] = def.CalculatedValues.value(element);
            } else if (form == ValueForm::Table) {
                const auto* grid = dynamic_cast<const Grid*>(v.control);
                if (!grid)
                    continue;
                GridContent cells;
                // Header row and row-number column are left out: a grid of 4 rows by 6 columns
                // gives 3 data rows of 5 cells.
                cells.columns = std::max(0, grid->cols() - 1);
                cells.resizeRows(grid->rows() - 1);
                for (int r = 1; r < grid->rows(); ++r)
                    for (int c = 1; c < grid->cols(); ++c)
                        cells.setCell(r, c, grid->textMatrix(r, c));
                content.grids[element] = std::move(cells);
            } else if (const auto value = ControlValue(v.control, form)) {
                content.values[element] = *value;
            }
        }
    }
    return content;
}

void Form1DocumentWindow::refreshExportParameters()
{
    const DocumentDefinition& def = m_form.definition();
    CurrentXmlExportParameters() = ReadXmlExportParameters(
        [this](const QString& key) -> std::optional<QString> {
            // nullopt marks a field missing from the definition, apart from one that exists and is
            // empty.
            if (m_form.НомерЗакладки(key) < 0)
                return std::nullopt;
            return fieldText(key);
        },
        [&def](const QString& text) { return FindInClassifier(def.Dictionaries, text, QStringLiteral("dRegions"), false); });
}

void Form1DocumentWindow::showRecentEntries(const QStringList& entries)
{
    QMenu* menu = m_form.buttonMenu(QStringLiteral("Open"));
    if (!menu)
        return;
    const QList<QAction*> actions = menu->actions();
    // The first openMenuFixedItemCount actions stay; the rest are removed, and deleteLater defers
    // their destruction to the event loop.
    for (qsizetype i = m_form.openMenuFixedItemCount; i < actions.size(); ++i) {
        menu->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    if (entries.isEmpty())
        return;
    // The separator is added only when there are entries to list.
    menu->addSeparator();
    for (const QString& entry : entries)
        menu->addAction(entry);
}

int ShareOf(const QString& text) { return WidthShare(text); }

std::vector<int> Form1DocumentWindow::widthShares() const
{
    std::vector<int> shares;
    for (const ColumnDefinition& c : m_form.definition().Columns)
        shares.push_back(ShareOf(c.WidthPercent));
    return shares;
}

void Form1DocumentWindow::setWidthShares(const std::vector<int>& shares)
{
    auto& columns = m_form.definition().Columns;
    // Only the shorter list's length is written; a column whose old and new shares are both -1
    // keeps its text rather than turning into "-1".
    for (size_t i = 0; i < columns.size() && i < shares.size(); ++i)
        if (ShareOf(columns[i].WidthPercent) != -1 || shares[i] != -1)
            columns[i].WidthPercent = QString::number(shares[i]);
}

// Form1.ЗагрузитьНастройкиТаблиц: the remembered widths of this version.
void Form1DocumentWindow::loadTableWidths()
{
    // Without the file the definition's widths stay untouched.
    const auto text = ReadAnsiFile(JoinPath(ProgramFolder(), TableSettingsFileName(schemaVersion())));
    if (!text)
        return;
    // Current shares are read, the remembered records applied over them, and the result written
    // back.
    std::vector<int> shares = widthShares();
    ApplyWidthRecords(*text, LayoutFromDefinition(m_form.definition()), shares);
    setWidthShares(shares);
}

// Form1.ApplyTableColumnWidths.
void Form1DocumentWindow::applyColumnWidths(double width, bool applyStored, bool keepStored)
{
    const DocumentDefinition& def = m_form.definition();
    const bool ticked = m_form.НомерЗакладки(DocTexts::kKeepWidthsField) >= 0
                        && fieldText(DocTexts::kKeepWidthsField) == DocTexts::kTicked;
    // The reference grid is measured only where a rescale can follow.
    const bool rescale = width == -1 && !applyStored && m_form.resizeReferenceWidth > 0;
    const WidthPlan plan = PlanColumnWidths(m_form.isMinimized(), ticked, width, applyStored, keepStored,
                                            m_form.resizeReferenceWidth, rescale ? firstTableWidth() : -1);
    // The plan can decide nothing is to be done, for instance from the minimized state or the
    // keep-widths tick it was given.
    if (plan.action == WidthAction::Nothing)
        return;
    std::vector<int> shares = widthShares();
    // Defaults replace the shares before any grid is handled, so every grid sees the same reset.
    if (plan.resetSharesToDefaults)
        for (size_t i = 0; i < shares.size() && i < def.Columns.size(); ++i)
            shares[i] = ShareOf(def.Columns[i].DefaultWidthPercent);
    for (QWidget* w : m_form.controls().members(Family::FG)) {
        auto* grid = dynamic_cast<GridControl*>(w);
        if (!grid)
            continue;
        if (plan.action == WidthAction::SetGridWidths) {
            // SetGridWidths only resizes each grid to the twips width in pixels and leaves the
            // shares alone.
            grid->resize(TwipsToPixelsX(width, grid->screen()), grid->height());
            continue;
        }
        const int row = RowOfElement(m_form.ЭлементНомер(grid));
        // First column row of this table field, or nullopt when the grid's element row is outside
        // the definition.
        const auto first = row >= 0 && row < int(def.Fields.size())
                               ? m_form.definition().НомерНачальныйТаблицы(def.Fields[size_t(row)].FieldKey, false)
                               : std::nullopt;
        GridColumns columns;
        columns.width = grid->gridWidth();
        for (int v = 0; v < grid->cols(); ++v) {
            columns.columnWidths.push_back(grid->colWidth(v));
            // Column 0, and every column when the first row is unknown, map to -1; otherwise grid
            // column v maps to first + v - 1, so with first 12 column 3 maps to 14.
            columns.columnRows.push_back(v == 0 || !first ? -1 : *first + v - 1);
        }
        ApplyColumnShares(columns, shares, plan.action, m_form.resizeReferenceWidth);
        for (int v = 0; v < grid->cols(); ++v)
            grid->setColWidth(v, columns.columnWidths[size_t(v)]);
    }
    // The shares, as they stand after all grids, are written back once.
    setWidthShares(shares);
}
// Form1.GetFirstTableWidth: the width of the first grid of an added instance.
double Form1DocumentWindow::firstTableWidth() const
{
    const DocumentLayout layout = LayoutFromDefinition(m_form.definition());
    const auto& fields = layout.fields();
    // Fields in row order, then tabs in tab order: the first tab of the table's section whose
    // instance is added and holds a grid gives the width; -1 when none does.
    for (int row = 0; row < int(fields.size()); ++row) {
        if (layout.valueForm(row) != ValueForm::Table)
            continue;
        for (int t = 0; t < m_form.TS1->count(); ++t) {
            if (m_form.TS1->tabData(t).toString() != fields[row].section)
                continue;
            const int s = layout.sectionIndex(fields[row].section);
            const int n = m_form.tabInstance(t);
            if (SectionInstances.added(s, n))
                if (const auto* grid = dynamic_cast<const Grid*>(m_form.Элемент(ElementOf(n, row), 0).control))
                    return grid->gridWidth();
        }
    }
    return -1;
}

// Form1.ОткрытьСписки: remembered values into the list fields' combo boxes.
void Form1DocumentWindow::loadFieldLists(bool newestOnly, int section)
{
    const QString path = JoinPath(ProgramFolder(), FieldListsFileName(schemaVersion()));
    const auto text = ReadAnsiFile(path);
    // No file means no lists; a file that does not parse sets a status instead.
    if (!text)
        return;
    const auto records = ParseFieldLists(*text);
    if (!records) {
        m_form.setStatusText(DocTexts::kBadListFile);
        return;
    }
    const DocumentLayout layout = LayoutFromDefinition(m_form.definition());
    for (const ListRecord& record : *records) {
        const int s = layout.sectionIndex(record.keys.value(0));
        const int row = layout.fieldRow(record.keys.value(1));
        // With newestOnly only records of `section` are used, and a negative section skips all of
        // them.
        if (s < 0 || row < 0 || (newestOnly && (section < 0 || s != section)))
            continue;
        const int count = SectionInstances.count(s);
        // newestOnly runs once, for i = count, the newest instance, without the added check;
        // otherwise every added instance from 1 to count. A count of 0 runs no pass.
        for (int i = newestOnly ? count : 1; i >= 1 && i <= count; ++i)
            if (newestOnly || SectionInstances.added(s, i))
                if (auto* combo = qobject_cast<QComboBox*>(m_form.Элемент(ElementOf(i, row), 0).control))
                    combo->addItem(record.value);
    }
}

// Form1.ОткрытьСпискиТаблиц: dictionaries into the in-cell combo boxes of
// dictionary columns, remembered values into those of list columns.
void Form1DocumentWindow::loadColumnLists()
{
    DocumentDefinition& def = m_form.definition();
    const DocumentLayout layout = LayoutFromDefinition(def);
    const auto& columns = layout.columns();
    for (int p = 0; p < int(columns.size()); ++p) {
        if (columns[p].dictionary.isEmpty() || layout.fieldRow(columns[p].table) < 0)
            continue;
        // The in-cell box of column p: the table's first column row plus the column number minus
        // one, so first 40 and column 3 give 42.
        const int target = layout.firstColumnRow(columns[p].table) + layout.columnNumber(columns[p].table, columns[p].column) - 1;
        // The column whose dictionary fills the box; columns[source] must be that column's entry
        // for the dictionary to match.
        const int source = def.НайтиИдентификаторСправочника(columns[p].column);
        QComboBox* combo = m_form.CmT(target);
        if (source < 0 || !combo)
            continue;
        FillClassifierCombo(combo, def.Dictionaries, columns[size_t(source)].dictionary, QString());
    }
    const auto text = ReadAnsiFile(JoinPath(ProgramFolder(), ColumnListsFileName(schemaVersion())));
    if (!text)
        return;
    const auto records = ParseColumnLists(*text);
    if (!records) {
        m_form.setStatusText(DocTexts::kBadListFile);
        return;
    }
    for (const ListRecord& record : *records) {
        const int first = layout.firstColumnRow(record.keys.value(1));
        const int number = layout.columnNumber(record.keys.value(1), record.keys.value(2));
        QComboBox* combo = first >= 0 && number > 0 ? m_form.CmT(first + number - 1) : nullptr;
        // A record already in the box, by exact case-sensitive text, is not added twice.
        if (combo && combo->findText(record.value, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            combo->addItem(record.value);
    }
}

// The main window's field lists, column lists and table settings, rewritten
// after every save so that the values typed and the widths set survive.
void Form1DocumentWindow::documentSaved()
{
    DocumentDefinition& def = m_form.definition();
    const DocumentLayout layout = LayoutFromDefinition(def);
    const auto& fields = layout.fields();
    const QString program = ProgramFolder();

    std::vector<ListFieldValues> listFields;
    std::vector<MeasuredTable> measured;
    for (int row = 0; row < int(fields.size()) && row < kFieldsPerInstance; ++row) {
        const int s = layout.sectionIndex(fields[row].section);
        if (s < 0)
            continue;
        const int count = SectionInstances.count(s);
        // A list field is a "КОМБО" kind without a dictionary; the kind is trimmed and uppercased
        // first.
        if (fields[row].kind.trimmed().toUpper() == QStringLiteral("КОМБО") && fields[row].dictionary.isEmpty()) {
            ListFieldValues list{fields[row].section, fields[row].key, {}, {}};
            // The items come from instance 1's box, since element row is instance 1; the current
            // texts come from each added instance.
            if (const auto* combo = qobject_cast<const QComboBox*>(m_form.Элемент(row, 0).control))
                for (int k = 0; k < combo->count(); ++k)
                    list.instance1Items.append(combo->itemText(k));
            for (int i = 1; i <= count; ++i)
                if (SectionInstances.added(s, i))
                    if (const auto* combo = qobject_cast<const QComboBox*>(m_form.Элемент(ElementOf(i, row), 0).control))
                        list.instanceTexts.append(combo->currentText());
            listFields.push_back(std::move(list));
        }
        if (layout.valueForm(row) == ValueForm::Table) {
            int instance = 1;
            // The first added instance supplies the grid, instance 1 when none is added;
            // max(count, 1) keeps one check when count is 0.
            for (int i = 1; i <= std::max(count, 1); ++i)
                if (SectionInstances.added(s, i)) {
                    instance = i;
                    break;
                }
            const auto* grid = dynamic_cast<const Grid*>(m_form.Элемент(ElementOf(instance, row), 0).control);
            // A grid that was never laid out has no widths worth remembering.
            if (!grid || grid->gridWidth() <= 0)
                continue;
            MeasuredTable table{row, {}};
            const int first = layout.firstColumnRow(fields[row].key);
            for (int v = 1; v < grid->cols(); ++v) {
                const auto& columns = m_form.definition().Columns;
                const int c = first + v - 1;
                const int def = first >= 0 && c < int(columns.size()) ? ShareOf(columns[size_t(c)].DefaultWidthPercent) : -1;
                // A column of zero width keeps its compiled default share; otherwise its percent
                // of the grid width is stored.
                table.percents.push_back(grid->colWidth(v) > 0 ? WidthPercent(grid->colWidth(v), grid->gridWidth()) : def);
            }
            measured.push_back(std::move(table));
        }
    }
    // The field-list file is rewritten first, then the column-list file, then the table settings.
    RewriteWithBackup(JoinPath(program, FieldListsFileName(schemaVersion())), FieldListsText(listFields));

    std::vector<ListColumnValues> listColumns;
    const auto& columns = layout.columns();
    for (int c = 0; c < int(columns.size()); ++c) {
        if (columns[c].kind != 10 || !columns[c].dictionary.isEmpty())
            continue;
        QComboBox* combo = m_form.CmT(c);
        if (!combo)
            continue;
        ListColumnValues list{columns[c].section, columns[c].table, columns[c].column, {}, {}};
        for (int k = 0; k < combo->count(); ++k)
            list.items.append(combo->itemText(k));
        const int row = layout.fieldRow(columns[c].table);
        const int s = layout.sectionIndex(columns[c].section);
        // Grid column of column row c: c minus the table's first column row plus one.
        const int v = c - layout.firstColumnRow(columns[c].table) + 1;
        // The row >= 0 test stops the loop for a table missing from the fields, leaving the list
        // its items but no cell texts.
        for (int i = 1; row >= 0 && i <= SectionInstances.count(s); ++i)
            if (SectionInstances.added(s, i))
                if (const auto* grid = dynamic_cast<const Grid*>(m_form.Элемент(ElementOf(i, row), 0).control))
                    for (int r = 1; r < grid->rows(); ++r)
                        list.cellTexts.append(grid->textMatrix(r, v));
        listColumns.push_back(std::move(list));
    }
    const QString columnsText = ColumnListsText(listColumns);
    for (const ListColumnValues& list : listColumns) {
        QComboBox* combo = m_form.CmT(layout.firstColumnRow(list.table) + layout.columnNumber(list.table, list.column) - 1);
        for (int k = combo ? combo->count() : 0; combo && k < list.items.size(); ++k)
            combo->addItem(list.items[k]);
    }
    RewriteWithBackup(JoinPath(program, ColumnListsFileName(schemaVersion())), columnsText);

    // Line counts and their defaults come from each field, compiled shares from each column, then
    // the measured widths.
    std::vector<int> lines, defaults, compiled;
    for (const FieldDefinition& f : def.Fields) {
        lines.push_back(ShareOf(f.Lines));
        defaults.push_back(ShareOf(f.LinesDefault));
    }
    for (const ColumnDefinition& c : def.Columns)
        compiled.push_back(ShareOf(c.DefaultWidthPercent));
    RewriteWithBackup(JoinPath(program, TableSettingsFileName(schemaVersion())),
                      TableSettingsText(layout, lines, defaults, compiled, measured));
}

}  // namespace

// Passing an empty function brings back the dialog, since ChooseDocumentFile tests the chooser
// first.
void SetDocumentFileChooser(DocumentFileChooser chooser) { FileChooser() = std::move(chooser); }
void SetDocumentSaveChooser(DocumentFileChooser chooser) { SaveChooser() = std::move(chooser); }

namespace {
// Session of each form, so ПоследнийФайл can reach it from the form alone.
QHash<const Form1*, DocumentSession*>& Sessions()
{
    static QHash<const Form1*, DocumentSession*> sessions;
    return sessions;
}
}  // namespace

void ПоследнийФайл(Form1& window)
{
    // A form without installed services is ignored: value() gives nullptr.
    if (DocumentSession* session = Sessions().value(&window))
        session->ПоследнийФайл();
}

void InstallDocumentServices(Form1& form)
{
    // Both objects live on the heap and belong to the destroyed handler below.
    auto* window = new Form1DocumentWindow(form);
    auto* session = new DocumentSession(*window);
    Sessions().insert(&form, session);
    // The map entry goes first, then the session, which holds a reference to the window, then the
    // window itself.
    QObject::connect(&form, &QObject::destroyed, [&form, window, session] {
        Sessions().remove(&form);
        delete session;
        delete window;
    });
    Form1Services& s = form.services();
    // The callbacks keep raw pointers, valid until the form's destroyed signal frees them.
    s.createDocument = [session] { session->СоздатьФайл(); };
    s.openDocument = [session](const QString& path) { return session->Открыть(path); };
    s.askSaveDocument = [session] { return session->СохранитьСпросить(); };
    s.openDocumentCommand = [session] { session->OpenDocumentCommand(); };
    s.saveDocumentCommand = [session] { session->SaveDocumentCommand(); };
    s.saveDocumentAs = [session] { session->SaveDocumentAs(); };
    s.openRecentDocument = [session](const QString& path) { session->OpenRecentPath(path); };
    s.documentPath = [session] { return session->mainSFile(); };
    s.loadFieldLists = [window](bool newestOnly, int section) { window->loadFieldLists(newestOnly, section); };
    s.loadColumnLists = [window] { window->loadColumnLists(); };
    s.cacheXmlParameters = [window] { window->refreshExportParameters(); };
    s.applyColumnWidths = [window](double width, bool useStored, bool keepStored) {
        window->applyColumnWidths(width, useStored, keepStored);
    };
}
