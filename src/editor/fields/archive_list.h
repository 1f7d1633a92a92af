#pragma once
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class DocumentDefinition;

// The list of further files for the document's ZIP archive, gathered from
// the document images attached in the document sections.

// One source of image paths.
struct ArchiveSource {
    QString fieldKey;
    bool table = false;  // a table whose column `column` holds file names
    int column = 0;
};
// The sources of a schema version, in the order they are visited.
std::vector<ArchiveSource> ArchiveSourceTable(int schemaVersion);

// What the collection reads of the main window.
class ArchiveSourceView {
public:
    virtual ~ArchiveSourceView() = default;
    virtual int tabCount() const = 0;
    virtual QString tabTag(int tab) const = 0;       // tabs 0 .. tabCount() - 1
    virtual QString tabCaption(int tab) const = 0;
    virtual bool instanceAdded(int section, int instance) const = 0;
    virtual QString fieldText(int element) const = 0;
    // Column `column` of the data rows of a table field; nothing when the
    // table holds no data at all.
    virtual std::optional<QStringList> tableColumn(int element, int column) const = 0;
};

// The candidate paths of every source in order: per tab of the source's
// section whose instance is added, a field's trimmed value as one path, or
// the parts of each table cell split at "|", trimmed, empty parts dropped.
// "" and "-" hold no path.
QStringList CollectArchiveCandidates(DocumentDefinition& definition, const ArchiveSourceView& view);

// The paths to append to the archive table that already holds `existing`
// (its column of paths): bare file names completed with `imagesFolder`,
// then every path that is neither in the table nor added before, compared
// without regard to case.
QStringList ArchivePathsToAppend(const QStringList& existing, const QStringList& candidates,
                                 const QString& imagesFolder);

// The images folder beside the program, ending in "/".
QString ArchiveImagesFolder();
