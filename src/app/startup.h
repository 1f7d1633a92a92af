#pragma once

// Start-up: sets the process-wide names, shows the splash window and the main
// window. Returns false when the program cannot start.
bool Main();
