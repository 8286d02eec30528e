/*
 * Starts the program's form and runs it until the message loop ends. runForm joins a COM
 * apartment, parses the description from the resources, builds the window and pumps messages; an
 * exception that reaches it becomes a message box and exit code 1.
 */
#include "application.h"

#include "description.h"
#include "form_window.h"
#include "resources.h"
#include "text.h"

#include <objbase.h>

#include <string_view>

namespace forms::win32 {

namespace {

// Serves as the resource's name and as the title of the error box.
constexpr wchar_t kDescriptionName[] = L"Form1";

std::string_view descriptionText(HINSTANCE instance) {
    const std::string_view text = resourceBytes(instance, kDescriptionName, RT_RCDATA);
    if (text.empty()) throw StartError("The window description is missing from the program");
    return text;
}

// The shell may hand an address to a COM-based handler, so the thread joins an apartment.
class ComApartment {
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComApartment() {
        // Only a successful CoInitializeEx may be balanced, and S_FALSE, for a thread already
        // initialised, counts as one.
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT result_;
};

int refuseToStart(const std::string& message) {
    MessageBoxW(nullptr, widen(message).c_str(), kDescriptionName, MB_OK | MB_ICONERROR);
    return 1;
}

int runMessageLoop() {
    MSG message{};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, so both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int runForm(HINSTANCE instance, int show, const ClickBinder& bindClick) {
    try {
        // Declared first and so destroyed last, after the form.
        const ComApartment apartment;
        const Description description = readDescription(descriptionText(instance));
        FormWindow form(instance, description, bindClick, show);
        return runMessageLoop();
    } catch (const DescriptionError& error) {
        return refuseToStart(std::string("The window description can't be used: ") + error.what());
    } catch (const StartError& error) {
        return refuseToStart(error.what());
    } catch (const std::exception& error) {
        // The general handler must stay last, as it would also catch the DescriptionError handled
        // above.
        return refuseToStart(std::string("The program can't start: ") + error.what());
    }
}

}  // namespace forms::win32
