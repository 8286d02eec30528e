/*
 * Checks that zero and positive statuses pass while a negative one raises a run-time error, and
 * that the error gives its report and interface id as text in a fixed form.
 */
#include "status.h"

#include <gtest/gtest.h>

namespace {

// Small byte values and a final FF show that each byte is padded to two digits and kept in order.
constexpr forms::InterfaceId kSome{0x01234567, 0x89AB, 0xCDEF, {0, 1, 2, 3, 4, 5, 6, 0xFF}};

TEST(Check, PassesSuccessAndRaisesFailure) {
    EXPECT_NO_THROW(forms::check(0, "Text1", kSome, "set Text"));
    EXPECT_NO_THROW(forms::check(1, "Text1", kSome, "set Text"));  // S_FALSE is a success
    EXPECT_THROW(forms::check(-1, "Text1", kSome, "set Text"), forms::RuntimeError);
}

TEST(RuntimeError, ReportNamesOperationObjectAndStatus) {
    const forms::RuntimeError error(static_cast<forms::Status>(0x800401D0), "Clipboard", kSome, "Clear");
    EXPECT_STREQ(error.what(), "Run-time error: Clear on Clipboard failed with status 0x800401D0.");
    EXPECT_EQ(forms::toString(error.interfaceId()), "{01234567-89AB-CDEF-0001-0203040506FF}");
}

}  // namespace
