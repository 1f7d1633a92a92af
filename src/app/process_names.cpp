/*
 * Formats a version string as three plain decimals using QVersionNumber, which reports missing
 * parts as 0, so "2" gives "2.0.0".
 */
#include "app/process_names.h"

#include <QVersionNumber>

QString ProgramVersionText(const QString& version)
{
    const QVersionNumber v = QVersionNumber::fromString(version);
    return QStringLiteral("%1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}
