/*
 * Creates a self-deleting XML text viewer, wires its check, sign and ZIP commands to the file it
 * shows, shows it, and then loads the last document, asks for a file or starts an empty text. The
 * ZIP command holds the owner through a QPointer, so once the main window is gone that command
 * does nothing.
 */
#include "editor/windows/form1_text_window.h"

#include <QFileInfo>
#include <QPointer>

#include "app/asker.h"
#include "app/program_folder.h"
#include "dialogs/text_viewer.h"
#include "dialogs/text_viewer_window.h"
#include "dialogs/texts.h"
#include "dictionary/schema_sources.h"
#include "editor/windows/form1.h"
#include "xmlexport/form1_package.h"

frmEditor* OpenXmlTextWindow(Form1& owner, XmlWindowOpen how, const QString& lastDocument)
{
    auto* window = new frmEditor;
    // The window owns itself: closing it deletes it, so callers must not keep the returned pointer
    // past that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->checkCommand = [](frmEditor& viewer) {
        // The kind decides whether the document buttons stay offered.
        viewer.ПроверитьВидXML(viewer.shownPath());
        const ElectronicDocumentCheck check = CheckElectronicDocument(viewer.shownPath(), SchemaFolder(ProgramFolder()));
        // A failed check shows the report with the warning icon, a passed one with the information
        // icon.
        MsgBox(check.report, Msg::OkOnly | (check.passed ? Msg::Information : Msg::Exclamation), ViewerText::CheckTitle);
    };
    window->signCommand = [](frmEditor& viewer) { RunSignFileCommand(viewer.shownPath()); };
    window->zipCommand = [form = QPointer<Form1>(&owner)](frmEditor& viewer) {
        if (form)
            RunZipXmlFileCommand(*form, viewer.shownPath());
    };
    window->show();
    switch (how) {
    case XmlWindowOpen::LastDocument: window->ОткрытьФайл(QFileInfo(lastDocument).absoluteFilePath()); break;
    case XmlWindowOpen::ChooseFile: window->Открыть(); break;
    case XmlWindowOpen::Empty: window->Создать(); break;
    }
    return window;
}
