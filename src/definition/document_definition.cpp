/*
 * Builds the document definition and switches it between schema versions. BuildDocumentDefinition
 * parses every compiled-in table once into per-version sets; ApplySchemaVersion copies the set
 * chosen by SchemaVersionCode into Fields, Columns and Dictionaries and recomputes, in a fixed
 * order, the values derived from them. Look-ups by key scan these current rows; the section and
 * table searches keep a remembered position between calls, so when a key occurs more than once the
 * hit found first after that position wins.
 */
#include "definition/document_definition.h"

#include "definition/field_kinds.h"

#include "app/program_folder.h"
#include "app/utilities/number_helpers.h"
#include "app/utilities/quoted_text.h"
#include "definition/definition_table.h"
#include "definition/texts.h"
#include "platform/fso.h"

#include <cmath>

namespace {

void parseSet(FieldTableSet& set, const QString& fields, const QString& columns)
{
    set.Fields = ParseFieldTable(LoadDefinitionText(fields));
    set.Columns = ParseColumnTable(LoadDefinitionText(columns));
}

// Search of a key list with a remembered start: every entry once, in the order
// start, start + 1, ..., last, 0, ..., start - 1; upper-cased comparison.
template <typename KeyAt>
int searchFromPosition(int count, int& position, const QString& key, KeyAt keyAt)
{
    if (count <= 0)
        return -1;
    const QString upper = key.toUpper();
    const int start = position < 0 ? 0 : position;
    for (int k = 0; k < count; ++k) {
        // Example: count 5 and position 3 try 3, 4, 0, 1, 2. The sum is taken in 64 bits so a
        // large position cannot overflow int; a negative one starts at 0, and position changes
        // only on a hit.
        const int candidate = int((qint64(k) + start) % count);
        if (keyAt(candidate).toUpper() == upper) {
            position = candidate;
            return candidate;
        }
    }
    return -1;
}

}  // namespace

DocumentDefinition::DocumentDefinition()
{
    SectionFirstField.fill(0);
}

void DocumentDefinition::BuildDocumentDefinition()
{
    using namespace DefinitionTexts;
    // Version-02 section list and tables first: they stay current until the
    // caller switches to the document's version.
    Sections = SectionListForVersion(2);

    m_set02.Fields = ParseFieldTable(LoadDefinitionText(kFields02));
    Fields = m_set02.Fields;
    // Needs Sections and Fields both current, so it follows the assignments above.
    ComputeSectionFirstFields();

    m_set02.Columns = ParseColumnTable(LoadDefinitionText(kColumns02));
    Columns = m_set02.Columns;

    m_dictionaries02 = ParseDictionaryTable(LoadDefinitionText(kDictionaries02));
    Dictionaries = m_dictionaries02;
    // The dictionary set of versions 3 and 5 is only parsed here; SelectDictionariesForVersion
    // makes it current.
    m_dictionaries0305 = ParseDictionaryTable(LoadDefinitionText(kDictionaries0305));

    parseSet(m_set03, kFields03, kColumns03);
    parseSet(m_set05, kFields05, kColumns05);

    // The file follows SchemaVersionCode even though version 02 is current
    // here; the caller's version switch reads the heights again.
    ApplyFieldHeightRecords();
    lAuto = НомерЗакладки(kAutoSaveFieldKey);
    // No restart: the table search continues from m_tablePosition, which is 0 on a fresh object.
    ComputeTableFirstColumns();
}

void DocumentDefinition::SetSectionListsForVersion()
{
    Sections = SectionListForVersion(SchemaVersionCode);
}

const FieldTableSet& DocumentDefinition::FieldTableSetForVersion(int version) const
{
    // Any version other than 5 or 3 gets the version-02 set.
    if (version == 5)
        return m_set05;
    if (version == 3)
        return m_set03;
    return m_set02;
}

const std::vector<DictionaryEntry>& DocumentDefinition::DictionarySetForVersion(int version) const
{
    return version == 2 ? m_dictionaries02 : m_dictionaries0305;
}

void DocumentDefinition::SelectFieldTablesForVersion()
{
    const FieldTableSet& set = FieldTableSetForVersion(SchemaVersionCode);
    // Assignment copies the set, so heights written into Fields later leave the stored set
    // unchanged; each switch therefore starts from compiled Lines and needs the heights applied
    // again.
    Fields = set.Fields;
    Columns = set.Columns;
    for (ColumnDefinition& c : Columns)
        c.DefaultWidthPercent = c.WidthPercent;
}

void DocumentDefinition::SelectDictionariesForVersion()
{
    Dictionaries = DictionarySetForVersion(SchemaVersionCode);
}

