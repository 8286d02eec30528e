/*
 * Turns failed status values into exceptions whose text names the operation, the object and the
 * status. check is the way in: it lets success through and otherwise throws a RuntimeError, which
 * builds its message with describe and keeps the parts for its accessors.
 */
#include "status.h"

#include <cstdio>

namespace forms {

namespace {

std::string hex32(std::uint32_t value) {
    // Room for 0x, eight digits and the terminating NUL.
    char buffer[11];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(value));
    return buffer;
}

std::string describe(Status status, const std::string& object, const std::string& operation) {
    // The cast to unsigned shows a negative status in its usual form, such as 0x80004005 for
    // kFail.
    return "Run-time error: " + operation + " on " + object + " failed with status " +
           hex32(static_cast<std::uint32_t>(status)) + ".";
}

}  // namespace

std::string toString(const InterfaceId& iid) {
    // 32 digits, four hyphens, two braces and the NUL make 39.
    char buffer[39];
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(iid.data1), iid.data2, iid.data3, iid.data4[0], iid.data4[1], iid.data4[2],
                  iid.data4[3], iid.data4[4], iid.data4[5], iid.data4[6], iid.data4[7]);
    return buffer;
}

RuntimeError::RuntimeError(Status status, std::string object, const InterfaceId& iid, std::string operation)
    : std::runtime_error(describe(status, object, operation)),
      status_(status),
      object_(std::move(object)),
      iid_(iid),
      operation_(std::move(operation)) {}

void check(Status status, const std::string& object, const InterfaceId& iid, const std::string& operation) {
    if (failed(status)) throw RuntimeError(status, object, iid, operation);
}

}  // namespace forms
