#include "description.h"
#include "form_window.h"
#include "procedures.h"
#include "runtime.h"
#include "text.h"

#include <windows.h>

#include <string_view>

namespace {

constexpr wchar_t kDescriptionName[] = L"Form1";

std::string_view descriptionText(HINSTANCE instance) {
    const HRSRC found = FindResourceW(instance, kDescriptionName, MAKEINTRESOURCEW(10));  // RT_RCDATA
    const HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) throw forms::win32::StartError("The window description is missing from the program");
    return {static_cast<const char*>(data), SizeofResource(instance, found)};
}

int refuseToStart(const std::string& message) {
    MessageBoxW(nullptr, forms::win32::widenAscii(message).c_str(), L"Form1", MB_OK | MB_ICONERROR);
    return 1;
}

int runMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    try {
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
        return refuseToStart(std::string("The program can't start: ") + error.what());
    }
}
