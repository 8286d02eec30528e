/*
 * Finds, loads and locks a resource in turn, skipping the remaining steps once one fails, and
 * returns a view of it without copying.
 */
#include "resources.h"

namespace forms::win32 {

std::string_view resourceBytes(HINSTANCE instance, const wchar_t* name, const wchar_t* type) {
    const HRSRC found = FindResourceW(instance, name, type);
    const HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return {};
    return {static_cast<const char*>(data), SizeofResource(instance, found)};
}

}  // namespace forms::win32
