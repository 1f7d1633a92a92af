/*
 * Checks that LoadRememberedFolders fills the shared folder globals and the text line width with
 * defaults under ProgramFolder(), and that SaveRememberedFolders writes them so a reload restores
 * changed values. The last check reads a folder straight from the User section under a lowercase
 * key.
 */
#include <gtest/gtest.h>

#include "app/program_folder.h"
#include "app/settings_keys.h"
#include "app/shared_state.h"
#include "platform/app_settings.h"

namespace {

TEST(RememberedFolders, StartFromTheirDefaultsAndSurviveARestart)
{
    LoadRememberedFolders();
    const QString home = ProgramFolder();
    EXPECT_EQ(LastDocumentFolder, home + QStringLiteral("/Реестры"));
    EXPECT_EQ(sOpenRisPath, home + QStringLiteral("/Растры"));
    EXPECT_EQ(sImpPath, home + QStringLiteral("/Импорт"));
    EXPECT_EQ(sExpPath, home + QStringLiteral("/Экспорт"));
    EXPECT_EQ(sTmpPath, home + QStringLiteral("/Шаблоны ГРТ"));
    EXPECT_EQ(sOpenXMLPath, home + QStringLiteral("/Экспорт"));
    EXPECT_EQ(sTxtLineW, QStringLiteral("0,5"));

    LastDocumentFolder = QStringLiteral("/docs");
    sTxtLineW = QStringLiteral("0,75");
    SaveRememberedFolders();
    // Clearing first proves the values come back from the store, not from memory.
    LastDocumentFolder.clear();
    sTxtLineW.clear();
    LoadRememberedFolders();
    EXPECT_EQ(LastDocumentFolder, QStringLiteral("/docs"));
    EXPECT_EQ(sTxtLineW, QStringLiteral("0,75"));
    EXPECT_EQ(GetAppSetting(SettingsSection::User, QStringLiteral("sopenrispath")), home + QStringLiteral("/Растры"));
}

}  // namespace
