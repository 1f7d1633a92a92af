#pragma once

class Form1;
class GridEditor;
class QComboBox;

// The grid editing of the main window: one GridEditor over Form1's grids,
// its column combos CmT and its definition, wired into the window's services
// (the put-away of the cell editors, the row commands, the grids' events).
// Call before Form_Load.
GridEditor& InstallGridEditing(Form1& form);

// RenumberAllGrids: renews the row numbers of every grid of the window whose
// last row does not show its own number.
void RenumberAllGrids(Form1& form);
