/*
 * Loads and saves the remembered folders and the line-width setting held in shared globals. Both
 * walk one table that pairs each key of the User section with its variable. On load, a missing key
 * takes a default: a folder under ProgramFolder from RememberedFolderDefault, or
 * SettingsDefault::TxtLineWMain for the line width.
 */
#include "app/settings_keys.h"

#include <array>

#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/shared_state.h"
#include "platform/app_settings.h"

namespace {

// key binds to a SettingsKey constant, so the table copies no key text. value points at the shared
// global that load fills and save reads.
struct RememberedValue {
    const QString& key;
    QString* value;
};

// In the order the main window reads and writes them.
std::array<RememberedValue, 7> rememberedValues()
{
    // Rebuilt on each call; load and save walk the same entries in the same order.
    return {{{SettingsKey::OpenPath, &LastDocumentFolder},
             {SettingsKey::OpenRisPath, &sOpenRisPath},
             {SettingsKey::ImpPath, &sImpPath},
             {SettingsKey::ExpPath, &sExpPath},
             {SettingsKey::TmpPath, &sTmpPath},
             {SettingsKey::OpenXMLPath, &sOpenXMLPath},
             {SettingsKey::TxtLineW, &sTxtLineW}}};
}

}  // namespace

QString RememberedFolderDefault(const QString& key)
{
    const QString folder = ProgramFolder();
    if (key == SettingsKey::OpenPath)
        return JoinPath(folder, DocumentsFolderName);
    if (key == SettingsKey::OpenRisPath)
        return JoinPath(folder, QStringLiteral("Растры"));
    if (key == SettingsKey::ImpPath)
        return JoinPath(folder, QStringLiteral("Импорт"));
    // The export and XML folders share one default folder.
    if (key == SettingsKey::ExpPath || key == SettingsKey::OpenXMLPath)
        return JoinPath(folder, QStringLiteral("Экспорт"));
    if (key == SettingsKey::TmpPath)
        return JoinPath(folder, TemplatesFolderName);
    if (key == SettingsKey::MailFile)
        return folder;
    // Any other key gives "", which becomes the fallback passed to GetAppSetting.
    return QString();
}

void LoadRememberedFolders()
{
    for (const RememberedValue& v : rememberedValues()) {
        const QString fallback =
            v.key == SettingsKey::TxtLineW ? SettingsDefault::TxtLineWMain : RememberedFolderDefault(v.key);
        *v.value = GetAppSetting(SettingsSection::User, v.key, fallback);
    }
}

void SaveRememberedFolders()
{
    // Every entry is written back, including those still holding their default.
    for (const RememberedValue& v : rememberedValues())
        SaveAppSetting(SettingsSection::User, v.key, *v.value);
}
