#pragma once
#include <QList>
#include <QString>

#include <optional>

#include "platform/ini_store.h"

// A small stand-in for the system registry the program came from: text
// values addressed by root ("HKEY_CLASSES_ROOT"), key path ("grt\shell\open")
// and value name ("" for the unnamed default value), kept in registry.ini
// beside the settings file. Key paths use "\" as the registry does.
class RegistryStore {
public:
    explicit RegistryStore(const QString& filePath);
    // The program's own store (created on first use).
    static RegistryStore& instance();

    std::optional<QString> read(const QString& root, const QString& keyPath, const QString& valueName) const;
    bool write(const QString& root, const QString& keyPath, const QString& valueName, const QString& text);
    QString filePath() const { return m_store.filePath(); }

private:
    IniStore m_store;
};

inline constexpr const char* kClassesRoot = "HKEY_CLASSES_ROOT";

// Sets a text value in the program's registry store. Failures are not
// reported: the callers never look at them.
void RegWriteString(const QString& rootKey, const QString& subKey, const QString& valueName, const QString& text);

// One value of the file-type registration: key path below the classes root
// and the text of its unnamed value.
struct RegistryValue {
    QString key;
    QString text;
    bool operator==(const RegistryValue&) const = default;
};

// The executable path the registration names: the program's folder as
// written, then the executable's base name in lower case (and its suffix,
// if it has one).
QString RegisteredExecutablePath(const QString& executableFilePath);

// The values written to register a document type, in the order they are
// written: description under progId, the open command (when command is not
// empty) with " \"%1\"" appended, the icon as executable path + "," + index,
// and the extension pointing at progId.
QList<RegistryValue> FileTypeRegistrationValues(const QString& extension, const QString& progId,
                                                const QString& description, int iconIndex,
                                                const QString& command, const QString& executablePath);

// Writes the registration values into the registry store and makes the type
// known to the desktop: a freedesktop MIME type for the extension and a
// desktop entry that opens such files with this program, in the user's data
// folder. Nothing is reported; a write that fails is skipped.
void RegisterFileType(const QString& extension, const QString& progId, const QString& description,
                      int iconIndex, const QString& command);
