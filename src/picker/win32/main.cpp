// The program's entry point: our forms runtime runs Form1 with the program's procedures.
#include "application.h"
#include "procedures.h"
#include "runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    forms::win32::Runtime runtime;
    picker::Procedures procedures(runtime);
    return forms::win32::runForm(
        instance, show, [&procedures](std::string_view control) { return picker::clickFor(procedures, control); });
}
