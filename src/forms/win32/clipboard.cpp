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

}  // namespace

Global::Global()
    : owner_(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleW(nullptr), nullptr)) {
    if (!owner_) throw RuntimeError(lastErrorStatus(), "Global", forms::Global::kIid, "create");
}

Status Global::clipboard(std::shared_ptr<forms::Clipboard>& clipboard) {
    clipboard = std::make_shared<Clipboard>(owner_.get());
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
