/*
 * Resolves the program folder from the environment, from Qt's application data location, or from a
 * fallback under the home folder, creating it on each call. JoinPath joins a folder and a name
 * with "/".
 */
#include "app/program_folder.h"

#include <QDir>
#include <QStandardPaths>

QString ProgramFolder()
{
    QString folder = qEnvironmentVariable("REKONTUR_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.local/share/rekontur");
    folder = QDir::cleanPath(folder);
    // The folder is created when absent; the path is returned whatever mkpath reports.
    QDir().mkpath(folder);
    return folder;
}

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    // A trailing "\" also counts as a separator, so "a\" and "b" give "a\b".
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
