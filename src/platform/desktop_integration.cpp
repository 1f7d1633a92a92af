/*
 * Builds the two freedesktop files for the document type, a shared-mime-info package and a desktop
 * entry, as text, and installs them under the user's data folder. Each file is written through
 * QSaveFile only when its bytes differ from the file already there, so repeated runs leave
 * unchanged files alone. A changed MIME package is followed by a detached run of
 * update-mime-database.
 */
#include "platform/desktop_integration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace {

QString dataHome()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty location falls back to .local/share under the home folder.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base);
}

// True when the file changed.
bool writeIfDifferent(const QString& path, const QByteArray& content, bool* failed)
{
    QFile existing(path);
    // An identical file is left alone and counts as no change; a missing or unreadable file is
    // written.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return false;
    existing.close();
    // Creates the parent folders the first time the file is written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile replaces the file only when commit succeeds, so a failed write leaves the old file
    // in place and sets *failed.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        *failed = true;
        return false;
    }
    return true;
}

// A desktop entry value: backslash, newline, tab and CR are escaped.
QString desktopValue(const QString& text)
{
    QString out;
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += ch; break;
        }
    }
    return out;
}

}  // namespace

QString MimePackageXml(const QString& description, const QString& extension)
{
    QString xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    // The shared-mime-info namespace is the default one, so the elements below carry no prefix.
    w.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    w.writeStartElement(QStringLiteral("mime-info"));
    w.writeStartElement(QStringLiteral("mime-type"));
    w.writeAttribute(QStringLiteral("type"), QString::fromLatin1(kDocumentMimeType));
    w.writeTextElement(QStringLiteral("comment"), description);
    // writeAttribute after writeEmptyElement sets the attribute on that empty glob; an extension
    // ".XY" gives the pattern "*.xy".
    w.writeEmptyElement(QStringLiteral("glob"));
    // Globs of shared-mime-info match without regard to case.
    w.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*") + extension.toLower());
    // The empty glob needs no end, so these two ends close mime-type and then mime-info.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

QString DesktopExecArgument(const QString& argument)
{
    // Inside double quotes the characters " ` $ and \ take a backslash.
    QString quoted = QStringLiteral("\"");
    for (const QChar ch : argument) {
        // Each of the four characters gets a backslash in front, so an argument a$b becomes
        // "a\$b", quotes included.
        if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') || ch == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += ch;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString DesktopEntryText(const QString& name, const QString& executablePath)
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    // Name and Exec both go through desktopValue. For a path a\b, DesktopExecArgument gives "a\\b"
    // and desktopValue doubles both backslashes, so the Exec line holds "a\\\\b"; %f stands for
    // the one file to open.
    text += QStringLiteral("Name=") + desktopValue(name) + QLatin1Char('\n');
    // The string value escaping applies on top of the Exec quoting.
    text += QStringLiteral("Exec=") + desktopValue(DesktopExecArgument(executablePath)) + QStringLiteral(" %f\n");
    // The MimeType list ends with ";", as lists in desktop entries do.
    text += QStringLiteral("MimeType=") + QString::fromLatin1(kDocumentMimeType) + QStringLiteral(";\n");
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("Categories=Office;\n");
    return text;
}

bool InstallDesktopIntegration(const QString& description, const QString& extension,
                               const QString& executablePath)
{
    const QString data = dataHome();
    const QString mimeFolder = data + QStringLiteral("/mime");
    bool failed = false;
    // Both files are attempted even if the first one fails; failed collects any write failure.
    const bool mimeChanged = writeIfDifferent(mimeFolder + QStringLiteral("/packages/rekontur-grt.xml"),
                                              MimePackageXml(description, extension).toUtf8(), &failed);
    writeIfDifferent(data + QStringLiteral("/applications/rekontur.desktop"),
                     DesktopEntryText(description, executablePath).toUtf8(), &failed);
    // Only a changed MIME package refreshes the cache; a changed desktop entry on its own does
    // not.
    if (mimeChanged) {
        const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        // The updater is started without waiting, and its outcome does not affect the result; a
        // system without it is skipped.
        if (!updater.isEmpty())
            QProcess::startDetached(updater, {mimeFolder});
    }
    return !failed;
}
