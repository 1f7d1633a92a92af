/*
 * Runs child programs and waits for them while Qt events keep flowing, and opens files with the
 * desktop's default application. ShellAndWait starts a QProcess with all three standard streams on
 * the null device and hands it to WaitForProcess. WaitForProcess runs a local QEventLoop until the
 * process stops. ShellOpen first tries a process-wide opener that SetShellOpener can install, and
 * otherwise uses QDesktopServices.
 */
#include "platform/process.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QUrl>

namespace {

ShellOpener& ReplacedOpener()
{
    // Created on first use and empty until SetShellOpener installs a function.
    static ShellOpener opener;
    return opener;
}

}  // namespace

ProcessOutcome WaitForProcess(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        // errorOccurred also fires for errors while the child runs, so the loop quits only when
        // the error has left the process stopped, as on a failed start.
        QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError) {
            if (process.state() == QProcess::NotRunning)
                loop.quit();
        });
        // The process may have ended between the check above and here only
        // through an event, and events are delivered by this loop.
        if (process.state() != QProcess::NotRunning)
            loop.exec(QEventLoop::AllEvents);
    }

    ProcessOutcome outcome;
    // A program that never started reports only the error text, and started stays false.
    if (process.error() == QProcess::FailedToStart) {
        outcome.error = process.errorString();
        return outcome;
    }
    outcome.started = true;
    if (process.exitStatus() == QProcess::CrashExit) {
        outcome.crashed = true;
        outcome.error = process.errorString();
        return outcome;
    }
    // The exit code counts only after a normal exit, which is why the crash case returns first.
    outcome.exitCode = process.exitCode();
    return outcome;
}

ProcessOutcome ShellAndWait(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The child runs without a window of its own; its output is not shown.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // NotOpen: every stream already goes to the null device, so no channel of the child is opened
    // here.
    process.start(QIODevice::NotOpen);
    return WaitForProcess(process);
}

bool ShellOpen(const QString& path)
{
    if (ReplacedOpener())
        return ReplacedOpener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

ShellOpener SetShellOpener(ShellOpener opener)
{
    // The old opener is moved out before the new one is moved in, so the caller gets it back
    // intact.
    ShellOpener previous = std::move(ReplacedOpener());
    ReplacedOpener() = std::move(opener);
    return previous;
}
