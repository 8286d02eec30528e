/*
 * Compares two byte vectors for GoogleTest checks and reports both sizes on a mismatch.
 */
#pragma once

#include "icon_file.h"

#include <gtest/gtest.h>

#include <algorithm>

// Names the first differing offset instead of printing kilobytes of both sides.
inline ::testing::AssertionResult sameBytes(const icon_file::Bytes& actual, const icon_file::Bytes& expected) {
    const auto [at, _] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    // mismatch stops at the end of the shorter side, so a mere prefix must also be ruled out by
    // size.
    if (at == actual.end() && actual.size() == expected.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the " << actual.size() << " bytes differ from the " << expected.size()
                                         << " expected, first at offset " << (at - actual.begin());
}