void ComputeSectionFirstFields(const SectionList& sections, const std::vector<FieldDefinition>& fields,
                               std::array<int, 101>& firstField)
{
    // Entries reach at most index 100; sections beyond the first 100 get no entry.
    const int n = std::min(sections.size(), int(firstField.size()) - 1);
    for (int s = 0; s < n; ++s)
        firstField[size_t(s)] = -1;
    for (size_t row = 0; row < fields.size(); ++row) {
        // Only the first row of each run of equal SectionKey is looked up; a key that reappears in
        // a later run overwrites the earlier start.
        if (row > 0 && fields[row].SectionKey == fields[row - 1].SectionKey)
            continue;
        const int s = int(sections.SectionKey.indexOf(fields[row].SectionKey));
        if (s >= 0 && s < n)
            firstField[size_t(s)] = int(row);
    }
    // Example: sections A, B, C and fields A, A, C give [0, -1, 2] and entry 3 = 3; the backward
    // pass sets B to 2, so B's rows are the empty range [2, 2).
    firstField[size_t(n)] = int(fields.size());
    for (int s = n - 1; s >= 0; --s)
        if (firstField[size_t(s)] == -1)
            firstField[size_t(s)] = firstField[size_t(s) + 1];
}

void DocumentDefinition::ComputeSectionFirstFields()
{
    ::ComputeSectionFirstFields(Sections, Fields, SectionFirstField);
}

QString DocumentDefinition::TableSettingsFileName() const
{
    // Versions 3 and 5 share the 03 file; everything below 3 reads the 02 file.
    return SchemaVersionCode >= 3 ? DefinitionTexts::kTableSettingsFile03 : DefinitionTexts::kTableSettingsFile02;
}

QStringList ReadTableSettingsLines(const QString& path)
{
    QStringList lines;
    if (!TheFso().FileExists(path))
        return lines;
    const std::unique_ptr<TextStream> stream = TheFso().OpenTextFile(path);
    if (!stream)
        return lines;
    while (!stream->AtEndOfStream())
        lines.append(stream->ReadLine());
    stream->Close();
    return lines;
}

void DocumentDefinition::ApplyFieldHeightRecords()
{
    ApplyFieldHeightRecordLines(ReadTableSettingsLines(JoinPath(ProgramFolder(), TableSettingsFileName())));
}

void ApplyFieldHeightRecordLines(std::vector<FieldDefinition>& fields, const QStringList& lines)
{
    for (const QString& line : lines) {
        const QStringList values = SplitQuotedFields(line);
        // A record without its height value changes nothing.
        if (values.size() < 3 || values[0] != DefinitionTexts::kHeightRecord)
            continue;
        // The record's key is found without regard to case, first matching field row only.
        const int k = FieldRowOfKey(fields, values[1]);
        if (k < 0)
            continue;
        // Nearest whole number, a half to the even neighbour (the default
        // rounding mode). A height no grid or text box can take is damage in
        // the file and changes nothing.
        const double height = std::nearbyint(LeadingNumber(values[2]));
        if (height < 1 || height > kMaxFieldHeightLines)
            continue;
        // Stored as whole-number text, the form the layout reads back from Lines.
        fields[size_t(k)].Lines = QString::number(int(height));
    }
}

void DocumentDefinition::ApplyFieldHeightRecordLines(const QStringList& lines)
{
    ::ApplyFieldHeightRecordLines(Fields, lines);
}

void DocumentDefinition::ComputeTableFirstColumns(bool restartFirst)
{
    bool first = true;
    for (FieldDefinition& f : Fields) {
        // Every row is reset first, so a row that stopped being a grid does not keep an old column
        // row.
        f.TableFirstColumn = -1;
        if (f.Kind != FieldKinds::kTable)
            continue;
        // An absent key counts as 0, as its callers read it; they compare the
        // table key of the row before they use it.
        f.TableFirstColumn = FirstColumnRowOrZero(f.FieldKey, restartFirst && first);
        // Only the first grid's look-up restarts at 0; later ones go on from the previous hit, as
        // the search keeps its position.
        first = false;
    }
}

void DocumentDefinition::ApplySchemaVersion()
{
    // Order matters: the section list precedes the section first rows; the field tables replace
    // Lines with compiled values, so heights must come after them; lAuto and the first column rows
    // need the new Fields and Columns.
    SetSectionListsForVersion();
    SelectDictionariesForVersion();
    SelectFieldTablesForVersion();
    ComputeSectionFirstFields();
    ApplyFieldHeightRecords();
    lAuto = НомерЗакладки(DefinitionTexts::kAutoSaveFieldKey);
    ComputeTableFirstColumns(true);
}

int FieldRowOfKey(const std::vector<FieldDefinition>& fields, const QString& key)
{
    // Compared without making upper-case copies: the look-up runs for every
    // field of every instance an export or a rule walks.
    for (size_t row = 0; row < fields.size(); ++row)
        if (fields[row].FieldKey.compare(key, Qt::CaseInsensitive) == 0)
            return int(row);
    return -1;
}

