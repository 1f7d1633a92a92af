/*
 * Builds and takes apart document paths as plain strings. A folder ends at the last "/" or "\",
 * and new paths are always joined with "/". A name becomes a path in three steps, in this order:
 * the one-folder prefix, then the extension, then the documents folder. The name box text undoes
 * the last step by dropping a folder equal to the documents folder. The recent list is always
 * padded or cut to kRecentFileCount slots, and only the run of entries before the first empty slot
 * is shown.
 */
#include "document/document_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "document/texts.h"

namespace {
// The extension with its leading dot, matched without letter case by both extension checks below.
const QString kDotExt = QStringLiteral(".") + DocTexts::kDocExtension;

qsizetype LastSeparator(const QString& path)
{
    // lastIndexOf gives -1 for a missing character, so the result is -1 only when neither
    // separator occurs; "a\b/c" gives 3.
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}
}  // namespace

bool HasFolder(const QString& path) { return LastSeparator(path) >= 0; }

QString ParentFolder(const QString& path)
{
    const qsizetype i = LastSeparator(path);
    // A separator at index 0 keeps that one character, so "/x" yields "/" rather than "", which
    // would read as a bare name.
    return i < 0 ? QString() : path.left(i == 0 ? 1 : i);
}

// With no separator LastSeparator is -1, so mid(0) returns the whole path.
QString FileNamePart(const QString& path) { return path.mid(LastSeparator(path) + 1); }

QString BaseNamePart(const QString& path)
{
    const QString name = FileNamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // dot <= 0 keeps a name with no dot or only a leading dot as it is, so ".grt" stays ".grt"
    // while "a.b.grt" becomes "a.b".
    return dot <= 0 ? name : name.left(dot);
}

QString DocumentsFolder(const QString& programFolder)
{
    return programFolder + u'/' + DocTexts::kDocumentsFolderName;
}

bool HasDocExtension(const QString& path) { return path.endsWith(kDotExt, Qt::CaseInsensitive); }

bool ContainsDocExtension(const QString& name) { return name.contains(kDotExt, Qt::CaseInsensitive); }

OpenCheck CheckDocumentPath(const QString& path)
{
    // Existence is tested first, so a missing short path reports Missing, not TooShort.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return OpenCheck::Missing;
    if (path.size() < 5)
        return OpenCheck::TooShort;
    if (!HasDocExtension(path))
        return OpenCheck::BadExtension;
    return OpenCheck::Ok;
}

QString DocumentBoxName(const QString& path, const QString& programFolder)
{
    const QString folder = ParentFolder(path);
    const QString base = BaseNamePart(path);
    // Both sides are uppercased, so the documents folder matches whatever its letter case; the
    // strings are otherwise compared as written.
    if (folder.isEmpty() || folder.toUpper() == DocumentsFolder(programFolder).toUpper())
        return base;
    return folder + u'/' + base;
}

QString OneFolderFor(bool oneFolder, const QString& openedFolder, const QString& planFolder)
{
    if (!oneFolder)
        return {};
    // Both folders are trimmed, so an opened folder of spaces falls back to planFolder.
    return !openedFolder.trimmed().isEmpty() ? openedFolder.trimmed() : planFolder.trimmed();
}

QString DocumentPathFromName(const QString& name, const QString& oneFolder, const QString& programFolder)
{
    // "x" with oneFolder "D:/w" becomes "D:/w/x.grt"; with oneFolder "" it becomes the documents
    // folder plus "/x.grt"; "x.grt.bak" gets no extension, since ContainsDocExtension looks
    // anywhere in the name.
    QString path = name.trimmed();
    if (path.isEmpty())
        return {};
    if (!HasFolder(path) && !oneFolder.isEmpty())
        path = oneFolder + u'/' + path;
    if (!ContainsDocExtension(path))
        path += kDotExt;
    if (!HasFolder(path))
        path = DocumentsFolder(programFolder) + u'/' + path;
    return path;
}

QString NewDocumentFolder(const QString& settingFolder, const QString& programFolder)
{
    if (!settingFolder.trimmed().isEmpty() && QDir(settingFolder.trimmed()).exists())
        return settingFolder.trimmed();
    const QString documents = DocumentsFolder(programFolder);
    return QDir(documents).exists() ? documents : programFolder;
}

QString NextFreeDocumentName(const QString& folder)
{
    QSet<QString> taken;
    // Names are case-folded, so "Реестр 1.GRT" blocks "Реестр 1" as well.
    for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        taken.insert(entry.toCaseFolded());
    // The loop ends: a folder of k files can block at most k numbers, so some n up to k + 1 is
    // free.
    for (int n = 1;; ++n) {
        const QString name = DocTexts::kDocDefaultName + u' ' + QString::number(n);
        if (!taken.contains((name + kDotExt).toCaseFolded()))
            return name;
    }
}

QString NewDocumentBoxName(const QString& folder, const QString& name, const QString& programFolder)
{
    // An exact string comparison, unlike the uppercased one in DocumentBoxName.
    return folder == DocumentsFolder(programFolder) ? name : folder + u'/' + name;
}

QString RecentEntry(const QString& boxText, const QString& oneFolder)
{
    const QString entry = boxText.trimmed();
    // An entry that already has a folder, or has no one-folder to take, is stored as typed.
    if (entry.isEmpty() || HasFolder(entry) || oneFolder.isEmpty())
        return entry;
    return oneFolder + u'/' + entry;
}

QStringList UpdateRecentList(const QStringList& stored, const QString& entry)
{
    QStringList list = stored.mid(0, kRecentFileCount);
    while (list.size() < kRecentFileCount)
        list.append(QString());
    if (entry.isEmpty())
        return list;
    // An entry already in the list moves to the front: [a, b, c, ...] with c gives [c, a, b, ...];
    // a new entry pushes the last slot off through the final mid.
    const qsizetype found = list.lastIndexOf(entry);
    if (found >= 0)
        list.removeAt(found);
    list.prepend(entry);
    return list.mid(0, kRecentFileCount);
}

QStringList ShownRecentEntries(const QStringList& stored)
{
    QStringList shown;
    for (const QString& entry : stored.mid(0, kRecentFileCount)) {
        // Entries after an empty slot are never shown.
        if (entry.isEmpty())
            break;
        shown.append(entry);
    }
    return shown;
}

QString RecentEntryPath(const QString& entry, const QString& programFolder)
{
    // No one-folder is passed, so a bare entry resolves into the documents folder.
    return DocumentPathFromName(entry, QString(), programFolder);
}
