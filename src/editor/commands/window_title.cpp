/*
 * Builds the main window caption from the text of the document-name box and the modified flag.
 */
#include "editor/commands/window_title.h"

#include "app/process_names.h"

QString MainWindowTitle(const QString& fileBoxText, bool modified)
{
    QString document;
    const QString path = fileBoxText.trimmed();
    if (!path.isEmpty()) {
        // Documents made on Windows carry "\" in their paths.
        const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
        document = path.mid(cut + 1) + (modified ? QStringLiteral("* - ") : QStringLiteral(" - "));
    }
    // An empty box leaves only the title and the version.
    return document + AppTitle + QLatin1Char(' ') + ProgramVersionText();
}
