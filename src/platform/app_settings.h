#pragma once
#include <QLocale>
#include <QString>

#include <optional>

#include "platform/ini_store.h"

// The per-user settings store of the program: text values addressed by
// section ("Settings", "User", "mail") and key, kept in
// ~/.config/rekontur/rekontur.ini (XDG config folder). Keys compare without
// regard to case; a key that was never written reads as the caller's default.
// The file is readable by its owner only.
class AppSettings {
public:
    explicit AppSettings(const QString& filePath);

    // The program's own store (created on first use).
    static AppSettings& instance();
    // Where the program's store lives: <XDG config>/rekontur/rekontur.ini.
    static QString defaultFilePath();
    // The folder of the program's store; other per-user stores sit beside it.
    static QString configFolder();

    QString get(const QString& section, const QString& key, const QString& fallback = QString()) const;
    // The stored text, or nothing when the key was never written.
    std::optional<QString> find(const QString& section, const QString& key) const;
    // Stores the text, creating section and key as needed. A write that the
    // file refuses keeps the old value; the result says whether it took.
    bool save(const QString& section, const QString& key, const QString& value);
    QString filePath() const { return m_store.filePath(); }

private:
    IniStore m_store;
};

// The store's operations as the rest of the program calls them.
QString GetAppSetting(const QString& section, const QString& key, const QString& fallback = QString());
void SaveAppSetting(const QString& section, const QString& key, const QString& value);

// Numbers in the store are decimal text; a fraction uses the decimal separator
// of the user's locale (a comma in a Russian locale), and is read back with it.
// By default the shortest text that reads back as the same number;
// single-precision values pass 7 significant digits.
QString SettingNumberText(double value, int significantDigits = QLocale::FloatingPointShortest);
// The number of a stored text: the user's locale first, then the C locale;
// nothing when the text is no number.
std::optional<double> ParseSettingNumber(const QString& text);
