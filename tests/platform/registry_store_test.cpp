/*
 * Checks how a file extension is registered. It covers the values written to the registry store
 * under kClassesRoot, the executable path used in the icon value, the case-insensitive lookups of
 * RegistryStore, and the MIME and desktop-entry files written under the user's data location.
 * FileTypeRegistrationValues has no side effects and is compared with exact lists.
 * RegisterFileType goes through the RegistryStore singleton and the filesystem, so its test reads
 * back what it left.
 */
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/desktop_integration.h"
#include "platform/registry_store.h"

namespace {

TEST(FileTypeRegistration, WritesTheFourValuesInOrder)
{
    const QString exe = QStringLiteral("/Opt/Мои Программы/rekontur");
    const QString command = QStringLiteral("\"") + exe + QStringLiteral("\"");
    // The order is: the program id with its description, the open command with the file placed as
    // "%1", the icon as executable plus index, and last the extension pointing at the program id.
    const QList<RegistryValue> expected = {
        {QStringLiteral("grt"), QStringLiteral("Гравион: Реконтур")},
        {QStringLiteral("grt\\shell\\open\\command"), command + QStringLiteral(" \"%1\"")},
        {QStringLiteral("grt\\DefaultIcon"), exe + QStringLiteral(",0")},
        {QStringLiteral(".grt"), QStringLiteral("grt")},
    };
    EXPECT_EQ(FileTypeRegistrationValues(QStringLiteral(".grt"), QStringLiteral("grt"),
                                         QStringLiteral("Гравион: Реконтур"), 0, command, exe),
              expected);
    // Without a command there is no open command.
    const QList<RegistryValue> noCommand =
        FileTypeRegistrationValues(QStringLiteral(".grt"), QStringLiteral("grt"), QStringLiteral("d"), 3, QString(), exe);
    ASSERT_EQ(noCommand.size(), 3);
    EXPECT_EQ(noCommand[1].text, exe + QStringLiteral(",3"));
}

struct ExeCase { const char* actual; const char* registered; };
// Only the file name is lowered: folders such as /Opt/MixedCase keep their case, and the Cyrillic
// file name is lowered as well.
const ExeCase kExecutables[] = {
    {"/Opt/MixedCase/REKONTUR", "/Opt/MixedCase/rekontur"},
    {"/home/User/Rekontur.AppImage", "/home/User/rekontur.AppImage"},
    {"/usr/bin/rekontur", "/usr/bin/rekontur"},
    {"/Папка/Реконтур", "/Папка/реконтур"},
};

TEST(FileTypeRegistration, NamesTheExecutableInLowerCaseInItsFolderAsWritten)
{
    for (const auto& c : kExecutables)
        EXPECT_EQ(RegisteredExecutablePath(QString::fromUtf8(c.actual)), QString::fromUtf8(c.registered)) << c.actual;
}

TEST(FileTypeRegistration, OverwritesWhatTheKeysHeldOnEveryStart)
{
    RegistryStore& store = RegistryStore::instance();
    const QString root = QString::fromLatin1(kClassesRoot);
    // A value left there by another program must be replaced by the registration.
    store.write(root, QStringLiteral(".grt"), QString(), QStringLiteral("other.program"));
    // Registration runs twice, as on two starts, and must still leave the values read below.
    for (int start = 0; start < 2; ++start)
        RegisterFileType(QStringLiteral(".grt"), QStringLiteral("grt"), QStringLiteral("Гравион: Реконтур"), 0,
                         QStringLiteral("\"/x/rekontur\""));
    EXPECT_EQ(store.read(root, QStringLiteral(".grt"), QString()), QStringLiteral("grt"));
    // The program id is looked up as GRT, so key names compare without regard to case.
    EXPECT_EQ(store.read(root, QStringLiteral("GRT"), QString()), QStringLiteral("Гравион: Реконтур"));
    EXPECT_EQ(store.read(root, QStringLiteral("grt\\shell\\open\\command"), QString()),
              QStringLiteral("\"/x/rekontur\" \"%1\""));
    const QString icon = *store.read(root, QStringLiteral("grt\\DefaultIcon"), QString());
    EXPECT_TRUE(icon.endsWith(QStringLiteral(",0"))) << icon.toStdString();
    // The icon names this test's own executable, passed through RegisteredExecutablePath, not the
    // program in the command.
    EXPECT_EQ(icon, RegisteredExecutablePath(QCoreApplication::applicationFilePath()) + QStringLiteral(",0"));

    // The MIME package and the desktop entry are files that the registration writes under the
    // generic data location.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QFile mime(data + QStringLiteral("/mime/packages/rekontur-grt.xml"));
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    const QString mimeText = QString::fromUtf8(mime.readAll());
    EXPECT_TRUE(mimeText.contains(QStringLiteral("type=\"application/x-rekontur-grt\"")));
    EXPECT_TRUE(mimeText.contains(QStringLiteral("<glob pattern=\"*.grt\"/>")));
    QFile desktop(data + QStringLiteral("/applications/rekontur.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(desktop.readAll()).contains(QStringLiteral("MimeType=application/x-rekontur-grt;")));
}

TEST(RegistryStore, KeysAndValueNamesCompareWithoutRegardToCase)
{
    QTemporaryDir dir;
    RegistryStore store(dir.path() + QStringLiteral("/registry.ini"));
    const QString root = QString::fromLatin1(kClassesRoot);
    store.write(root, QStringLiteral("grt\\Shell\\Open"), QStringLiteral("Name"), QStringLiteral("v1"));
    // This write differs from the first only in case, so it replaces the same value.
    store.write(root, QStringLiteral("GRT\\shell\\OPEN"), QStringLiteral("NAME"), QStringLiteral("v2"));
    EXPECT_EQ(store.read(root, QStringLiteral("grt\\shell\\open"), QStringLiteral("name")), QStringLiteral("v2"));
    // An empty value name means the default value, which was never written here.
    EXPECT_FALSE(store.read(root, QStringLiteral("grt\\shell\\open"), QString()).has_value());
    EXPECT_FALSE(store.read(root, QStringLiteral("grt\\shell\\missing"), QStringLiteral("name")).has_value());
}

struct ExecCase { const char* path; const char* quoted; };
const ExecCase kExecArguments[] = {
    {"/usr/bin/rekontur", R"("/usr/bin/rekontur")"},
    {"/opt/my apps/rekontur", R"("/opt/my apps/rekontur")"},
    {"/opt/$HOME/`x`/\"q\"", R"("/opt/\$HOME/\`x\`/\"q\"")"},
    {"/opt/a\\b", R"("/opt/a\\b")"},
};

TEST(DesktopEntry, QuotesTheExecutableForTheExecKey)
{
    for (const auto& c : kExecArguments)
        EXPECT_EQ(DesktopExecArgument(QString::fromUtf8(c.path)), QString::fromUtf8(c.quoted)) << c.path;
    // In the file the string escaping doubles the backslashes once more.
    EXPECT_TRUE(DesktopEntryText(QStringLiteral("n"), QStringLiteral("/opt/a\\b"))
                    .contains(QStringLiteral(R"(Exec="/opt/a\\\\b" %f)")));
}

}  // namespace
