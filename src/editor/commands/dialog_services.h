#pragma once

class Form1;
struct DialogServices;

// Fills the sub-record dialog's editor services that the editing commands
// own: its dictionary combos, undo and the copy of document details from
// the main window. Keeps what other parts have filled in.
void AddDialogEditorServices(DialogServices& services);

// Gives the main window its copy of document details from another tab
// (Form1.CopyFrom with docxml true); keeps the field copy already filled.
void InstallDocumentCopyService(Form1& form);