int DocumentDefinition::НомерЗакладки(const QString& naim) const
{
    return FieldRowOfKey(Fields, naim);
}

int DocumentDefinition::НомерРаздела(const QString& s)
{
    return searchFromPosition(Sections.size(), m_sectionPosition, s,
                              [this](int i) -> const QString& { return Sections.SectionKey[i]; });
}

std::optional<int> DocumentDefinition::НомерНачальныйТаблицы(const QString& naim, bool convert)
{
    // Resetting to 0 makes the search begin at the first column row instead of the last hit.
    if (convert)
        m_tablePosition = 0;
    const int row = searchFromPosition(int(Columns.size()), m_tablePosition, naim,
                                       [this](int i) -> const QString& { return Columns[size_t(i)].TableKey; });
    if (row < 0)
        return std::nullopt;
    return row;
}

int DocumentDefinition::НомерГрафы(const QString& naim, const QString& naim2)
{
    const std::optional<int> start = НомерНачальныйТаблицы(naim, false);
    if (!start)
        return 0;
    int count = 0;
    for (size_t row = size_t(*start); row < Columns.size(); ++row) {
        ++count;
        // Counting starts at the grid's first row, so column keys X, Y, Z with naim2 Y give 2; the
        // column key is compared with case, and a row of another table ends the search with 0.
        if (Columns[row].ColumnKey == naim2)
            return count;
        if (Columns[row].TableKey != naim)
            return 0;
    }
    return 0;
}

int DocumentDefinition::НайтиИдентификаторСправочника(const QString& s) const
{
    const QString upper = s.toUpper();
    // A column row without a dictionary is skipped even when its key matches.
    for (size_t row = 0; row < Columns.size(); ++row)
        if (Columns[row].ColumnKey.toUpper() == upper && !Columns[row].Dictionary.isEmpty())
            return int(row);
    return -1;
}

ElementTarget DocumentDefinition::Элемент(int i, int n) const
{
    ElementTarget target;
    // n 0 addresses the field's own control, 1 Label, 2 LabelH, 3 Cmd; i == -1 or any other n
    // gives an empty target.
    if (i == -1 || n < 0 || n > 3)
        return target;
    const int set = ElementControlSet(i);
    const int index = ElementIndex(i);
    const bool setExists = set >= 1 && set <= Elements::kControlSets;
    QString family;
    if (n == 1)
        family = QStringLiteral("Label");
    else if (n == 2)
        family = QStringLiteral("LabelH");
    else if (n == 3)
        family = QStringLiteral("Cmd");
    else {
        const int row = ElementFieldRow(i);
        if (row < 0 || size_t(row) >= Fields.size())
            return target;
        const FieldDefinition& f = Fields[size_t(row)];
        // A computed field gives a value, not a control, and never reaches the control-set check
        // below.
        if (f.Kind == FieldKinds::kCalculated) {
            if (CalculatedValueStore::inRange(i)) {
                target.type = ElementTarget::Type::Value;
                target.value = CalculatedValues.value(i);
            }
            return target;
        }
        family = ElementFamilyForKind(f.Kind, f.Lines);
        if (family.isEmpty())
            return target;
    }
    if (!setExists)
        return target;
    target.type = ElementTarget::Type::Control;
    target.family = family;
    target.controlSet = set;
    target.index = index;
    return target;
}

std::pair<int, int> DocumentDefinition::SectionFieldRows(int s) const
{
    if (s < 0 || s >= Sections.size() || s + 1 >= int(SectionFirstField.size()))
        return {0, 0};
    const int count = int(Fields.size());
    // Clamping keeps the range inside Fields and end not below first, even if SectionFirstField
    // was computed for other rows.
    const int first = std::clamp(SectionFirstField[size_t(s)], 0, count);
    const int end = std::clamp(SectionFirstField[size_t(s) + 1], first, count);
    return {first, end};
}

std::vector<int> DocumentDefinition::GridColumnRows(int fieldRow) const
{
    std::vector<int> rows;
    if (fieldRow < 0 || size_t(fieldRow) >= Fields.size())
        return rows;
    const FieldDefinition& f = Fields[size_t(fieldRow)];
    if (f.Kind != FieldKinds::kTable || f.TableFirstColumn < 0)
        return rows;
    // Stops at the first row of another table, so the grid's columns must lie in one run.
    for (size_t r = size_t(f.TableFirstColumn); r < Columns.size() && Columns[r].TableKey == f.FieldKey; ++r)
        rows.push_back(int(r));
    return rows;
}

std::vector<int> DocumentDefinition::DictionaryRows(const QString& name) const
{
    std::vector<int> rows;
    // The name is compared exactly, without the trimming the classifier look-ups apply.
    for (size_t r = 0; r < Dictionaries.size(); ++r)
        if (Dictionaries[r].DictionaryName == name)
            rows.push_back(int(r));
    return rows;
}
