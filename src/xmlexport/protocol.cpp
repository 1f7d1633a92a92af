#include "xmlexport/protocol.h"

#include "app/process_names.h"
#include "app/program_folder.h"
#include "platform/cp1251.h"
#include "platform/fso.h"
#include "xmlexport/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <optional>

namespace t = xmlexport_texts;
using t::quoted;
using t::u;

int ProtocolErrorCount = 0;
int ProtocolWarningCount = 0;
int ProtocolOtherCount = 0;
QString ProtocolText;
QString ProtocolSectionName;
QString ProtocolWriteError;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

std::function<int()>& schemaVersionSource()
{
    static std::function<int()> source;
    return source;
}

int schemaVersion()
{
    const auto& source = schemaVersionSource();
    return source ? source() : 0;
}

int deriveKind(bool exportFlag, bool printFlag, bool saveFlag, bool signatureFlag)
{
    if (signatureFlag)
        return ProtocolSignature;
    if (exportFlag && !printFlag)
        return ProtocolXmlExport;
    if (printFlag)
        return ProtocolPrint;
    if (saveFlag)
        return ProtocolSave;
    return ProtocolZip;
}

// Line breaks inside a message are written as CR LF like every other break.
QString withCrLf(QString text)
{
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

void fail(const QString& path)
{
    ProtocolWriteError = u(t::kProtocolWriteFailed) + path;
}

bool ensureFolder(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

// What the program has written to a protocol file that ProtocolText does
// not hold yet: a finding is appended and read back without reading and
// rewriting the whole file (an export of thousands of findings took minutes).
struct WrittenProtocol {
    QString path;
    QString unread;
    // ProtocolText as the last read-back left it; nothing: it holds none of the file.
    std::optional<std::pair<const QChar*, qsizetype>> readText;
};
std::optional<WrittenProtocol>& Written()
{
    static std::optional<WrittenProtocol> written;
    return written;
}

// A text as it reads back from the file (characters outside the code page
// become "?").
QString AsReadBack(const QString& text) { return FromWindows1251(ToWindows1251(text)); }

// The protocol files are Windows-1251 text with CR LF, written through the
// file-system object like the program's other text files.
bool writeWholeFile(const QString& path, const QString& text)
{
    Written().reset();
    if (!ensureFolder(path))
        return false;
    auto stream = TheFso().CreateTextFile(path, true);
    if (!stream)
        return false;
    stream->Write(text);
    if (!stream->Close())
        return false;
    Written() = WrittenProtocol{path, AsReadBack(text), std::nullopt};
    return true;
}

// `text` has its line breaks as CR LF already.
bool appendToFile(const QString& path, const QString& text)
{
    QFile file(path);
    const QByteArray bytes = ToWindows1251(text);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size()
                         && file.flush();
    if (written && Written() && Written()->path == path)
        Written()->unread += FromWindows1251(bytes);
    else
        Written().reset();
    return written;
}

bool readBack(const QString& path)
{
    WrittenProtocol* w = Written() && Written()->path == path ? &*Written() : nullptr;
    if (w && !w->readText) {
        ProtocolText = std::move(w->unread);
    } else if (w && w->readText == std::pair{ProtocolText.constData(), ProtocolText.size()}) {
        ProtocolText += w->unread;
    } else {
        auto stream = TheFso().OpenTextFile(path, Fso::ForReading);
        if (!stream)
            return false;
        ProtocolText = stream->ReadAll();
        Written() = WrittenProtocol{path, QString(), std::nullopt};
        w = &*Written();
    }
    w->unread.clear();
    w->readText = std::pair{ProtocolText.constData(), ProtocolText.size()};
    return true;
}

QString buildLine(int kind, const QString& text, int messageKind, int severity)
{
    const QString prefix = severity == 0 ? u(t::kLineError) + QString::number(ProtocolErrorCount)
                                         : u(t::kLineWarning) + QString::number(ProtocolWarningCount);
    const int version = schemaVersion();
    if (messageKind == ProtocolRequiredMissing) {
        QString line = prefix + u(t::kLineRequiredMissing) + text + QLatin1Char('.');
        if (version >= 3 && line.contains(u(t::kTitleRequisitesMissing)))
            line += u(t::kNoteRequisites);
        return line;
    }
    if (messageKind == ProtocolFreeText) {
        if (kind == ProtocolSignature || kind == ProtocolPdf) {
            QString body = withCrLf(text);
            body.replace(kCrLf + kCrLf, kCrLf);
            return QString::number(ProtocolErrorCount + ProtocolWarningCount + ProtocolOtherCount) +
                   QStringLiteral(". ") + body;
        }
        QString line = prefix + QStringLiteral(". ") + text + QLatin1Char('.');
        if ((version == 3 && line.contains(u(t::kTitleEmpty03))) ||
            (version == 5 && line.contains(u(t::kTitleEmpty05))))
            line += kCrLf + u(t::kNoteTitleSection) + u(t::kNoteRequisites);
        return line;
    }
    return prefix + u(t::kLineTableWrong) + text + QLatin1Char('.');
}

}  // namespace

void SetProtocolSchemaVersionSource(std::function<int()> source)
{
    schemaVersionSource() = std::move(source);
}

QString ProtocolFilePath(int kind, int zipNumber)
{
    QString relative;
    switch (kind) {
    case ProtocolSignature: relative = u(t::kSignatureProtocolFile); break;
    case ProtocolXmlExport:
    case ProtocolPrint:
        relative = u(t::kXmlFolderPrefix) + DocExtension + QLatin1Char('/') + u(t::kErrorProtocolName);
        break;
    case ProtocolSave: relative = u(t::kErrorProtocolName); break;
    case ProtocolZip:
        relative = u(t::kZipProtocolStem) + (zipNumber == -1 ? QString() : QString::number(zipNumber)) +
                   QStringLiteral(".txt");
        break;
    case ProtocolPdf: relative = u(t::kPdfProtocolFile); break;
    default: return {};
    }
    return JoinPath(ProgramFolder(), relative);
}

QString ProtocolHeader(int kind, const QString& title)
{
    QString first;
    bool oneBreak = false;  // kinds 2 and 5 end their header with one break
    switch (kind) {
    case ProtocolSignature: first = u(t::kHeaderSignature); break;
    case ProtocolXmlExport: first = u(t::kHeaderXmlExport); oneBreak = true; break;
    case ProtocolSave: first = u(t::kHeaderSave) + quoted(title); break;
    case ProtocolZip: first = u(t::kHeaderZip) + quoted(title); break;
    case ProtocolPrint: first = u(t::kHeaderPrint); oneBreak = true; break;
    case ProtocolPdf: first = u(t::kHeaderPdf); break;
    default: return {};
    }
    // Kinds 2 and 5 name the program by a fixed text, the others by the
    // application title (the two read the same).
    const QString programName = oneBreak ? u(t::kProgramTitle) : AppTitle;
    const QString second = u(t::kHeaderMadeBy) + quoted(programName) +
                           u(t::kHeaderVersion) + ProgramVersionText() + QLatin1Char(')');
    const QString ending = oneBreak ? kCrLf : kCrLf + kCrLf;
    return first + kCrLf + second + ending;
}

bool WriteProtocol(bool start, const QString& text, int messageKind, int severity, bool noReadBack,
                   bool exportFlag, const QString& title, bool printFlag, bool saveFlag, bool signatureFlag,
                   int zipNumber, int kind)
{
    if (kind == ProtocolDerived)
        kind = deriveKind(exportFlag, printFlag, saveFlag, signatureFlag);
    // A finding goes to the file its protocol was started in.
    static std::map<std::pair<int, int>, QString> startedPaths;
    QString& started = startedPaths[{kind, zipNumber}];
    if (start || started.isEmpty())
        started = ProtocolFilePath(kind, zipNumber);
    const QString path = started;
    bool ok = true;

    if (start) {
        ProtocolErrorCount = 0;
        ProtocolWarningCount = 0;
        ProtocolOtherCount = 0;
        ProtocolWriteError.clear();
        if (path.isEmpty())
            return true;  // no such protocol: nothing to write
        if (!writeWholeFile(path, ProtocolHeader(kind, title))) {
            fail(path);
            return false;
        }
    } else {
        if (severity == 0)
            ++ProtocolErrorCount;
        else if (severity == 1 || severity == -1)
            ++ProtocolWarningCount;
        else
            ++ProtocolOtherCount;
        if (path.isEmpty())
            return true;
        const QString line = withCrLf(buildLine(kind, text, messageKind, severity)) + kCrLf;
        // A protocol whose file is gone (never started, or removed meanwhile)
        // is begun again with its header, so that no finding is lost.
        const bool written = QFileInfo::exists(path)
                                 ? appendToFile(path, line)
                                 : writeWholeFile(path, ProtocolHeader(kind, title) + line);
        if (!written) {
            fail(path);
            return false;
        }
    }
    if (!noReadBack && !readBack(path)) {
        fail(path);
        ok = false;
    }
    return ok;
}
