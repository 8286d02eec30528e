/*
 * Checks the hand cursor file from the outside in: its directory and hot spot, the header and
 * palette of its image, then the pixels against a picture drawn in text. The fixture loads the
 * file once, and the tests decode it with icon_file's reader instead of the generator's code. The
 * last test runs the generator and compares its output with the file, so a change to either one
 * alone is noticed.
 */
#include "hand_cursor.h"
#include "icon_file.h"
#include "same_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace {

using icon_file::IconDib;

// The hand as it must look: X black, o white, . transparent (columns 0-16, rows 0-21).
const std::array<std::string, 22> kExpectedHand = {
    ".....XX..........", "....XooX.........", "....XooX.........", "....XooX.........", "....XooX.........",
    "....XooXXX.......", "....XooXooXXX....", "....XooXooXooXX..", "....XooXooXooXoX.", "XXX.XooXooXooXooX",
    "XooXXooooooooXooX", "XoooXoooooooooooX", ".XooXoooooooooooX", "..XoXoooooooooooX", "..XoooooooooooooX",
    "...XooooooooooooX", "...XoooooooooooX.", "....XooooooooooX.", "....XooooooooooX.", ".....XooooooooX..",
    ".....XooooooooX..", ".....XXXXXXXXXX..",
};

constexpr int kSize = 32;

// The file is read once for the suite and shared by the tests, which don't change it. SetUp runs
// before each test, so an unreadable file fails with its path instead of an out_of_range exception
// from the reader.
class HandCursor : public ::testing::Test {
protected:
    static void SetUpTestSuite() { file_ = icon_file::readFile(HAND_CURSOR_PATH); }

    void SetUp() override { ASSERT_FALSE(file_.empty()) << "cannot read " << HAND_CURSOR_PATH; }

    static IconDib image() {
        return IconDib(icon_file::entryBytes(file_, icon_file::readDirectory(file_).entries.at(0)));
    }

    // X, o or . as the picture shows it; I for the screen-inverting combination.
    static char pixel(const IconDib& dib, int x, int y) {
        // The two planes together choose the result. With the AND bit clear the palette colour is
        // drawn: 0 black, 1 white. With it set, colour 0 keeps the screen and colour 1 inverts it.
        const bool colourBit = dib.colourValue(x, y) != 0;
        if (dib.andBit(x, y)) return colourBit ? 'I' : '.';
        return colourBit ? 'o' : 'X';
    }

    static icon_file::Bytes file_;
};

icon_file::Bytes HandCursor::file_;

TEST_F(HandCursor, DirectoryHoldsOne32PixelImageWithTheHotSpotOnTheFingerTip) {
    const icon_file::Directory directory = icon_file::readDirectory(file_);
    EXPECT_EQ(directory.reserved, 0);
    EXPECT_EQ(directory.type, 2);
    ASSERT_EQ(directory.entries.size(), 1u);
    const icon_file::DirectoryEntry& entry = directory.entries[0];
    EXPECT_EQ(entry.width, kSize);
    EXPECT_EQ(entry.height, kSize);
    // Column 6 of row 0 is the right one of the two black pixels at the finger tip.
    EXPECT_EQ(entry.planesOrHotSpotX, 6);
    EXPECT_EQ(entry.bitsPerPixelOrHotSpotY, 0);
    // The image follows the 6-byte header and the single 16-byte entry directly, at byte 22.
    EXPECT_EQ(entry.offset, 6u + 16u);
    EXPECT_EQ(entry.offset + entry.size, file_.size());
}

TEST_F(HandCursor, ImageIsOneBitWithABlackAndWhitePalette) {
    const IconDib dib = image();
    EXPECT_EQ(dib.header().size, 40u);
    EXPECT_EQ(dib.header().width, kSize);
    // The header counts the rows of the colour plane and the AND mask together, so 32 pixels are
    // stored as 64.
    EXPECT_EQ(dib.header().height, 2 * kSize);
    EXPECT_EQ(dib.header().planes, 1);
    EXPECT_EQ(dib.header().bitsPerPixel, 1);
    EXPECT_EQ(dib.header().compression, 0u);
    // 40 header bytes, 2 palette entries of 4 bytes, and 32 rows of 4 bytes in each plane make
    // 304.
    EXPECT_EQ(dib.expectedSize(), icon_file::readDirectory(file_).entries[0].size);
    EXPECT_EQ(dib.paletteEntry(0), 0x000000u);
    EXPECT_EQ(dib.paletteEntry(1), 0xFFFFFFu);
}

TEST_F(HandCursor, EveryPixelMatchesTheHandAndTheRestIsTransparent) {
    const IconDib dib = image();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The picture covers 17 by 22 pixels; outside it the cursor must be transparent, and
            // the strings must not be indexed.
            const bool inPicture = y < static_cast<int>(kExpectedHand.size()) && x < 17;
            const char expected =
                inPicture ? kExpectedHand[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] : '.';
            EXPECT_EQ(pixel(dib, x, y), expected) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(HandCursor, FingerTipIsTwoBlackPixelsBetweenTransparentOnes) {
    const IconDib dib = image();
    const std::map<int, char> tipRow = {{4, '.'}, {5, 'X'}, {6, 'X'}, {7, '.'}};
    for (const auto& [x, expected] : tipRow) EXPECT_EQ(pixel(dib, x, 0), expected) << "at (" << x << ", 0)";
}

TEST_F(HandCursor, Has75Black158White791TransparentAndNoInvertingPixel) {
    const IconDib dib = image();
    std::map<char, int> counts;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) ++counts[pixel(dib, x, y)];
    // The counts add up to 32 * 32 = 1024: 75 + 158 + 791 + 0.
    EXPECT_EQ(counts['X'], 75);
    EXPECT_EQ(counts['o'], 158);
    EXPECT_EQ(counts['.'], 791);
    EXPECT_EQ(counts['I'], 0);
}

TEST_F(HandCursor, RegeneratingGivesTheSameBytes) { EXPECT_TRUE(sameBytes(icons::handCursorFile(), file_)); }

}  // namespace
