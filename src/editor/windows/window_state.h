#pragma once

// Process-wide switches of the main window's document and section screen.

// The document shown in the main window has unsaved changes.
inline bool DocumentModified = false;
// While set, selecting a tab does not offer to add its instance (set while an
// add selects the tabs itself).
inline bool SuppressAddSectionPrompt = false;
// While set, the grid handlers do not treat a change as the user's edit.
inline bool SuppressGridEvents = false;
