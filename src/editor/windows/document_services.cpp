/*
 * Binds a Form1 window to a DocumentSession. InstallDocumentServices creates a Form1DocumentWindow
 * adapter and a session per form, records the session in a static map, and fills the form's
 * Form1Services with lambdas that call into them; both objects are deleted when the form is
 * destroyed. The adapter answers the session through the form and global state such as
 * DocumentModified, LastDocumentFolder and SectionInstances. It also reads and rewrites, per
 * schema version, the program-folder files of remembered list values and column widths. File
 * dialogs can be replaced through SetDocumentFileChooser and SetDocumentSaveChooser.
 */
#include "editor/windows/document_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>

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

DocumentFileChooser& FileChooser()
{
    // This is a function-local static shared by every window and kept apart from the save chooser;
    // it stays empty until SetDocumentFileChooser fills it.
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
    // A set chooser replaces the dialog entirely, and its answer, nullopt included, is passed on
    // unchanged.
    if (chooser)
        return chooser(parent, start);
    const QString path =
        save ? QFileDialog::getSaveFileName(parent, DocTexts::kSaveAsTitle, start, DocTexts::kSaveAsFilter)
             : QFileDialog::getOpenFileName(parent, DocTexts::kOpenTitle, start, DocTexts::kOpenFilter);
    // A cancelled dialog returns an empty path, which is reported as no choice.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

class Form1DocumentWindow final : public DocumentWindow {
public:
    explicit Form1DocumentWindow(Form1& form) : m_form(form) {}

    QString programFolder() const override { return ProgramFolder(); }
    int schemaVersion() const override { return m_form.definition().SchemaVersionCode; }
    void switchSchemaVersion(int version) override
    {
        // The code is narrowed to short before the form rebuilds itself for the new version.
        m_form.definition().SchemaVersionCode = short(version);
        m_form.ИзменитьВерсиюXML();
    }
    DocumentLayout layout() const override { return LayoutFromDefinition(m_form.definition()); }

    void showContent(const DocumentContent& content) override;
    const DocumentContent& content() override { return m_form.document().content(); }
    void clearComputedValues() override { m_form.definition().CalculatedValues.clear(); }

    QString fieldText(const QString& key) const override { return m_form.settingValue(key); }
    void setFieldText(const QString& key, const QString& text) override
    {
        // A key with no field row is ignored without any message.
        if (const int row = m_form.НомерЗакладки(key); row >= 0)
            m_form.setFieldValue(row, text);
    }

    QString nameBox() const override { return m_form.TextFile->text(); }
    void setNameBox(const QString& text) override { m_form.TextFile->setText(text); }
    void setStatus(const QString& text) override
    {
        m_form.setStatusText(text);
        // repaint draws at once, so the status shows even while long work keeps control away from
        // the event loop.
        m_form.repaint();
    }
    bool isModified() const override { return DocumentModified; }
    void setModified(bool modified) override
    {
        // The flag is global; the window title is recomputed from it right after.
        DocumentModified = modified;
        m_form.ЗаголовокОкна();
    }
    void refreshExportParameters() override;
    void tickVersionMenu(const QString& versionText) override
    {
        // Only the version action whose text matches is ticked, and every other one is unticked.
        for (QAction* a : m_form.Версия1)
            a->setChecked(a->text() == versionText);
    }
    void showRecentEntries(const QStringList& entries) override;
    void hideCellEditors() override
    {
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
        // After the import each grid's row numbers are redone; members that are not Grid are
        // skipped.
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
    // The previous suppression flag is restored at the end, so a call made while events are
    // already suppressed leaves them suppressed.
    const bool gridEvents = SuppressGridEvents;
    SuppressGridEvents = true;
    m_form.ResetSectionScreens();
    // Stored widths are loaded into the definition before the content is shown, so the shares
    // applied at the end come from this version's settings file.
    loadTableWidths();
    m_form.LoadDocumentContent(content);
    m_form.ShowLoadedDocument();
    m_form.SelectTab(0, true);
    // Stored shares are applied only when the keep-widths field is not ticked.
    if (fieldText(DocTexts::kKeepWidthsField) != DocTexts::kTicked)
        applyColumnWidths(-1, true, false);
    SuppressGridEvents = gridEvents;
}

void Form1DocumentWindow::refreshExportParameters()
{
    const DocumentDefinition& def = m_form.definition();
    CurrentXmlExportParameters() = ReadXmlExportParameters(
        [this](const QString& key) -> std::optional<QString> {
            // Keys with no field in this window read as absent rather than as empty text.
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
    // Items before openMenuFixedItemCount stay in the menu. Every later item, including the
    // separator added last time, is removed and deleted once control returns to the event loop.
    for (qsizetype i = m_form.openMenuFixedItemCount; i < actions.size(); ++i) {
        menu->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    // With no entries, no separator is added either.
    if (entries.isEmpty())
        return;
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
    // The loop stops at the shorter list. A column whose text reads as -1 and whose new share is
    // -1 keeps its text; every other column gets the number, for example 25 becomes "25".
    for (size_t i = 0; i < columns.size() && i < shares.size(); ++i)
        if (ShareOf(columns[i].WidthPercent) != -1 || shares[i] != -1)
            columns[i].WidthPercent = QString::number(shares[i]);
}

// Form1.ЗагрузитьНастройкиТаблиц: the remembered widths of this version.
void Form1DocumentWindow::loadTableWidths()
{
    // A missing or unreadable settings file leaves the definition's widths untouched.
    const auto text = ReadAnsiFile(JoinPath(ProgramFolder(), TableSettingsFileName(schemaVersion())));
    if (!text)
        return;
    std::vector<int> shares = widthShares();
    // ApplyWidthRecords edits the shares in place, and they are then written back to the
    // definition's columns.
    ApplyWidthRecords(*text, LayoutFromDefinition(m_form.definition()), shares);
    setWidthShares(shares);
}

// Form1.ApplyTableColumnWidths.
void Form1DocumentWindow::applyColumnWidths(double width, bool applyStored, bool keepStored)
{
    const DocumentDefinition& def = m_form.definition();
    // Keep-widths counts as ticked only when this window has that field at all.
    const bool ticked = m_form.НомерЗакладки(DocTexts::kKeepWidthsField) >= 0
                        && fieldText(DocTexts::kKeepWidthsField) == DocTexts::kTicked;
    // The reference grid is measured only where a rescale can follow.
    const bool rescale = width == -1 && !applyStored && m_form.resizeReferenceWidth > 0;
    const WidthPlan plan = PlanColumnWidths(m_form.isMinimized(), ticked, width, applyStored, keepStored,
                                            m_form.resizeReferenceWidth, rescale ? firstTableWidth() : -1);
    // PlanColumnWidths decides from these inputs whether anything is done and how.
    if (plan.action == WidthAction::Nothing)
        return;
    std::vector<int> shares = widthShares();
    // The shares are replaced by the compiled default percents when the plan asks for it.
    if (plan.resetSharesToDefaults)
        for (size_t i = 0; i < shares.size() && i < def.Columns.size(); ++i)
            shares[i] = ShareOf(def.Columns[i].DefaultWidthPercent);
    for (QWidget* w : m_form.controls().members(Family::FG)) {
        auto* grid = dynamic_cast<GridControl*>(w);
        if (!grid)
            continue;
        // This action resizes each whole grid to width, converted from twips to pixels on the
        // grid's screen, and leaves column shares alone.
        if (plan.action == WidthAction::SetGridWidths) {
            grid->resize(TwipsToPixelsX(width, grid->screen()), grid->height());
            continue;
        }
        // The grid's element leads to its field row and then to the first column row of its table;
        // a row outside Fields gives no first column.
        const int row = RowOfElement(m_form.ЭлементНомер(grid));
        const auto first = row >= 0 && row < int(def.Fields.size())
                               ? m_form.definition().НомерНачальныйТаблицы(def.Fields[size_t(row)].FieldKey, false)
                               : std::nullopt;
        GridColumns columns;
        columns.width = grid->gridWidth();
        for (int v = 0; v < grid->cols(); ++v) {
            columns.columnWidths.push_back(grid->colWidth(v));
            // Column 0, and every column of a table with no first column, gets -1. Otherwise
            // column v maps to row first+v-1, for example first 12 and v 3 give 14.
            columns.columnRows.push_back(v == 0 || !first ? -1 : *first + v - 1);
        }
        ApplyColumnShares(columns, shares, plan.action, m_form.resizeReferenceWidth);
        // The widths ApplyColumnShares leaves in columns are written back to the grid column by
        // column.
        for (int v = 0; v < grid->cols(); ++v)
            grid->setColWidth(v, columns.columnWidths[size_t(v)]);
    }
    // The shares, reset to defaults or not, are stored back into the definition.
    setWidthShares(shares);
}
// Form1.GetFirstTableWidth: the width of the first grid of an added instance.
double Form1DocumentWindow::firstTableWidth() const
{
    const EditedDocument& document = m_form.document();
    const auto& fields = document.layout().fields();
    // The first table field whose shown control is a Grid and whose section's bound instance was
    // added gives the width; -1 when there is none.
    for (int row = 0; row < int(fields.size()); ++row) {
        if (document.layout().valueForm(row) != ValueForm::Table)
            continue;
        const int s = m_form.НомерРаздела(fields[row].section);
        const auto* grid = dynamic_cast<const Grid*>(m_form.shownControl(row));
        if (grid && SectionInstances.added(s, m_form.boundInstance(s)))
            return grid->gridWidth();
    }
    return -1;
}

// Form1.ОткрытьСписки: remembered values into the list fields' combo boxes.
void Form1DocumentWindow::loadFieldLists(bool newestOnly, int section)
{
    const QString path = JoinPath(ProgramFolder(), FieldListsFileName(schemaVersion()));
    const auto text = ReadAnsiFile(path);
    if (!text)
        return;
    const auto records = ParseFieldLists(*text);
    if (!records) {
        m_form.setStatusText(DocTexts::kBadListFile);
        return;
    }
    EditedDocument& document = m_form.document();
    const DocumentLayout& layout = document.layout();
    for (const ListRecord& record : *records) {
        // Missing keys read as empty strings; records that name no known section or field are
        // skipped below.
        const int s = layout.sectionIndex(record.keys.value(0));
        const int row = layout.fieldRow(record.keys.value(1));
        // In newest-only mode, only records of the requested section are used, and none at all
        // when section is below 0.
        if (s < 0 || row < 0 || (newestOnly && (section < 0 || s != section)))
            continue;
        const int count = SectionInstances.count(s);
        // Newest-only starts at the last instance and the next step leaves the range, so only that
        // instance is filled; for example, count 3 gives i = 3 alone. Otherwise every added
        // instance from 1 to count is filled, and a count of 0 fills nothing.
        for (int i = newestOnly ? count : 1; i >= 1 && i <= count; ++i)
            if (newestOnly || SectionInstances.added(s, i))
                document.addListItem(ElementOf(i, row), record.value);
    }
    // -1 redisplays every section; otherwise only the one that was loaded.
    m_form.ShowSectionAgain(newestOnly ? section : -1);
}

// Form1.ОткрытьСпискиТаблиц: dictionaries into the in-cell combo boxes of
// dictionary columns, remembered values into those of list columns.
void Form1DocumentWindow::loadColumnLists()
{
    DocumentDefinition& def = m_form.definition();
    const DocumentLayout layout = LayoutFromDefinition(def);
    const auto& columns = layout.columns();
    for (int p = 0; p < int(columns.size()); ++p) {
        // Only dictionary columns whose table is a field of this layout are filled from
        // dictionaries.
        if (columns[p].dictionary.isEmpty() || layout.fieldRow(columns[p].table) < 0)
            continue;
        // The target combo is the table's first column row plus the column number minus one, for
        // example first 20 and number 2 give 21.
        const int target = layout.firstColumnRow(columns[p].table) + layout.columnNumber(columns[p].table, columns[p].column) - 1;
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
        // Records naming an unknown table or column find no combo and are skipped.
        QComboBox* combo = first >= 0 && number > 0 ? m_form.CmT(first + number - 1) : nullptr;
        // The exact, case-sensitive lookup keeps the same value from being added twice.
        if (combo && combo->findText(record.value, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            combo->addItem(record.value);
    }
}

// The main window's field lists, column lists and table settings, rewritten
// after every save so that the values typed and the widths set survive.
void Form1DocumentWindow::documentSaved()
{
    DocumentDefinition& def = m_form.definition();
    const EditedDocument& document = m_form.document();
    const DocumentLayout& layout = document.layout();
    const auto& fields = layout.fields();
    const QString program = ProgramFolder();

    std::vector<ListFieldValues> listFields;
    std::vector<MeasuredTable> measured;
    // Rows are capped at kFieldsPerInstance.
    for (int row = 0; row < int(fields.size()) && row < kFieldsPerInstance; ++row) {
        const int s = layout.sectionIndex(fields[row].section);
        if (s < 0)
            continue;
        const int count = SectionInstances.count(s);
        // List fields are those of the combo kind that have no dictionary, compared after trimming
        // and upper-casing.
        if (fields[row].kind.trimmed().toUpper() == QStringLiteral("КОМБО") && fields[row].dictionary.isEmpty()) {
            ListFieldValues list{fields[row].section, fields[row].key, document.listItems(row), {},
                                 SectionInstances.added(s, 1)};
            for (int i = 1; i <= count; ++i)
                if (SectionInstances.added(s, i))
                    list.instanceTexts.append(document.value(ElementOf(i, row)));
            listFields.push_back(std::move(list));
        }
        if (layout.valueForm(row) == ValueForm::Table) {
            const auto* grid = dynamic_cast<const Grid*>(m_form.shownControl(row));
            // A grid that was never laid out has no widths worth remembering.
            if (!grid || grid->gridWidth() <= 0)
                continue;
            MeasuredTable table{row, {}};
            const int first = layout.firstColumnRow(fields[row].key);
            for (int v = 1; v < grid->cols(); ++v) {
                const auto& columns = m_form.definition().Columns;
                const int c = first + v - 1;
                const int def = first >= 0 && c < int(columns.size()) ? ShareOf(columns[size_t(c)].DefaultWidthPercent) : -1;
                // A column with a measured width is stored as its percent of the grid width; a
                // zero-width column falls back to its default share, or -1.
                table.percents.push_back(grid->colWidth(v) > 0 ? WidthPercent(grid->colWidth(v), grid->gridWidth()) : def);
            }
            measured.push_back(std::move(table));
        }
    }
    // The values remembered for fields this document does not offer stay.
    const QString listsPath = JoinPath(program, FieldListsFileName(schemaVersion()));
    // The old file is read before it is overwritten so that its records can be merged in; a
    // missing or unparsable file keeps nothing.
    const auto oldLists = ReadAnsiFile(listsPath);
    const auto oldRecords = oldLists ? ParseFieldLists(*oldLists) : std::nullopt;
    RewriteWithBackup(listsPath, FieldListsText(WithKeptFieldLists(std::move(listFields),
                                                                   oldRecords.value_or(std::vector<ListRecord>{}))));

    std::vector<ListColumnValues> listColumns;
    const auto& columns = layout.columns();
    for (int c = 0; c < int(columns.size()); ++c) {
        // Only columns of kind 10 with no dictionary are saved.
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
        // v is the column's 1-based position in its table, matching the grid's cell columns.
        const int v = c - layout.firstColumnRow(columns[c].table) + 1;
        // A table with no field row contributes no cells; otherwise the cells of every row of
        // every added instance are collected.
        for (int i = 1; row >= 0 && i <= SectionInstances.count(s); ++i)
            if (SectionInstances.added(s, i))
                if (const GridContent* grid = document.grid(ElementOf(i, row)))
                    for (int r = 1; r <= grid->rowCount(); ++r)
                        list.cellTexts.append(grid->cell(r, v));
        listColumns.push_back(std::move(list));
    }
    const QString columnsText = ColumnListsText(listColumns);
    for (const ListColumnValues& list : listColumns) {
        QComboBox* combo = m_form.CmT(layout.firstColumnRow(list.table) + layout.columnNumber(list.table, list.column) - 1);
        for (int k = combo ? combo->count() : 0; combo && k < list.items.size(); ++k)
            combo->addItem(list.items[k]);
    }
    RewriteWithBackup(JoinPath(program, ColumnListsFileName(schemaVersion())), columnsText);

    // The settings file gets each field's line count and its default, plus each column's compiled
    // default percent.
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

// The chooser is used by every window from the next open onwards.
void SetDocumentFileChooser(DocumentFileChooser chooser) { FileChooser() = std::move(chooser); }
void SetDocumentSaveChooser(DocumentFileChooser chooser) { SaveChooser() = std::move(chooser); }

namespace {
QHash<const Form1*, DocumentSession*>& Sessions()
{
    // Raw pointers are kept here; the form's destroyed handler removes the entry and deletes the
    // objects.
    static QHash<const Form1*, DocumentSession*> sessions;
    return sessions;
}

// The templates ship inside the program: the reader gets a copy on disk, in
// a folder of this run.
std::optional<QString> CopyOfVersionTemplate(int version)
{
    // One temporary folder serves the whole run, and QTemporaryDir removes it when it is destroyed
    // at exit.
    static QTemporaryDir folder;
    QFile source(Form1::VersionTemplatePath(version));
    if (!folder.isValid() || !source.exists())
        return std::nullopt;
    const QString path = folder.filePath(Form1::VersionTemplatePath(version).section(QLatin1Char('/'), -1));
    // A copy from an earlier call is removed first because QFile::copy does not overwrite an
    // existing file.
    QFile::remove(path);
    if (!source.copy(path))
        return std::nullopt;
    // The copy is made owner-writable so that it can later be written or removed.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}
}  // namespace

void ПоследнийФайл(Form1& window)
{
    // Forms without installed services are ignored.
    if (DocumentSession* session = Sessions().value(&window))
        session->ПоследнийФайл();
}

void InstallDocumentServices(Form1& form)
{
    auto* window = new Form1DocumentWindow(form);
    auto* session = new DocumentSession(*window);
    Sessions().insert(&form, session);
    // The session is deleted before the window because it holds a reference to the window.
    QObject::connect(&form, &QObject::destroyed, [&form, window, session] {
        Sessions().remove(&form);
        delete session;
        delete window;
    });
    Form1Services& s = form.services();
    s.createDocument = [session] { session->СоздатьФайл(); };
    s.openDocument = [session](const QString& path) { return session->Открыть(path); };
    s.askSaveDocument = [session] { return session->СохранитьСпросить(); };
    s.openDocumentCommand = [session] { session->OpenDocumentCommand(); };
    s.saveDocumentCommand = [session] { return session->SaveDocumentCommand(); };
    s.openVersionTemplate = [session](int version) {
        const std::optional<QString> copy = CopyOfVersionTemplate(version);
        // false when the template cannot be copied or the session does not open the copy.
        return copy && session->OpenUnnamed(*copy);
    };
    s.nameNewDocument = [session] { session->NameAsNewDocument(); };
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
