/*
 * Checks the shipped window icon at three depths: the directory and the layout of its images, the
 * rules that tie alpha, mask and 24-bit colours together, and the look of the design at chosen
 * pixels. The fixture loads the file once, and the tests decode images from it through icon_file's
 * reader. Lookups by size and depth go through the table of expected images, so they hold only
 * while the file keeps that order, which the directory test checks. The last test runs the
 * generator and compares its output with the file.
 */
#include "window_icon.h"
#include "icon_file.h"
#include "same_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

using icon_file::IconDib;
using icon_file::Rgba;

struct ImageKind {
    int size;
    int bitsPerPixel;
};

// The order in which the images must appear.
constexpr std::array<ImageKind, 6> kImages = {{{16, 24}, {16, 32}, {32, 24}, {32, 32}, {48, 24}, {48, 32}}};

// Splits 0xRRGGBB into channels and sets full alpha: 0x1941A5 becomes 25, 65, 165 and 255.
Rgba opaque(std::uint32_t rgb) {
    return {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF), 255};
}

// The file is read once for the suite. SetUp repeats the check before each test, so a missing file
// is reported with its path before a test tries to decode it.
class WindowIcon : public ::testing::Test {
protected:
    static void SetUpTestSuite() { file_ = icon_file::readFile(WINDOW_ICON_PATH); }

    void SetUp() override { ASSERT_FALSE(file_.empty()) << "cannot read " << WINDOW_ICON_PATH; }

    // Parses the directory again and copies the image out on each call, so tests keep the result
    // outside their pixel loops. A bad index throws.
    static IconDib image(std::size_t index) {
        return IconDib(icon_file::entryBytes(file_, icon_file::readDirectory(file_).entries.at(index)));
    }

    static IconDib image(int size, int bitsPerPixel) {
        // Finds the image by its place in kImages without looking at the directory: 32 pixels at
        // 24 bits is index 2.
        for (std::size_t i = 0; i < kImages.size(); ++i)
            if (kImages[i].size == size && kImages[i].bitsPerPixel == bitsPerPixel) return image(i);
        throw std::invalid_argument("no such image");
    }

    static icon_file::Bytes file_;
};

icon_file::Bytes WindowIcon::file_;

TEST_F(WindowIcon, DirectoryListsTheSixImagesInOrderBackToBack) {
    const icon_file::Directory directory = icon_file::readDirectory(file_);
    EXPECT_EQ(directory.reserved, 0);
    EXPECT_EQ(directory.type, 1);
    ASSERT_EQ(directory.entries.size(), kImages.size());
    // The first image follows the header and six entries: 6 + 16 * 6 = 102.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(kImages.size());
    for (std::size_t i = 0; i < kImages.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const icon_file::DirectoryEntry& entry = directory.entries[i];
        EXPECT_EQ(entry.width, kImages[i].size);
        EXPECT_EQ(entry.height, kImages[i].size);
        EXPECT_EQ(entry.colourCount, 0);
        EXPECT_EQ(entry.reserved, 0);
        EXPECT_EQ(entry.planesOrHotSpotX, 1);
        EXPECT_EQ(entry.bitsPerPixelOrHotSpotY, kImages[i].bitsPerPixel);
        EXPECT_EQ(entry.offset, offset);
        // Adding each size gives the next expected offset, so a gap or an overlap fails; after the
        // last image the sum must equal the file's size.
        offset += entry.size;
    }
    EXPECT_EQ(offset, file_.size());
}

TEST_F(WindowIcon, EachImageIsABitmapWithoutPaletteAndItsMask) {
    for (std::size_t i = 0; i < kImages.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const IconDib dib = image(i);
        EXPECT_EQ(dib.header().size, 40u);
        EXPECT_EQ(dib.header().width, kImages[i].size);
        // The height covers the colour plane and the mask, so a 16-pixel image says 32.
        EXPECT_EQ(dib.header().height, 2 * kImages[i].size);
        EXPECT_EQ(dib.header().planes, 1);
        EXPECT_EQ(dib.header().bitsPerPixel, kImages[i].bitsPerPixel);
        EXPECT_EQ(dib.header().compression, 0u);
        EXPECT_EQ(dib.header().coloursUsed, 0u);
        // The entry must cover header and planes with nothing left over: 40 + (144 + 8) * 48 =
        // 7336 bytes for 48 pixels at 24 bits.
        EXPECT_EQ(dib.expectedSize(), icon_file::readDirectory(file_).entries[i].size);
    }
}

TEST_F(WindowIcon, AlphaImagesMaskExactlyTheFullyTransparentPixelsWhichHaveColourZero) {
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        const IconDib dib = image(size, 32);
        int softEdgePixels = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Rgba pixel = dib.colour(x, y);
                // The mask must agree with alpha in both directions: a pixel with alpha 1 already
                // has to be unmasked.
                EXPECT_EQ(dib.andBit(x, y), pixel.a == 0) << "at (" << x << ", " << y << ")";
                if (pixel.a == 0) {
                    // The raw value includes the colour bytes, so a transparent pixel with
                    // leftover colour fails.
                    EXPECT_EQ(dib.colourValue(x, y), 0u) << "at (" << x << ", " << y << ")";
                }
                softEdgePixels += pixel.a > 0 && pixel.a < 255;
            }
        }
        // Without partly transparent pixels, an icon with hard, jagged edges would pass the checks
        // above.
        EXPECT_GT(softEdgePixels, 0);
    }
}

