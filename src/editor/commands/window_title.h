#pragma once
#include <QString>

// The main window's caption: the document's file name (folders dropped),
// "*" while it has unsaved changes, then the application title and the
// program's version (major.minor.revision).
// `fileBoxText` is the text of the document-name box.
QString MainWindowTitle(const QString& fileBoxText, bool modified);
