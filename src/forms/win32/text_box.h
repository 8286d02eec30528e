#pragma once

#include "objects.h"

#include <windows.h>

namespace forms::win32 {

// The code field: a read-only EDIT control that the window owns.
class TextBox : public forms::TextBox {
public:
    explicit TextBox(HWND edit) : edit_(edit) {}
    Status setText(const std::u16string& text) override;
    Status getText(std::u16string& text) override;

private:
    HWND edit_;
};

}  // namespace forms::win32
