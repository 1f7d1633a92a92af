// frmMDMulti: the dialog's field lists, column lists and table settings
// ("listMgrt.txt", "listtMgrt.txt", "iniMgrt.txt"), one file each for the
// settings and every sub-record kind.
#include <QComboBox>

#include <optional>
#include <utility>
#include <vector>

#include "app/program_folder.h"
#include "app/utilities/quoted_text.h"
#include "definition/document_definition.h"
#include "definition/field_kinds.h"
#include "document/definition_layout.h"
#include "document/document_model.h"
#include "document/list_files.h"
#include "document/table_settings.h"
#include "document/text_file.h"
#include "document/texts.h"
#include "editor/fields/main_field_workers.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/frm_md_multi.h"

namespace {
// Every list and settings file sits in the program folder.
QString DialogFile(const QString& name) { return JoinPath(ProgramFolder(), name); }

bool IsListField(const FieldDefinition& f)
{
    // A list field is one of kind "КОМБО", compared trimmed and case-insensitively, that has no
    // dictionary.
    return f.Kind.trimmed().toUpper() == QStringLiteral("КОМБО") && f.Dictionary.isEmpty();
}

// A list column is one of column kind 10 that has no dictionary.
bool IsListColumn(const ColumnDefinition& c) { return ColumnNumber(c.ColumnKind) == 10 && c.Dictionary.isEmpty(); }

QStringList ComboItems(const QComboBox* combo)
{
    QStringList items;
    // A null combo yields an empty list.
    for (int k = 0; combo && k < combo->count(); ++k)
        items << combo->itemText(k);
    return items;
}

void AddItemOnce(QComboBox* combo, const QString& value)
{
    // The match is exact and case-sensitive, so "abc" and "ABC" are both kept, and a repeated
    // value is added only once.
    if (combo && combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        combo->addItem(value);
}

// The records of a list file; none when it is missing, and a note in the
// status bar when it cannot be read as a list file.
std::vector<ListRecord> ReadListFile(frmMDMulti& dialog, const QString& name,
                                     std::optional<std::vector<ListRecord>> (*parse)(const QString&))
{
    const auto text = ReadAnsiFile(DialogFile(name));
    if (!text)
        return {};
    auto records = parse(*text);
    if (!records) {
        dialog.setStatusText(DocTexts::kBadListFile);
        return {};
    }
    return std::move(*records);
}
}  // namespace

DocumentLayout frmMDMulti::layout() const { return LayoutFromTables(m_def.Sections, m_def.Fields, m_def.Columns); }

void frmMDMulti::ОткрытьСписки(bool newestOnly, int section)
{
    // In each record, key 0 is the section and key 1 the field. Records with an unknown section or
    // field are skipped. In newestOnly mode, only records of `section` are used, and a negative
    // `section` uses none.
    for (const ListRecord& record : ReadListFile(*this, kDialogFieldListsFileName, ParseFieldLists)) {
        const int s = FindSectionIndex(record.keys.value(0));
        const int row = НомерЗакладки(record.keys.value(1));
        if (s < 0 || row < 0 || (newestOnly && (section < 0 || s != section)))
            continue;
        const int count = m_instances.count(s);
        // In newestOnly mode the loop visits only the newest instance: with count 3 it runs once,
        // for i = 3. Otherwise it visits 1 to 3 and fills only the added instances. A count of 0
        // runs no pass. addItem keeps repeated values, unlike the column lists, which use
        // AddItemOnce.
        for (int i = newestOnly ? count : 1; i >= 1 && i <= count; ++i)
            if (newestOnly || m_instances.added(s, i))
                if (auto* combo = qobject_cast<QComboBox*>(Элемент(ElementNumber(i, row), 0).control))
                    combo->addItem(record.value);
    }
}

void frmMDMulti::ОткрытьСпискиТаблиц()
{
    // The layout is built once and serves both loops.
    const DocumentLayout columnsLayout = layout();
    for (int p = 0; p < int(m_def.Columns.size()); ++p) {
        const ColumnDefinition& c = m_def.Columns[size_t(p)];
        // A kind-20 column names a sub-record kind, no dictionary.
        if (c.Dictionary.isEmpty() || c.Dictionary.contains(QStringLiteral("NotXML_")) || ColumnNumber(c.ColumnKind) == 20
            || НомерЗакладки(c.TableKey) < 0)
            continue;
        // The combo row is the table's first column row plus the column number less 1. For
        // example, a first row of 12 and column 3 give combo 14.
        const int target = columnsLayout.firstColumnRow(c.TableKey) + m_def.НомерГрафы(c.TableKey, c.ColumnKey) - 1;
        QComboBox* combo = CmT(target);
        const ColumnDefinition* source = nullptr;
        // The source is the first column anywhere with this column key and a dictionary, possibly
        // in another table. Since c itself qualifies, a source is always found.
        for (const ColumnDefinition& other : m_def.Columns)
            if (!source && other.ColumnKey == c.ColumnKey && !other.Dictionary.isEmpty())
                source = &other;
        if (combo && source && m_services.fillDictionaryCombo)
            m_services.fillDictionaryCombo(*this, combo, source->Dictionary);
    }
    // Key 1 names the table and key 2 the column; records whose table or column is not found are
    // skipped.
    for (const ListRecord& record : ReadListFile(*this, kDialogColumnListsFileName, ParseColumnLists)) {
        const int first = columnsLayout.firstColumnRow(record.keys.value(1));
        const int number = m_def.НомерГрафы(record.keys.value(1), record.keys.value(2));
        if (first >= 0 && number > 0)
            AddItemOnce(CmT(first + number - 1), record.value);
    }
}

void frmMDMulti::СохранитьСписки()
{
    std::vector<ListFieldValues> fields;
    for (int row = 0; row < int(m_def.Fields.size()); ++row) {
        const FieldDefinition& f = m_def.Fields[size_t(row)];
        const int s = FindSectionIndex(f.SectionKey);
        if (s < 0 || !IsListField(f))
            continue;
        ListFieldValues list{f.SectionKey, f.FieldKey,
                             ComboItems(qobject_cast<QComboBox*>(Элемент(row, 0).control)), {}};
        for (int i = 1; i <= m_instances.count(s); ++i)
            if (m_instances.added(s, i))
                list.instanceTexts << FieldControlText(Элемент(ElementNumber(i, row), 0).control);
        fields.push_back(std::move(list));
    }
    // The file only grows: the records not in it yet are appended.
    AppendListRecords(DialogFile(kDialogFieldListsFileName), SplitTextLines(FieldListsText(fields)).mid(1));
}

void frmMDMulti::СохранитьСпискиТаблиц()
{
    // The items of each list column's combo, and, as the main window
    // remembers them, the values typed into its cells.
    std::vector<ListColumnValues> columns;
    for (int c = 0; c < int(m_def.Columns.size()); ++c) {
        const ColumnDefinition& column = m_def.Columns[size_t(c)];
        // The column's index is used directly as the combo row.
        QComboBox* combo = CmT(c);
        const int row = НомерЗакладки(column.TableKey);
        if (!IsListColumn(column) || !combo || row < 0)
            continue;
        ListColumnValues list{column.SectionKey, column.TableKey, column.ColumnKey, ComboItems(combo), {}};
        const int s = FindSectionIndex(m_def.Fields[size_t(row)].SectionKey);
        const int v = m_def.НомерГрафы(column.TableKey, column.ColumnKey);
        // std::max keeps instance 1 in the loop even when the count is 0, but only added instances
        // are read. Rows start at 1, so row 0 is not read.
        for (int i = 1; s >= 0 && i <= std::max(1, m_instances.count(s)); ++i)
            if (m_instances.added(s, i))
                if (const auto* grid = qobject_cast<GridControl*>(Элемент(ElementNumber(i, row), 0).control))
                    for (int r = 1; r < grid->rows(); ++r)
                        list.cellTexts << grid->textMatrix(r, v);
        columns.push_back(std::move(list));
    }
    const QString text = ColumnListsText(columns);
    // The items are fed back with AddItemOnce into the combo at the table's first row, or 0 when
    // it has none, plus the column number less 1, so that combo holds each item once.
    for (const ListColumnValues& list : columns)
        for (const QString& item : list.items)
            AddItemOnce(CmT(m_def.НомерНачальныйТаблицы(list.table).value_or(0) + m_def.НомерГрафы(list.table, list.column) - 1),
                        item);
    // The text was built before the combos changed, so the appended records are the values
    // gathered above.
    AppendListRecords(DialogFile(kDialogColumnListsFileName), SplitTextLines(text).mid(1));
}

void frmMDMulti::СохранитьНастройки()
{
    const DocumentLayout tables = layout();
    std::vector<int> lines, defaults, compiled;
    for (const FieldDefinition& f : m_def.Fields) {
        lines.push_back(int(ColumnNumber(f.Lines)));
        defaults.push_back(int(ColumnNumber(f.LinesDefault)));
    }
    for (const ColumnDefinition& c : m_def.Columns) {
        bool ok = false;
        const int percent = c.DefaultWidthPercent.trimmed().toInt(&ok);
        // A width that does not read as a whole number is stored as -1. For example, " 25 " gives
        // 25 and an empty text gives -1.
        compiled.push_back(ok ? percent : -1);
    }
    std::vector<MeasuredTable> measured;
    for (int row = 0; row < int(m_def.Fields.size()); ++row) {
        const FieldDefinition& f = m_def.Fields[size_t(row)];
        const int s = FindSectionIndex(f.SectionKey);
        if (f.Kind != FieldKinds::kTable || s < 0)
            continue;
        // The first added instance's grid, else instance 1's.
        int instance = 1;
        // std::max keeps instance 1 as the choice when the count is 0 or no instance is added.
        for (int a = 1; a <= std::max(1, m_instances.count(s)); ++a)
            if (m_instances.added(s, a)) {
                instance = a;
                break;
            }
        const auto* grid = qobject_cast<GridControl*>(Элемент(ElementNumber(instance, row), 0).control);
        // Grids with no width are skipped and are not measured.
        if (!grid || grid->gridWidth() <= 0)
            continue;
        MeasuredTable table{row, {}};
        // Column 0 is left out; each other column is given as a percentage of the grid's width.
        for (int v = 1; v < grid->cols(); ++v)
            table.percents.push_back(WidthPercent(grid->colWidth(v), grid->gridWidth()));
        measured.push_back(std::move(table));
    }
    const QString path = DialogFile(kDialogTableSettingsFileName);
    const QString own = TableSettingsText(tables, lines, defaults, compiled, measured);
    // The dialog's own text is merged with the file's current contents, or with an empty text when
    // the file is missing, and the result replaces the file.
    RewriteWithBackup(path, MergedTableSettingsText(own, ReadAnsiFile(path).value_or(QString()), tables));
}

void frmMDMulti::ЗагрузитьНастройкиТаблиц()
{
    // The column widths read from the table-settings file are written into the dialog's
    // definition.
    ApplySecondEditorColumnWidths(m_def, ReadTableSettingsLines(DialogFile(kDialogTableSettingsFileName)));
}
