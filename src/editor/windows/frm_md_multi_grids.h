#pragma once

class ChooserHost;
class GridEditor;
class frmMDMulti;

// The grid editing of the settings and sub-record dialog: the grid editing
// both windows share over the dialog's grids, column combos and own
// definition, with the dialog's rules, wired into the dialog's services (the
// put-away of the cell editors, the row commands, copy and paste, the
// spin of visible grid rows). Runs when the dialog is created.
GridEditor& InstallDialogGridEditing(frmMDMulti& dialog);

// The dialog's grid editing and its attachment choosers' window side;
// nullptr before InstallDialogGridEditing.
GridEditor* DialogGridEditingOf(const frmMDMulti& dialog);
ChooserHost* DialogChoosersOf(const frmMDMulti& dialog);
