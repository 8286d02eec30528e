#include "dashed_rule.h"

namespace background {

namespace {

// Positions along the rule are whole units of 1/616 px: 616 = 8 × 77 makes both the pitch
// (505/77 px, so that the first and last of the 78 centres lie 505 px apart) and the centres
// of four samples per pixel whole numbers, so no rounding decides a pixel.
constexpr int kUnitsPerPixel = 616;
constexpr int kSamplesPerPixel = 4;
constexpr int kUnitsPerHalfSample = kUnitsPerPixel / kSamplesPerPixel / 2;

constexpr int kRuleRow = 39;
constexpr int kDashCount = 78;
constexpr int kFirstDashStart = 19 * kUnitsPerPixel + 462;  // x 19.75
constexpr int kDashPitch = 505 * 8;
constexpr int kDashLength = 3010;  // about 4.886 px
constexpr int kFirstColumn = 19;
constexpr int kLastColumn = 529;

// Greys by the number of a pixel's samples that a dash covers.
constexpr std::uint8_t kShadeBySamples[kSamplesPerPixel + 1] = {kWhite, 0xF2, 0xE5, 0xD9, 0xCC};

bool onDash(int position) {
    const int along = position - kFirstDashStart;
    return along >= 0 && along / kDashPitch < kDashCount && along % kDashPitch < kDashLength;
}

int samplesOnDash(int column) {
    int covered = 0;
    for (int sample = 0; sample < kSamplesPerPixel; ++sample) {
        const int centre = column * kUnitsPerPixel + (2 * sample + 1) * kUnitsPerHalfSample;
        if (onDash(centre)) ++covered;
    }
    return covered;
}

}  // namespace

void drawDashedRule(GreyImage& image) {
    for (int x = kFirstColumn; x <= kLastColumn; ++x) image.set(x, kRuleRow, kShadeBySamples[samplesOnDash(x)]);
}

}  // namespace background
