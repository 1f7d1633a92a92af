/*
 * Finds the document details behind a selected field or table row and collects every other place
 * in the main window that holds details of the same kind, so the user can pick one to copy.
 * DetermineCopySource classifies the selection and says whether it is already filled.
 * CollectCopyCandidates walks field rows, their matching tabs and grid rows to build the candidate
 * records. CopyDocumentFromOtherTab drives both, shows the messages, fills the shared CopyList and
 * sets EditSourceElement and EditTargetElement only while the picker and edit command run. An
 * element number carries the instance in its thousands and the field row below 1000.
 */
#include "editor/commands/copy_document.h"

#include "definition/field_kinds.h"

#include "app/asker.h"
#include "app/shared_state.h"
#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"
#include "editor/commands/texts.h"

namespace {
// Columns of this kind show the summary of a document held in the row.
constexpr int kDocumentColumnKind = 20;

QString Clean(const QString& text, bool dashMeansEmpty) { return CleanFieldText(text, dashMeansEmpty); }

// The 1-based position of column `columnKey` among the column rows of the
// table; 0 when the table has no such column.
int ColumnNumber(const std::vector<ColumnDefinition>& columns, const QString& tableKey, const QString& columnKey)
{
    const auto [first, end] = TableColumnRows(columns, tableKey);
    // The search covers only the table's block of column rows. Example: if the block is rows 4..7
    // and the key is at row 6, the result is grid column 3.
    for (int k = first; k < end; ++k) {
        if (columns[size_t(k)].ColumnKey == columnKey)
            return k - first + 1;
    }
    return 0;
}

QString CellOrEmpty(const CopyElementReader& window, int element, int rows, int cols, int row, int col)
{
    // Row 0 and column 0 are headers. Those, and positions past the grid's edges such as a column
    // number of 0, read as empty text instead of calling the reader.
    if (row < 1 || row >= rows || col < 1 || col >= cols)
        return {};
    return window.cell(element, row, col);
}

bool GridHasData(const CopyElementReader& window, int element, int rows, int cols)
{
    // Only data cells count, so a grid that holds only its header row and row-number column has no
    // data. The scan stops at the first non-empty cell.
    for (int r = 1; r < rows; ++r) {
        for (int c = 1; c < cols; ++c) {
            if (!window.cell(element, r, c).isEmpty())
                return true;
        }
    }
    return false;
}
}  // namespace

bool IsSubRecordColumn(const ColumnDefinition& c)
{
    bool ok = false;
    // The kind is trimmed and compared as a number, so " 20" matches and non-numeric kinds never
    // do.
    const int kind = c.ColumnKind.trimmed().toInt(&ok);
    return ok && kind == kDocumentColumnKind;
}

QString NormaliseDocumentKind(const QString& kind)
{
    // The match is exact and case-sensitive. Every other kind, including an empty one, is returned
    // unchanged.
    static const QString kDocumentKinds[] = {QStringLiteral("Input_Data/Documents/Document"), QStringLiteral("DocumentD"),
                                             QStringLiteral("DocumentAct"), QStringLiteral("DocumentP"),
                                             QStringLiteral("DocumentSimple")};
    for (const QString& k : kDocumentKinds) {
        if (kind == k)
            return QStringLiteral("Document");
    }
    return kind;
}

int FindFieldByPath(const std::vector<FieldDefinition>& fields, const std::vector<ColumnDefinition>& columns,
                    const QString& text, bool inTables)
{
    // An empty text is rejected up front instead of being matched as a substring.
    if (text.isEmpty())
        return -1;
    if (inTables) {
        for (size_t k = 0; k < columns.size(); ++k) {
            // This is a substring match over every column row of every table, and the lowest
            // matching row wins.
            if (columns[k].Dictionary.contains(text))
                return int(k);
        }
        return -1;
    }
    for (size_t f = 0; f < fields.size(); ++f) {
        // Outside tables only text-kind fields are considered.
        if (fields[f].Kind == FieldKinds::kText && fields[f].Dictionary.contains(text))
            return int(f);
    }
    return -1;
}

