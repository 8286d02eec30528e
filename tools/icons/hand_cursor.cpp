/*
 * Turns a character drawing into a two-colour cursor file. Two callbacks read the same drawing,
 * one for the palette index and one for the mask, and the resulting DIB is wrapped as the only
 * image of a container.
 */
#include "hand_cursor.h"

#include "dib.h"
#include "icon_container.h"

#include <array>
#include <string_view>

namespace icons {

namespace {

constexpr int kSize = 32;
constexpr int kHotSpotX = 6;
constexpr int kHotSpotY = 0;

// X black, o white, . transparent; everything beyond these rows and columns is transparent.
constexpr std::array<std::string_view, 22> kHand = {
    ".....XX..........", "....XooX.........", "....XooX.........", "....XooX.........", "....XooX.........",
    "....XooXXX.......", "....XooXooXXX....", "....XooXooXooXX..", "....XooXooXooXoX.", "XXX.XooXooXooXooX",
    "XooXXooooooooXooX", "XoooXoooooooooooX", ".XooXoooooooooooX", "..XoXoooooooooooX", "..XoooooooooooooX",
    "...XooooooooooooX", "...XoooooooooooX.", "....XooooooooooX.", "....XooooooooooX.", ".....XooooooooX..",
    ".....XooooooooX..", ".....XXXXXXXXXX..",
};

constexpr std::uint32_t kBlackIndex = 0;
constexpr std::uint32_t kWhiteIndex = 1;

// Pads the drawing to the full cursor size. The first row's length stands for every row's, so the
// rows must be equally long; x and y must not be negative.
char handPixel(int x, int y) {
    if (y >= static_cast<int>(kHand.size()) || x >= static_cast<int>(kHand[0].size())) return '.';
    return kHand[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

}  // namespace

Bytes handCursorFile() {
    // Both 'X' and '.' get the black index, and only the mask tells them apart. Transparent pixels
    // need black, since a masked pixel's colour is XORed with the screen and 0 leaves it
    // unchanged.
    DibPlanes planes{kSize,
                     kSize,
                     1,
                     {0x000000, 0xFFFFFF},
                     [](int x, int y) { return handPixel(x, y) == 'o' ? kWhiteIndex : kBlackIndex; },
                     [](int x, int y) { return handPixel(x, y) == '.' ? 1u : 0u; }};
    return containerFile(ContainerType::Cursor, {cursorImage(kSize, 2, kHotSpotX, kHotSpotY, iconDib(planes))});
}

}  // namespace icons
