/*
 * Builds the main window's table of services. Each entry is a lambda that looks up the main window
 * when it is called, not when the table is built, and hands it to a command of another part.
 * OnMainWindow wraps a command so that it is skipped when no main window is found, and passes any
 * arguments on after the window. exportXml does the same check by hand. openSettings has no such
 * check and passes what MainWindow returned as both arguments.
 */
#include "editor/windows/main_window_services.h"

#include <QApplication>

#include "dialogs/tips_window.h"
#include "editor/windows/form1.h"
#include "editor/windows/form1_letter_context.h"
#include "editor/windows/form1_printing.h"
#include "editor/windows/form1_section_printer.h"
#include "editor/windows/form1_schema_host.h"
#include "editor/windows/form1_text_window.h"
#include "editor/windows/frm_md_multi.h"
#include "xmlexport/form1_export.h"
#include "xmlexport/form1_package.h"

namespace {

// The main window the commands act on: the active one, else the first.
Form1* MainWindow()
{
    // When a dialog or another top-level widget has the focus, the cast fails and the search falls
    // back to the list of top-level widgets.
    if (auto* active = dynamic_cast<Form1*>(QApplication::activeWindow()))
        return active;
    // The first Form1 in the order topLevelWidgets returns wins.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<Form1*>(w))
            return form;
    return nullptr;
}

// A command on the main window; nothing when there is none.
template <typename F>
auto OnMainWindow(F command)
{
    // The command is captured by value, so the lambda keeps it after this call returns. The
    // variadic arguments let one wrapper serve entries with no arguments, with an int, or with a
    // how/last pair.
    return [command](auto... args) {
        if (Form1* window = MainWindow())
            command(*window, args...);
    };
}

}  // namespace

Form1Services MainWindowServices()
{
    Form1Services services;
    services.exportXml = [] {
        if (Form1* window = MainWindow())
            RunXmlExportCommand(*window);
    };
    services.zipArchive = OnMainWindow(RunZipArchiveCommand);
    services.signFiles = OnMainWindow(RunSignCommand);
    services.checkSignature = OnMainWindow(RunCheckSignatureCommand);
    services.openSettings = [] {
        Form1* window = MainWindow();
        frmMDMulti::ShowSettings(window, window);
    };
    services.openSchema = OnMainWindow([](Form1& w) { OpenSchemaViewer(w); });
    services.showSupportLetter = OnMainWindow(ShowForm1SupportLetter);
    // Section print always goes to Word, with a printer built anew over the window on each call.
    services.printSection =
        OnMainWindow([](Form1& w) { PrintCurrentSectionOf(w, PrintTool::Word, Form1SectionPrinter(w)); });
    services.printCommand =
        OnMainWindow([](Form1& w, int command) { RunPrintCommand(w, command, Form1SectionPrinter(w)); });
    services.showTips = OnMainWindow([](Form1& w) { ShowTipsWindow(&w); });
    services.openXmlTextWindow =
        OnMainWindow([](Form1& w, XmlWindowOpen how, const QString& last) { OpenXmlTextWindow(w, how, last); });
    return services;
}
