#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace forms::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide text is UTF-16");

// The code page of the window description's texts.
constexpr UINT kCodePage936 = 936;

inline const wchar_t* wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// Decodes `bytes` from `codePage`; returns false if they aren't valid there.
bool decode(UINT codePage, std::string_view bytes, std::wstring& text);

// Names and messages that may quote the window description, whose texts are code page
// 936 (a superset of ASCII); a byte that isn't valid there shows as U+FFFD.
std::wstring widen(std::string_view text);

}  // namespace forms::win32
