/*
 * Compares pixel rectangles for the tests and words any mismatch as column and row ranges, such as
 * "x 71-338, y 334-361".
 */
#pragma once

#include "geometry.h"

#include <gtest/gtest.h>

#include <string>

inline std::string describe(const forms::PixelRect& r) {
    return "x " + std::to_string(r.x0) + "-" + std::to_string(r.x1) + ", y " + std::to_string(r.y0) + "-" +
           std::to_string(r.y1);
}

// EXPECT_TRUE(sameRect(actual, expected)) reports both rectangles when they differ.
inline testing::AssertionResult sameRect(const forms::PixelRect& actual, const forms::PixelRect& expected) {
    // All four edges must match exactly; a rectangle shifted by one pixel fails.
    if (actual.x0 == expected.x0 && actual.y0 == expected.y0 && actual.x1 == expected.x1 && actual.y1 == expected.y1)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << describe(actual) << ", expected " << describe(expected);
}
