#pragma once
// Columns of a table row that make several elements out of one cell: the file
// lists of document tables and the nested fragments of floors and plans. Used
// by the row writer (table_rows.cpp) and the export.
#include <QHash>
#include <QString>

#include "platform/xml_node.h"

struct ExportContext;

// "" and "-" stand for no value.
inline bool IsBlank(const QString& value) { return value.isEmpty() || value == QLatin1String("-"); }

// The cell being written, as the protocol lines name it.
struct RowCell {
    const ExportContext& context;
    QString tableCaption;   // F
    QString columnCaption;  // C
    int row = 0;            // j
    int columnRow = -1;     // d
};

// The protocol lines of table rows (XML export protocol).
enum class RowLine {
    PathNotReplaced,          // a full path where the archive path is advised
    FragmentPathNotReplaced,  // the same for a plan of a nested fragment
    FileFormat,               // a file in a format not advised
    NotADate,                 // a date column's value is no date
    ChangeKind,               // a change kind the request purpose does not allow
    DashOnlyWithBuilding,     // "-" as the earlier number of premises
    RequiredMissing,          // a required column left empty
    ValueNotSaved,            // a value that is left out (an incomplete address)
    WrongStructure,           // a nested fragment that yields nothing
};
// `value` is the value the line quotes (for ChangeKind the change kind's
// text, `extra` the request purpose's text).
void WriteRowLine(RowLine line, const RowCell& cell, const QString& value = QString(),
                  const QString& extra = QString());

// The attachment path as the official XML carries it: the archive's
// attachment folder and the file name when paths are replaced; otherwise
// the path unchanged, with PathNotReplaced (or its fragment form) when it is
// not already that. `path` is trimmed by the caller.
QString ArchivePath(const RowCell& cell, const QString& path, RowLine notReplacedLine);

// A file-list column of a document table: every file of V becomes one element
// of the row's image list (attribute Name in the name column, URL in the
// address column).
void WriteDocumentListColumn(const RowCell& cell, const QString& value, bool nameColumn, const QString& stroka,
                             const QString& nod, const xml::Node& elemMain, int vsego);

// A nested-fragment column: the fragment in V is pruned and its elements are
// copied into `target`; a fragment that yields nothing is an error (when the
// column's structure is checked) or takes `target` out.
void WriteNestedFragmentColumn(const RowCell& cell, const QString& value, xml::Node target);

// Appends a deep copy of `source` to `parent`, element by element under the
// same qualified names, without namespace declarations: the prefixes take the
// bindings declared at the document's root. Element prefixes found in
// `renamed` are replaced by their entry. Null when nothing was appended.
xml::Node AppendElementCopy(xml::Node& parent, const xml::Node& source,
                            const QHash<QString, QString>& renamed = {});
