/*
 * Exercises ShellAndWait, which runs a program with an argument list and reports whether it
 * started, whether it crashed and its exit code. It also covers the replaceable opener behind
 * ShellOpen. The scripts run under the sh found on PATH, so they need only a POSIX shell.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "platform/process.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QString Shell()
{
    return QStandardPaths::findExecutable(QStringLiteral("sh"));
}

TEST(ShellAndWait, ReturnsTheFullExitCode)
{
    ASSERT_FALSE(Shell().isEmpty());
    // 255 is the largest exit status a process can report, so the full byte must come through.
    const std::pair<const char*, int> cases[] = {{"exit 0", 0}, {"exit 3", 3}, {"exit 255", 255}};
    for (const auto& [script, code] : cases) {
        const ProcessOutcome outcome = ShellAndWait(Shell(), {QStringLiteral("-c"), QString::fromUtf8(script)});
        EXPECT_TRUE(outcome.started) << script;
        EXPECT_FALSE(outcome.crashed) << script;
        EXPECT_EQ(outcome.exitCode, code) << script;
    }
}

TEST(ShellAndWait, ArgumentsReachTheProgramUnsplit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.path() + QStringLiteral("/args.txt");
    // One argument with blanks, quotes and shell characters arrives as one.
    const QString tricky = QStringLiteral("a b \"c\" $(touch x) ; *");
    const ProcessOutcome outcome = ShellAndWait(
        Shell(), {QStringLiteral("-c"), QStringLiteral("printf '%s|' \"$@\" > \"$0\""), out, tricky, QStringLiteral("d")});
    ASSERT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitCode, 0);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), tricky + QStringLiteral("|d|"));
    // The file x would appear in the working directory only if some shell had run the command
    // substitution inside tricky.
    EXPECT_FALSE(QFile::exists(QStringLiteral("x")));
}

TEST(ShellAndWait, TheProgramsOwnEventsRunWhileItWaits)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString signal = dir.path() + QStringLiteral("/go");
    // The child ends only after a timer of ours has created the file.
    QTimer::singleShot(0, [&] {
        QFile file(signal);
        file.open(QIODevice::WriteOnly);
    });
    const ProcessOutcome outcome = ShellAndWait(
        Shell(), {QStringLiteral("-c"), QStringLiteral("while [ ! -e \"$0\" ]; do sleep 0.01; done; exit 7"), signal});
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitCode, 7);
}

TEST(ShellAndWait, MissingProgramIsReported)
{
    const ProcessOutcome outcome = ShellAndWait(QStringLiteral("/no/such/program"), {});
    EXPECT_FALSE(outcome.started);
    EXPECT_FALSE(outcome.error.isEmpty());
}

TEST(ShellAndWait, KilledProcessCountsAsCrashed)
{
    // The shell sends SIGKILL to itself, so it ends by a signal rather than with an exit code.
    const ProcessOutcome outcome = ShellAndWait(Shell(), {QStringLiteral("-c"), QStringLiteral("kill -9 $$")});
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.crashed);
}

TEST(ShellOpen, ReplacementSeesThePathAndIsRestored)
{
    QStringList opened;
    // SetShellOpener returns the opener it replaces, and ShellOpen returns whatever the installed
    // opener returns.
    const ShellOpener previous = SetShellOpener([&](const QString& path) {
        opened.append(path);
        return false;
    });
    EXPECT_FALSE(ShellOpen(QStringLiteral("/tmp/manual.doc")));
    EXPECT_EQ(opened, QStringList{QStringLiteral("/tmp/manual.doc")});
    // Reinstalling the previous opener hands back this test's lambda, which must be non-empty.
    const ShellOpener mine = SetShellOpener(previous);
    EXPECT_TRUE(static_cast<bool>(mine));
}

}  // namespace
