#pragma once
// The main window's XML editor command, after its question: a new text and
// XML viewer with the last formed document, a file the user chooses, or an
// empty text, whose check, sign and ZIP buttons work on the file it shows.
#include <QString>

#include "editor/windows/form1_services.h"

class Form1;
class frmEditor;

// Shows the viewer modelessly and gives it (it deletes itself when closed).
// Its ZIP command packs the shown file with the attachments of `owner`'s
// document when the file is that document's exported XML.
frmEditor* OpenXmlTextWindow(Form1& owner, XmlWindowOpen how, const QString& lastDocument);
