#pragma once
// The main window's printing commands: which section instances are printed
// and the print routine around them. Producing the print document of one
// instance is the printer's work; without a printer the choice is made and
// the routine runs, but no document is produced.
#include <functional>

#include "dialogs/print_choices.h"

class Form1;

// Produces the print document of one section instance.
using SectionPrinter = std::function<void(PrintTool tool, int section, int instance)>;

// Form1.PrintCurrentSectionWord and Form1.PrintCurrentSectionWriter.
void PrintCurrentSectionOf(Form1& window, PrintTool tool, const SectionPrinter& printer = {});
// Form1.PrintSectionsWord and Form1.PrintSectionsWriter.
void PrintSectionsOf(Form1& window, PrintTool tool, bool alreadyMarked, const SectionPrinter& printer = {});
// The items of the Print drop-down other than "PrintOne" (a Command value).
void RunPrintCommand(Form1& window, int command, const SectionPrinter& printer = {});
