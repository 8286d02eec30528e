/*
 * Converts code page bytes to UTF-16, strictly in decode and with a lossy fallback in widen.
 */
#include "text.h"

namespace forms::win32 {

bool decode(UINT codePage, std::string_view bytes, std::wstring& text) {
    text.clear();
    // MultiByteToWideChar reports a zero length as an error, so empty input succeeds here.
    if (bytes.empty()) return true;
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0) return false;
    text.resize(static_cast<std::size_t>(length));
    return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, text.data(), length) == length;
}

std::wstring widen(std::string_view text) {
    std::wstring wide;
    if (decode(kCodePage936, text, wide)) return wide;
    wide.clear();
    // One invalid byte sends the whole text here, so even valid two-byte characters lose their
    // bytes from 0x80 up.
    for (const char c : text) wide += static_cast<unsigned char>(c) < 0x80 ? static_cast<wchar_t>(c) : L'\uFFFD';
    return wide;
}

}  // namespace forms::win32
