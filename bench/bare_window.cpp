// The start-up and memory baseline: a white window of the picker's client size, nothing else.

#include "bare_window.h"

namespace {

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return bench::quitOnDestroy(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    if (!bench::showBareWindow(instance, L"BareWindow", L"bare window", windowProc, show)) return 1;
    return bench::runMessageLoop();
}
