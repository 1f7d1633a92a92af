/*
 * Packs and reads ZIP archives through libzip. packFolder walks a folder into a sorted list of
 * Entry names and source paths and hands it to packFiles. packFiles creates each folder entry
 * once, adds each file as a deflated entry, and writes the archive at zip_close, discarding it on
 * any failure. entryNames and readEntry each open the archive read-only, do their work and close
 * it again, so no handle is kept between calls.
 */
#include "platform/archiver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <zip.h>

namespace {

// Turns a libzip error code into its message; the init and fini calls bracket the temporary
// zip_error_t.
QString ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// Callers may pass no error string, and then the text is dropped.
void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}  // namespace

bool Archiver::packFolder(const QString& folder, const QString& zipPath, QString* error)
{
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists()) {
        SetError(error, QStringLiteral("no folder: ") + folder);
        return false;
    }
    // Entries in a stable order: what the folder walk gives, sorted by path.
    QStringList paths;
    // Hidden entries are included and the walk descends into subfolders; "." and ".." are skipped.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    // Sorting puts a folder before everything inside it, since its path is a prefix of theirs, and
    // makes the archive order independent of the walk.
    paths.sort();
    std::vector<Entry> entries;
    for (const QString& path : paths) {
        const bool dir = QFileInfo(path).isDir();
        // Names are relative to the folder; folders get a trailing "/" and no source, so
        // /f/sub/x.txt yields the entries "sub/" and "sub/x.txt", the latter with source
        // /f/sub/x.txt.
        entries.push_back({root.relativeFilePath(path) + (dir ? QStringLiteral("/") : QString()), dir ? QString() : path});
    }
    if (!packFiles(entries, zipPath, error))
        return false;
    // An empty folder gives no archive file at all; make that an error the
    // caller sees rather than a missing file.
    if (!QFile::exists(zipPath)) {
        SetError(error, QStringLiteral("empty folder: ") + folder);
        return false;
    }
    return true;
}

bool Archiver::packFiles(const std::vector<Entry>& entries, const QString& zipPath, QString* error)
{
    int code = 0;
    // ZIP_TRUNCATE drops whatever archive is at the path; on failure code holds the libzip error.
    zip_t* zip = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        SetError(error, ZipErrorText(code));
        return false;
    }
    QSet<QString> folders;
    // Tracks the folder names already added, so a folder shared by several names is entered once.
    auto addFolder = [&](const QString& name) {
        if (folders.contains(name))
            return true;
        folders.insert(name);
        return zip_dir_add(zip, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) >= 0;
    };
    bool ok = true;
    for (const Entry& e : entries) {
        // A name that ends in "/" is a folder of its own; every other one
        // has its folders entered first.
        const QStringList steps = e.name.split(QLatin1Char('/'));
        QString prefix;
        // Every step but the last is a folder, so "a/b/c.txt" adds "a/" and then "a/b/". A folder
        // name such as "sub/" splits into "sub" and an empty last step, so only "sub/" is added
        // and the continue below skips the file part.
        for (qsizetype i = 0; ok && i + 1 < steps.size(); ++i) {
            prefix += steps[i] + QLatin1Char('/');
            ok = addFolder(prefix);
        }
        if (!ok || e.name.endsWith(QLatin1Char('/')))
            continue;
        // Offset 0 and length -1 take the whole file.
        zip_source_t* source = zip_source_file(zip, QFile::encodeName(e.source).constData(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(zip, e.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // The source is freed here only when the add failed; an added source belongs to the
            // archive.
            if (source)
                zip_source_free(source);
            ok = false;
            break;
        }
        // Each file entry is deflated at level 9, the highest.
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
    }
    // libzip writes the archive under a temporary name at close and renames
    // it into place only when it is complete.
    if (!ok || zip_close(zip) < 0) {
        // zip_strerror reports the archive's last error; zip_discard then frees the handle without
        // writing anything.
        SetError(error, QString::fromUtf8(zip_strerror(zip)));
        zip_discard(zip);
        return false;
    }
    return true;
}

std::optional<QStringList> Archiver::entryNames(const QString& zipPath)
{
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    if (!zip)
        return std::nullopt;
    QStringList names;
    // Flags 0 count the entries as they are in the archive file.
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // ZIP_FL_ENC_GUESS returns the name in UTF-8 even when the archive did not flag its
        // encoding; an entry with no name is left out.
        const char* name = zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (name)
            names.append(QString::fromUtf8(name));
    }
    zip_close(zip);
    return names;
}

std::optional<QByteArray> Archiver::readEntry(const QString& zipPath, const QString& entryName)
{
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    if (!zip)
        return std::nullopt;
    std::optional<QByteArray> result;
    zip_stat_t st;
    zip_stat_init(&st);
    const QByteArray name = entryName.toUtf8();
    // The entry must exist and report its size; otherwise the result stays empty.
    if (zip_stat(zip, name.constData(), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t* file = zip_fopen(zip, name.constData(), 0)) {
            QByteArray data;
            char buffer[65536];
            zip_int64_t n;
            bool failed = false;
            // Reads in 64 KiB chunks until zip_fread returns 0 at the end or a negative value on
            // error. An error yields nullopt, while an empty entry yields an empty array.
            while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
                data.append(buffer, qsizetype(n));
            if (n < 0)
                failed = true;
            zip_fclose(file);
            if (!failed)
                result = data;
        }
    }
    zip_close(zip);
    return result;
}
