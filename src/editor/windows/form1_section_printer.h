#pragma once
#include <QString>

#include "editor/windows/form1_printing.h"

class Form1;

// The print routine's own step: one document per section instance, with the
// captions and values of its fields and its tables, written into the folder of
// generated documents ("Документы ГРТ") under the name the joining dialog
// looks for, and opened with the program associated with its type. Writer
// documents are OpenDocument text (".odt"); Word documents are HTML saved as
// ".doc", which Word and Writer both open.
SectionPrinter Form1SectionPrinter(Form1& window);

// The file one instance is printed to (folder made when missing); "" when the
// folder cannot be made.
QString PrintedSectionPath(Form1& window, PrintTool tool, int section, int instance);
