/*
 * Reads and writes the edit control's text, turning Win32 failures into statuses.
 */
#include "text_box.h"

#include "status_win32.h"
#include "text.h"

namespace forms::win32 {

Status TextBox::setText(const std::u16string& text) {
    return SetWindowTextW(edit_, wide(text)) ? kOk : lastErrorStatus();
}

Status TextBox::getText(std::u16string& text) {
    // A length of 0 means either an empty field or a failure; only a last error cleared beforehand
    // tells them apart.
    SetLastError(ERROR_SUCCESS);
    const int length = GetWindowTextLengthW(edit_);
    if (length == 0 && GetLastError() != ERROR_SUCCESS) return lastErrorStatus();
    std::u16string buffer(static_cast<std::size_t>(length) + 1, u'\0');
    const int copied = GetWindowTextW(edit_, reinterpret_cast<wchar_t*>(buffer.data()), length + 1);
    if (copied == 0 && length != 0) return lastErrorStatus();
    // Drops the terminator's slot and any excess, since the reported length may exceed the text.
    buffer.resize(static_cast<std::size_t>(copied));
    text = std::move(buffer);
    return kOk;
}

}  // namespace forms::win32
