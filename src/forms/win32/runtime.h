#pragma once

#include "handles.h"
#include "objects.h"

#include <vector>

namespace forms::win32 {

class Runtime : public forms::Runtime {
public:
    void createGlobal(std::shared_ptr<forms::Global>& cell) override;
    std::string toAnsi(const std::u16string& text) override;
    EntryPoint findEntry(const char* library, const char* entry) override;

private:
    std::vector<unique_hmodule> libraries_;  // kept loaded while their entries may be called
};

}  // namespace forms::win32
