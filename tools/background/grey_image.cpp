/*
 * Keeps the picture as one flat array of greys, with every read and write of a pixel going through
 * indexOf, which checks the bounds.
 */
#include "grey_image.h"

#include <stdexcept>
#include <string>

namespace background {

GreyImage::GreyImage(int width, int height, std::uint8_t grey)
    : width_(width),
      height_(height),
      greys_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), grey) {}

std::uint8_t GreyImage::at(int x, int y) const { return greys_[indexOf(x, y)]; }

void GreyImage::set(int x, int y, std::uint8_t grey) { greys_[indexOf(x, y)] = grey; }

// Both corners are inclusive, and a box with its ends reversed paints nothing.
void GreyImage::fill(const forms::PixelRect& box, std::uint8_t grey) {
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x) set(x, y, grey);
}

std::size_t GreyImage::indexOf(int x, int y) const {
    // Drawing off the picture is a mistake in a table of positions; say where.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is off the picture");
    // Rows lie end to end: with a width of 553, pixel (2, 1) is element 555.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

}  // namespace background
