#pragma once
// Writes small schema files for the schema viewer's tests.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

inline void WriteSchemaFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

// A schema element declaring the namespaces, around body.
inline QString XsdText(const QString& declarations, const QString& body = QString())
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xs:schema %1>%2</xs:schema>\n")
        .arg(declarations, body);
}

// Copies a folder of fixtures with everything below it.
inline bool CopyFolder(const QString& from, const QString& to)
{
    QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !CopyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}
