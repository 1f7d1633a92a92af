/*
 * Provides settings access over an IniStore at a per-user path, plus helpers that turn numbers
 * into locale-dependent text and back. One store, made on the first call to instance(), serves the
 * free functions GetAppSetting and SaveAppSetting. Values written with SettingNumberText are meant
 * to be read back by ParseSettingNumber.
 */
#include "platform/app_settings.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

AppSettings::AppSettings(const QString& filePath) : m_store(filePath) {}

QString AppSettings::configFolder()
{
    // An empty writable location falls back to .config under the home folder.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/rekontur"));
}

QString AppSettings::defaultFilePath()
{
    return configFolder() + QStringLiteral("/rekontur.ini");
}

AppSettings& AppSettings::instance()
{
    // A function-local static: the store is built on the first call and shared from then on.
    static AppSettings settings(defaultFilePath());
    return settings;
}

QString AppSettings::get(const QString& section, const QString& key, const QString& fallback) const
{
    // A key with no stored value reads as fallback.
    return m_store.find(section, key).value_or(fallback);
}

std::optional<QString> AppSettings::find(const QString& section, const QString& key) const
{
    return m_store.find(section, key);
}

bool AppSettings::save(const QString& section, const QString& key, const QString& value)
{
    return m_store.write(section, key, value);
}

QString GetAppSetting(const QString& section, const QString& key, const QString& fallback)
{
    return AppSettings::instance().get(section, key, fallback);
}

void SaveAppSetting(const QString& section, const QString& key, const QString& value)
{
    AppSettings::instance().save(section, key, value);
}

QString SettingNumberText(double value, int significantDigits)
{
    QLocale locale;
    // No group separator is written, which matches the RejectGroupSeparator used when reading, so
    // 1234.5 is written without a thousands mark.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', significantDigits);
}

std::optional<double> ParseSettingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Written without group separators, so none is accepted on reading
    // (otherwise "1,5" would read as 15 in the C locale).
    QLocale user;
    user.setNumberOptions(QLocale::RejectGroupSeparator);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    // A text the user's locale cannot read, such as one with a point where that locale expects a
    // comma, gets a second try in the C locale.
    double value = user.toDouble(trimmed, &ok);
    if (!ok)
        value = c.toDouble(trimmed, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}
