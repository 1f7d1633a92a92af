#pragma once
#include "definition/definition_types.h"
#include "definition/element_addressing.h"
#include "definition/section_list.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// Classifier look-ups over a list of dictionary rows (first matching row in
// table order wins; "" when none matches).
// Matches the value as the bare code, "code - text", the bare text, or
// "text (code)" (the last without regard to case); returns the row's text
// (metod true) or code (metod false).
QString FindInClassifier(const std::vector<DictionaryEntry>& rows, const QString& str, const QString& klass,
                         bool metod);
// The display text of the row with the code; "text (code)" for the
// dictionaries whose name contains "dAllDocuments".
QString FindClassifierText(const std::vector<DictionaryEntry>& rows, const QString& str, const QString& klass);

// First field row of every section (entry s), the number of rows after the
// last section, an empty section taking the start of the next.
void ComputeSectionFirstFields(const SectionList& sections, const std::vector<FieldDefinition>& fields,
                               std::array<int, 101>& firstField);

// The lines of a table-settings file (Windows-1251); none when it is missing.
QStringList ReadTableSettingsLines(const QString& path);
// First field row whose key equals key without regard to case, -1 when none.
int FieldRowOfKey(const std::vector<FieldDefinition>& fields, const QString& key);
// The "Размер" records of a table-settings file: each sets the Lines of the
// field it names (first match, any case) to its height, rounded half to even;
// a height outside 1 to kMaxFieldHeightLines changes nothing.
void ApplyFieldHeightRecordLines(std::vector<FieldDefinition>& fields, const QStringList& lines);

// The document definition: the field, table-column and dictionary rows of the
// current schema version, the per-version sets they are switched from, the
// current section list, the values derived from them and the look-ups by key.
// The main window owns one for the whole process.
class DocumentDefinition {
public:
    DocumentDefinition();

    // --- state ---------------------------------------------------------------
    // Schema version of the open document: 2, 3 or 5. Set by the callers
    // (window load, document reader, new document) before ApplySchemaVersion.
    short SchemaVersionCode = 5;

    SectionList Sections;                     // current section list
    std::vector<FieldDefinition> Fields;      // current field rows
    std::vector<ColumnDefinition> Columns;    // current table-column rows
    std::vector<DictionaryEntry> Dictionaries;  // current dictionary rows

    // Entry s: first field row of section s; entry Sections.size(): number of
    // field rows. Rows of section s are [SectionFirstField[s], SectionFirstField[s+1]).
    std::array<int, 101> SectionFirstField{};
    // `Form1.lAuto`: field row of the auto-save field, -1 when absent.
    int lAuto = -1;

    // Values of computed fields, by element number.
    CalculatedValueStore CalculatedValues;

    // --- building and switching ----------------------------------------------
    // Parses every table, fills the three field-table sets and the two
    // dictionary sets and leaves version 02 current with its derived values.
    // The column widths of the table-settings file are the caller's next step.
    void BuildDocumentDefinition();

    void SetSectionListsForVersion();    // from SchemaVersionCode
    void SelectFieldTablesForVersion();  // fresh copies of the chosen set; renews DefaultWidthPercent
    void SelectDictionariesForVersion(); // set 02 for version 2, set 03/05 otherwise

    void ComputeSectionFirstFields();
    // Reads the "Размер" records of "inigrt.txt" (version 2) or "inigrt_03.txt"
    // (3 and 5) in the program folder into Lines; a missing file changes
    // nothing, and so does a height outside 1 to kMaxFieldHeightLines.
    void ApplyFieldHeightRecords();
    // The same on the lines of such a file.
    void ApplyFieldHeightRecordLines(const QStringList& lines);
    // TableFirstColumn of every current row. restartFirst: the first look-up
    // starts the remembered table position at row 0 (the version switch).
    void ComputeTableFirstColumns(bool restartFirst = false);

    // The definition's part of the schema-version switch, in its order:
    // section list, dictionaries, field tables, section first rows, heights,
    // `lAuto`, first column rows (restarting the table position).
    void ApplySchemaVersion();

    // The file the heights are read from for the current SchemaVersionCode.
    QString TableSettingsFileName() const;

    const FieldTableSet& FieldTableSetForVersion(int version) const;
    const std::vector<DictionaryEntry>& DictionarySetForVersion(int version) const;

    // --- look-ups by key -------------------------------------------------------
    // `Form1.НомерЗакладки`: first field row whose key equals naim without
    // regard to case, -1 when none.
    int НомерЗакладки(const QString& naim) const;
    // `Form1.НомерРаздела`: section index, searched from the remembered position
    // with wrap-around; -1 when absent (the position is kept).
    int НомерРаздела(const QString& s);
    // `Form1.НомерНачальныйТаблицы`: first column row of the grid, searched from
    // the remembered position (from 0 when convert is true); nullopt when the
    // key is absent. Callers that use the result as a number take 0 for nullopt:
    // see FirstColumnRowOrZero.
    std::optional<int> НомерНачальныйТаблицы(const QString& naim, bool convert);
    int FirstColumnRowOrZero(const QString& naim, bool convert)
    {
        return НомерНачальныйТаблицы(naim, convert).value_or(0);
    }
    // `Form1.НомерГрафы`: 1-based position of column naim2 in grid naim, 0 when absent.
    int НомерГрафы(const QString& naim, const QString& naim2);
    // `Form1.НайтиИдентификаторСправочника`: first column row with this column
    // key (any case) and a dictionary; -1 when none.
    int НайтиИдентификаторСправочника(const QString& s) const;

    // `Form1.НайтиВКлассификаторе` / `Form1.НайтиВКлассификатореТекст` over the
    // current dictionary rows.
    QString НайтиВКлассификаторе(const QString& str, const QString& klass, bool Metod) const
    {
        return FindInClassifier(Dictionaries, str, klass, Metod);
    }
    QString НайтиВКлассификатореТекст(const QString& str, const QString& klass) const
    {
        return FindClassifierText(Dictionaries, str, klass);
    }

    // --- element addressing ------------------------------------------------------
    // What `Form1.Элемент`(i, n) returns, without the window: the control family,
    // set and index, the computed value of a Расчет field, or nothing.
    ElementTarget Элемент(int i, int n) const;

    // --- conveniences for readers --------------------------------------------------
    int SectionCount() const { return Sections.size(); }
    // Field rows [first, end) of section index s; empty range for an index out of the list.
    std::pair<int, int> SectionFieldRows(int s) const;
    // Column rows of the grid of field row `fieldRow` in grid order: from its
    // TableFirstColumn while TableKey equals the field's key. Empty for a row
    // that is not a grid or has no columns.
    std::vector<int> GridColumnRows(int fieldRow) const;
    // Rows of the current dictionary rows named `name`, in order.
    std::vector<int> DictionaryRows(const QString& name) const;

    int sectionPosition() const { return m_sectionPosition; }
    int tablePosition() const { return m_tablePosition; }

private:
    FieldTableSet m_set02, m_set03, m_set05;
    std::vector<DictionaryEntry> m_dictionaries02, m_dictionaries0305;
    int m_sectionPosition = 0;
    int m_tablePosition = 0;
};
