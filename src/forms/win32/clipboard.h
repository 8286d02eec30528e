#pragma once

#include "handles.h"
#include "objects.h"

namespace forms::win32 {

// The global object. It owns a message-only window, which is the clipboard's owner
// whenever the program has put something there.
class Global : public forms::Global {
public:
    // Throws RuntimeError if the owner window can't be made.
    Global();
    ~Global() override;
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    // Fails only if the owner window is gone and a new one can't be made.
    Status clipboard(std::shared_ptr<forms::Clipboard>& clipboard) override;

private:
    static LRESULT CALLBACK ownerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool makeOwner();  // false with the system's last error set

    HWND owner_ = nullptr;  // from its creation to its WM_NCDESTROY; the destructor destroys one still there
};

class Clipboard : public forms::Clipboard {
public:
    explicit Clipboard(HWND owner) : owner_(owner) {}
    Status clear() override;
    Status setText(std::u16string text, Variant format) override;

private:
    HWND owner_;
};

}  // namespace forms::win32
