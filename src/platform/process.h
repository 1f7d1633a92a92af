#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// How a child process ended.
struct ProcessOutcome {
    bool started = false;   // false: the program could not be started
    bool crashed = false;   // ended by a signal rather than by exiting
    int exitCode = 0;       // the full exit code when it exited normally
    QString error;          // the reason when it did not start or crashed
};

// Starts a program with an argument list (no shell, no command line to
// split, the current folder unchanged) and waits for it to end. While it
// waits, the program's own events keep running in a local event loop that
// ends on the process's finished signal: there is no polling.
ProcessOutcome ShellAndWait(const QString& program, const QStringList& arguments);

// Waits, as above, for a process that was already started (or failed to
// start) and reports how it ended.
ProcessOutcome WaitForProcess(QProcess& process);

// Opens a file with the program the desktop associates with its type, without
// waiting for it. False when the desktop refused.
bool ShellOpen(const QString& path);

// Replaces what ShellOpen does (tests install a recorder so nothing is
// launched). An empty function restores the desktop's opener. Returns the
// previous replacement (empty when there was none).
using ShellOpener = std::function<bool(const QString& path)>;
ShellOpener SetShellOpener(ShellOpener opener);
