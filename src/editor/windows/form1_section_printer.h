#pragma once
#include <QString>

#include "dialogs/print_documents.h"
#include "editor/windows/form1_printing.h"

class Form1;

// The print routine's own step: one document per section instance, with the
// captions and values of its fields and its tables, written into the folder of
// generated documents ("Документы ГРТ") under the name the joining dialog
// looks for, and opened with the program associated with its type. Writer
// documents are OpenDocument text (".odt"); Word documents are HTML saved as
// ".doc", which Word and Writer both open.
SectionPrinter Form1SectionPrinter(Form1& window);

// The captions and values of one section instance, in the order of its
// fields, with its tables; the content of every print document.
void AppendSectionInstance(QTextCursor& cursor, Form1& window, int section, int instance);
SectionContent Form1SectionContent(Form1& window);
// The text of a field as printed.
QString InstanceFieldText(Form1& window, int element);

// The folder of the print documents ("Документы ГРТ" in the program folder)
// and the beginning their names share (the document's name, else "Реестр").
QString PrintedSectionsFolder();
QString PrintedSectionsName(Form1& window);

// The file one instance is printed to (folder made when missing); "" when the
// folder cannot be made.
QString PrintedSectionPath(Form1& window, PrintTool tool, int section, int instance);
