#pragma once

class Form1;

// Gives the main window its field copy between section instances
// (Form1.CopyFrom with docxml false). The document copy (docxml true) stays
// with whoever fills the service for it.
void InstallCopyFieldsService(Form1& form);

// The element the main window's commands act on: the focused field, or the
// grid whose in-cell editor has the focus; -1 when none.
int ActiveElement(Form1& form);
