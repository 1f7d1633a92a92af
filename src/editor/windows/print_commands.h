#pragma once
// The items of the Print drop-down that work on print documents as a whole:
// joining the printed sections into one document, the PDF of the sections and
// the print template of the current tab. The instances come from the print
// marks the printing commands keep for the open document.
#include "document/document_model.h"

class Form1;

// Form1.ВОдинДокументWord (isOO false) and Form1.ВОдинДокументWriter (true):
// the joining dialog over the printed files, then one document of the chosen
// instances in the dialog's order, in the form the section print writes,
// beside the printed files; it is opened when written.
void JoinPrintedSections(Form1& window, const DocumentContent& marks, bool isOO);

// "Преобразовать в формат pdf...": the instances chosen as for the full print,
// one PDF of them beside the printed files, opened when written; the PDF
// protocol records what was converted.
void ConvertSectionsToPdf(Form1& window, DocumentContent& marks);

// "Открыть шаблон": the template file named in the current tab's field
// "Файл шаблона документа", opened with its associated program; otherwise
// the user is told that printing uses the built-in layout.
void OpenPrintTemplate(Form1& window);
