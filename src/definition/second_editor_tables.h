#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

#include "definition/definition_types.h"
#include "definition/section_list.h"

// The definition of one settings or sub-record dialog (frmMDMulti): its own
// section list, field rows, table-column rows and dictionary rows, built once
// per opening and owned by that dialog alone, so that a nested dialog has its
// own copy beside its owner's. Pure: the window hands in what it read of its
// owner and of the table-settings file.

// A field row of the dialog has 17 values; a table-column row 11.
inline constexpr int kSecondEditorFieldRowWidth = 17;
inline constexpr int kSecondEditorColumnRowWidth = 11;

// The columns of a dialog field row that the main window's rows do not have.
struct SecondEditorFieldExtra {
    QString MarkSubRecordColumns;  // 10 `iorM`: "1" colours the sub-record columns of a table
    QString Column13;              // 13 `VXMLM`: kept, nothing reads it
    QString CadastralNumberKind;   // 14 `sFCadNM`
    QString DocumentFilter;        // 15 `sFiltrM`: handed to a nested dialog as its filtrDoc
};

struct SecondEditorDefinition {
    // The one section of the dialog (the settings page or the sub-record kind).
    SectionList Sections;
    QList<bool> NoKRTemplate;

    // Field rows: FieldDefinition columns 0-9, 11 and 12 with the dialog's
    // meanings (`sRM` .. `sXMLOM`, `kolSimvM` in MaxLength, `idCSM` in
    // Dictionary, `sOkrM` in NumberFormat); the other four in FieldExtras.
    std::vector<FieldDefinition> Fields;
    std::vector<SecondEditorFieldExtra> FieldExtras;
    // Table-column rows: columns 0-8 as ColumnDefinition, column 9 in Required;
    // column 10 (the cadastral-number kind of the cells) in ColumnCadastralKinds.
    // DefaultWidthPercent is `iWtStartM`.
    std::vector<ColumnDefinition> Columns;
    std::vector<QString> ColumnCadastralKinds;
    std::vector<DictionaryEntry> Dictionaries;

    std::array<int, 101> SectionFirstField{};
    // The requested kind is "Declarant03".
    bool Declarant03Mode = false;
    // The kind after the renamings: the key the sub-record is stored under.
    QString Kind;

    // Toolbar buttons the loader shows.
    bool ShowEditButton = false;        // keyRed
    bool ShowDeclarantSeparator = false; // keySepDecl
    bool ShowDeclarantMenu = false;     // keyDeclarant
    bool ShowDeclarantRequest = false;  // keyDeclarantReq

    // Look-ups, all without regard to letter case; first match wins.
    int НомерЗакладки(const QString& key) const;                 // field row, -1
    int FindSectionIndex(const QString& key) const;              // section index, -1
    std::optional<int> НомерНачальныйТаблицы(const QString& tableKey) const;  // first column row
    int НомерГрафы(const QString& tableKey, const QString& columnKey) const;  // 1-based, 0 when absent
};

// What the window holds before loading: the sub-record kinds (one section per
// kind, with its NoKRTemplate flag) and the table texts.
struct SecondEditorSource {
    SectionList Kinds;
    QList<bool> NoKRTemplate;
    QString FieldTable;
    QString ColumnTable;
    QString DictionaryTable;
};
// The program's own source: the compiled-in tables. The sub-record kinds are
// not part of it yet, so in sub-record mode no kind is found.
SecondEditorSource ProgramSecondEditorSource();

// The owner-derived rows in front of a sub-record kind's own rows.
struct SecondEditorOwnerRows {
    enum class Owner { MainWindow, Dialog, Missing };
    Owner owner = Owner::Missing;
    // The fragment lives in a grid row (rowMain >= 0) rather than in a field.
    bool inGridRow = false;
    // Fragment in a field: the owner's field key and caption at the display field's row.
    QString fieldKey, fieldCaption;
    // Fragment in a grid row: key and caption of each sub-record column (kind 20) of the owner's grid.
    QList<QPair<QString, QString>> columns;
};

// The columns of kind 20 of a table, walked from row `start` while the table
// key equals `tableKey` exactly, as (column key, caption).
QList<QPair<QString, QString>> SubRecordColumnsOfTable(const std::vector<ColumnDefinition>& columns, int start,
                                                      const QString& tableKey);

struct SecondEditorRequest {
    bool settingsMode = true;  // `rejim` not 0
    QString kind;              // `sRVers`
};

// `frmMDMulti.LoadFieldTables` without the window: nothing when the requested
// sub-record kind is not in the source's kind list (the dialog must close).
// tableSettingsLines are the lines of the dialog's table-settings file (empty
// when it does not exist): its "Размер" records set the heights, the others
// the column widths.
std::optional<SecondEditorDefinition> LoadSecondEditorTables(const SecondEditorSource& source,
                                                             const SecondEditorRequest& request,
                                                             const SecondEditorOwnerRows& owner,
                                                             const QStringList& tableSettingsLines);

// `frmMDMulti.ЗагрузитьНастройкиТаблиц` on the lines of the file: every record
// other than "Размер" names table, column and width; the column row takes the
// width unless its width is "-1". Records that name no table or column change nothing.
void ApplySecondEditorColumnWidths(SecondEditorDefinition& def, const QStringList& lines);

// The name of the dialog's table-settings file in the program folder.
QString SecondEditorTableSettingsFileName();
