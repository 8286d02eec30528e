#pragma once

// A recording fake of the window, the global object, its clipboard and the runtime: every
// call is logged in order, and any call can be made to fail.

#include "objects.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fake {

struct ShellRequest {
    std::int32_t window;
    std::string verb, file, parameters, directory;
    forms::ShowCommand show;
};

class World {
public:
    // The n-th call (1-based) of `call` returns `status`; occurrence 0 means every call.
    void failOn(const std::string& call, forms::Status status, int occurrence = 0);
    forms::Status record(const std::string& call);
    int count(const std::string& call) const;

    std::vector<std::string> calls;
    std::u16string text = u"请点击需要的图案";
    // nullopt: empty. The fake starts with something another program put there.
    std::optional<std::u16string> clipboard = u"from another program";
    std::int32_t handle = 0x00010042;
    bool failCreateGlobal = false;
    bool entryMissing = false;
    std::vector<ShellRequest> shellRequests;

private:
    std::map<std::string, int> counts_;
    std::map<std::pair<std::string, int>, forms::Status> failures_;
};

class Form : public forms::Form {
public:
    explicit Form(World& world) : world_(world) {}
    std::shared_ptr<forms::TextBox> Text1() override;
    forms::Status hWnd(std::int32_t& handle) override;

private:
    World& world_;
};

class Runtime : public forms::Runtime {
public:
    explicit Runtime(World& world) : world_(world) {}
    void createGlobal(std::shared_ptr<forms::Global>& cell) override;
    std::string toAnsi(const std::u16string& text) override;
    std::unique_ptr<forms::ShellEntry> bindShellEntry(const char* library, const char* entry) override;

private:
    World& world_;
};

}  // namespace fake
