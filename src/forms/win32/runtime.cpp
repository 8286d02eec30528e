#include "runtime.h"

#include "clipboard.h"
#include "handles.h"
#include "status_win32.h"
#include "text.h"

namespace forms::win32 {

namespace {

constexpr InterfaceId kTextIid{0x5E1A7C10, 0x3B2D, 0x4F10, {0x9A, 0x61, 0x0C, 0x27, 0x5D, 0x8E, 0x11, 0x10}};
constexpr InterfaceId kLibraryIid{0x5E1A7C11, 0x3B2D, 0x4F10, {0x9A, 0x61, 0x0C, 0x27, 0x5D, 0x8E, 0x11, 0x11}};

int showCommand(ShowCommand show) {
    switch (show) {
    case ShowCommand::Show:
        return SW_SHOW;
    }
    return SW_SHOW;
}

// An entry with ShellExecuteA's signature, and the library that holds it, kept loaded for
// as long as the entry may be called.
class BoundShellEntry : public ShellEntry {
public:
    using Function = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

    BoundShellEntry(unique_hmodule library, Function function) : library_(std::move(library)), function_(function) {}

    void open(std::int32_t window, const std::string& verb, const std::string& file, const std::string& parameters,
              const std::string& directory, ShowCommand show) override {
        (void)function_(reinterpret_cast<HWND>(static_cast<INT_PTR>(window)), verb.c_str(), file.c_str(),
                        parameters.c_str(), directory.c_str(), showCommand(show));
    }

private:
    unique_hmodule library_;
    Function function_;
};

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

std::unique_ptr<forms::ShellEntry> Runtime::bindShellEntry(const char* library, const char* entry) {
    // Only the system folder: a DLL of the same name planted beside the program or in the
    // current folder is never loaded.
    unique_hmodule module(LoadLibraryExW(widen(library).c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!module) throw RuntimeError(lastErrorStatus(), library, kLibraryIid, "load");
    const FARPROC address = GetProcAddress(module.get(), entry);
    if (!address) throw RuntimeError(lastErrorStatus(), library, kLibraryIid, std::string("find ") + entry);
    // Through the generic function type, which the compiler lets any entry be cast from.
    using Generic = void (*)();
    const auto function = reinterpret_cast<BoundShellEntry::Function>(reinterpret_cast<Generic>(address));
    return std::make_unique<BoundShellEntry>(std::move(module), function);
}

}  // namespace forms::win32
