/*
 * Wires the program's start: ProgramStartup supplies the real steps, RunStartup runs them in a
 * fixed order, and Main adds the optional quit after showing. CreateMainWindow installs the
 * editor's services onto a Form1, and ShowMainWindow loads and shows it, handing ownership to Qt
 * through WA_DeleteOnClose. An exception while showing the main window becomes text shown to the
 * user after UnexpectedError and makes start-up return false.
 */
#include "app/startup.h"

#include <QApplication>
#include <QTimer>

#include <exception>

#include "app/asker.h"
#include "app/process_names.h"
#include "app/splash_window.h"
#include "app/texts.h"
#include "app/window_placement.h"
#include "editor/commands/copy_fields_window.h"
#include "editor/commands/dialog_services.h"
#include "definition/document_definition.h"
#include "editor/windows/form1.h"
#include "editor/windows/document_services.h"
#include "editor/fields/form1_field_editing.h"
#include "editor/windows/form1_grid_editing.h"
#include "editor/windows/main_window_services.h"
#include "platform/fso.h"
#include "xmlimport/form1_import.h"
#include "platform/registry_store.h"

namespace {

class ProgramStartup final : public StartupSteps {
public:
    void setProcessNames() override
    {
        QApplication::setApplicationName(QStringLiteral("rekontur"));
        QApplication::setApplicationVersion(ProgramVersionText());
    }

    bool createFileSystemObject() override { return CreateFileSystemObject(); }

    void showSplash() override
    {
        frmSplash splash;
        splash.showModal();
    }

    void registerFileType() override { RegisterDocumentFileType(); }

    std::optional<QString> showMainWindow() override
    {
        try {
            ShowMainWindow();
        } catch (const std::exception& e) {
            // The exception text is taken in the local 8-bit encoding.
            return QString::fromLocal8Bit(e.what());
        }
        return std::nullopt;
    }
};

}  // namespace

bool RunStartup(StartupSteps& steps)
{
    steps.setProcessNames();
    // CreateFileSystemObject here always returns true, so the splash is shown on every start.
    if (steps.createFileSystemObject())
        steps.showSplash();
    // The registration runs whether or not the splash was shown.
    steps.registerFileType();
    if (const std::optional<QString> error = steps.showMainWindow()) {
        MsgBox(ShellText::UnexpectedError + *error, Msg::Exclamation);
        return false;
    }
    return true;
}

bool Main()
{
    ProgramStartup steps;
    if (!RunStartup(steps))
        return false;
    if (ExitAfterShowRequested())
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return true;
}

bool ExitAfterShowRequested()
{
    return qEnvironmentVariableIsSet("REKONTUR_EXIT_AFTER_SHOW");
}

bool CreateFileSystemObject()
{
    // Called for its effect of creating the object; nothing here reports a failure.
    TheFso();
    return true;
}

void RegisterDocumentFileType()
{
    // The quotes keep a path with spaces as one argument of the command.
    const QString command = QLatin1Char('"') + RegisteredExecutablePath(QCoreApplication::applicationFilePath())
                          + QLatin1Char('"');
    RegisterFileType(QStringLiteral(".grt"), QStringLiteral("grt"), AppTitle, 0, command);
}

// ---------------------------------------------------------------------------
// The main window: the editor's Form1 over the process's document definition.
std::unique_ptr<Form1> CreateMainWindow(DocumentDefinition& definition)
{
    auto window = std::make_unique<Form1>(definition, MainWindowServices());
    InstallDocumentServices(*window);
    ConnectFieldEditing(*window);
    ConnectImportCommand(*window);
    InstallDocumentCopyService(*window);
    InstallCopyFieldsService(*window);
    // After the field editing, whose control hook it chains.
    InstallGridEditing(*window);
    return window;
}

void ShowMainWindow()
{
    // Static, so the definition outlives the window, which is given a reference to it.
    static DocumentDefinition definition;
    // Released because the window deletes itself on close.
    Form1* window = CreateMainWindow(definition).release();
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Loaded before show, so the window appears already filled.
    window->Form_Load();
    window->show();
}
