#pragma once
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

// A text store over one INI file, shared by the settings store and the
// registry store. A value is addressed by a group path ("a/b/c") and a key;
// group names and keys compare without regard to case, as the stores of the
// platform the program came from did, while the first spelling written is
// kept in the file. The file (and its folder) is readable by its owner only.
class IniStore {
public:
    explicit IniStore(const QString& filePath);
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // The stored text, or nothing when the key was never written.
    std::optional<QString> find(const QString& group, const QString& key) const;
    // Writes the text and flushes the file; false when the file could not be
    // written (the old value then stays).
    bool write(const QString& group, const QString& key, const QString& text);
    QString filePath() const { return m_filePath; }

private:
    // The spelling under which group/key is stored, found case-insensitively;
    // the given spelling for the parts not stored yet.
    QString storedPath(const QString& group, const QString& key) const;
    void protectFile() const;

    QString m_filePath;
    std::unique_ptr<QSettings> m_settings;
};
