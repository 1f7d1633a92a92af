/*
 * Prepares each fuzz process once: it makes a private temporary work folder, points the program
 * and XDG folders into it, creates a Qt core application and installs an asker that never opens a
 * window. Definition and layout tables are built lazily per schema version and cached for the
 * process. Input hands out choice bytes from the front and the remainder as the payload.
 * InputAsker answers from its own bytes and restores the previous asker when destroyed. WorkFolder
 * returns an empty string until InitProcess has run.
 */
#include "fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "definition/document_definition.h"
#include "document/definition_layout.h"
#include "platform/cp1251.h"

namespace fuzz {

namespace {

// Answers every question that reaches no InputAsker: OK to a notice, No to a
// question, so that no message box is ever opened.
class QuietAsker final : public Asker {
public:
    int ask(const QString&, int style, const QString&) override
    {
        // Only the buttons part of the style is checked: OK-only gets Ok, and every other style,
        // including Yes/No/Cancel, gets No.
        return (style & Msg::kButtonsMask) == Msg::OkOnly ? Msg::Ok : Msg::No;
    }
};

std::unique_ptr<QTemporaryDir> g_work;

void SetFolder(const char* variable, const QString& folder)
{
    QDir().mkpath(folder);
    qputenv(variable, QFile::encodeName(folder));
}

}  // namespace

void InitProcess()
{
    // The static flag turns every later call into a no-op.
    static bool done = false;
    if (done)
        return;
    done = true;
    // /dev/shm when there is one: the KLADR and settings harnesses write a
    // file per input.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    // QTemporaryDir replaces the XXXXXX with unique characters. If the folder cannot be made, the
    // process aborts, because every folder below depends on it.
    g_work = std::make_unique<QTemporaryDir>(base + QStringLiteral("/rekontur-fuzz-XXXXXX"));
    if (!g_work->isValid()) {
        std::fprintf(stderr, "fuzz: no temporary folder\n");
        std::abort();
    }
    const QString work = g_work->path();
    SetFolder("REKONTUR_HOME", work + QStringLiteral("/program"));
    SetFolder("HOME", work + QStringLiteral("/home"));
    SetFolder("XDG_CONFIG_HOME", work + QStringLiteral("/config"));
    SetFolder("XDG_DATA_HOME", work + QStringLiteral("/data"));
    SetFolder("XDG_CACHE_HOME", work + QStringLiteral("/cache"));
    // QCoreApplication keeps references to argc and argv for its lifetime, so they must be static
    // as well.
    static int argc = 1;
    static char name[] = "rekontur-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rekontur"));
    static QuietAsker quiet;
    SetAsker(&quiet);
}

QString WorkFolder() { return g_work ? g_work->path() : QString(); }

namespace {

struct VersionTables {
    DocumentDefinition definition;
    DocumentLayout layout;
};

const VersionTables& Tables(int version)
{
    static std::map<int, std::unique_ptr<VersionTables>> tables;
    // Any version other than 2 or 3, for example 0 or 4, is built and cached as version 5.
    if (version != 2 && version != 3)
        version = 5;
    auto& entry = tables[version];
    if (!entry) {
        entry = std::make_unique<VersionTables>();
        // The order matters: the full definition is built first, the version code is set, then the
        // schema version is applied, and only then is the layout derived from the result.
        entry->definition.BuildDocumentDefinition();
        entry->definition.SchemaVersionCode = short(version);
        entry->definition.ApplySchemaVersion();
        entry->layout = LayoutFromDefinition(entry->definition);
    }
    return *entry;
}

}  // namespace

const DocumentDefinition& Definition(int version) { return Tables(version).definition; }
const DocumentLayout& Layout(int version) { return Tables(version).layout; }

// Past the end, 0 is returned and the position does not move, so choice() on exhausted input
// always gives 0.
uint8_t Input::byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

QByteArray Input::rest() const
{
    return QByteArray(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(m_size - m_pos));
}

QString Input::restAnsi() const
{
    return FromWindows1251(QByteArrayView(m_data + m_pos, qsizetype(m_size - m_pos)));
}

QString Input::restUtf8() const
{
    return QString::fromUtf8(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(m_size - m_pos));
}

QByteArray Input::bytes(int count)
{
    QByteArray out;
    for (; count > 0 && m_pos < m_size; --count)
        out.append(char(m_data[m_pos++]));
    return out;
}

InputAsker::InputAsker(QByteArray answers) : m_answers(std::move(answers)) { m_previous = SetAsker(this); }
InputAsker::~InputAsker() { SetAsker(m_previous); }

int InputAsker::ask(const QString&, int style, const QString&)
{
    // m_next grows with each question and wraps by modulo. With answers "\x03\x04", the first
    // OK/Cancel question gets Cancel (3 is odd), the second gets Ok, and the third wraps back to
    // 3. Empty answers give 0, which means Ok or Yes.
    const int answer = m_answers.isEmpty() ? 0 : uint8_t(m_answers[m_next++ % m_answers.size()]);
    switch (style & Msg::kButtonsMask) {
    case Msg::OkOnly: return Msg::Ok;
    case Msg::OkCancel: return answer & 1 ? Msg::Cancel : Msg::Ok;
    case Msg::YesNo: return answer & 1 ? Msg::No : Msg::Yes;
    default: {
        constexpr int kAnswers[] = {Msg::Yes, Msg::No, Msg::Cancel};
        // With three buttons the byte picks by remainder: 3 gives Yes, 4 gives No, 5 gives Cancel.
        return kAnswers[answer % 3];
    }
    }
}

void Fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "fuzz property failed: %s\n%s\n", what, qPrintable(detail));
    // Flushed before abort, since abort does not flush stdio buffers.
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz

// libFuzzer (and the replay driver) call this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::InitProcess();
    return 0;
}
