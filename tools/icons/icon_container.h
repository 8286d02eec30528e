#pragma once

#include "bytes.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace icons {

// One image of an ICO or CUR file: its directory entry's fields and its DIB.
struct ContainerImage {
    int width;
    int height;
    std::uint8_t colourCount;  // palette entries, 0 for direct colour
    std::uint16_t planesOrHotSpotX;
    std::uint16_t bitsPerPixelOrHotSpotY;
    Bytes dib;
};

ContainerImage iconImage(int size, int bitsPerPixel, Bytes dib);
ContainerImage cursorImage(int size, std::uint8_t colourCount, int hotSpotX, int hotSpotY, Bytes dib);

enum class ContainerType : std::uint16_t { Icon = 1, Cursor = 2 };

// The directory, then the images in the given order.
Bytes containerFile(ContainerType type, const std::vector<ContainerImage>& images);

}  // namespace icons
