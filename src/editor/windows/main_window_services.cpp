#include "editor/windows/main_window_services.h"

#include <QApplication>

#include "editor/windows/form1.h"
#include "editor/windows/frm_md_multi.h"

Form1Services MainWindowServices()
{
    Form1Services services;
    services.openSettings = [] {
        Form1* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<Form1*>(w))
                main = f;
        frmMDMulti::ShowSettings(main, main);
    };
    return services;
}
