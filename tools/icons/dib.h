#pragma once

#include "bytes.h"

#include <cstdint>
#include <functional>

namespace icons {

// The value of one pixel of a bitmap plane: a palette index, a mask bit, or B | G << 8 |
// R << 16 (| A << 24) for direct colour.
using PixelValue = std::function<std::uint32_t(int x, int y)>;

struct DibPlanes {
    int width;
    int height;
    int bitsPerPixel;
    std::vector<std::uint32_t> palette;  // as B | G << 8 | R << 16; empty for direct colour
    PixelValue colour;
    PixelValue andMask;  // 1 where the screen shows through
};

// An icon or cursor image: BITMAPINFOHEADER (with the height doubled to cover both planes),
// palette, colour plane, AND mask.
Bytes iconDib(const DibPlanes& planes);

}  // namespace icons
