/*
 * Gathers image paths for the document's archive. ArchiveSourceTable names the source fields of a
 * schema version. CollectArchiveCandidates reads their values through an ArchiveSourceView over
 * the window's tabs. ArchivePathsToAppend then completes bare file names with the images folder
 * and drops paths the table already holds or that repeat. The candidates must be collected first,
 * since the appending step takes them with the table's existing paths.
 */
#include "editor/fields/archive_list.h"

#include <QSet>

#include "app/program_folder.h"
#include "app/utilities/number_helpers.h"
#include "definition/document_definition.h"
#include "editor/fields/texts.h"
#include "platform/fso.h"

namespace {

bool HoldsPath(const QString& value)
{
    return !value.isEmpty() && value != QLatin1String("-");
}

}  // namespace

std::vector<ArchiveSource> ArchiveSourceTable(int schemaVersion)
{
    // Schema 3 and later read the one field ДокументИзоТ as a plain value. Older schemas read
    // column 1 of six tables.
    if (schemaVersion >= 3)
        return {{QStringLiteral("ДокументИзоТ"), false, 0}};
    return {{QStringLiteral("ИДДокументИзоТ"), true, 1},    {QStringLiteral("ИДДокументИзоТДов"), true, 1},
            {QStringLiteral("ЮЛДокументИзоТ"), true, 1},    {QStringLiteral("ЮЛДокументИзоТДов"), true, 1},
            {QStringLiteral("ГДокументИзоТДов"), true, 1},  {QStringLiteral("ДокументИзоТ"), true, 1}};
}

QStringList CollectArchiveCandidates(DocumentDefinition& definition, const ArchiveSourceView& view)
{
    QStringList candidates;
    for (const ArchiveSource& source : ArchiveSourceTable(definition.SchemaVersionCode)) {
        const int row = definition.НомерЗакладки(source.fieldKey);
        // A source whose key has no field row is skipped.
        if (row < 0 || row >= int(definition.Fields.size()))
            continue;
        const QString sectionKey = definition.Fields[size_t(row)].SectionKey;
        for (int tab = 0; tab < view.tabCount(); ++tab) {
            if (view.tabTag(tab) != sectionKey)
                continue;
            const int section = definition.НомерРаздела(sectionKey);
            const double digits = DigitsToNumber(view.tabCaption(tab));
            // A caption whose digit value is 0 counts as instance 1, and one above kMaxInstances
            // is refused; caption digits 3 give instance 3.
            const int instance = digits == 0 ? 1 : (digits > Elements::kMaxInstances ? -1 : int(digits));
            // Unknown sections, sections above 20 and tabs whose instance is not added are
            // skipped.
            if (section < 0 || section > 20 || instance < 1 || !view.instanceAdded(section, instance))
                continue;
            const int element = ElementNumber(instance, row);
            if (!source.table) {
                const QString value = view.fieldText(element).trimmed();
                if (HoldsPath(value))
                    candidates << value;
                continue;
            }
            const std::optional<QStringList> cells = view.tableColumn(element, source.column);
            if (!cells)
                continue;
            for (const QString& cell : *cells) {
                if (!HoldsPath(cell))
                    continue;
                // A cell "a.jpg| b.pdf |" gives "a.jpg" and "b.pdf"; the trailing empty part is
                // dropped.
                for (const QString& part : cell.split(QLatin1Char('|'))) {
                    const QString path = part.trimmed();
                    if (!path.isEmpty())
                        candidates << path;
                }
            }
        }
    }
    return candidates;
}

QStringList ArchivePathsToAppend(const QStringList& existing, const QStringList& candidates,
                                 const QString& imagesFolder)
{
    // Existing paths are lower-cased into the set so that comparison ignores case. Rows holding ""
    // or "-" are not counted.
    QSet<QString> known;
    for (const QString& path : existing) {
        if (HoldsPath(path))
            known.insert(path.toLower());
    }
    QStringList out;
    for (const QString& candidate : candidates) {
        // A candidate with no parent folder is taken as a bare file name and prefixed by plain
        // concatenation, so imagesFolder must end in a separator, as ArchiveImagesFolder's does.
        const QString path =
            TheFso().GetParentFolderName(candidate).isEmpty() ? imagesFolder + candidate : candidate;
        if (known.contains(path.toLower()))
            continue;
        // Adding each kept path to the set also drops later repeats among the candidates, keeping
        // the first spelling.
        known.insert(path.toLower());
        out << path;
    }
    return out;
}

QString ArchiveImagesFolder()
{
    // The trailing "/" lets ArchivePathsToAppend join bare names by plain concatenation.
    return JoinPath(ProgramFolder(), FieldTexts::ImagesFolderName) + QLatin1Char('/');
}
