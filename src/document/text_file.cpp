/*
 * Reads, writes and appends the program's text files in Windows-1251 through the cp1251 helpers,
 * and makes backup copies beside them.
 */
#include "document/text_file.h"

#include <QFile>
#include <QSaveFile>

#include "platform/cp1251.h"

std::optional<QString> ReadAnsiFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read error gives nullopt, so an empty file and an unreadable one stay distinct.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return FromWindows1251(bytes);
}

bool WriteAnsiFileAtomically(const QString& path, const QString& text, QString* error)
{
    const QByteArray bytes = ToWindows1251(text);
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    // Only commit moves the temporary file over the target; cancelWriting discards it.
    if (ok)
        ok = file.commit();
    else
        file.cancelWriting();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

bool AppendAnsiFile(const QString& path, const QString& text)
{
    QFile file(path);
    // Append mode would create a missing file, and the existence check prevents that.
    if (!file.exists() || !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = ToWindows1251(text);
    return file.write(bytes) == bytes.size() && file.flush();
}

bool CopyToBackup(const QString& path, const QString& backupPath)
{
    if (!QFile::exists(path))
        return false;
    // QFile::copy does not overwrite an existing file, so the old backup is removed first.
    QFile::remove(backupPath);
    return QFile::copy(path, backupPath);
}

QString BackupName(const QString& path)
{
    // Only a ".txt" ending, in any case, is split off: "A.TXT" gives "A_bak.TXT", while other
    // names get "_bak" appended.
    if (path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return path.left(path.size() - 4) + QStringLiteral("_bak") + path.right(4);
    return path + QStringLiteral("_bak");
}
