/*
 * Plans the files of an export package and derives related data from the same document. It starts
 * from the XML file, the files that available file fields and file columns name, and the extra
 * paths of the XMLДопФайлы table. The Planner resolves each name through the search folders and
 * gives it an archive entry name. It records missing files, names that collide case-insensitively,
 * and files without a ".sig" companion. SigningTargetsOf reuses the plan to pick what to sign.
 * ExportFingerprint hashes everything the export reads, so any change to the document's exported
 * content gives a different value.
 */
#include "xmlexport/package.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "definition/document_definition.h"
#include "definition/field_kinds.h"
#include "xmlexport/export_availability.h"
#include "xmlexport/official_xml.h"
#include "xmlexport/row_lists.h"

namespace {

const QString kSignatureSuffix = QStringLiteral(".sig");
// Must equal the Writer's limit, so attachments and fingerprint cover the same instances as the
// XML.
constexpr int kMaxInstances = 300;

bool IsFileColumn(const ColumnDefinition& column)
{
    // A file column is one whose dictionary name contains "dVibrat" and which has an XML path.
    return column.Dictionary.contains(QLatin1String("dVibrat")) && !column.XmlPath.trimmed().isEmpty();
}

void AddFiles(QStringList& out, const QString& value)
{
    // Exact, case-sensitive duplicates are listed once, in the order of their first appearance.
    for (const QString& file : value.split(QLatin1Char('|'))) {
        const QString trimmed = file.trimmed();
        if (!IsBlank(trimmed) && !out.contains(trimmed))
            out << trimmed;
    }
}

class Planner {
public:
    Planner(const PackageSources& sources, const FileSystemView& files) : m_sources(sources), m_files(files) {}

    PackagePlan run()
    {
        // The XML sits at the top of the archive under its own file name, not in the attachment
        // folder.
        if (!m_sources.xmlPath.isEmpty()) {
            if (m_files.isFile(m_sources.xmlPath))
                add(FileNameOfPath(m_sources.xmlPath), m_sources.xmlPath);
            else
                m_plan.missing << m_sources.xmlPath;
        }
        // Attachments must be files; only extra rows may name folders.
        for (const QString& named : m_sources.attachments)
            addNamed(named, false);
        for (const QString& named : m_sources.extraRows)
            addNamed(named, true);
        return std::move(m_plan);
    }

private:
    // The existing file or folder a named path stands for; "" when none.
    QString locate(const QString& named, bool folderToo) const
    {
        auto exists = [&](const QString& path) {
            return m_files.isFile(path) || (folderToo && m_files.isFolder(path));
        };
        // An absolute name is checked as it stands and never searched for.
        if (QDir::isAbsolutePath(named))
            return exists(named) ? QDir::cleanPath(named) : QString();
        QStringList candidates;
        // Each folder is tried with the full relative name, then with its bare file name. Example:
        // "sub/a.pdf" with folders F1 and F2 tries F1/sub/a.pdf, F1/a.pdf, F2/sub/a.pdf, then
        // F2/a.pdf; the first that exists wins.
        for (const QString& folder : m_sources.searchFolders)
            candidates << QDir(folder).filePath(named) << QDir(folder).filePath(FileNameOfPath(named));
        for (const QString& candidate : candidates)
            if (exists(candidate))
                return QDir::cleanPath(candidate);
        return {};
    }

    QString inFolder(const QString& fileName) const
    {
        return m_sources.attachmentFolder.isEmpty() ? fileName : m_sources.attachmentFolder + QLatin1Char('/') + fileName;
    }

    void addNamed(const QString& named, bool folderToo)
    {
        const QString path = locate(named, folderToo);
        if (path.isEmpty()) {
            m_plan.missing << named;
            return;
        }
        if (folderToo && m_files.isFolder(path)) {
            // A folder contributes each file filesIn lists, except ".sig" files in any case. Their
            // companions are found again by add.
            for (const QString& file : m_files.filesIn(path))
                if (!file.endsWith(kSignatureSuffix, Qt::CaseInsensitive))
                    add(inFolder(FileNameOfPath(file)), file);
            return;
        }
        add(inFolder(FileNameOfPath(path)), path);
    }

