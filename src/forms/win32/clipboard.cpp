#include "clipboard.h"

#include "status_win32.h"

#include <cstring>

namespace forms::win32 {

namespace {

// Another program may hold the clipboard open for a moment; wait for it a little, never long.
constexpr int kOpenAttempts = 5;
constexpr DWORD kOpenPauseMs = 10;

bool openClipboard(HWND owner) {
    for (int attempt = 1;; ++attempt) {
        if (OpenClipboard(owner)) return true;
        if (attempt == kOpenAttempts) return false;
        Sleep(kOpenPauseMs);
    }
}

constexpr wchar_t kOwnerClass[] = L"FormsRuntimeClipboardOwner";

}  // namespace

Global::Global() {
    if (!makeOwner()) throw RuntimeError(lastErrorStatus(), "Global", forms::Global::kIid, "create");
}

Global::~Global() {
    if (owner_) DestroyWindow(owner_);  // WM_NCDESTROY lets go of the handle
}

// Any program may post WM_CLOSE to any window; the owner ignores it, so that only the
// program itself destroys it.
LRESULT CALLBACK Global::ownerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Global*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (message == WM_CLOSE) return 0;
    if (message == WM_NCDESTROY) {
        if (auto* self = reinterpret_cast<Global*>(GetWindowLongPtrW(window, GWLP_USERDATA))) self->owner_ = nullptr;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool Global::makeOwner() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW ownerClass{};
    ownerClass.cbSize = sizeof ownerClass;
    if (!GetClassInfoExW(instance, kOwnerClass, &ownerClass)) {
        ownerClass.lpfnWndProc = ownerProc;
        ownerClass.hInstance = instance;
        ownerClass.lpszClassName = kOwnerClass;
        if (!RegisterClassExW(&ownerClass)) return false;
    }
    owner_ = CreateWindowExW(0, kOwnerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this);
    return owner_ != nullptr;
}

Status Global::clipboard(std::shared_ptr<forms::Clipboard>& clipboard) {
    // Should the owner have gone all the same, the clipboard gets a new one.
    if (!owner_ && !makeOwner()) return lastErrorStatus();
    clipboard = std::make_shared<Clipboard>(owner_);
    return kOk;
}

Status Clipboard::clear() {
    const ClipboardGuard open(openClipboard(owner_));
    if (!open.opened()) return CLIPBRD_E_CANT_OPEN;
    return EmptyClipboard() ? kOk : CLIPBRD_E_CANT_EMPTY;
}

Status Clipboard::setText(std::u16string text, Variant format) {
    // Plain text is the only format the program asks for.
    if (!format.isMissing()) return DV_E_FORMATETC;

    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    unique_hglobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) return kOutOfMemory;
    {
        const GlobalLockGuard lock(memory.get());
        if (!lock.data()) return kOutOfMemory;
        std::memcpy(lock.data(), text.c_str(), bytes);
    }
    const ClipboardGuard open(openClipboard(owner_));
    if (!open.opened()) return CLIPBRD_E_CANT_OPEN;
    // Windows offers the ANSI and OEM forms of CF_UNICODETEXT by itself.
    if (!SetClipboardData(CF_UNICODETEXT, memory.get())) return CLIPBRD_E_CANT_SET;
    memory.release();  // the clipboard owns it now
    return kOk;
}

}  // namespace forms::win32