std::pair<int, int> TableColumnRows(const std::vector<ColumnDefinition>& columns, const QString& tableKey)
{
    const int n = int(columns.size());
    int first = 0;
    // A table's column rows are taken to be one contiguous run. Only the first run is used, and
    // with no match first and end both equal n, which gives an empty range.
    while (first < n && columns[size_t(first)].TableKey != tableKey)
        ++first;
    int end = first;
    while (end < n && columns[size_t(end)].TableKey == tableKey)
        ++end;
    return {first, end};
}

CopySource DetermineCopySource(const std::vector<FieldDefinition>& fields, const std::vector<ColumnDefinition>& columns,
                               const CopyElementReader& window, int element, int row)
{
    CopySource s;
    // Example: element 2005 gives field row 5 and i0 2, the third instance. Partner elements are
    // rebuilt with the same i0 so they stay in that instance.
    const int r = element % 1000;
    const int i0 = element / 1000;
    // A negative element or a row beyond the definitions leaves the Silent outcome, so no message
    // is shown.
    if (element < 0 || r >= int(fields.size()))
        return s;
    const FieldDefinition& field = fields[size_t(r)];
    if (row < 0) {
        // For an edit field, its own dictionary is the kind and it holds the fragment. The display
        // field is the first text field whose dictionary contains this field's key.
        if (field.Kind == FieldKinds::kEdit && !field.Dictionary.isEmpty()) {
            s.kind = field.Dictionary;
            const int d = FindFieldByPath(fields, columns, field.FieldKey, false);
            if (d >= 0) {
                s.xmlElement = element;
                s.displayElement = i0 * 1000 + d;
            }
        } else if (field.Kind == FieldKinds::kText && !field.Dictionary.isEmpty()) {
            for (size_t f = 0; f < fields.size(); ++f) {
                if (fields[f].FieldKey == field.Dictionary) {
                    s.kind = fields[f].Dictionary;
                    s.xmlElement = i0 * 1000 + int(f);
                    s.displayElement = element;
                    break;
                }
            }
        }
        // When neither pattern applies, or no partner is found, the user is told the field has no
        // details.
        if (s.xmlElement < 0) {
            s.outcome = CopySource::Outcome::NoDetails;
            return s;
        }
        s.kind = NormaliseDocumentKind(s.kind);
        // A partner whose dictionary is empty gives an empty kind, which ends silently.
        if (s.kind.isEmpty())
            return s;
        s.outcome = CopySource::Outcome::Found;
        // Replacing needs a question only when both the display text and the fragment are filled.
        s.askReplace = !Clean(window.fieldText(s.displayElement), true).isEmpty()
                       && !Clean(window.fieldText(s.xmlElement), true).isEmpty();
        return s;
    }

    // Every sub-record column with a dictionary is collected as a 1-based grid column. The kind
    // and the key come from the last such column.
    const auto [first, end] = TableColumnRows(columns, field.FieldKey);
    std::vector<int> documentColumns;
    QString lastDocumentKey;
    for (int k = first; k < end; ++k) {
        const ColumnDefinition& c = columns[size_t(k)];
        if (IsSubRecordColumn(c) && !c.Dictionary.isEmpty()) {
            documentColumns.push_back(k - first + 1);
            s.kind = c.Dictionary;
            lastDocumentKey = c.ColumnKey;
        }
    }
    // The fragment column is the column row, among all tables, whose dictionary contains that key.
    // ColumnNumber gives 0 if that row belongs to another table, and the fragment cell then reads
    // empty.
    const int xmlRow = documentColumns.empty() ? -1 : FindFieldByPath(fields, columns, lastDocumentKey, true);
    int rows = 0, cols = 0;
    // Missing document columns, a missing fragment column or a missing grid all give the same
    // table message.
    if (documentColumns.empty() || xmlRow < 0 || !window.gridSize(element, rows, cols)) {
        s.outcome = CopySource::Outcome::NoTableDetails;
        return s;
    }
    s.kind = NormaliseDocumentKind(s.kind);
    s.outcome = CopySource::Outcome::Found;
    const int xmlColumn = ColumnNumber(columns, field.FieldKey, columns[size_t(xmlRow)].ColumnKey);
    // The question is needed only when the row's fragment cell and at least one of its document
    // cells are both filled.
    if (!Clean(CellOrEmpty(window, element, rows, cols, row, xmlColumn), false).isEmpty()) {
        for (int v : documentColumns) {
            if (!Clean(CellOrEmpty(window, element, rows, cols, row, v), false).isEmpty()) {
                s.askReplace = true;
                break;
            }
        }
    }
    return s;
}