    void add(const QString& entry, const QString& source, bool signature = false)
    {
        // Entry names are compared case-insensitively. The same name from the same cleaned source
        // is a silent duplicate; a different source is a collision, and the first source keeps the
        // entry.
        const QString key = entry.toLower();
        const QString clean = QDir::cleanPath(source);
        if (const auto it = m_byName.constFind(key); it != m_byName.constEnd()) {
            if (it.value() != clean)
                collide(entry, it.value(), clean);
            return;
        }
        m_byName.insert(key, clean);
        m_plan.entries.push_back({entry, clean, signature});
        // Signatures are looked for only for non-signature entries, so this recursion is at most
        // one level deep.
        if (signature || !m_sources.includeSignatures)
            return;
        const QString sig = clean + kSignatureSuffix;
        // The signature sits next to its file and becomes an entry with ".sig" appended to the
        // entry name.
        if (m_files.isFile(sig))
            add(entry + kSignatureSuffix, sig, true);
        else
            m_plan.unsignedFiles << clean;
    }

    void collide(const QString& entry, const QString& first, const QString& other)
    {
        // Each collision list starts with the entry name, then the first source, then every
        // further distinct source.
        for (QStringList& clash : m_plan.collisions) {
            if (clash.front().compare(entry, Qt::CaseInsensitive) == 0) {
                if (!clash.contains(other))
                    clash << other;
                return;
            }
        }
        m_plan.collisions.append({entry, first, other});
    }

    const PackageSources& m_sources;
    const FileSystemView& m_files;
    PackagePlan m_plan;
    QHash<QString, QString> m_byName;  // lower-cased entry name -> source
};

}  // namespace

FileSystemView LocalFileSystem()
{
    FileSystemView v;
    v.isFile = [](const QString& path) { return QFileInfo(path).isFile(); };
    v.isFolder = [](const QString& path) { return QFileInfo(path).isDir(); };
    v.filesIn = [](const QString& folder) {
        QStringList paths;
        // Only files, sorted by name and given as absolute paths.
        for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
            paths << info.absoluteFilePath();
        return paths;
    };
    return v;
}

QStringList ExportedAttachments(const ExportDocument& document)
{
    const DocumentDefinition& def = document.definition();
    const ExportAvailability availability(document);
    QStringList files;
    for (int s = 0; s < def.SectionCount(); ++s) {
        const auto [first, end] = def.SectionFieldRows(s);
        // The same instances, element numbers and availability rules as the XML writer, so only
        // files the XML names are collected.
        for (int k = 1; k <= std::min(document.instanceCount(s), kMaxInstances); ++k) {
            if (!document.instanceAdded(s, k))
                continue;
            for (int r = first; r < end; ++r) {
                const FieldDefinition& f = def.Fields[size_t(r)];
                const int element = (k - 1) * 1000 + r;
                if (f.XmlPath.trimmed().isEmpty() || !availability.available(element))
                    continue;
                if (f.Kind == FieldKinds::kBrowse) {
                    AddFiles(files, document.fieldText(element));
                } else if (f.Kind == FieldKinds::kTable) {
                    const std::vector<int> columns = def.GridColumnRows(r);
                    const ExportTable table = document.table(element);
                    for (int j = 1; j < table.rows; ++j)
                        for (size_t c = 0; c < columns.size(); ++c)
                            if (IsFileColumn(def.Columns[size_t(columns[c])]))
                                AddFiles(files, table.text(j, int(c) + 1));
                }
            }
        }
    }
    return files;
}

