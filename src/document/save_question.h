#pragma once
#include <functional>

// The question before an unsaved document is closed or replaced. Nothing is
// asked when the document has no changes (the answer is then Yes, so callers
// go on). Yes saves; a save that fails counts as Cancel, so nothing is thrown
// away. Returns Msg::Yes, Msg::No or Msg::Cancel.
int AskToSaveChanges(bool modified, const std::function<bool()>& save);
