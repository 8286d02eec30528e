// The field frame and the two drawn buttons, pixel by pixel, and the controls that lie over them.
#include "pixel_rects.h"
#include "shipped_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::uint8_t kWhite = 0xFF;
constexpr std::uint8_t kButtonText = 0xCC;
constexpr int kTextTop = 340;
constexpr int kTextBottom = 352;

struct DrawnBox {
    const char* name;
    forms::PixelRect outer;
    std::uint8_t sideEdge;
    std::uint8_t topAndBottomEdge;
    std::uint8_t innerColumn;
    std::uint8_t inside;
    bool hasText;
};

void PrintTo(const DrawnBox& box, std::ostream* out) { *out << box.name; }

const DrawnBox kDrawnBoxes[] = {
    {"FieldFrame", {71, 334, 338, 361}, 0x3D, 0x33, 0xF5, kWhite, false},
    {"CopyButton", {363, 334, 431, 361}, 0x71, 0x66, 0x15, 0x0F, true},
    {"EditMessageButton", {445, 334, 535, 361}, 0x71, 0x66, 0x07, 0x00, true},
};

std::uint8_t expectedFrameGrey(const DrawnBox& box, int x, int y) {
    const forms::PixelRect& r = box.outer;
    if (x == r.x0 || x == r.x1) return box.sideEdge;
    if (y == r.y0 || y == r.y1) return box.topAndBottomEdge;
    if (x == r.x0 + 1 || x == r.x1 - 1) return box.innerColumn;
    return box.inside;
}

bool isInside(const DrawnBox& box, int x, int y) {
    const forms::PixelRect& r = box.outer;
    return x > r.x0 + 1 && x < r.x1 - 1 && y > r.y0 && y < r.y1;
}

class DrawnBoxes : public testing::TestWithParam<DrawnBox> {};

// Inside a button only its text may differ from the fill, and only on the text's rows.
TEST_P(DrawnBoxes, EdgesInnerColumnsAndInsideHaveTheirGreys) {
    const DrawnBox& box = GetParam();
    const BmpPicture& picture = shippedBackground();
    for (int y = box.outer.y0; y <= box.outer.y1; ++y) {
        for (int x = box.outer.x0; x <= box.outer.x1; ++x) {
            const int grey = picture.grey(x, y);
            const bool textAllowed = box.hasText && isInside(box, x, y) && y >= kTextTop && y <= kTextBottom;
            if (textAllowed && grey == kButtonText) continue;
            ASSERT_EQ(grey, expectedFrameGrey(box, x, y)) << "(" << x << ", " << y << ")";
        }
    }
}

TEST_P(DrawnBoxes, IsSurroundedByWhite) {
    const forms::PixelRect r = GetParam().outer;
    const BmpPicture& picture = shippedBackground();
    for (int x = r.x0 - 1; x <= r.x1 + 1; ++x) {
        EXPECT_EQ(picture.grey(x, r.y0 - 1), kWhite) << "x " << x;
        EXPECT_EQ(picture.grey(x, r.y1 + 1), kWhite) << "x " << x;
    }
    for (int y = r.y0; y <= r.y1; ++y) {
        EXPECT_EQ(picture.grey(r.x0 - 1, y), kWhite) << "y " << y;
        EXPECT_EQ(picture.grey(r.x1 + 1, y), kWhite) << "y " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(AlongTheBottom, DrawnBoxes, testing::ValuesIn(kDrawnBoxes),
                         [](const testing::TestParamInfo<DrawnBox>& testCase) {
                             return std::string(testCase.param.name);
                         });

bool allWhite(const forms::PixelRect& r) {
    const BmpPicture& picture = shippedBackground();
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            if (picture.grey(x, y) != kWhite) return false;
    return true;
}

TEST(ControlsOverTheBottom, CodeFieldLiesOnTheFramesWhiteInside) {
    const forms::PixelRect field = controlPixels("Text1");
    EXPECT_TRUE(sameRect(field, {78, 338, 330, 359}));
    // 5 white columns left of it, 6 right, 3 rows above and 1 below, inside the frame.
    EXPECT_TRUE(allWhite({73, 335, 336, 360}));
}

TEST(ControlsOverTheBottom, CopyZoneCoversTheCopyButtonAndAWhiteMargin) {
    const forms::PixelRect zone = controlPixels("Label39");
    EXPECT_TRUE(sameRect(zone, {361, 333, 433, 364}));
    EXPECT_TRUE(allWhite({361, 333, 362, 364}));  // left margin
    EXPECT_TRUE(allWhite({432, 333, 433, 364}));  // right margin
    EXPECT_TRUE(allWhite({363, 333, 431, 333}));  // row above
    EXPECT_TRUE(allWhite({363, 362, 431, 364}));  // rows below
}

TEST(ControlsOverTheBottom, EditorLinkZoneCoversTheButtonButItsLeftEdge) {
    const forms::PixelRect zone = controlPixels("Label40");
    EXPECT_TRUE(sameRect(zone, {446, 334, 535, 362}));
    EXPECT_TRUE(allWhite({446, 362, 535, 362}));
}

// Clicks on these change nothing, so no control may lie over them.
TEST(ControlsOverTheBottom, NoControlCoversTheFrameTheCaptionOrTheButtonsLeftEdge) {
    const forms::Description& description = shippedDescription();
    const forms::PixelRect uncovered[] = {
        {71, 334, 72, 361},    // the frame's left edge and inner line
        {337, 334, 338, 361},  // its right inner line and edge
        {73, 334, 336, 334},   // its top edge
        {73, 361, 336, 361},   // its bottom edge
        {17, 334, 70, 361},    // the code caption and the white around it
        {445, 334, 445, 361},  // the edit-message button's left edge
    };
    for (const forms::PixelRect& r : uncovered)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                for (const forms::ControlRecord& control : description.controls)
                    EXPECT_FALSE(control.pixels().contains(x, y)) << control.name << " at (" << x << ", " << y << ")";
}

}  // namespace
