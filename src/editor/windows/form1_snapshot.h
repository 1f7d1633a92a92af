#pragma once
#include <memory>

#include "document/snapshot_document.h"

class Form1;

// The main window's document as the section snapshot sees it: values through
// the field controls (Form1.Элемент), sections through the window's own
// operations. The layout is taken when it is made: make one per operation.
std::unique_ptr<SnapshotDocument> MakeForm1SnapshotDocument(Form1& form);
