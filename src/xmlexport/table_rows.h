#pragma once
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/xml_node.h"

class DocumentDefinition;

// What the writer of table rows reads besides the row itself. The export
// fills it before the rows of a table are written; the writer never changes
// it. The three lists are indexed by the table-column row of the definition.
struct ExportContext {
    const DocumentDefinition* definition = nullptr;
    QStringList ColumnExportPaths;       // alternative paths, separated by single blanks; "" = not exported
    QStringList ColumnExportRequired;    // "1" per required alternative, separated by single blanks
    QStringList ColumnStructureChecked;  // "1": a nested fragment that yields nothing is an error
    QString ExportObjectKind;            // forms the keyed-list names and the document-list paths
    bool ExportReplacePaths = false;     // file paths become ExportAttachmentPrefix + file name
    QString ExportAttachmentPrefix;      // attachment folder of the archive with its trailing backslash
    QString RequestPurposeCode;          // dAction code of the request purpose
    // Whether a file may be attached as the given kind; none = every file may.
    std::function<bool(const QString& fileName, int kind)> isAllowedAttachment;
    // Told of an element that stays in the document though it is empty (a
    // required column left empty); none = nobody needs to know.
    std::function<void(const xml::Node& element)> keepElement;
};

// The cells of one table field: row 0 holds the column captions, column 0
// the row numbers. Cells outside the table read as "".
struct ExportTable {
    int rows = 0;
    int cols = 0;
    std::function<QString(int row, int col)> cell;

    QString text(int row, int col) const
    {
        return cell && row >= 0 && row < rows && col >= 0 && col < cols ? cell(row, col) : QString();
    }
};

// The export context filled from the definition's current column rows: paths
// and required flags from their XML path and required columns, the structure
// check for nested-fragment columns that are required.
ExportContext ExportContextFromDefinition(const DocumentDefinition& definition);

// Writes grid row j (1-based) of the table field in field row `num` into the
// element prepared for it: the child at position `vsego` (1-based) of
// `elemMain`, the list element at path `stroka`. Columns are written from the
// last to the first; empty columns are taken out of the row, findings go to
// the XML export protocol. `nod` names the element kind that owns the rows.
// When a removal takes `elemMain` itself out of the document, `elemMain`
// becomes a null node and the row ends.
void AddStroka(const ExportContext& context, const QString& stroka, const ExportTable& tabl, int j,
               const QString& nod, xml::Node& elemMain, int vsego, int num);

// The file name of a path written with "/" or "\".
QString FileNameOfPath(const QString& path);

// True when `stroka` and grid column c name a file-list column of a document
// table; *nameColumn tells whether it is the column of file names.
bool IsDocumentListColumn(const QString& stroka, int c, const QString& objectKind, bool* nameColumn);
