/*
 * Ties Win32 release calls to destructors, in two forms. The unique_ptr aliases can be moved or
 * reset, so ownership can pass on, and they skip the deleter when null. The guard classes can be
 * neither copied nor moved: what they hold ends with the scope that acquired it.
 */
#pragma once

// Owners for the Win32 handles the runtime holds, so that nothing is freed by hand.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace forms::win32 {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
// unique_ptr adds a pointer to its element type, so the handle's own is stripped first; get() then
// gives back the plain handle type.
template <typename Handle>
using unique_gdi = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
using unique_hfont = unique_gdi<HFONT>;
using unique_hbrush = unique_gdi<HBRUSH>;

struct ModuleDeleter {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using unique_hmodule = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleDeleter>;

struct GlobalMemoryDeleter {
    void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};
using unique_hglobal = std::unique_ptr<std::remove_pointer_t<HGLOBAL>, GlobalMemoryDeleter>;

// A window's device context, or the screen's for a null window, for one scope.
class ScopedDc {
public:
    explicit ScopedDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~ScopedDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    ScopedDc(const ScopedDc&) = delete;
    ScopedDc& operator=(const ScopedDc&) = delete;

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Meant for WM_PAINT: BeginPaint also validates the update region, without which the system would
// keep sending WM_PAINT.
class ScopedPaint {
public:
    explicit ScopedPaint(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    ~ScopedPaint() { EndPaint(window_, &paint_); }
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;

    HDC dc() const { return dc_; }
    const RECT& area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// The system clipboard, open for one scope.
class ClipboardGuard {
public:
    // The caller opens the clipboard and passes the outcome; after false, nothing is closed here.
    explicit ClipboardGuard(bool opened) : opened_(opened) {}
    ~ClipboardGuard() {
        if (opened_) CloseClipboard();
    }
    ClipboardGuard(const ClipboardGuard&) = delete;
    ClipboardGuard& operator=(const ClipboardGuard&) = delete;

    bool opened() const { return opened_; }

private:
    bool opened_;
};

// data() is null if the lock failed. The memory must outlive this guard, which unlocks it on
// leaving scope.
class GlobalLockGuard {
public:
    explicit GlobalLockGuard(HGLOBAL memory) : memory_(memory), data_(GlobalLock(memory)) {}
    ~GlobalLockGuard() {
        if (data_) GlobalUnlock(memory_);
    }
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;

    void* data() const { return data_; }

private:
    HGLOBAL memory_;
    void* data_;
};

}  // namespace forms::win32
