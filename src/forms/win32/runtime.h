/*
 * Win32 side of the forms runtime: fills the global cell, converts UTF-16 to ANSI and binds shell
 * entries.
 */
#pragma once

#include "objects.h"

namespace forms::win32 {

class Runtime : public forms::Runtime {
public:
    void createGlobal(std::shared_ptr<forms::Global>& cell) override;
    std::string toAnsi(const std::u16string& text) override;
    std::unique_ptr<forms::ShellEntry> bindShellEntry(const char* library, const char* entry) override;
};

}  // namespace forms::win32
