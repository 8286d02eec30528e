/*
 * Runs the program from start to exit: the description is read from a resource, then the runtime,
 * the procedures and the window are built in turn, and messages are dispatched until the loop
 * ends. The window keeps a reference to the description, so the description is declared first and
 * destroyed after it. A standard exception on the way becomes a message box and exit code 1.
 */
#include "description.h"
#include "form_window.h"
#include "procedures.h"
#include "runtime.h"
#include "resources.h"
#include "text.h"

#include <objbase.h>
#include <windows.h>

#include <string_view>

namespace {

constexpr wchar_t kDescriptionName[] = L"Form1";

std::string_view descriptionText(HINSTANCE instance) {
    const std::string_view text = forms::win32::resourceBytes(instance, kDescriptionName, RT_RCDATA);
    if (text.empty()) throw forms::win32::StartError("The window description is missing from the program");
    return text;
}

// The shell may hand an address to a COM-based handler, so the thread joins an apartment.
class ComApartment {
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComApartment() {
        // S_FALSE, for a thread already initialised, counts as success and needs its
        // CoUninitialize too; a failed call must not be balanced.
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT result_;
};

int refuseToStart(const std::string& message) {
    MessageBoxW(nullptr, forms::win32::widen(message).c_str(), L"Form1", MB_OK | MB_ICONERROR);
    return 1;
}

int runMessageLoop() {
    MSG message{};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, so either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    try {
        const ComApartment apartment;
        const forms::Description description = forms::readDescription(descriptionText(instance));
        forms::win32::Runtime runtime;
        picker::Procedures procedures(runtime);
        forms::win32::FormWindow form(instance, description, procedures, show);
        return runMessageLoop();
    } catch (const forms::DescriptionError& error) {
        return refuseToStart(std::string("The window description can't be used: ") + error.what());
    } catch (const forms::win32::StartError& error) {
        return refuseToStart(error.what());
    } catch (const std::exception& error) {
        // Comes last because StartError is a std::exception too and would be caught here first.
        return refuseToStart(std::string("The program can't start: ") + error.what());
    }
}
