/*
 * Checks where the program looks for kladr.sqlite. KladrDatabaseCandidates lists a settings path
 * first when one is given, then a folder under XDG_DATA_DIRS, then the Documents folder, then the
 * program folder. LocateKladrDatabase returns the first candidate that is an existing file, or the
 * program folder's candidate when none is. FirstExistingKladrDatabase returns an empty string in
 * that case. The test points XDG_DATA_DIRS at a temporary folder and restores it at the end.
 */
#include "address/kladr_location.h"
#include "app/program_folder.h"
#include "print_qt.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates the parent folders and then an empty file. The ASSERT only returns from this helper, not
// from the test.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(KladrLocation, CandidatesInOrderAndTheFirstExistingWins)
{
    QTemporaryDir system;
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    // This must be set before any candidate is computed, because the system candidate is derived
    // from it.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system.path()));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString inSystem = system.path() + QStringLiteral("/Гравион ФИАС/kladr.sqlite");
    const QString inDocuments = documents + QStringLiteral("/Гравион ФИАС/kladr.sqlite");
    const QString inProgram = ProgramFolder() + QStringLiteral("/kladr.sqlite");
    const QString fromSettings = system.path() + QStringLiteral("/мой/kladr.sqlite");

    EXPECT_EQ(KladrDatabaseCandidates(QString()), QStringList({inSystem, inDocuments, inProgram}));
    EXPECT_EQ(KladrDatabaseCandidates(fromSettings), QStringList({fromSettings, inSystem, inDocuments, inProgram}));

    // Nothing exists: the program folder's candidate, untested.
    EXPECT_EQ(LocateKladrDatabase(fromSettings), inProgram);
    EXPECT_EQ(FirstExistingKladrDatabase(fromSettings), QString());
    // Files are created from the lowest priority upward, so each step shows the next higher
    // candidate winning.
    Touch(inDocuments);
    EXPECT_EQ(LocateKladrDatabase(fromSettings), inDocuments);
    Touch(inSystem);
    EXPECT_EQ(LocateKladrDatabase(fromSettings), inSystem);
    Touch(fromSettings);
    EXPECT_EQ(LocateKladrDatabase(fromSettings), fromSettings);
    EXPECT_EQ(FirstExistingKladrDatabase(QString()), inSystem);
    // A folder is no database file.
    EXPECT_EQ(LocateKladrDatabase(system.path()), inSystem);

    // inDocuments is under the real Documents location, outside the temporary folders, so it is
    // removed by hand. The others go away with the temporary folder.
    QFile::remove(inDocuments);
    qputenv("XDG_DATA_DIRS", oldDirs);
}
