// The file format, the greys and the white margins of the shipped picture.
#include "shipped_files.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int kWidth = 553;
constexpr int kHeight = 387;

TEST(BackgroundFormat, HeaderDescribesABottomUp32BitPictureOf553By387) {
    const BmpPicture& picture = shippedBackground();
    // The shift binds tighter than the or, so this is 0x42 | 0x4D00 = 0x4D42: the letters BM read
    // as a little-endian 16-bit number.
    EXPECT_EQ(picture.signature, 'B' | 'M' << 8);
    EXPECT_EQ(picture.infoHeaderSize, 40u);
    EXPECT_EQ(picture.pixelOffset, 14u + 40u);
    EXPECT_EQ(picture.width, kWidth);
    EXPECT_EQ(picture.height, kHeight);  // positive: the first row stored is the bottom row
    EXPECT_EQ(picture.planes, 1u);
    EXPECT_EQ(picture.bitsPerPixel, 32u);
    EXPECT_EQ(picture.compression, 0u);  // BI_RGB
    // 553 * 387 * 4 = 856044 bytes. At four bytes a pixel every row already ends on a four-byte
    // boundary, so there is no padding, and with the 54 header bytes the file has 856098.
    const std::size_t pixelBytes = std::size_t{kWidth} * kHeight * 4;
    EXPECT_EQ(picture.imageSize, pixelBytes);
    EXPECT_EQ(picture.fileSize, shippedBackgroundBytes().size());
    EXPECT_EQ(shippedBackgroundBytes().size(), 54 + pixelBytes);
}

// Comparing a single grey per pixel, as the other tests do, describes the picture fully only while
// its three colour bytes agree.
TEST(BackgroundFormat, EveryPixelIsAGreyWithItsFourthByteZero) {
    const BmpPicture& picture = shippedBackground();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto& p = picture.pixel(x, y);
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2] && p[3] == 0) << "pixel (" << x << ", " << y << ")";
        }
    }
}

TEST(BackgroundFormat, HoldsExactlyTheTwentyNineGreys) {
    const std::set<int> expected = {0xFF, 0x00, 0x11,
                                    // the glyphs' anti-aliasing, darkest first
                                    0x1F, 0x2E, 0x3D, 0x4C, 0x5B, 0x6A, 0x79, 0x88, 0x96, 0xA5, 0xB4, 0xC3, 0xD2, 0xE1,
                                    0xF0, 0xCC, 0xD9, 0xE5,
                                    0xF2,                           // the dashes
                                    0x33, 0xF5,                     // the field frame
                                    0x71, 0x66, 0x15, 0x0F, 0x07};  // the buttons
    // A grey listed twice would vanish silently in the set; the count catches it.
    ASSERT_EQ(expected.size(), 29u);
    const BmpPicture& picture = shippedBackground();
    std::set<int> found;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) found.insert(picture.grey(x, y));
    // Equality works both ways: an unlisted grey fails, and so does a listed one that no pixel
    // has.
    EXPECT_EQ(found, expected);
}

struct Span {
    int first;
    int last;
};

TEST(BackgroundFormat, MarginsAndTheGapsBetweenItsBandsAreWhite) {
    // The rows left out hold the drawing: 17-29 the heading, 39 the dashed rule, 61-99, 129-171,
    // 199-239 and 264-307 the glyphs, 334-361 the caption, frame and buttons.
    const Span whiteRows[] = {{0, 16}, {30, 38}, {40, 60}, {100, 128}, {172, 198}, {240, 263}, {308, 333}, {362, 386}};
    const Span whiteColumns[] = {{0, 16}, {536, 552}};
    const BmpPicture& picture = shippedBackground();
    for (const Span& rows : whiteRows)
        for (int y = rows.first; y <= rows.last; ++y)
            for (int x = 0; x < kWidth; ++x) ASSERT_EQ(picture.grey(x, y), 0xFF) << "row " << y << ", x " << x;
    for (const Span& columns : whiteColumns)
        for (int x = columns.first; x <= columns.last; ++x)
            for (int y = 0; y < kHeight; ++y) ASSERT_EQ(picture.grey(x, y), 0xFF) << "column " << x << ", y " << y;
}

}  // namespace
