#include "editor/commands/window_title.h"

#include "editor/commands/texts.h"

QString MainWindowTitle(const QString& fileBoxText, bool modified)
{
    using namespace CommandTexts;
    QString document;
    const QString path = fileBoxText.trimmed();
    if (!path.isEmpty()) {
        // Documents made on Windows carry "\" in their paths.
        const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
        document = path.mid(cut + 1) + (modified ? QStringLiteral("* - ") : QStringLiteral(" - "));
    }
    return document + kProductName + QLatin1Char(' ')
           + QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}
