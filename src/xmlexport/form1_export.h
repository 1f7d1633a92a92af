#pragma once
// The export command of the main window.
#include "xmlexport/official_xml.h"

#include <memory>
#include <optional>

class Form1;

// The window's document as every command of the export and the package reads
// it; the one place that chooses how: its document model, every instance
// alike.
std::unique_ptr<ExportDocument> WindowExportDocument(Form1& window);

// Exports the window's document to the official XML, puts the file's path
// into the field XMLПутьКФайлу and tells the user where the file and the
// protocol are and what the protocol counted.
void RunXmlExportCommand(Form1& window);

// The path of the XML file the window's document was last exported to, as
// its field XMLПутьКФайлу holds it; "" for none.
QString ExportedXmlPathOf(Form1& window);

// The exported XML of the window's document for the package commands: the
// file of the last export when the document has not changed since and the
// file is still there, else a fresh export (then *note tells what it
// counted). Nothing when the export failed; the user has been told.
std::optional<QString> ExportedXmlOfWindow(Form1& window, QString* note);
