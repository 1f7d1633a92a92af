#pragma once
// The main window's XML editor command, after its question: a new text and
// XML viewer with the last formed document, a file the user chooses, or an
// empty text.
#include <QString>

#include "editor/windows/form1_services.h"

class frmEditor;

// Shows the viewer modelessly and gives it (it deletes itself when closed).
frmEditor* OpenXmlTextWindow(XmlWindowOpen how, const QString& lastDocument);
