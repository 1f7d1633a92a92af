// The settings store's file (an INI file the user may have edited by hand):
// every key the program reads, the window placements, the numbers; then one
// value written, as the program writes them. Property: a write changes only
// the key written, which then reads back as written.
//
// Input: the key written, the length of the value and the value (UTF-8);
// then the file.
#include <QDir>
#include <QFile>

#include <optional>
#include <utility>
#include <vector>

#include "app/form_placement.h"
#include "app/settings_keys.h"
#include "fuzz_support.h"
#include "platform/app_settings.h"

namespace {

std::vector<std::pair<QString, QString>> KeysRead()
{
    using namespace SettingsKey;
    std::vector<std::pair<QString, QString>> keys;
    const QString settings = SettingsSection::Settings, user = SettingsSection::User, mail = SettingsSection::Mail;
    for (const QString& key : {ShowOnStart, NoMSGVersionMPXML, KeySortA, KeySortKod, PreferredXmlVersion,
                               QStringLiteral("МПАрхивЗипВЗип"), QStringLiteral("МПЗаявительСведXML"),
                               QStringLiteral("МППутьПлана")})
        keys.emplace_back(settings, key);
    for (const QString& prefix : {QStringLiteral("Main"), QStringLiteral("MainM"), QStringLiteral("frmClsf"),
                                  QStringLiteral("SH")})
        for (const QString& suffix : {QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                                      QStringLiteral("Height"), QStringLiteral("State")})
            keys.emplace_back(settings, prefix + suffix);
    for (const QString& key : {OpenPath, OpenRisPath, ImpPath, ExpPath, TmpPath, OpenXMLPath, TxtLineW, TmpExt,
                               ImpExt1, QNewPart, IsPust, MailFile, MailFIO, MailEmail, MailLogin})
        keys.emplace_back(user, key);
    for (int i = 0; i < 10; ++i)
        keys.emplace_back(user, LastFilesPrefix + QString::number(i));
    for (const QString& key : {SmtpServer, SendUserName, SendPassword, SupportMailbox, SupportSite})
        keys.emplace_back(mail, key);
    return keys;
}

std::vector<std::optional<QString>> ReadAll(const AppSettings& store,
                                            const std::vector<std::pair<QString, QString>>& keys)
{
    std::vector<std::optional<QString>> values;
    for (const auto& [section, key] : keys) {
        values.push_back(store.find(section, key));
        if (values.back())
            (void)ParseSettingNumber(*values.back());
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<std::pair<QString, QString>> keys = KeysRead();
    fuzz::Input input(data, size);
    const size_t written = size_t(input.choice(int(keys.size())));
    QByteArray valueBytes;
    for (int n = input.byte() % 32; n > 0; --n)
        valueBytes.append(char(input.byte()));
    const QString value = QString::fromUtf8(valueBytes);

    static const QString folder = fuzz::WorkFolder() + QStringLiteral("/config/rekontur");
    static const bool made = QDir().mkpath(folder);
    if (!made)
        return 0;
    // A fresh name for every input: Qt keeps parsed INI files by name, and a
    // file rewritten within the same millisecond at the same size would be
    // taken from that cache.
    static qint64 count = 0;
    QFile::remove(folder + QStringLiteral("/rekontur%1.ini").arg(count));
    const QString path = folder + QStringLiteral("/rekontur%1.ini").arg(++count);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(input.rest());
    }
    std::vector<std::optional<QString>> before;
    {
        AppSettings store(path);
        before = ReadAll(store, keys);
        const WorkAreaRect area{0, 0, 28800, 21600};
        for (const QString& prefix : {QStringLiteral("Main"), QStringLiteral("MainM"), QStringLiteral("frmClsf"),
                                      QStringLiteral("SH")})
            (void)ReadFormPlacement(
                [&](const QString& key) { return store.find(SettingsSection::Settings, key); }, prefix, area);
        if (!store.save(keys[written].first, keys[written].second, value))
            return 0;
    }
    // A fresh store reads the file as the next start of the program would.
    const AppSettings reread(path);
    const std::vector<std::optional<QString>> after = ReadAll(reread, keys);
    for (size_t k = 0; k < keys.size(); ++k) {
        const std::optional<QString> expected = k == written ? std::optional<QString>(value) : before[k];
        if (after[k] != expected)
            fuzz::Fail("a write changed the settings store beyond its key",
                       keys[k].first + u'/' + keys[k].second + QStringLiteral(": [") + expected.value_or("<none>")
                           + QStringLiteral("] / [") + after[k].value_or("<none>") + u']');
    }
    return 0;
}
