#pragma once

struct DialogServices;

// Fills the sub-record dialog's editor services that the editing commands
// own: its dictionary combos, undo and the copy of document details from
// the main window. Keeps what other parts have filled in.
void AddDialogEditorServices(DialogServices& services);
