#include "platform/fso.h"

#include "app/program_folder.h"
#include "platform/cp1251.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool IsSeparator(QChar c)
{
    // Both slash kinds count as separators, so Windows-style paths split as well.
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The path without trailing separators; a path made only of separators keeps one.
QString WithoutTrailingSeparators(const QString& path)
{
    qsizetype end = path.size();
    // Stops at one character, so "///" keeps "/" while "a//" becomes "a".
    while (end > 1 && IsSeparator(path[end - 1]))
        --end;
    return path.left(end);
}

qsizetype LastSeparator(const QString& path)
{
    // The later of the two separator kinds; -1 when the path has none.
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

// Line breaks as written to disk: CR LF, never a lone LF. precededByCr tells
// whether the text before this one ended with a CR.
QString WithCrLf(const QString& text, bool precededByCr = false)
{
    // Text with no LF is returned unchanged.
    if (!text.contains(QLatin1Char('\n')))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone LF gets a CR before it, so a, LF, b becomes a, CR, LF, b, while an existing CR LF
        // is kept; precededByCr covers a CR that ended the previous write.
        const bool afterCr = i == 0 ? precededByCr : text[i - 1] == QLatin1Char('\r');
        if (text[i] == QLatin1Char('\n') && !afterCr)
            out += QLatin1Char('\r');
        out += text[i];
    }
    return out;
}

std::optional<QByteArray> ReadBytes(const QString& path)
{
    // Reads the whole file at once; nullopt when it cannot be opened.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

}  // namespace

// ---------------------------------------------------------------- TextStream

TextStream::~TextStream()
{
    // Destroying a stream closes it, which commits what was written.
    Close();
}

bool TextStream::AtEndOfStream() const
{
    return m_pos >= m_text.size();
}

QString TextStream::ReadLine()
{
    if (AtEndOfStream())
        return QString();
    // Lines end at LF; the last line may have none, and then it runs to the end of the text.
    qsizetype end = m_text.indexOf(QLatin1Char('\n'), m_pos);
    qsizetype next = end + 1;
    if (end < 0)
        end = next = m_text.size();
    qsizetype lineEnd = end;
    // A CR right before the LF is dropped, so for ab, CR, LF, cd the lines are ab and cd; a CR at
    // the very end with no LF after it stays in the line.
    if (lineEnd > m_pos && m_text[lineEnd - 1] == QLatin1Char('\r') && end < m_text.size())
        --lineEnd;
    QString line = m_text.mid(m_pos, lineEnd - m_pos);
    m_pos = next;
    return line;
}

QString TextStream::ReadAll()
{
    if (AtEndOfStream())
        return QString();
    // The rest is returned with lone LFs turned into CR LF, and the stream moves to its end.
    QString rest = WithCrLf(m_text.mid(m_pos));
    m_pos = m_text.size();
    return rest;
}

void TextStream::Write(const QString& text)
{
    // A reading stream, a closed one, or one whose earlier write failed ignores writes.
    if (!m_file || m_closed || m_writeFailed)
        return;
    if (text.isEmpty())
        return;
    const QByteArray bytes = ToWindows1251(WithCrLf(text, m_lastWrittenCr));
    // Remembered so that an LF starting the next write is not given a second CR.
    m_lastWrittenCr = text.back() == QLatin1Char('\r');
    // A short write marks the stream as failed, which makes Close discard the file.
    if (m_file->write(bytes) != bytes.size())
        m_writeFailed = true;
}

void TextStream::WriteLine(const QString& text)
{
    // The appended CR LF already has its CR, so WithCrLf adds none.
    Write(text + QStringLiteral("\r\n"));
}

bool TextStream::Close()
{
    // Repeated closes return the first result without touching the file again.
    if (m_closed)
        return m_closeResult;
    m_closed = true;
    if (m_file) {
        // After cancelWriting the commit fails, and the file at the path stays as it was.
        if (m_writeFailed)
            m_file->cancelWriting();
        m_closeResult = m_file->commit() && !m_writeFailed;
        m_file.reset();
    }
    return m_closeResult;
}

// ----------------------------------------------------------------------- Fso

bool Fso::FileExists(const QString& path) const
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A folder does not count as a file.
    return info.exists() && !info.isDir();
}

bool Fso::FolderExists(const QString& path) const
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool Fso::DriveExists(const QString& drive) const
{
    // Any existing folder passes; there is no check that it is a drive root.
    return FolderExists(drive);
}

QString Fso::GetFileName(const QString& path) const
{
    const QString trimmed = WithoutTrailingSeparators(path);
    // The root "/" has no name; "/a/b/" gives "b".
    if (trimmed.size() == 1 && IsSeparator(trimmed[0]))
        return QString();
    return trimmed.mid(LastSeparator(trimmed) + 1);
}

