#pragma once

class ChooserHost;
class Form1;
class GridEditor;

// The grid editing of the main window: one GridEditor over Form1's grids,
// its column combos CmT and its definition, wired into the window's services
// (the put-away of the cell editors, the row commands, the grids' events).
// Call before Form_Load.
GridEditor& InstallGridEditing(Form1& form);

// RenumberAllGrids: renews the row numbers of every grid of the window whose
// last row does not show its own number.
void RenumberAllGrids(Form1& form);

// The grid editing installed on the window; nullptr before InstallGridEditing.
GridEditor* GridEditingOf(const Form1& form);
// The window's side of the attachment choosers (status text, file and folder
// dialogs, field values); nullptr before InstallGridEditing.
ChooserHost* ChoosersOf(const Form1& form);
