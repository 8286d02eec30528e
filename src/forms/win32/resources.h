#pragma once

#include <windows.h>

#include <string_view>

namespace forms::win32 {

// The bytes of one of the program's own resources; they stay mapped for the whole run.
// Empty if there is no such resource.
std::string_view resourceBytes(HINSTANCE instance, const wchar_t* name, const wchar_t* type);

}  // namespace forms::win32