std::vector<CopyRecord> CollectCopyCandidates(const std::vector<FieldDefinition>& fields,
                                              const std::vector<ColumnDefinition>& columns,
                                              const CopyDocumentView& view, const QString& kind,
                                              const std::optional<CopyExclusion>& exclude)
{
    std::vector<CopyRecord> list;
    for (int f = 0; f < int(fields.size()); ++f) {
        const FieldDefinition& field = fields[size_t(f)];
        int xmlColumn = 0;     // a table: the column number of its fragment column
        int displayRow = -1;   // a field: the row of its display field
        std::pair<int, int> tableRows{0, 0};
        // The first sub-record column whose normalised kind matches decides the fragment column,
        // and the scan stops there even without one. A table with no fragment column is skipped.
        if (field.Kind == FieldKinds::kTable) {
            tableRows = TableColumnRows(columns, field.FieldKey);
            for (int k = tableRows.first; k < tableRows.second; ++k) {
                const ColumnDefinition& c = columns[size_t(k)];
                if (IsSubRecordColumn(c) && NormaliseDocumentKind(c.Dictionary) == kind) {
                    const int xmlRow = FindFieldByPath(fields, columns, c.ColumnKey, true);
                    if (xmlRow >= 0)
                        xmlColumn = ColumnNumber(columns, field.FieldKey, columns[size_t(xmlRow)].ColumnKey);
                    break;
                }
            }
            if (xmlColumn < 1)
                continue;
        } else if (field.Kind == FieldKinds::kEdit && NormaliseDocumentKind(field.Dictionary) == kind) {
            displayRow = FindFieldByPath(fields, columns, field.FieldKey, false);
            if (displayRow < 0)
                continue;
        } else {
            continue;
        }

        // Each tab tagged with the field's section shows one instance. The instance number is read
        // from the caption's digits, and anything below 1 counts as instance 1.
        for (int t = 1; t <= view.tabCount(); ++t) {
            if (view.tabTag(t) != field.SectionKey)
                continue;
            int instance = int(DigitsToNumber(view.tabCaption(t)));
            if (instance < 1)
                instance = 1;
            // Instances that have not been added to the document are skipped.
            if (!view.instanceAdded(field.SectionKey, instance))
                continue;
            // Example: instance 3 and field row 12 give element 2012.
            const int e = (instance - 1) * 1000 + f;
            // The exclusion leaves out only the source row of a table, but the whole candidate for
            // a field.
            const bool isSource = exclude && exclude->fieldRow == f && exclude->instance == instance;
            if (displayRow < 0) {
                int rows = 0, cols = 0;
                if (!view.gridSize(e, rows, cols) || !GridHasData(view, e, rows, cols))
                    continue;
                // Only columns present in both the grid and the definitions are read. For example,
                // a grid with 6 columns (5 data) and 4 column rows gives 4.
                const int shownColumns = std::min(cols - 1, tableRows.second - tableRows.first);
                for (int g = 1; g < rows; ++g) {
                    if (isSource && exclude->gridRow == g)
                        continue;
                    QString display;
                    // The display text joins the cleaned, non-empty cells of every matching
                    // sub-record column with ", ".
                    for (int v = 1; v <= shownColumns; ++v) {
                        const ColumnDefinition& c = columns[size_t(tableRows.first + v - 1)];
                        if (!IsSubRecordColumn(c) || NormaliseDocumentKind(c.Dictionary) != kind)
                            continue;
                        const QString text = Clean(view.cell(e, g, v), true);
                        if (text.isEmpty())
                            continue;
                        display += (display.isEmpty() ? QString() : QStringLiteral(", ")) + text;
                    }
                    const QString xml = CellOrEmpty(view, e, rows, cols, g, xmlColumn);
                    // A row needs both a display text and a non-empty fragment to become a
                    // candidate.
                    if (display.isEmpty() || Clean(xml, true).isEmpty())
                        continue;
                    QString stored = xml;
                    // The stored fragment is the raw cell text with every "<ENTER>" marker
                    // removed; only the display text is cleaned.
                    stored.remove(QStringLiteral("<ENTER>"));
                    // Record order: display, field row, tab, grid row (-1 for a field), fragment,
                    // then two empty members.
                    list.push_back({display, f, t, g, stored, {}, {}});
                }
            } else {
                if (isSource)
                    continue;
                const QString xml = Clean(view.fieldText(e), true);
                const QString display = Clean(view.fieldText((instance - 1) * 1000 + displayRow), true);
                if (!xml.isEmpty() && !display.isEmpty())
                    list.push_back({display, f, t, -1, xml, {}, {}});
            }
        }
    }
    return list;
}

