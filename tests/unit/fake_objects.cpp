/*
 * Implements the fakes so that each call goes through World::record, which logs it and gives the
 * status planned for it. A call that returns a status takes effect only when that status is a
 * success; creating the global object and binding the shell entry are failed by flags on World and
 * throw instead. The fakes hold just a reference to the World, which therefore has to outlive them
 * and the references they hand out.
 */
#include "fake_objects.h"

namespace fake {

void World::failOn(const std::string& call, forms::Status status, int occurrence) {
    failures_[{call, occurrence}] = status;
}

// Logs and counts the call before looking for a failure, so failed calls show up in both. The
// exact occurrence is tried before 0: with a failure set for occurrence 2, the first call finds
// neither 1 nor 0 and succeeds, and the second fails.
forms::Status World::record(const std::string& call) {
    calls.push_back(call);
    const int n = ++counts_[call];
    for (int occurrence : {n, 0}) {
        auto it = failures_.find({call, occurrence});
        if (it != failures_.end()) return it->second;
    }
    return forms::kOk;
}

int World::count(const std::string& call) const {
    auto it = counts_.find(call);
    return it == counts_.end() ? 0 : it->second;
}

namespace {

class TextBox : public forms::TextBox {
public:
    explicit TextBox(World& world) : world_(world) {}

    forms::Status setText(const std::u16string& text) override {
        const forms::Status status = world_.record("Text1.setText");
        if (!forms::failed(status)) world_.text = text;
        return status;
    }

    forms::Status getText(std::u16string& text) override {
        const forms::Status status = world_.record("Text1.getText");
        if (!forms::failed(status)) text = world_.text;
        return status;
    }

private:
    World& world_;
};

class Clipboard : public forms::Clipboard {
public:
    explicit Clipboard(World& world) : world_(world) {}

    forms::Status clear() override {
        const forms::Status status = world_.record("Clipboard.clear");
        if (!forms::failed(status)) world_.clipboard.reset();
        return status;
    }

    forms::Status setText(std::u16string text, forms::Variant format) override {
        // A given format is logged under another name, so a test that expects the plain one
        // notices it.
        const forms::Status status =
            world_.record(format.isMissing() ? "Clipboard.setText" : "Clipboard.setText(format given)");
        if (!forms::failed(status)) world_.clipboard = std::move(text);
        return status;
    }

private:
    World& world_;
};

class Global : public forms::Global {
public:
    explicit Global(World& world) : world_(world) {}

    forms::Status clipboard(std::shared_ptr<forms::Clipboard>& clipboard) override {
        const forms::Status status = world_.record("Global.clipboard");
        if (!forms::failed(status)) {
            // The deleter captures the World and not this Global, so a clipboard reference may
            // outlive the Global it came from.
            World& world = world_;
            clipboard.reset(new Clipboard(world), [&world](forms::Clipboard* p) {
                world.record("Clipboard.release");
                delete p;
            });
        }
        return status;
    }

private:
    World& world_;
};

class ShellEntry : public forms::ShellEntry {
public:
    explicit ShellEntry(World& world) : world_(world) {}

    void open(std::int32_t window, const std::string& verb, const std::string& file, const std::string& parameters,
              const std::string& directory, forms::ShowCommand show) override {
        world_.record("ShellExecuteA");
        world_.shellRequests.push_back({window, verb, file, parameters, directory, show});
    }

private:
    World& world_;
};

}  // namespace

// Each fetch makes a new wrapper over the same World, and its release is logged when the last copy
// of the reference goes.
std::shared_ptr<forms::TextBox> Form::Text1() {
    World& world = world_;
    world.record("Form1.Text1");
    return std::shared_ptr<forms::TextBox>(new TextBox(world), [&world](forms::TextBox* p) {
        world.record("Text1.release");
        delete p;
    });
}

forms::Status Form::hWnd(std::int32_t& handle) {
    const forms::Status status = world_.record("Form1.hWnd");
    if (!forms::failed(status)) handle = world_.handle;
    return status;
}

void Runtime::createGlobal(std::shared_ptr<forms::Global>& cell) {
    world_.record("Global.create");
    // Thrown after logging but before the assignment, so a failed creation is counted and the cell
    // keeps what it had.
    if (world_.failCreateGlobal)
        throw forms::RuntimeError(forms::kOutOfMemory, "Global", forms::Global::kIid, "create");
    cell = std::make_shared<Global>(world_);
}

std::string Runtime::toAnsi(const std::u16string& text) {
    std::string ansi;
    // Narrows each unit to one byte, which leaves ASCII text as it is.
    for (char16_t c : text) ansi += static_cast<char>(c);
    world_.record("toAnsi(" + ansi + ")");
    return ansi;
}

std::unique_ptr<forms::ShellEntry> Runtime::bindShellEntry(const char* library, const char* entry) {
    world_.record(std::string("bindShellEntry(") + library + "!" + entry + ")");
    if (world_.entryMissing)
        throw forms::RuntimeError(forms::kFail, library, forms::InterfaceId{}, std::string("find ") + entry);
    return std::make_unique<ShellEntry>(world_);
}

}  // namespace fake
