// The per-click baseline: one read-only EDIT where the picker has its code field, in the
// field's font, whose text is set on every release of the left button to a text as long as
// a symbol's code that tells the clicks apart. So the figure is the cost of setting and
// drawing such a text, and the picker's own is that plus whatever its code adds.

#include "bare_window.h"

#include <windowsx.h>

#include <memory>
#include <string>
#include <type_traits>

namespace {

// The picker's code field: its place in client pixels and its font.
constexpr RECT kField{78, 338, 78 + 253, 338 + 22};
constexpr wchar_t kFontFace[] = L"Verdana";
constexpr int kFontTenthsOfPoint = 105;
constexpr int kFieldId = 1;

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using unique_hfont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

unique_hfont createFieldFont() {
    const HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return unique_hfont(CreateFontW(-MulDiv(kFontTenthsOfPoint, pixelsPerInch, 720), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                    FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH | FF_DONTCARE, kFontFace));
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const auto* creation = reinterpret_cast<CREATESTRUCTW*>(lParam);
        HWND field =
            CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL | ES_READONLY,
                            kField.left, kField.top, kField.right - kField.left, kField.bottom - kField.top, window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFieldId)), creation->hInstance, nullptr);
        if (!field) return -1;
        SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(creation->lpCreateParams), FALSE);
        return 0;
    }
    case WM_LBUTTONUP: {
        const std::wstring text = L"[x=" + std::to_wstring(GET_X_LPARAM(lParam)) + L"][y=" +
                                  std::to_wstring(GET_Y_LPARAM(lParam)) + L"] set on release[/y][/x]";
        SetDlgItemTextW(window, kFieldId, text.c_str());
        return 0;
    }
    default:
        return bench::quitOnDestroy(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const unique_hfont font = createFieldFont();  // outlives the window: the loop ends after it
    if (!font || !bench::showBareWindow(instance, L"BareEdit", L"bare edit", windowProc, show, font.get())) return 1;
    return bench::runMessageLoop();
}
