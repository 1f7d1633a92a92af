#include "platform/ini_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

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

}  // namespace

IniStore::IniStore(const QString& filePath)
    : m_filePath(filePath), m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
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
    // A hand-edited value with commas ("0,5") reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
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