PackageSources PackageSourcesOf(const ExportDocument& document, const QString& xmlPath,
                                const QStringList& searchFolders)
{
    PackageSources p;
    p.xmlPath = xmlPath;
    p.attachments = ExportedAttachments(document);
    p.attachmentFolder = ExportAttachmentFolder(document);
    const std::optional<QString> signatures = SettingFieldText(document, QStringLiteral("XMLПодписьВключать"));
    // Signatures are included unless the setting exists and does not read as true.
    p.includeSignatures = !signatures || TextIsTrue(signatures->trimmed());
    p.searchFolders = searchFolders;
    const int row = document.definition().НомерЗакладки(QStringLiteral("XMLДопФайлы"));
    if (row >= 0) {
        // The XMLДопФайлы table is read as instance 1; column 1 of each row holds a path.
        const ExportTable table = document.table(row);
        for (int j = 1; j < table.rows; ++j)
            if (const QString path = table.text(j, 1).trimmed(); !IsBlank(path))
                p.extraRows << path;
    }
    return p;
}

PackagePlan PlanPackage(const PackageSources& sources, const FileSystemView& files)
{
    return Planner(sources, files).run();
}

SigningTargets SigningTargetsOf(int kind, const PackageSources& sources, const FileSystemView& files)
{
    PackageSources wanted = sources;
    // Signing looks only for the files themselves, so no ".sig" entries and no unsigned list
    // arise. Kind 1 keeps only the XML, kind 3 only the attachments, and any other kind keeps
    // everything.
    wanted.includeSignatures = false;
    if (kind == 3)
        wanted.xmlPath.clear();
    if (kind == 1 || kind == 3)
        wanted.extraRows.clear();
    if (kind == 1)
        wanted.attachments.clear();
    const PackagePlan plan = PlanPackage(wanted, files);
    SigningTargets targets;
    for (const PackageEntry& e : plan.entries)
        targets.files << e.source;
    // Files that would share a name in the archive are each signed all the same.
    for (const QStringList& clash : plan.collisions)
        for (const QString& file : clash.mid(1))
            if (!targets.files.contains(file))
                targets.files << file;
    targets.missing = plan.missing;
    return targets;
}

QByteArray ExportFingerprint(const ExportDocument& document)
{
    const DocumentDefinition& def = document.definition();
    // The XMLПутьКФайлу row is left out in every instance, so its text does not change the
    // fingerprint.
    const int written = def.НомерЗакладки(QStringLiteral("XMLПутьКФайлу"));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    auto add = [&hash](const QString& text) {
        // Each text is hashed as raw UTF-16 in the host's byte order and followed by the bytes 0
        // and 1. The separator keeps "ab" then "c" apart from "a" then "bc".
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.constData()), text.size() * 2));
        hash.addData(QByteArrayView("\0\1", 2));
    };
    add(QString::number(def.SchemaVersionCode));
    for (int s = 0; s < def.SectionCount(); ++s) {
        const auto [first, end] = def.SectionFieldRows(s);
        const int count = std::min(document.instanceCount(s), kMaxInstances);
        add(QString::number(count));
        for (int k = 1; k <= count; ++k) {
            const bool added = document.instanceAdded(s, k);
            // Instances that were not added contribute only "-"; their fields are not read.
            add(added ? QStringLiteral("+") : QStringLiteral("-"));
            for (int r = first; added && r < end; ++r) {
                const int element = (k - 1) * 1000 + r;
                if (r == written)
                    continue;
                if (def.Fields[size_t(r)].Kind != FieldKinds::kTable) {
                    add(document.fieldText(element));
                    continue;
                }
                const ExportTable table = document.table(element);
                // The dimensions are hashed before the cells, so tables with the same cells in a
                // different shape differ.
                add(QString::number(table.rows) + QLatin1Char('x') + QString::number(table.cols));
                for (int j = 1; j < table.rows; ++j)
                    for (int c = 1; c < table.cols; ++c)
                        add(table.text(j, c));
            }
        }
    }
    return hash.result();
}
