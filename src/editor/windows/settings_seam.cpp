/*
 * Per-user settings are read and written in one INI file under the generic config location, with
 * keys of the form "section/key"; every save is flushed to disk at once.
 */
#include "editor/windows/settings_seam.h"

#include <QSettings>
#include <QStandardPaths>

namespace {
// A static local, built on first use and shared by both functions.
QSettings& Store()
{
    static QSettings s(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/rekontur/rekontur.ini"),
                       QSettings::IniFormat);
    return s;
}
}  // namespace

QString GetAppSetting(const QString& section, const QString& key, const QString& fallback)
{
    return Store().value(section + QLatin1Char('/') + key, fallback).toString();
}

void SaveAppSetting(const QString& section, const QString& key, const QString& value)
{
    Store().setValue(section + QLatin1Char('/') + key, value);
    Store().sync();
}
