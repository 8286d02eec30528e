#pragma once

// The objects the Click procedures work with. They know nothing of the platform: the
// program ships a Win32 implementation, and the unit tests a recording fake.

#include "status.h"

#include <cstdint>
#include <memory>
#include <string>

namespace forms {

class TextBox {
public:
    static constexpr InterfaceId kIid{0x5E1A7C01, 0x3B2D, 0x4F10, {0x9A, 0x61, 0x0C, 0x27, 0x5D, 0x8E, 0x11, 0x01}};

    virtual ~TextBox() = default;
    // The whole text becomes `text`; the box keeps its own copy.
    virtual Status setText(const std::u16string& text) = 0;
    // A fresh copy of the whole text.
    virtual Status getText(std::u16string& text) = 0;
};

class Form {
public:
    static constexpr InterfaceId kIid{0x5E1A7C02, 0x3B2D, 0x4F10, {0x9A, 0x61, 0x0C, 0x27, 0x5D, 0x8E, 0x11, 0x02}};

    virtual ~Form() = default;
    // A new reference to the code field; it can't fail, so it has no status.
    virtual std::shared_ptr<TextBox> Text1() = 0;
    // The handle by which the system knows the window, a 32-bit value.
    virtual Status hWnd(std::int32_t& handle) = 0;
};

// Just enough of an OLE Automation variant to pass an optional argument as missing.
struct Variant {
    static constexpr std::uint16_t kVtError = 10;

    std::uint16_t type = 0;
    Status scode = kOk;

    static constexpr Variant missing() { return {kVtError, kParamNotFound}; }
    constexpr bool isMissing() const { return type == kVtError && scode == kParamNotFound; }
};

class Clipboard {
public:
    static constexpr InterfaceId kIid{0x5E1A7C03, 0x3B2D, 0x4F10, {0x9A, 0x61, 0x0C, 0x27, 0x5D, 0x8E, 0x11, 0x03}};

    virtual ~Clipboard() = default;
    // Empties the system clipboard.
    virtual Status clear() = 0;
    // Puts `text` on the system clipboard; a missing format means plain text.
    virtual Status setText(std::u16string text, Variant format) = 0;
};

// The runtime's global object, which hands out the clipboard.
class Global {
public:
    static constexpr InterfaceId kIid{0x5E1A7C04, 0x3B2D, 0x4F10, {0x9A, 0x61, 0x0C, 0x27, 0x5D, 0x8E, 0x11, 0x04}};

    virtual ~Global() = default;
    virtual Status clipboard(std::shared_ptr<Clipboard>& clipboard) = 0;
};

// How the shell shows what it opens.
enum class ShowCommand { Show };

// The shell's request to open a file or an address, as bound by name from its library.
class ShellEntry {
public:
    virtual ~ShellEntry() = default;
    // `window` is the requesting window's handle; the shell's answer is its own business
    // and is not handed back.
    virtual void open(std::int32_t window, const std::string& verb, const std::string& file,
                      const std::string& parameters, const std::string& directory, ShowCommand show) = 0;
};

// The runtime's own steps that have no status: each throws RuntimeError when it fails.
class Runtime {
public:
    virtual ~Runtime() = default;
    // Creates the global object into `cell`.
    virtual void createGlobal(std::shared_ptr<Global>& cell) = 0;
    // `text` in the system's ANSI code page, NUL-terminated by std::string.
    virtual std::string toAnsi(const std::u16string& text) = 0;
    // Binds `entry` of the system library `library`, a function with the parameters of the
    // shell's ANSI open entry (window, verb, file, parameters, directory, show); never null.
    virtual std::unique_ptr<ShellEntry> bindShellEntry(const char* library, const char* entry) = 0;
};

}  // namespace forms
