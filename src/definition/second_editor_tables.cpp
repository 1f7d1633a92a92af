/*
 * Builds the definition of the second editor, meaning the settings dialog or a sub-record dialog,
 * from the field and column tables. It picks the single section and prepends generated separator
 * and print-only rows taken from the owner. It then appends the kind's table rows, sets flags for
 * each kind and renames the kind in two stages, with columns, dictionaries, heights and widths
 * loaded in between. The order of these steps matters: columns are filtered by the kind after the
 * first renaming and before the second, and TableFirstColumn and the width step need the columns
 * already loaded. Lookups on the finished definition are also provided.
 */
#include "definition/second_editor_tables.h"

#include "definition/field_kinds.h"

#include "app/process_names.h"
#include "app/utilities/number_helpers.h"
#include "app/utilities/quoted_text.h"
#include "definition/definition_table.h"
#include "definition/document_definition.h"
#include "definition/texts.h"

namespace {
using namespace DefinitionTexts;

// Kinds that get no rows in front of their own.
bool IsExemptKind(const QString& kind)
{
    // These kinds skip the generated separator and print-only rows, and start directly with their
    // table rows.
    return kind == QLatin1String("Declarant") || kind == QLatin1String("DeclarantD")
           || kind == QLatin1String("Requests_GZK_Realty") || kind == QLatin1String("StatementGKN");
}

const QString kNotXml = QStringLiteral("NotXML_");
const QString kPrintOnlyHint = QStringLiteral("(обязательно заполняется, только для печатного документа)");

struct FieldValues {
    // Every column starts as an empty text, so GeneratedRow only sets what it needs and
    // AppendField reads empty texts for the rest.
    QStringList v = QStringList(kSecondEditorFieldRowWidth);
};

FieldValues GeneratedRow(const QString& kind, const QString& key, const QString& caption, const QString& hint,
                         const QString& fieldKind, const QString& lines, bool marked)
{
    FieldValues row;
    row.v[0] = kind;
    row.v[1] = key;
    row.v[2] = caption;
    row.v[3] = hint;
    row.v[4] = fieldKind;
    row.v[5] = lines;
    // Marked rows get "1" in columns 6 and 9, which AppendField stores as Highlight and Required.
    if (marked) {
        row.v[6] = QStringLiteral("1");
        row.v[9] = QStringLiteral("1");
    }
    return row;
}

// Columns 10, 13, 14 and 15 go to FieldExtras, which stays parallel to Fields index for index.
// Step 6 relies on this when it reads FieldExtras[r] for Fields[r].
void AppendField(SecondEditorDefinition& def, const QStringList& v)
{
    FieldDefinition f;
    f.SectionKey = v[0];
    f.FieldKey = v[1];
    f.Caption = v[2];
    f.Hint = v[3];
    f.Kind = v[4];
    f.Lines = v[5];
    f.Highlight = v[6];
    f.Mode = v[7];
    f.XmlPath = v[8];
    f.Required = v[9];
    f.MaxLength = v[11];
    f.Dictionary = v[12];
    f.NumberFormat = v[16];
    f.LinesDefault = v[5];
    // The leading "0" means LeadingNumber never gets an empty Lines text. For example, "3" becomes
    // "03".
    f.FieldRowHeight = float(LeadingNumber(QString(QLatin1Char('0')) + v[5]));
    def.Fields.push_back(f);
    def.FieldExtras.push_back(SecondEditorFieldExtra{v[10], v[13], v[14], v[15]});
}

// The first renaming passes false because no columns are loaded yet. The second renaming passes
// true.
void RenameKind(SecondEditorDefinition& def, const QString& to, bool columnsToo)
{
    def.Kind = to;
    def.Sections.SectionKey[0] = to;
    for (FieldDefinition& f : def.Fields)
        f.SectionKey = to;
    if (columnsToo)
        for (ColumnDefinition& c : def.Columns)
            c.SectionKey = to;
}
}  // namespace

int SecondEditorDefinition::НомерЗакладки(const QString& key) const { return FieldRowOfKey(Fields, key); }