void CopyDocumentFromOtherTab(CopyRun& run, int element, int row)
{
    // The shared state is cleared first, so any early return leaves CopyList empty and both edit
    // elements at -1.
    CopyList.clear();
    EditSourceElement = -1;
    EditTargetElement = -1;
    // If any window or definition pointer is missing, the command ends without a message.
    if (!run.sourceFields || !run.sourceColumns || !run.sourceWindow || !run.mainFields || !run.mainColumns || !run.main)
        return;
    // The hint about copying from another tab is added only when it is due and the selection lies
    // in the main window.
    const QString hint = run.hintDue && !run.ownerIsDialog ? QStringLiteral("\r\n") + CommandTexts::kCopyHint : QString();
    const CopySource source = DetermineCopySource(*run.sourceFields, *run.sourceColumns, *run.sourceWindow, element, row);
    switch (source.outcome) {
    case CopySource::Outcome::NoDetails:
        MsgBox(CommandTexts::kNoFieldDetails + hint, Msg::OkOnly | Msg::Information);
        return;
    case CopySource::Outcome::NoTableDetails:
        MsgBox(CommandTexts::kNoTableDetails + hint, Msg::OkOnly | Msg::Information);
        return;
    case CopySource::Outcome::Silent: return;
    case CopySource::Outcome::Found: break;
    }
    if (source.askReplace) {
        // Anything other than OK on the replace question ends the command.
        const QString& question = row < 0 ? CommandTexts::kReplaceField : CommandTexts::kReplaceRow;
        if (MsgBox(question, Msg::OkCancel | Msg::Question) != Msg::Ok)
            return;
    }
    // Only a field source sets the edit elements, and they are reset below, so they are valid only
    // while the picker and edit command run.
    if (row < 0) {
        EditSourceElement = source.xmlElement;
        EditTargetElement = source.displayElement;
    }

    std::optional<CopyExclusion> exclude;
    // The source is excluded only when it lies in the main window, where the candidates are
    // searched. For a field, the fragment element is used: 2005 gives field row 5, instance 3 and
    // grid row -1.
    if (!run.ownerIsDialog) {
        const int sourceElement = row < 0 ? source.xmlElement : element;
        exclude = CopyExclusion{sourceElement % 1000, sourceElement / 1000 + 1, row};
    }
    CopyList = CollectCopyCandidates(*run.mainFields, *run.mainColumns, *run.main, source.kind, exclude);
    if (CopyList.empty()) {
        MsgBox(CommandTexts::kNoCandidates, Msg::OkOnly | Msg::Information);
    } else {
        // DialogAccepted stays false unless an in-range index is chosen. Without a pick function
        // the run counts as cancelled.
        DialogAccepted = false;
        const int chosen = run.pick ? run.pick(CopyList) : -1;
        if (chosen >= 0 && chosen < int(CopyList.size())) {
            DialogValue = chosen;
            DialogAccepted = true;
            if (run.edit)
                run.edit();
        }
    }
    EditSourceElement = -1;
    EditTargetElement = -1;
}
