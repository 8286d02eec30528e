#pragma once

#include "geometry.h"

#include <cstdint>
#include <vector>

namespace background {

constexpr std::uint8_t kWhite = 0xFF;

// A picture in which every pixel is a grey, stored top row first.
class GreyImage {
public:
    GreyImage(int width, int height, std::uint8_t grey);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t at(int x, int y) const;
    void set(int x, int y, std::uint8_t grey);
    void fill(const forms::PixelRect& box, std::uint8_t grey);

private:
    std::size_t indexOf(int x, int y) const;

    int width_;
    int height_;
    std::vector<std::uint8_t> greys_;
};

}  // namespace background
