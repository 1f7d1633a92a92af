#include "platform/archiver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <zip.h>

namespace {

QString ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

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
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        SetError(error, ZipErrorText(code));
        return false;
    }
    // Entries in a stable order: what the folder walk gives, sorted by path.
    QStringList paths;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();

    bool ok = true;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        QString name = root.relativeFilePath(path);
        const QByteArray utf8Name = name.toUtf8();
        if (info.isDir()) {
            if (zip_dir_add(zip, utf8Name.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                ok = false;
                break;
            }
            continue;
        }
        zip_source_t* source = zip_source_file(zip, QFile::encodeName(path).constData(), 0, -1);
        if (!source) {
            ok = false;
            break;
        }
        const zip_int64_t index = zip_file_add(zip, utf8Name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            ok = false;
            break;
        }
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
    }
    if (!ok) {
        SetError(error, QString::fromUtf8(zip_strerror(zip)));
        zip_discard(zip);
        return false;
    }
    if (zip_close(zip) < 0) {
        SetError(error, QString::fromUtf8(zip_strerror(zip)));
        zip_discard(zip);
        return false;
    }
    // An empty folder gives no archive file at all; make that an error the
    // caller sees rather than a missing file.
    if (!QFile::exists(zipPath)) {
        SetError(error, QStringLiteral("empty folder: ") + folder);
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
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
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
    if (zip_stat(zip, name.constData(), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t* file = zip_fopen(zip, name.constData(), 0)) {
            QByteArray data;
            char buffer[65536];
            zip_int64_t n;
            bool failed = false;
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
