#include "editor/windows/main_window_services.h"

#include <QApplication>

#include "editor/windows/form1.h"
#include "editor/windows/frm_md_multi.h"
#include "xmlexport/form1_export.h"

namespace {

// The main window the commands act on: the active one, else the first.
Form1* MainWindow()
{
    if (auto* active = dynamic_cast<Form1*>(QApplication::activeWindow()))
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<Form1*>(w))
            return form;
    return nullptr;
}

}  // namespace

Form1Services MainWindowServices()
{
    Form1Services services;
    services.exportXml = [] {
        if (Form1* window = MainWindow())
            RunXmlExportCommand(*window);
    };
    services.openSettings = [] {
        Form1* window = MainWindow();
        frmMDMulti::ShowSettings(window, window);
    };
    return services;
}
