#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace forms {

// HRESULT-style: below zero is failure.
using Status = std::int32_t;

constexpr Status kOk = 0;
constexpr Status kFail = static_cast<Status>(0x80004005);           // E_FAIL
constexpr Status kOutOfMemory = static_cast<Status>(0x8007000E);    // E_OUTOFMEMORY
constexpr Status kParamNotFound = static_cast<Status>(0x80020004);  // DISP_E_PARAMNOTFOUND

constexpr bool failed(Status s) { return s < 0; }

// Names an interface in a run-time error report.
struct InterfaceId {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};

std::string toString(const InterfaceId& iid);

// A failed call that no procedure handles: it leaves the procedure and reaches the runtime.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(Status status, std::string object, const InterfaceId& iid, std::string operation);

    Status status() const { return status_; }
    const std::string& object() const { return object_; }
    const InterfaceId& interfaceId() const { return iid_; }
    const std::string& operation() const { return operation_; }

private:
    Status status_;
    std::string object_;
    InterfaceId iid_;
    std::string operation_;
};

// The one status test that every call with a status goes through.
void check(Status status, const std::string& object, const InterfaceId& iid, const std::string& operation);

}  // namespace forms
