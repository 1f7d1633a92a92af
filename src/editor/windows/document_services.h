#pragma once
#include <QString>
#include <functional>
#include <optional>

class Form1;
class QWidget;

// Gives the main window its document services: new, open, save, the save
// question, the recent files of the Open menu, the field and column lists
// and the table column widths. The services live as long as the window.
void InstallDocumentServices(Form1& window);

// Form1.ПоследнийФайл of a window with the services: records the open
// document in the recent files (the cadastral import calls it after an import).
void ПоследнийФайл(Form1& window);

// The open-file dialog of the Open command; tests put a chooser of their own
// in its place (nullptr restores the dialog). Nothing means Cancel.
using DocumentFileChooser = std::function<std::optional<QString>(QWidget* parent, const QString& startFolder)>;
void SetDocumentFileChooser(DocumentFileChooser chooser);
// The same for the save dialog of Save as; it gets the proposed path.
void SetDocumentSaveChooser(DocumentFileChooser chooser);
