#include "editor/windows/form1_text_window.h"

#include <QFileInfo>

#include "dialogs/text_viewer_window.h"

// No check, signature or archive of an electronic document exists in the
// program yet, so the viewer's three document commands stay unset and their
// buttons disabled.
frmEditor* OpenXmlTextWindow(XmlWindowOpen how, const QString& lastDocument)
{
    frmEditor* window = ShowTextEditor(QString(), QString(), QString(), false, false, 0, false);
    switch (how) {
    case XmlWindowOpen::LastDocument: window->ОткрытьФайл(QFileInfo(lastDocument).absoluteFilePath()); break;
    case XmlWindowOpen::ChooseFile: window->Открыть(); break;
    case XmlWindowOpen::Empty: window->Создать(); break;
    }
    return window;
}