QString Fso::GetBaseName(const QString& path) const
{
    const QString name = GetFileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The last dot splits, so "a.tar.gz" gives "a.tar", and a name without a dot is returned
    // whole.
    return dot < 0 ? name : name.left(dot);
}

QString Fso::GetExtensionName(const QString& path) const
{
    const QString name = GetFileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "a.tar.gz" gives "gz"; a name with no dot gives an empty string.
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString Fso::GetParentFolderName(const QString& path) const
{
    const QString trimmed = WithoutTrailingSeparators(path);
    const qsizetype sep = LastSeparator(trimmed);
    // A path with no separator, or only the root, has no parent.
    if (sep < 0 || trimmed.size() == 1)
        return QString();
    const QString parent = WithoutTrailingSeparators(trimmed.left(sep));
    // A parent that trims to nothing is the root, so "/a" gives "/" and "/a/b/" gives "/a".
    return parent.isEmpty() ? trimmed.left(1) : parent;
}

QString Fso::BuildPath(const QString& folder, const QString& name) const
{
    return JoinPath(folder, name);
}

QString Fso::GetAbsolutePathName(const QString& path) const
{
    return QFileInfo(path).absoluteFilePath();
}

bool Fso::CreateFolder(const QString& path) const
{
    // QDir::mkdir makes one level only and fails when the folder already exists.
    return !path.isEmpty() && QDir().mkdir(path);
}

bool Fso::CopyFile(const QString& source, const QString& destination, bool overwrite) const
{
    if (!FileExists(source) || destination.isEmpty())
        return false;
    QString target = destination;
    // A destination ending in a separator is a folder to copy into, under the source's file name.
    if (IsSeparator(target.back()))
        target += GetFileName(source);
    if (FolderExists(target) || (!overwrite && FileExists(target)))
        return false;
    // Copying a file onto itself is refused; both paths are resolved through links first.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile puts the copy in place only at commit, so a failed copy leaves the target as it
    // was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            // After cancelWriting the commit below fails, and the copy returns false.
            out.cancelWriting();
            break;
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            break;
        }
    }
    return out.commit();
}

bool Fso::DeleteFile(const QString& path) const
{
    return FileExists(path) && QFile::remove(path);
}

bool Fso::DeleteFolder(const QString& path) const
{
    // Deletes the folder together with all its contents.
    return FolderExists(path) && QDir(path).removeRecursively();
}

std::optional<qint64> Fso::FileSize(const QString& path) const
{
    if (!FileExists(path))
        return std::nullopt;
    return QFileInfo(path).size();
}

std::optional<QStringList> Fso::GetFolderFiles(const QString& folder) const
{
    if (!FolderExists(folder))
        return std::nullopt;
    const QDir dir(folder);
    QStringList paths;
    // Files only, hidden and system ones included, sorted by name and returned as full paths.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names)
        paths.append(BuildPath(folder, name));
    return paths;
}

std::unique_ptr<TextStream> Fso::OpenTextFile(const QString& path, IOMode mode, bool create) const
{
    // An empty path or a folder path never opens; a missing file opens only when create is set.
    if (path.isEmpty() || FolderExists(path))
        return nullptr;
    const bool exists = FileExists(path);
    if (!exists && !create)
        return nullptr;
    std::unique_ptr<TextStream> stream(new TextStream);
    if (mode == ForReading) {
        if (exists) {
            const std::optional<QByteArray> bytes = ReadBytes(path);
            if (!bytes)
                return nullptr;
            // A reading stream decodes the whole file at open, so later changes to the file are
            // not seen.
            stream->m_text = FromWindows1251(*bytes);
        } else {
            // The scripting runtime creates the empty file here.
            QSaveFile empty(path);
            // The stream returned after creating the file has no text to read.
            if (!empty.open(QIODevice::WriteOnly) || !empty.commit())
                return nullptr;
        }
        return stream;
    }
    // Appending copies the existing bytes into the new file first, so the commit at Close writes
    // the old content followed by the new text.
    QByteArray kept;
    if (mode == ForAppending && exists) {
        const std::optional<QByteArray> bytes = ReadBytes(path);
        if (!bytes)
            return nullptr;
        kept = *bytes;
    }
    // Writing and appending go through QSaveFile, so the path keeps its old content until Close
    // commits.
    stream->m_file = std::make_unique<QSaveFile>(path);
    if (!stream->m_file->open(QIODevice::WriteOnly)
        || (!kept.isEmpty() && stream->m_file->write(kept) != kept.size())) {
        stream->m_file->cancelWriting();
        return nullptr;
    }
    return stream;
}

std::unique_ptr<TextStream> Fso::CreateTextFile(const QString& path, bool overwrite) const
{
    // Without overwrite an existing file is refused; otherwise the file is opened for writing and
    // replaced at Close.
    if (!overwrite && FileExists(path))
        return nullptr;
    return OpenTextFile(path, ForWriting, true);
}

Fso& TheFso()
{
    // One shared instance, made on the first call.
    static Fso fso;
    return fso;
}
