#pragma once
#include <QString>

// TEMPORARY: the per-user settings store as the window calls it, until the
// shell's settings store is merged (same names and arguments).
QString GetAppSetting(const QString& section, const QString& key, const QString& fallback = QString());
void SaveAppSetting(const QString& section, const QString& key, const QString& value);
