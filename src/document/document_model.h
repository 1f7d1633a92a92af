#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "document/document_layout.h"

// The content of one document as the document file holds it, apart from any
// window: which section instances it has, the field values, the table cells
// and the raster entries. Reading a file gives one (ParseDocument); writing
// one gives the file's text (WriteDocumentText).

inline constexpr int kMaxInstances = 300;
inline constexpr int kMaxSections = 21;
inline constexpr int kFieldsPerInstance = 1000;
// Rows a grid may get from a file; a damaged row number beyond it is skipped
// instead of allocating millions of rows.
inline constexpr int kMaxGridRows = 20000;
// Cells all grids of one document may get from a file together: rows times
// data columns, empty cells included (some megabytes). A cell record that
// would take the document beyond it is skipped, so that a small damaged file
// of far row numbers in many grids cannot fill the memory.
inline constexpr qint64 kMaxDocumentCells = 250'000;

inline int ElementOf(int instance, int row) { return (instance - 1) * kFieldsPerInstance + row; }
inline int InstanceOfElement(int element) { return element / kFieldsPerInstance + 1; }
inline int RowOfElement(int element) { return element % kFieldsPerInstance; }

struct RasterEntry {
    QString path;
    QStringList numberTexts;  // the fourteen numbers as written (six numbers, four first, four second coordinates)
    std::array<double, 14> numbers{};
    std::array<bool, 14> numberValid{};
    bool loaded = false;
};

// Data rows and columns of one grid, without the header row and the row
// number column: cells[r - 1][c - 1] is grid cell (r, c).
struct GridContent {
    int columns = 0;
    QList<QStringList> rows;

    int rowCount() const { return int(rows.size()); }
    void resizeRows(int count);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
};

struct DocumentContent {
    std::array<int, kMaxSections> counts{};
    std::vector<char> added = std::vector<char>((kMaxInstances + 1) * kMaxSections, 0);
    std::vector<char> printed = std::vector<char>((kMaxInstances + 1) * kMaxSections, 0);
    // Field values by element number: texts with line breaks as CR LF, dates
    // and times as written, check boxes "ДА" or "НЕТ", computed values too.
    std::map<int, QString> values;
    std::map<int, GridContent> grids;      // by element number of the table field
    std::map<int, RasterEntry> rasters;    // by instance * 21 + section

    bool isAdded(int instance, int section) const;
    void setAdded(int instance, int section, bool on);
    bool isPrinted(int instance, int section) const;
    void setPrinted(int instance, int section, bool on);
};

// The state the editor reset leaves: mandatory sections added with instance 1.
DocumentContent ResetContent(const DocumentLayout& layout);

// Lines of a text, with CR LF or LF line ends; a last line end adds no line.
QStringList SplitTextLines(const QString& text);
// Number of lines as the progress counts them.
int CountTextLines(const QString& text);

// Record kinds by field 0.
bool IsDocumentMarker(const QString& field0);

// The value of the first schema-version value record, if any.
std::optional<QString> FindVersionValue(const QStringList& lines);
// "Версия 05", "05", "05 - Версия 05" and the like into 2, 3 or 5; 0 when unknown.
int SchemaVersionFromText(const QString& text);
QString SchemaVersionText(int version);

// Progress of the data pass: the step in lines and the status text after
// `ticks` of 50 ticks.
int ProgressStep(int lineCount);
QString ProgressText(int ticks);

struct ParseOptions {
    QString programFolder;  // for raster files given by bare name
    int progressStep = 0;   // 0: no progress
    std::function<void(const QString&)> progress;
};

struct ParsedDocument {
    DocumentContent content;
    bool sawValueRecord = false;  // controls are built at the first value or cell record
    int skippedRecords = 0;
};

// The data pass: every record of the lines, in file order, on top of the
// reset state. Nothing in the lines can make it fail or allocate without bound.
ParsedDocument ParseDocument(const QStringList& lines, const DocumentLayout& layout, const ParseOptions& options = {});

// One quoted record: every field escaped and put in quotes.
QString QuotedRecord(const QStringList& fields);
// Line breaks of any kind as CR LF, the form values are escaped from.
QString NormalizeLineBreaks(const QString& text);

// The whole file text (CR LF line ends) that reads back into the same content.
QString WriteDocumentText(const DocumentContent& content, const DocumentLayout& layout);

// One value the document file holds: a field's value of an added instance,
// or a table cell that holds text (gridRow from 1; columnRow the cell's row
// of the column table, -1 for a field's value).
struct SavedValue {
    int section = 0;
    int instance = 0;
    int fieldRow = 0;
    int gridRow = 0;
    int columnRow = -1;
    const QString& text;
};
// Every value the file written from the content holds, in the writer's order.
void ForEachSavedValue(const DocumentContent& content, const DocumentLayout& layout,
                       const std::function<void(const SavedValue&)>& visit);
// The fields whose values hold characters Windows-1251 lacks (a saved file
// would hold "?" in their place), each named once as the user finds it: the
// tab's caption, the field's caption and, for a table, the cell's row and
// column.
QStringList FieldsBeyondWindows1251(const DocumentContent& content, const DocumentLayout& layout);

// Reads a document file's lines (Windows-1251, CR LF or LF); nothing when the
// file cannot be read.
std::optional<QStringList> ReadDocumentLines(const QString& path);
// Writes the document through a temporary file; false with the reason when
// the file could not be written (the old file then stays as it was).
bool SaveDocumentFile(const QString& path, const DocumentContent& content, const DocumentLayout& layout,
                      QString* error = nullptr);
