/*
 * Keeps registry-style text values in an IniStore file and uses them to record file-type
 * registrations. Each root plus backslash key path becomes one slash-separated group. Each value
 * name becomes one key in that group, and the unnamed default value is stored as "@".
 * RegisterFileType builds its values with FileTypeRegistrationValues and writes each one as a
 * default value under the classes root of the shared instance. It then installs the desktop
 * integration.
 */
#include "platform/registry_store.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/app_settings.h"
#include "platform/desktop_integration.h"

namespace {

// The unnamed default value of a key, as .reg files write it.
const QString kDefaultValueName = QStringLiteral("@");

// Root HKEY_CLASSES_ROOT with key "grt\shell\open" gives the group
// "HKEY_CLASSES_ROOT/grt/shell/open".
QString groupOf(const QString& root, const QString& keyPath)
{
    QString path = keyPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return root + QLatin1Char('/') + path;
}

// An empty value name maps to "@", so read and write reach the same entry for the default value.
QString valueKey(const QString& valueName)
{
    return valueName.isEmpty() ? kDefaultValueName : valueName;
}

}  // namespace

RegistryStore::RegistryStore(const QString& filePath) : m_store(filePath) {}

RegistryStore& RegistryStore::instance()
{
    // The file lies in the settings folder and is opened on the first call to instance().
    static RegistryStore store(AppSettings::configFolder() + QStringLiteral("/registry.ini"));
    return store;
}

std::optional<QString> RegistryStore::read(const QString& root, const QString& keyPath,
                                           const QString& valueName) const
{
    return m_store.find(groupOf(root, keyPath), valueKey(valueName));
}

bool RegistryStore::write(const QString& root, const QString& keyPath, const QString& valueName,
                          const QString& text)
{
    return m_store.write(groupOf(root, keyPath), valueKey(valueName), text);
}

void RegWriteString(const QString& rootKey, const QString& subKey, const QString& valueName, const QString& text)
{
    RegistryStore::instance().write(rootKey, subKey, valueName, text);
}

QString RegisteredExecutablePath(const QString& executableFilePath)
{
    const QFileInfo info(executableFilePath);
    // Only the base name is lowered, while the folder and the suffix keep their case:
    // "/opt/App/Tool.EXE" becomes "/opt/App/tool.EXE".
    QString name = info.completeBaseName().toLower();
    if (!info.suffix().isEmpty())
        name += QLatin1Char('.') + info.suffix();
    QString folder = info.path();
    // For a file in the root folder, path() is "/", and dropping that slash keeps the result at
    // "/tool" rather than "//tool".
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder + QLatin1Char('/') + name;
}

QList<RegistryValue> FileTypeRegistrationValues(const QString& extension, const QString& progId,
                                                const QString& description, int iconIndex,
                                                const QString& command, const QString& executablePath)
{
    QList<RegistryValue> values;
    values.append({progId, description});
    if (!command.isEmpty())
        values.append({progId + QStringLiteral("\\shell\\open\\command"), command + QStringLiteral(" \"%1\"")});
    values.append({progId + QStringLiteral("\\DefaultIcon"), executablePath + QLatin1Char(',') + QString::number(iconIndex)});
    values.append({extension, progId});
    return values;
}

void RegisterFileType(const QString& extension, const QString& progId, const QString& description,
                      int iconIndex, const QString& command)
{
    const QString executable = QCoreApplication::applicationFilePath();
    const QString root = QString::fromLatin1(kClassesRoot);
    for (const RegistryValue& v : FileTypeRegistrationValues(extension, progId, description, iconIndex, command,
                                                             RegisteredExecutablePath(executable)))
        RegWriteString(root, v.key, QString(), v.text);
    // The desktop needs the executable as it really is named.
    InstallDesktopIntegration(description, extension, executable);
}
