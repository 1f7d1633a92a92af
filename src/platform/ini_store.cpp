#include "platform/ini_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/ini_text.h"

namespace {

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions kOwnerOnlyFolder = kOwnerOnly | QFileDevice::ExeOwner;

QString matchCaseInsensitive(const QStringList& names, const QString& wanted)
{
    if (names.contains(wanted))
        return wanted;
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    return wanted;
}

bool readTextIni(QIODevice& device, QSettings::SettingsMap& map)
{
    const QMap<QString, QString> values = ParseIniText(device.readAll());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        map.insert(it.key(), it.value());
    // A damaged line is skipped, not a reason to refuse the file.
    return true;
}

bool writeTextIni(QIODevice& device, const QSettings::SettingsMap& map)
{
    QMap<QString, QString> values;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        values.insert(it.key(), it.value().toString());
    const QByteArray text = IniText(values);
    return device.write(text) == text.size();
}

// Qt's own INI format would turn a value such as "@Variant(...)" into
// deserialised data, and a damaged one can make it allocate without bound
// while the program starts. The stores keep text only: this format reads and
// writes the same files, every value as text. QSettings still does the
// locking and the atomic rewrite.
QSettings::Format textIniFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), readTextIni, writeTextIni, Qt::CaseSensitive);
    return format;
}

}  // namespace

IniStore::IniStore(const QString& filePath)
    : m_filePath(filePath), m_settings(std::make_unique<QSettings>(filePath, textIniFormat()))
{
}

IniStore::~IniStore() = default;

QString IniStore::storedPath(const QString& group, const QString& key) const
{
    QStringList parts;
    int entered = 0;
    // Walk down the groups as they are spelt in the file; once a step is
    // missing, the rest keeps the caller's spelling.
    for (const QString& step : group.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString name = step;
        if (entered == parts.size()) {
            const QStringList groups = m_settings->childGroups();
            name = matchCaseInsensitive(groups, step);
            if (groups.contains(name)) {
                m_settings->beginGroup(name);
                ++entered;
            }
        }
        parts.append(name);
    }
    const bool allFound = entered == parts.size();
    parts.append(allFound ? matchCaseInsensitive(m_settings->childKeys(), key) : key);
    for (int i = 0; i < entered; ++i)
        m_settings->endGroup();
    return parts.join(QLatin1Char('/'));
}

std::optional<QString> IniStore::find(const QString& group, const QString& key) const
{
    const QString path = storedPath(group, key);
    const QVariant value = m_settings->value(path);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

bool IniStore::write(const QString& group, const QString& key, const QString& text)
{
    const QFileInfo info(m_filePath);
    // A folder made here is the program's own: only its owner may look in.
    if (!QFileInfo::exists(info.absolutePath()) && QDir().mkpath(info.absolutePath()))
        QFile::setPermissions(info.absolutePath(), kOwnerOnlyFolder);
    if (!info.exists()) {
        QFile file(m_filePath);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
    protectFile();
    const QString path = storedPath(group, key);
    const QVariant previous = m_settings->value(path);
    m_settings->setValue(path, text);
    m_settings->sync();
    protectFile();
    if (m_settings->status() == QSettings::NoError)
        return true;
    // Not written: readers keep seeing what the file holds.
    if (previous.isValid())
        m_settings->setValue(path, previous);
    else
        m_settings->remove(path);
    return false;
}

void IniStore::protectFile() const
{
    if (QFileInfo::exists(m_filePath))
        QFile::setPermissions(m_filePath, kOwnerOnly);
}
