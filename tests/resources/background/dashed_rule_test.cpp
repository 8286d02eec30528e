// The dashed rule on row 39: 78 anti-aliased dashes of #CCCCCC.
#include "shipped_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr int kRuleRow = 39;
constexpr std::uint8_t kWhite = 0xFF;
constexpr std::uint8_t kFull = 0xCC;
// White is 255 and a full dash 204, so a quarter of coverage takes 51 / 4 = 12.75 off white:
// 242.25 rounds to 242, which is 0xF2.
constexpr std::uint8_t kLightestEnd = 0xF2;

// How much of a pixel a dash covers, by its grey.
const std::map<std::uint8_t, double> kCoverage = {{kFull, 1.0}, {0xD9, 0.75}, {0xE5, 0.5}, {kLightestEnd, 0.25}};

// White isn't a key of kCoverage, so it never counts as part of a dash.
bool isPartial(std::uint8_t grey) { return grey != kFull && kCoverage.count(grey) == 1; }

std::uint8_t ruleGrey(int x) { return shippedBackground().grey(x, kRuleRow); }

// A dash: its run of fully covered pixels and the partly covered pixel, if any, at each end.
struct Dash {
    int first;  // first and last pixel, partial ends included
    int last;
    int fullPixels;
    int partialEnds;

    // The middle of the dash weighted by coverage, each pixel counting at x + 0.5. With a
    // quarter-covered pixel 19, full pixels 20 to 23 and a three-quarter-covered 24, weight is 5
    // and moment 111.25, so the result is 22.25: the middle of a dash reaching from 19.75 to
    // 24.75.
    double centre() const {
        double weight = 0;
        double moment = 0;
        for (int x = first; x <= last; ++x) {
            // at() throws for a grey outside kCoverage; dashes built by dashesOfTheRule hold only
            // greys that are in it.
            const double c = kCoverage.at(ruleGrey(x));
            weight += c;
            moment += c * (x + 0.5);
        }
        return moment / weight;
    }
};

// Finds each dash by its run of fully covered pixels, then looks one pixel to either side for a
// partial end. A partial pixel between two full runs would be counted in both dashes.
std::vector<Dash> dashesOfTheRule() {
    std::vector<Dash> dashes;
    const int width = shippedBackground().width;
    for (int x = 0; x < width; ++x) {
        if (ruleGrey(x) != kFull) continue;
        int end = x;
        while (end + 1 < width && ruleGrey(end + 1) == kFull) ++end;
        Dash dash{x, end, end - x + 1, 0};
        if (x > 0 && isPartial(ruleGrey(x - 1))) {
            dash.first = x - 1;
            ++dash.partialEnds;
        }
        if (end + 1 < width && isPartial(ruleGrey(end + 1))) {
            dash.last = end + 1;
            ++dash.partialEnds;
        }
        dashes.push_back(dash);
        // The loop's ++x then goes on just past the full run; a partial right end there isn't
        // kFull and is passed over.
        x = end;
    }
    return dashes;
}

TEST(DashedRule, RunsFromALightEndAtX19ToADarkerEndAtX529) {
    const int width = shippedBackground().width;
    int first = -1;
    int last = -1;
    for (int x = 0; x < width; ++x) {
        const std::uint8_t grey = ruleGrey(x);
        ASSERT_TRUE(grey == kWhite || kCoverage.count(grey) == 1) << "x " << x;
        if (grey == kWhite) continue;
        if (first < 0) first = x;
        last = x;
    }
    EXPECT_EQ(first, 19);
    EXPECT_EQ(last, 529);
    EXPECT_EQ(ruleGrey(19), kLightestEnd);
    EXPECT_EQ(ruleGrey(529), 0xD9);
}

TEST(DashedRule, HasSeventyEightDashesOfFiveOrFourFullPixels) {
    const std::vector<Dash> dashes = dashesOfTheRule();
    ASSERT_EQ(dashes.size(), 78u);
    EXPECT_EQ(dashes.front().first, 19);
    EXPECT_EQ(dashes.back().last, 529);
    int five = 0;
    int oneEnd = 0;
    int twoEnds = 0;
    for (const Dash& dash : dashes) {
        if (dash.fullPixels == 5 && dash.partialEnds == 0)
            ++five;
        else if (dash.fullPixels == 4 && dash.partialEnds == 1)
            ++oneEnd;
        else if (dash.fullPixels == 4 && dash.partialEnds == 2)
            ++twoEnds;
        else
            ADD_FAILURE() << "the dash at x " << dash.first << "-" << dash.last;
    }
    EXPECT_EQ(five, 10);
    EXPECT_EQ(oneEnd, 18);
    EXPECT_EQ(twoEnds, 50);
}

// One white pixel between neighbours, or in six places two of the lightest ends touching;
// every pixel of the rule that isn't white then belongs to exactly one dash.
TEST(DashedRule, NeighbouringDashesArePartedByOneWhitePixelOrTwoLightEnds) {
    const std::vector<Dash> dashes = dashesOfTheRule();
    ASSERT_EQ(dashes.size(), 78u);
    int touchingLightEnds = 0;
    for (std::size_t i = 1; i < dashes.size(); ++i) {
        const Dash& left = dashes[i - 1];
        const Dash& right = dashes[i];
        // One white pixel between: a dash ending at 24 and the next starting at 26. A partial
        // pixel shared by both would make last and first equal and end in the failure below.
        if (right.first == left.last + 2) {
            EXPECT_EQ(ruleGrey(left.last + 1), kWhite);
        } else if (right.first == left.last + 1) {
            EXPECT_EQ(ruleGrey(left.last), kLightestEnd) << "x " << left.last;
            EXPECT_EQ(ruleGrey(right.first), kLightestEnd) << "x " << right.first;
            ++touchingLightEnds;
        } else {
            ADD_FAILURE() << "the dashes ending at x " << left.last << " and starting at x " << right.first;
        }
    }
    EXPECT_EQ(touchingLightEnds, 6);
}

TEST(DashedRule, DashCentresAreEvenlySpacedOver505Pixels) {
    const std::vector<Dash> dashes = dashesOfTheRule();
    ASSERT_EQ(dashes.size(), 78u);
    // 78 dashes have 77 steps between their centres, each 505 / 77 or about 6.56 pixels. The
    // tolerances leave room for coverage known only in quarters.
    EXPECT_NEAR(dashes.back().centre() - dashes.front().centre(), 505.0, 0.25);
    for (std::size_t i = 1; i < dashes.size(); ++i)
        EXPECT_NEAR(dashes[i].centre() - dashes[i - 1].centre(), 505.0 / 77, 0.3) << "dash " << i;
}

}  // namespace
