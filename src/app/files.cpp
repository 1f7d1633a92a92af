/*
 * Shared file-name and folder helpers. They use the Fso from TheFso for path parts and existence
 * checks, and Qt for the current directory, standard locations and UTF-8 decoding. GetCopyNumber
 * reads the "(n)" suffix of a base name, and FindLastNumberedCopy uses it to pick the highest
 * numbered copy among a folder's files. OpenUserManual chooses a manual file in ProgramFolder by
 * schema version and reports problems through MsgBox using ShellText messages.
 */
#include "app/files.h"

#include "app/asker.h"
#include "app/program_folder.h"
#include "app/texts.h"
#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"
#include "platform/fso.h"
#include "platform/process.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cmath>
#include <limits>

QString DocumentNameFromPath(QString& path, const QString& docExtension)
{
    if (path.isEmpty())
        return QString();
    const Fso& fso = TheFso();
    // The extension is appended to the caller's path in place, so the caller sees the completed
    // path as well as the returned name.
    if (fso.GetExtensionName(path).compare(docExtension, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + docExtension.toLower();
    return fso.GetBaseName(path);
}

QString FindBadFileNameChar(const QString& path, QString& badChar)
{
    // In this order of search; badChar is the last one found.
    const QChar searched[] = {QLatin1Char('"'), QLatin1Char(':'), QLatin1Char('<'), QLatin1Char('>'),
                              QLatin1Char('|'), QLatin1Char('?'), QLatin1Char('*'), QChar(0),
                              QLatin1Char('/'), QLatin1Char('\\')};
    // For an empty path last is -1, so both loops are skipped and the result is "" with badChar
    // cleared.
    const qsizetype last = path.size() - 1;
    // Positions are marked first and removed afterwards. Each pass therefore tests the untouched
    // text, and a position is dropped once.
    QList<bool> offending(path.size(), false);
    badChar.clear();
    for (QChar c : searched) {
        for (qsizetype i = 0; i <= last; ++i) {
            if (path[i] != c)
                continue;
            if (c == QLatin1Char('"') && i != 0 && i != last)
                continue;  // a quote inside the name
            if ((c == QLatin1Char('/') || c == QLatin1Char('\\')) && i != last)
                continue;  // a folder separator
            offending[i] = true;
            // Later passes overwrite badChar. For example, "a:b/" marks ":" at index 1 and then
            // "/" at index 3, so it reports "/" and returns "ab".
            badChar = c;
        }
    }
    QString cleaned;
    cleaned.reserve(path.size());
    for (qsizetype i = 0; i <= last; ++i)
        if (!offending[i])
            cleaned += path[i];
    return cleaned;
}

bool SetCurrentFolder(const QString& path)
{
    if (path.isEmpty())
        return true;
    return QDir::setCurrent(path);
}

QString GetSpecialFolderPath(int csidl)
{
    QStandardPaths::StandardLocation location;
    // Desktop and DesktopDirectory map to the same location. Numbers not listed give "" without
    // looking at the desktop.
    switch (csidl) {
    case ShellFolder::Desktop:
    case ShellFolder::DesktopDirectory: location = QStandardPaths::DesktopLocation; break;
    case ShellFolder::Personal: location = QStandardPaths::DocumentsLocation; break;
    case ShellFolder::AppData: location = QStandardPaths::GenericConfigLocation; break;
    case ShellFolder::LocalAppData: location = QStandardPaths::GenericDataLocation; break;
    case ShellFolder::MyPictures: location = QStandardPaths::PicturesLocation; break;
    default: return QString();
    }
    // cleanPath drops a trailing separator. An empty location, one Qt cannot determine, gives "".
    const QString folder = QDir::cleanPath(QStandardPaths::writableLocation(location));
    if (folder.isEmpty() || !TheFso().FolderExists(folder))
        return QString();
    return folder;
}

QString Utf8ToString(const QByteArray& bytes)
{
    // Unlike QString::fromUtf8, keeps a leading byte-order mark as U+FEFF.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

int GetCopyNumber(const QString& path)
{
    const QString base = TrimBlanks(TheFso().GetBaseName(path));
    // Only a base name ending in ")" can carry a copy number.
    if (base.isEmpty() || !base.endsWith(QLatin1Char(')')))
        return 0;
    const qsizetype open = base.lastIndexOf(QLatin1Char('('));
    // open == size - 2 means the parentheses are empty, as in "x ()", which gives 0.
    if (open < 0 || open == base.size() - 2)
        return 0;
    const QString inner = TrimBlanks(QStringView(base).mid(open + 1, base.size() - open - 2));
    // The "0" prefix gives LeadingNumber a leading digit, so an inner text "3" is read as "03",
    // the same value.
    const double number = LeadingNumber(QStringLiteral("0") + inner);
    // Halves go to the even neighbour (the default rounding mode).
    const double rounded = std::nearbyint(number);
    // Values outside the int range give 0 instead of an overflowing cast.
    if (rounded > std::numeric_limits<int>::max() || rounded < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(rounded);
}

bool FindLastNumberedCopy(QString& path)
{
    const Fso& fso = TheFso();
    const QString folder = fso.GetParentFolderName(path);
    // The prefix keeps the folder because each listed file is compared against it from its first
    // character.
    const QString prefix = folder.isEmpty() ? fso.GetBaseName(path) : fso.BuildPath(folder, fso.GetBaseName(path));
    const QString ext = fso.GetExtensionName(path);

    bool found = false;
    int highest = 0;
    // Without a folder the list stays empty, found stays false and path is rebuilt from prefix and
    // extension.
    const std::optional<QStringList> files = folder.isEmpty() ? std::nullopt : fso.GetFolderFiles(folder);
    for (const QString& file : files.value_or(QStringList())) {
        if (!file.startsWith(prefix, Qt::CaseInsensitive)
            || fso.GetExtensionName(file).compare(ext, Qt::CaseInsensitive) != 0)
            continue;
        const QString rest = TrimBlanks(QStringView(file).mid(prefix.size()));
        // After the base name, "." begins the file's own extension and "(" a copy number.
        // "Report2.doc" against prefix "Report" leaves "2.doc" and is skipped.
        if (!rest.startsWith(QLatin1Char('.')) && !rest.startsWith(QLatin1Char('(')))
            continue;
        found = true;
        // The unnumbered file scores 0, so it only sets found.
        highest = std::max(highest, GetCopyNumber(file));
    }
    // With "Report.doc", "Report (2).doc" and "Report (5).doc" in the folder, path becomes the
    // folder plus "Report (5).doc".
    path = prefix;
    if (highest > 0)
        path += QStringLiteral(" (%1)").arg(highest);
    // A name without extension gets no trailing dot, so that the path still
    // names the file.
    if (!ext.isEmpty())
        path += QLatin1Char('.') + ext;
    return found;
}

void OpenUserManual(int schemaVersionCode, const QString& applicationTitle)
{
    // A title "A: B" gives "B". A colon at the very end leaves the trimmed title as it is.
    QString title = TrimBlanks(applicationTitle);
    const qsizetype colon = title.indexOf(QLatin1Char(':'));
    if (colon >= 0 && colon < title.size() - 1)
        title = TrimBlanks(QStringView(title).mid(colon + 1));

    const Fso& fso = TheFso();
    const QString folder = ProgramFolder();
    QString name = ShellText::ManualFileName;
    // Version 5 prefers ManualFileName05, and any version other than 2 or 5 prefers
    // ManualFileName03, each only when that file exists; otherwise ManualFileName is used.
    if (schemaVersionCode == 5 && fso.FileExists(fso.BuildPath(folder, ShellText::ManualFileName05)))
        name = ShellText::ManualFileName05;
    else if (schemaVersionCode != 2 && schemaVersionCode != 5
             && fso.FileExists(fso.BuildPath(folder, ShellText::ManualFileName03)))
        name = ShellText::ManualFileName03;

    const QString manual = fso.BuildPath(folder, name);
    // A versioned name is chosen only when its file exists, so reaching this branch means the
    // plain ManualFileName is missing, which is the name the message gives.
    if (!fso.FileExists(manual)) {
        MsgBox(ShellText::ManualNotFoundIntro + folder + ShellText::ManualNotFoundInFile + QLatin1Char('"') + ShellText::ManualFileName
                   + QLatin1Char('"') + QLatin1Char('.') + ShellText::ManualHowToOpen + title + ShellText::ManualHowToOpenEnd,
               Msg::Exclamation);
        return;
    }
    // A manual that exists but fails to open gets a notice without an icon.
    if (!ShellOpen(manual))
        MsgBox(ShellText::ManualCannotOpenIntro + ShellText::ManualHowToOpen + title + ShellText::ManualHowToOpenEnd, Msg::OkOnly);
}
