// The heading line, the code caption and the button texts: their greys and where their ink lies.
// Their shapes are the bitmap font's; what is checked is what the picture itself decides.
#include "pixel_rects.h"
#include "shipped_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct TextFact {
    const char* name;
    forms::PixelRect area;  // all of the picture around the text that only it and its ground hold
    std::uint8_t ground;    // the grey around the text
    std::uint8_t ink;
    forms::PixelRect inkBox;  // the smallest box holding every pixel of the text
};

void PrintTo(const TextFact& fact, std::ostream* out) { *out << fact.name; }

const TextFact kTextFacts[] = {
    {"Heading", {0, 0, 552, 38}, 0xFF, 0x00, {20, 17, 492, 29}},
    {"CodeCaption", {0, 334, 70, 361}, 0xFF, 0x11, {18, 341, 53, 353}},
    {"CopyButton", {365, 335, 429, 360}, 0x0F, 0xCC, {377, 340, 411, 352}},
    {"EditMessageButton", {447, 335, 533, 360}, 0x00, 0xCC, {463, 340, 522, 352}},
};

// The box of the pixels of the given grey within an area; x1 < x0 when there are none.
forms::PixelRect inkBoxWithin(const forms::PixelRect& area, std::uint8_t ink) {
    const BmpPicture& picture = shippedBackground();
    forms::PixelRect box{area.x1 + 1, area.y1 + 1, area.x0 - 1, area.y0 - 1};
    for (int y = area.y0; y <= area.y1; ++y) {
        for (int x = area.x0; x <= area.x1; ++x) {
            if (picture.grey(x, y) != ink) continue;
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
        }
    }
    return box;
}

class Texts : public testing::TestWithParam<TextFact> {};

// No anti-aliasing: nothing but the ink and its ground.
TEST_P(Texts, HoldOnlyTheirInkOnTheirGround) {
    const TextFact& fact = GetParam();
    const BmpPicture& picture = shippedBackground();
    for (int y = fact.area.y0; y <= fact.area.y1; ++y)
        for (int x = fact.area.x0; x <= fact.area.x1; ++x)
            ASSERT_TRUE(picture.grey(x, y) == fact.ink || picture.grey(x, y) == fact.ground)
                << "(" << x << ", " << y << ")";
}

TEST_P(Texts, InkFillsTheirColumnsAndRows) {
    const TextFact& fact = GetParam();
    EXPECT_TRUE(sameRect(inkBoxWithin(fact.area, fact.ink), fact.inkBox));
}

INSTANTIATE_TEST_SUITE_P(InThePicture, Texts, testing::ValuesIn(kTextFacts),
                         [](const testing::TestParamInfo<TextFact>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(HeadingLine, FullWidthCommaIsFollowedByBlankColumnsUpToX287) {
    EXPECT_TRUE(sameRect(inkBoxWithin({275, 17, 287, 29}, 0x00), {275, 25, 276, 28}));
}

TEST(CopyButtonText, NineBlankColumnsPartItsTwoCharacters) {
    const forms::PixelRect none = inkBoxWithin({390, 335, 398, 360}, 0xCC);
    EXPECT_LT(none.x1, none.x0);
    EXPECT_TRUE(sameRect(inkBoxWithin({365, 335, 389, 360}, 0xCC), {377, 340, 389, 352}));
    EXPECT_TRUE(sameRect(inkBoxWithin({399, 335, 429, 360}, 0xCC), {399, 340, 411, 352}));
}

// Each of these greys occurs only where the picture's colour table puts it.
TEST(TextGreys, OccurNowhereElse) {
    struct Places {
        std::uint8_t grey;
        std::vector<forms::PixelRect> areas;
    };
    const forms::PixelRect editMessageFill{447, 335, 533, 360};
    const Places greys[] = {
        {0x00, {kTextFacts[0].inkBox, editMessageFill}},
        // the glyphs' fully covered pixels, in the four glyph rows, and the caption
        {0x11,
         {{0, 61, 552, 99},
          {0, 129, 552, 171},
          {0, 199, 552, 239},
          {0, 264, 552, 307},
          kTextFacts[1].inkBox}},
        // the dashed rule and the two button texts
        {0xCC, {{0, 39, 552, 39}, kTextFacts[2].inkBox, kTextFacts[3].inkBox}},
    };
    const BmpPicture& picture = shippedBackground();
    for (const Places& places : greys) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.grey(x, y) != places.grey) continue;
                const bool allowed =
                    std::any_of(places.areas.begin(), places.areas.end(),
                                [&](const forms::PixelRect& r) { return r.contains(x, y); });
                ASSERT_TRUE(allowed)
                    << "grey " << int{places.grey} << " at (" << x << ", " << y << ")";
            }
        }
    }
}

}  // namespace