int SecondEditorDefinition::FindSectionIndex(const QString& key) const
{
    // The match ignores case, and the first match wins.
    for (int s = 0; s < Sections.size(); ++s)
        if (Sections.SectionKey[s].compare(key, Qt::CaseInsensitive) == 0)
            return s;
    return -1;
}

// Gives the first column of the table, matched without regard to case, or nullopt when the table
// has no columns.
std::optional<int> SecondEditorDefinition::НомерНачальныйТаблицы(const QString& tableKey) const
{
    for (size_t c = 0; c < Columns.size(); ++c)
        if (Columns[c].TableKey.compare(tableKey, Qt::CaseInsensitive) == 0)
            return int(c);
    return std::nullopt;
}

// Gives the 1-based position of the column within its table's run. For example, with columns A, B
// and C of table T, B gives 2. It gives 0 when the table or the column is missing.
int SecondEditorDefinition::НомерГрафы(const QString& tableKey, const QString& columnKey) const
{
    const std::optional<int> first = НомерНачальныйТаблицы(tableKey);
    if (!first)
        return 0;
    int position = 0;
    // The run is bounded by the first column's own TableKey. This lets a tableKey that differs
    // only in case still walk the whole run, while columnKey must match exactly.
    for (size_t c = size_t(*first); c < Columns.size() && Columns[c].TableKey == Columns[size_t(*first)].TableKey;
         ++c) {
        ++position;
        if (Columns[c].ColumnKey == columnKey)
            return position;
    }
    return 0;
}

SecondEditorSource ProgramSecondEditorSource()
{
    SecondEditorSource source;
    source.FieldTable = LoadDefinitionText(QStringLiteral(":/second_editor/fields.txt"));
    source.ColumnTable = LoadDefinitionText(QStringLiteral(":/second_editor/columns.txt"));
    return source;
}

// A negative start is treated as 0. The scan stops at the first column of another table and keeps
// only columns of kind "20".
QList<QPair<QString, QString>> SubRecordColumnsOfTable(const std::vector<ColumnDefinition>& columns, int start,
                                                      const QString& tableKey)
{
    QList<QPair<QString, QString>> out;
    for (int c = std::max(0, start); c < int(columns.size()) && columns[size_t(c)].TableKey == tableKey; ++c)
        if (columns[size_t(c)].ColumnKind == QLatin1String("20"))
            out.append({columns[size_t(c)].ColumnKey, columns[size_t(c)].Caption});
    return out;
}

QString SecondEditorTableSettingsFileName()
{
    return QStringLiteral("iniM") + DocExtension.toLower() + QStringLiteral(".txt");
}

// Each line is split into fields, and lines with fewer than 4 fields or height records are
// skipped. Only the first column with a matching key is changed, and a width of "-1" is never
// overwritten.
void ApplySecondEditorColumnWidths(SecondEditorDefinition& def, const QStringList& lines)
{
    for (const QString& line : lines) {
        const QStringList v = SplitQuotedFields(line);
        if (v.size() < 4 || v[0] == kHeightRecord)
            continue;
        const std::optional<int> first = def.НомерНачальныйТаблицы(v[1]);
        if (!first)
            continue;
        for (size_t c = size_t(*first); c < def.Columns.size() && def.Columns[c].TableKey == v[1]; ++c) {
            if (def.Columns[c].ColumnKey != v[2])
                continue;
            if (def.Columns[c].WidthPercent != QLatin1String("-1"))
                def.Columns[c].WidthPercent = v[3];
            break;
        }
    }
}

