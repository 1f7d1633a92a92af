#pragma once
#include <QString>

// TEMPORARY: the shared values of the application shell that the main window
// uses, under the shell's names, until the shell's shared state is merged.
inline bool DialogAccepted = false;
inline qint32 DialogValue = 0;
inline QString DialogText;
inline QString LastDialogFolder;
inline QString LastDocumentFolder;
inline QString sOpenRisPath;
inline QString sOpenXMLPath;
inline QString sImpPath;
inline QString sTmpPath;
inline QString sExpPath;
inline QString sTxtLineW;
inline bool SuppressFieldEvents = false;