TEST_F(WindowIcon, EachTwentyFourBitImageIsItsAlphaTwinLaidOnWhite) {
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        const IconDib twin = image(size, 32);
        const IconDib flat = image(size, 24);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Rgba source = twin.colour(x, y);
                const int a = source.a;
                // Blends a channel over white with truncating division: c = 100 at alpha 200 gives
                // (20000 + 14025) / 255 = 133.
                const auto onWhite = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
                // A 24-bit image can't hold partial alpha, so a pixel is either kept in full or
                // masked. At 128 it stays, blended with white; at 127 it must be black and masked.
                const bool stays = a >= 128;
                const Rgba expected =
                    stays ? Rgba{onWhite(source.r), onWhite(source.g), onWhite(source.b), 255} : Rgba{0, 0, 0, 255};
                EXPECT_EQ(flat.colour(x, y), expected) << "at (" << x << ", " << y << ")";
                EXPECT_EQ(flat.andBit(x, y), !stays) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(WindowIcon, DiscFillsColumnsAndRowsOneTo46At48Pixels) {
    const IconDib dib = image(48, 32);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const bool inside = x >= 1 && x <= 46 && y >= 1 && y <= 46;
            // This loop only proves that nothing lies outside the square; the corners within it
            // aren't tested. The loops below show that the disc reaches all four sides.
            if (!inside) {
                EXPECT_EQ(dib.colour(x, y).a, 0) << "at (" << x << ", " << y << ")";
            }
        }
    }
    // With 48 pixels the centre falls between 23 and 24, so both are tried at each edge.
    for (int middle : {23, 24}) {
        for (int edge : {1, 46}) {
            EXPECT_GT(dib.colour(edge, middle).a, 0) << "column " << edge << ", row " << middle;
            EXPECT_GT(dib.colour(middle, edge).a, 0) << "row " << edge << ", column " << middle;
        }
    }
}

struct DesignPoint {
    int x;
    int y;
    Rgba colour;
    const char* what;
};

TEST_F(WindowIcon, ShowsTheDesignColoursAt48Pixels) {
    const std::array<DesignPoint, 8> points = {{
        {2, 23, opaque(0x1941A5), "dark-blue rim"},
        {45, 24, opaque(0x1941A5), "dark-blue rim"},
        {5, 23, opaque(0x33BBED), "sky-blue band"},
        {23, 5, opaque(0xCCEEFB), "highlight on the band's top"},
        {30, 30, opaque(0xFFFFFF), "white middle of the inner disc"},
        {23, 26, opaque(0xFF0000), "pure red along the head's lower side"},
        {24, 26, opaque(0xFF0000), "pure red along the head's lower side"},
        {21, 30, opaque(0x82D1F3), "shadow on the shaft's lower right"},
    }};
    const IconDib dib = image(48, 32);
    for (const DesignPoint& point : points)
        EXPECT_EQ(dib.colour(point.x, point.y), point.colour)
            << point.what << " at (" << point.x << ", " << point.y << ")";

    // The head's top is checked as a range instead of one colour: full red, with equal green and
    // blue from 0x79 to 0x8F.
    const Rgba headTop = dib.colour(23, 22);
    EXPECT_EQ(headTop.r, 255) << "light red on the head's top";
    EXPECT_EQ(headTop.g, headTop.b);
    EXPECT_GE(headTop.g, 0x79);
    EXPECT_LE(headTop.g, 0x8F);
}

TEST_F(WindowIcon, SixteenPixelImagesHaveTheRedHeadAndNoPlaySign) {
    const Rgba playSign = image(48, 32).colour(29, 24);
    // Makes sure that the sampled pixel is bluish. If it hit another part of the design, the
    // search for its colour below would prove nothing.
    ASSERT_GT(playSign.b, playSign.r) << "the 48-pixel play sign is pale blue";
    for (int bitsPerPixel : {24, 32}) {
        SCOPED_TRACE(bitsPerPixel);
        const IconDib dib = image(16, bitsPerPixel);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The head is the 2 by 2 block in the middle of the 16 pixels, columns and rows 7
                // and 8.
                const bool head = x >= 7 && x <= 8 && y >= 7 && y <= 8;
                if (head) {
                    EXPECT_EQ(dib.colour(x, y), opaque(0xFF0000)) << "head at (" << x << ", " << y << ")";
                }
                // This compares exact colours, alpha included, so it rules out that one colour and
                // not similar blues.
                EXPECT_NE(dib.colour(x, y), playSign) << "play sign's colour at (" << x << ", " << y << ")";
            }
        }
        // Row 3 crosses from the rim to the band between columns 2 and 3, which pins the rim's
        // inner edge there.
        EXPECT_EQ(dib.colour(2, 3), opaque(0x1941A5)) << "rim";
        EXPECT_EQ(dib.colour(3, 3), opaque(0x33BBED)) << "band";
    }
}

// Fails when the generator changes without the file being written again, or the file is edited by
// hand.
TEST_F(WindowIcon, RegeneratingGivesTheSameBytes) { EXPECT_TRUE(sameBytes(icons::windowIconFile(), file_)); }

}  // namespace
