/*
 * Builds the ordered list of places where the KLADR database may be and returns the first existing
 * file, falling back to the last candidate.
 */
#include "address/kladr_location.h"

#include "address/texts.h"
#include "app/program_folder.h"

#include <QFileInfo>
#include <QStandardPaths>

QStringList KladrDatabaseCandidates(const QString& settingsPath)
{
    QStringList candidates;
    const QString path = settingsPath.trimmed();
    if (!path.isEmpty())
        candidates.append(path);
    const QString inFolder = AddressTexts::kKladrFolder + QLatin1Char('/') + AddressTexts::kKladrFileName;
    // The system-wide data folders stand where the Windows program looked
    // under "Program Files"; the user's own data folder is not one of them.
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (folder != userData)
            candidates.append(JoinPath(folder, inFolder));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        candidates.append(JoinPath(documents, inFolder));
    // This entry is always appended, so the list is never empty and its last entry is the program
    // folder path that LocateKladrDatabase falls back to.
    candidates.append(JoinPath(ProgramFolder(), AddressTexts::kKladrFileName));
    return candidates;
}

QString FirstExistingKladrDatabase(const QString& settingsPath)
{
    const QStringList candidates = KladrDatabaseCandidates(settingsPath);
    // isFile rejects both missing paths and folders.
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile())
            return c;
    return QString();
}

QString LocateKladrDatabase(const QString& settingsPath)
{
    const QString found = FirstExistingKladrDatabase(settingsPath);
    // The candidates are built a second time only when nothing was found.
    return found.isEmpty() ? KladrDatabaseCandidates(settingsPath).last() : found;
}
