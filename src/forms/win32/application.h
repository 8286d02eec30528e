#pragma once

#include "events.h"

#include <windows.h>

namespace forms::win32 {

// Runs the program's one form: reads its window description from the program's resources,
// builds the window with the procedures that `bindClick` names, and runs the message loop
// until the window is closed. A window that can't be built is reported and gives exit code 1.
int runForm(HINSTANCE instance, int show, const ClickBinder& bindClick);

}  // namespace forms::win32
