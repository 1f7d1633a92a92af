#pragma once
#include "editor/windows/form1_services.h"

// The services the program's main window is given: every part of the program
// that does work for the main window connects it here.
Form1Services MainWindowServices();
