#pragma once
#include <QString>

#include <memory>
#include <optional>

class DocumentDefinition;
class Form1;

// Start-up: the process-wide names, the file-system object, the splash
// window, the file-type registration and the main window, in that order.
// Returns false when the program cannot start (no main window).
bool Main();

// The steps of the start-up, in the order Main runs them. The real steps by
// default; tests substitute their own to watch the order.
class StartupSteps {
public:
    virtual ~StartupSteps() = default;
    // Application name, version and title.
    virtual void setProcessNames() = 0;
    // False when the file-system object cannot be created.
    virtual bool createFileSystemObject() = 0;
    // Shows the splash window modally; returns once it has closed.
    virtual void showSplash() = 0;
    // Registers the document file type; failures are not reported.
    virtual void registerFileType() = 0;
    // Shows the main window; the description of what went wrong, if anything.
    virtual std::optional<QString> showMainWindow() = 0;
};

// Runs the steps: a failure before the splash skips the rest of those first
// steps; the registration always runs; a main window that cannot be shown is
// reported to the user and makes the result false.
bool RunStartup(StartupSteps& steps);

// Creates the one file-system object. False when it cannot be made.
bool CreateFileSystemObject();

// Registers ".grt" with the program as its opener (runs on every start).
void RegisterDocumentFileType();

// The main window over a definition with every service start-up gives it;
// neither loaded nor shown.
std::unique_ptr<Form1> CreateMainWindow(DocumentDefinition& definition);

// Creates, loads and shows the main window modelessly.
void ShowMainWindow();

// Set in the environment, REKONTUR_EXIT_AFTER_SHOW makes the program quit as
// soon as the main window has been shown (start-up timing).
bool ExitAfterShowRequested();
