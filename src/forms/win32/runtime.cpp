#include "runtime.h"

#include "clipboard.h"
#include "status_win32.h"
#include "text.h"

namespace forms::win32 {

namespace {

constexpr InterfaceId kTextIid{0x5E1A7C10, 0x3B2D, 0x4F10, {0x9A, 0x61, 0x0C, 0x27, 0x5D, 0x8E, 0x11, 0x10}};
constexpr InterfaceId kLibraryIid{0x5E1A7C11, 0x3B2D, 0x4F10, {0x9A, 0x61, 0x0C, 0x27, 0x5D, 0x8E, 0x11, 0x11}};

}  // namespace

void Runtime::createGlobal(std::shared_ptr<forms::Global>& cell) { cell = std::make_shared<Global>(); }

std::string Runtime::toAnsi(const std::u16string& text) {
    if (text.empty()) return {};
    const wchar_t* source = wide(text);
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_ACP, 0, source, length, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size <= 0 || WideCharToMultiByte(CP_ACP, 0, source, length, ansi.data(), size, nullptr, nullptr) != size)
        throw RuntimeError(lastErrorStatus(), "text", kTextIid, "convert to ANSI");
    return ansi;
}

EntryPoint Runtime::findEntry(const char* library, const char* entry) {
    // Only the system folder: a DLL of the same name planted beside the program or in the
    // current folder is never loaded.
    unique_hmodule module(LoadLibraryExW(widen(library).c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!module) throw RuntimeError(lastErrorStatus(), library, kLibraryIid, "load");
    const FARPROC address = GetProcAddress(module.get(), entry);
    if (!address) throw RuntimeError(lastErrorStatus(), library, kLibraryIid, std::string("find ") + entry);
    libraries_.push_back(std::move(module));
    return reinterpret_cast<EntryPoint>(address);
}

}  // namespace forms::win32
