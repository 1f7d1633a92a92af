#pragma once
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "app/shared_state.h"
#include "definition/definition_types.h"

// Copying the electronic-document details of a field or a table row from
// another place of the main window's document: the source and its kind, the
// candidates of the same kind, and the list the document picker shows.

// One candidate and the list of the last copy run are the shared
// `CopyListRecord` and `CopyList` (app/shared_state.h); the edit commands read
// them after the picker has closed (DialogValue is the chosen index).
using CopyRecord = CopyListRecord;

// A column of kind 20: its cells show the summary of a sub-record (a
// document) held in the row.
bool IsSubRecordColumn(const ColumnDefinition& column);

// The five spellings of a plain document count as one kind "Document".
QString NormaliseDocumentKind(const QString& kind);

// The lowest field row of kind Текст whose dictionary holds `text`, or with
// inTables the lowest column row (any kind) whose dictionary holds it; -1
// for "" and when there is none.
int FindFieldByPath(const std::vector<FieldDefinition>& fields, const std::vector<ColumnDefinition>& columns,
                    const QString& text, bool inTables);

// Reads the texts of a window's elements (ElementNumber = (instance-1)*1000 + row).
class CopyElementReader {
public:
    virtual ~CopyElementReader() = default;
    virtual QString fieldText(int element) const = 0;
    // False when the element has no grid.
    virtual bool gridSize(int element, int& rows, int& cols) const = 0;
    virtual QString cell(int element, int row, int col) const = 0;
};

// The main window as the candidate search walks it.
class CopyDocumentView : public CopyElementReader {
public:
    virtual int tabCount() const = 0;
    virtual QString tabTag(int tab) const = 0;      // 1-based
    virtual QString tabCaption(int tab) const = 0;  // 1-based
    // The tab's section instance is added to the document.
    virtual bool instanceAdded(const QString& sectionKey, int instance) const = 0;
};

// What is selected and what it holds.
struct CopySource {
    enum class Outcome { Found, NoDetails, NoTableDetails, Silent };
    Outcome outcome = Outcome::Silent;
    QString kind;            // normalised
    int xmlElement = -1;     // a field source: the fragment field
    int displayElement = -1; // a field source: its display field
    bool askReplace = false; // the target already holds details
};

// The source of a selected field (row -1) or table row of a window with
// these definitions.
CopySource DetermineCopySource(const std::vector<FieldDefinition>& fields, const std::vector<ColumnDefinition>& columns,
                               const CopyElementReader& window, int element, int row);

// The place the search leaves out (the source itself), when it lies in the
// main window.
struct CopyExclusion {
    int fieldRow = -1;
    int instance = 0;
    int gridRow = -1;
};

// The candidates of `kind` in the main window: by field row, then tab, then
// grid row.
std::vector<CopyRecord> CollectCopyCandidates(const std::vector<FieldDefinition>& fields,
                                              const std::vector<ColumnDefinition>& columns,
                                              const CopyDocumentView& view, const QString& kind,
                                              const std::optional<CopyExclusion>& exclude);

// The column rows of the grid of key `tableKey`: [first, end), empty when
// the table has no column rows.
std::pair<int, int> TableColumnRows(const std::vector<ColumnDefinition>& columns, const QString& tableKey);

// One run of the copy-document command.
struct CopyRun {
    // The window that holds the selection (the main window or a dialog).
    const std::vector<FieldDefinition>* sourceFields = nullptr;
    const std::vector<ColumnDefinition>* sourceColumns = nullptr;
    const CopyElementReader* sourceWindow = nullptr;
    // The main window, where the candidates are searched.
    const std::vector<FieldDefinition>* mainFields = nullptr;
    const std::vector<ColumnDefinition>* mainColumns = nullptr;
    const CopyDocumentView* main = nullptr;
    bool ownerIsDialog = false;
    // The main window's selected section allows several instances: the
    // messages point to the copy from another tab.
    bool hintDue = false;
    // The picker: the chosen candidate's index, -1 on Cancel.
    std::function<int(const std::vector<CopyRecord>&)> pick;
    // The owner's edit command, run with the copy (itsCopy).
    std::function<void()> edit;
};

// Determines the source of the selected element (grid row `row`, -1 for a
// field), asks before replacing filled details, collects the candidates
// into CopyList, lets the user pick one (DialogValue) and runs the edit
// command. EditSourceElement and EditTargetElement are -1 afterwards.
void CopyDocumentFromOtherTab(CopyRun& run, int element, int row);
