/*
 * Tests the settings store, which keeps an INI file in a temporary folder: values written by one
 * instance and read by a fresh one, section and key matching that ignores case, the caller's
 * default for absent keys, owner-only permissions, reporting of failed writes, and the
 * locale-aware number helpers. Each fixture test gets its own QTemporaryDir, so the file starts
 * absent.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/app_settings.h"

namespace {

class AppSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The cfg subfolder does not exist beforehand, so the first save must create it; the blocker
    // test relies on this.
    QString path() const { return dir.path() + QStringLiteral("/cfg/rekontur.ini"); }
};

struct RoundTripCase { const char* section; const char* key; const char* value; };
// Each value tests the file format: Cyrillic keys and values, an empty value, a comma an INI
// parser could split into a list, the characters ;, = and # and quotes, an @Variant( prefix, and
// spaces that must not be trimmed.
const RoundTripCase kRoundTrip[] = {
    {"User", "sOpenPath", "/home/u/Реестры"},
    {"Settings", "МПВерсияXML", "05"},
    {"User", "sTxtLineW", "0,5"},
    {"User", "LastFiles0", ""},
    {"Settings", "MainLeft", "1200"},
    {"Settings", "МПЗаявительСведXML", "<a x=\"1\">;=#@b</a>"},
    {"User", "frmMAILFIO", "@Variant(x)"},
    {"mail", "smtpserver", "  spaced value  "},
};

TEST_F(AppSettingsTest, ValuesSurviveARoundTripThroughTheFile)
{
    {
        // The scope destroys the writer before the reread, so the second instance sees only what
        // reached the file.
        AppSettings settings(path());
        for (const auto& c : kRoundTrip)
            ASSERT_TRUE(settings.save(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value)));
    }
    // The default "absent" lets the check tell a missing key from the stored empty value of
    // LastFiles0.
    AppSettings reread(path());
    for (const auto& c : kRoundTrip)
        EXPECT_EQ(reread.get(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("absent")),
                  QString::fromUtf8(c.value))
            << c.key;
}

TEST_F(AppSettingsTest, KeysCompareWithoutRegardToCase)
{
    AppSettings settings(path());
    settings.save(QStringLiteral("User"), QStringLiteral("sOpenPath"), QStringLiteral("a"));
    settings.save(QStringLiteral("Settings"), QStringLiteral("МПВерсияXML"), QStringLiteral("03"));
    EXPECT_EQ(settings.get(QStringLiteral("user"), QStringLiteral("SOPENPATH")), QStringLiteral("a"));
    EXPECT_EQ(settings.get(QStringLiteral("Settings"), QStringLiteral("мпверсияxml")), QStringLiteral("03"));

    // A write under another spelling replaces the value instead of adding a key.
    settings.save(QStringLiteral("USER"), QStringLiteral("SOpenPATH"), QStringLiteral("b"));
    // A fresh instance proves the replacement reached the file, and the count below checks that
    // only one spelling of the key remains there.
    AppSettings reread(path());
    EXPECT_EQ(reread.get(QStringLiteral("User"), QStringLiteral("sOpenPath")), QStringLiteral("b"));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(text.count(QStringLiteral("sOpenPath"), Qt::CaseInsensitive), 1) << text.toStdString();
}

TEST_F(AppSettingsTest, AbsentKeysReadAsTheCallersDefault)
{
    AppSettings settings(path());
    EXPECT_EQ(settings.get(QStringLiteral("Settings"), QStringLiteral("ShowOnStart"), QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(settings.get(QStringLiteral("mail"), QStringLiteral("smtpserver")), QString());
    EXPECT_FALSE(settings.find(QStringLiteral("NoSuchSection"), QStringLiteral("x")).has_value());
    settings.save(QStringLiteral("User"), QStringLiteral("QNewPart"), QString());
    // An empty text is a stored value, not an absent key.
    EXPECT_EQ(settings.get(QStringLiteral("User"), QStringLiteral("QNewPart"), QStringLiteral("1")), QString());
}

TEST_F(AppSettingsTest, TheFileIsReadableByItsOwnerOnly)
{
    AppSettings settings(path());
    namespace fs = std::filesystem;
    // Saving twice checks the permissions after a rewrite as well as after the first creation.
    for (int i = 0; i < 2; ++i) {
        settings.save(QStringLiteral("mail"), QStringLiteral("sendpassword"), QStringLiteral("secret%1").arg(i));
        EXPECT_EQ(fs::status(path().toStdString()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    // Only group and others must have no bits; the owner's bits are not checked.
    const fs::perms folder = fs::status(QFileInfo(path()).absolutePath().toStdString()).permissions();
    EXPECT_EQ(folder & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(AppSettingsTest, AWriteThatCannotBeStoredIsReportedAndNotSeen)
{
    // The settings folder is taken by a file, so nothing can be written.
    QFile blocker(dir.path() + QStringLiteral("/cfg"));
    // A plain file named cfg stands where the settings folder must be created, so the write cannot
    // succeed.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppSettings settings(path());
    EXPECT_FALSE(settings.save(QStringLiteral("User"), QStringLiteral("QNewPart"), QStringLiteral("0")));
    EXPECT_EQ(settings.get(QStringLiteral("User"), QStringLiteral("QNewPart"), QStringLiteral("1")), QStringLiteral("1"));
}

TEST_F(AppSettingsTest, AHandEditedValueWithACommaReadsAsWritten)
{
    QDir().mkpath(QFileInfo(path()).absolutePath());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Raw bytes, not written through the store, mimic a hand-edited file; the key is then read in
    // lower case.
    file.write("[User]\nsTxtLineW=0,25\n");
    file.close();
    AppSettings settings(path());
    EXPECT_EQ(settings.get(QStringLiteral("User"), QStringLiteral("stxtlinew")), QStringLiteral("0,25"));
}

TEST(AppSettingsStore, LivesInTheUsersConfigFolder)
{
    // Depends on XDG_CONFIG_HOME being set; this test writes the real default file, not a
    // temporary one.
    EXPECT_EQ(AppSettings::defaultFilePath(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/rekontur/rekontur.ini"));
    SaveAppSetting(QStringLiteral("User"), QStringLiteral("isPust"), QStringLiteral("1"));
    EXPECT_EQ(GetAppSetting(QStringLiteral("User"), QStringLiteral("ISPUST"), QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_TRUE(QFileInfo::exists(AppSettings::defaultFilePath()));
}

struct NumberCase { const char* locale; const char* text; std::optional<double> number; };
// ru_RU accepts both comma and dot decimals, while C rejects the comma; empty, non-numeric and
// digit-grouped text give no number.
const NumberCase kNumbers[] = {
    {"ru_RU", "0,5", 0.5},       {"ru_RU", "1200", 1200.0}, {"ru_RU", "1.5", 1.5},
    {"ru_RU", "abc", std::nullopt}, {"ru_RU", "", std::nullopt}, {"C", "0.25", 0.25},
    {"C", "1,5", std::nullopt},  {"C", " -15 ", -15.0},     {"ru_RU", "10 000", std::nullopt},
};

TEST(SettingNumbers, AreReadWithTheUsersLocaleFirst)
{
    // The default locale is process-wide, so it is saved here and restored at the end.
    const QLocale before;
    for (const auto& c : kNumbers) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(ParseSettingNumber(QString::fromUtf8(c.text)), c.number) << c.locale << " " << c.text;
    }
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // The text uses the default locale's decimal comma, and a whole number gets no fraction or
    // group separator.
    EXPECT_EQ(SettingNumberText(0.5), QStringLiteral("0,5"));
    EXPECT_EQ(SettingNumberText(12345), QStringLiteral("12345"));
    QLocale::setDefault(before);
}

}  // namespace