// Gives nullopt only when a non-settings request names a kind that source.Kinds lacks.
std::optional<SecondEditorDefinition> LoadSecondEditorTables(const SecondEditorSource& source,
                                                             const SecondEditorRequest& request,
                                                             const SecondEditorOwnerRows& owner,
                                                             const QStringList& tableSettingsLines)
{
    SecondEditorDefinition def;
    // 1. The one section.
    if (request.settingsMode) {
        const QString settings = QStringLiteral("Настройки");
        def.Sections.SectionKey = {settings};
        def.Sections.SectionTitle = {settings};
        def.Sections.TabName = {settings};
        def.Sections.Mandatory = {true};
        def.Sections.SeveralInstances = {false};
        def.Sections.TakesCoordinates = {false};
        def.NoKRTemplate = {false};
    } else {
        int found = -1;
        const QString wanted = request.kind.toLower();
        // Kinds are compared in lower case, and the first match wins.
        for (int k = 0; k < source.Kinds.size() && found < 0; ++k)
            if (source.Kinds.SectionKey[k].toLower() == wanted)
                found = k;
        if (found < 0)
            return std::nullopt;
        const SectionList& kinds = source.Kinds;
        def.Sections.SectionKey = {kinds.SectionKey[found]};
        // value(found) supplies a default when a list is shorter than SectionKey.
        def.Sections.SectionTitle = {kinds.SectionTitle.value(found)};
        def.Sections.TabName = {kinds.TabName.value(found)};
        def.Sections.Mandatory = {kinds.Mandatory.value(found)};
        def.Sections.SeveralInstances = {kinds.SeveralInstances.value(found)};
        def.Sections.TakesCoordinates = {false};
        def.NoKRTemplate = {source.NoKRTemplate.value(found)};
    }
    def.Kind = def.Sections.SectionKey[0];

    // 2. - 5. Field rows: the rows derived from the owner, then the kind's own.
    const QList<QStringList> table = SplitDefinitionTable(source.FieldTable, kSecondEditorFieldRowWidth);
    // The split table is stored column by column (table[column][row]), so the row count comes from
    // the first column.
    const qsizetype tableRows = table.isEmpty() ? 0 : table[0].size();
    auto tableRow = [&](qsizetype r) {
        QStringList v;
        for (const QStringList& column : table)
            v.append(column[r]);
        return v;
    };
    if (!request.settingsMode && !IsExemptKind(def.Kind)) {
        AppendField(def, GeneratedRow(def.Kind, {}, QStringLiteral("Поля для печатного документа"), {},
                                      FieldKinds::kSeparator, QStringLiteral("1"), false).v);
        const QString text = FieldKinds::kText;
        const QString one = QStringLiteral("1");
        // The owner decides the print-only rows. A single field gives one row, while a grid row
        // gives one row for each sub-record column.
        if (owner.owner == SecondEditorOwnerRows::Owner::MainWindow) {
            if (!owner.inGridRow)
                AppendField(def, GeneratedRow(def.Kind, kNotXml + owner.fieldKey, owner.fieldCaption, kPrintOnlyHint,
                                              text,
                                              owner.fieldKey == QStringLiteral("ЗакКР") ? QStringLiteral("3") : one,
                                              true).v);
            else
                for (const auto& [key, caption] : owner.columns)
                    AppendField(def, GeneratedRow(def.Kind, kNotXml + key, caption, kPrintOnlyHint, text, one, true).v);
        } else if (owner.owner == SecondEditorOwnerRows::Owner::Dialog) {
            // A single field owned by a dialog gets no hint, unlike the same case in the main
            // window.
            if (!owner.inGridRow)
                AppendField(def, GeneratedRow(def.Kind, kNotXml + owner.fieldKey, owner.fieldCaption, {}, text, one,
                                              true).v);
            else
                for (const auto& [key, caption] : owner.columns)
                    AppendField(def, GeneratedRow(def.Kind, kNotXml + key, caption, kPrintOnlyHint, text, one, true).v);
        }
        AppendField(def, GeneratedRow(def.Kind, {}, QStringLiteral("Поля для электронного документа (XML-документа)"),
                                      {}, FieldKinds::kSeparator, one, false).v);
    }
    for (qsizetype r = 0; r < tableRows; ++r) {
        const QStringList v = tableRow(r);
        // In settings mode every row of the one "Настройки" section is taken. Otherwise the kind
        // must match exactly, with the case it has in source.Kinds.
        const bool take = request.settingsMode ? def.Sections.SectionKey.contains(v[0]) : v[0] == def.Kind;
        if (take)
            AppendField(def, v);
    }

    // 6. The edit button serves structured values and marked tables.
    for (size_t r = 0; r < def.Fields.size(); ++r)
        if (def.Fields[r].Kind.contains(FieldKinds::kEdit)
            || def.FieldExtras[r].MarkSubRecordColumns.contains(QLatin1Char('1')))
            def.ShowEditButton = true;

    // 7. First field rows.
    ComputeSectionFirstFields(def.Sections, def.Fields, def.SectionFirstField);

    // 8. Kind-specific steps.
    const QString kind = def.Kind;
    // These flags are set before the renaming below, so Declarant03 keeps its mode after it
    // becomes Declarant.
    if (kind == QLatin1String("Declarant") || kind == QLatin1String("Declarant03")) {
        def.ShowDeclarantSeparator = true;
        def.ShowDeclarantMenu = true;
    }
    if (kind == QLatin1String("Declarant03"))
        def.Declarant03Mode = true;
    if (kind == QLatin1String("DeclarantD")) {
        def.ShowDeclarantSeparator = true;
        def.ShowDeclarantRequest = true;
    }
    static const QStringList kDocumentKinds = {"DocumentOwner", "DocumentD",      "DocumentD03", "DocumentP",
                                               "DocumentSimple", "DocumentAct", "DocumentAct02"};
    // For example, a DocumentD request ends up reading the column rows listed under "Document".
    if (kind == QLatin1String("Applied_DocumentD"))
        RenameKind(def, QStringLiteral("Applied_Document"), false);
    else if (kDocumentKinds.contains(kind))
        RenameKind(def, QStringLiteral("Document"), false);
    else if (kind == QLatin1String("Declarant03"))
        RenameKind(def, QStringLiteral("Declarant"), false);

    // 9. Table-column rows of the kind as renamed so far.
    const QList<QStringList> columns = SplitDefinitionTable(source.ColumnTable, kSecondEditorColumnRowWidth);
    const qsizetype columnRows = columns.isEmpty() ? 0 : columns[0].size();
    for (qsizetype r = 0; r < columnRows; ++r) {
        const QString section = columns[0][r];
        // The same selection rule as for field rows, applied to the kind as renamed in step 8.
        if (request.settingsMode ? !def.Sections.SectionKey.contains(section) : section != def.Kind)
            continue;
        ColumnDefinition c;
        c.SectionKey = section;
        c.TableKey = columns[1][r];
        c.ColumnKey = columns[2][r];
        c.Caption = columns[3][r];
        c.WidthPercent = columns[4][r];
        c.ColumnKind = columns[5][r];
        c.NumberFormat = columns[6][r];
        c.MaxLength = columns[7][r];
        c.Dictionary = columns[8][r];
        c.Required = columns[9][r];
        c.DefaultWidthPercent = c.WidthPercent;
        def.Columns.push_back(c);
        def.ColumnCadastralKinds.push_back(columns[10][r]);
    }

    // 10. Second renaming: the key the sub-record is stored under.
    static const QList<QPair<QString, QString>> kSecondRenaming = {
        {"pDocument", "Document"},     {"Clients2017", "Clients"},
        {"pDocument06", "Document"},   {"GroupSnils06", "GroupSnils"},
        {"PositionInObjectCar", "PositionInObject"},
        {"InputData/Documents/Document06", "InputData/Documents/Document"},
    };
    // This renaming also moves the columns just loaded, so the stored key differs from the key the
    // columns were selected by.
    for (const auto& [from, to] : kSecondRenaming)
        if (def.Kind == from)
            RenameKind(def, to, true);

    // 11. Dictionary rows.
    def.Dictionaries = ParseDictionaryTable(source.DictionaryTable);

    // 12. Heights from the table-settings file.
    ApplyFieldHeightRecordLines(def.Fields, tableSettingsLines);

    // 13. First column rows of the tables.
    for (FieldDefinition& f : def.Fields) {
        // Non-table fields get -1, and a table without any column rows gets 0.
        f.TableFirstColumn = -1;
        if (f.Kind == FieldKinds::kTable)
            f.TableFirstColumn = def.НомерНачальныйТаблицы(f.FieldKey).value_or(0);
    }

    // 14. Column widths.
    ApplySecondEditorColumnWidths(def, tableSettingsLines);
    // Heights are applied before widths. Both read the same settings lines, and height records are
    // skipped by the width step.
    return def;
}
