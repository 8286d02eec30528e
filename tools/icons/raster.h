#pragma once

#include <cstdint>
#include <vector>

namespace icons {

// Straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r, g, b, a;
};

// A square image, row 0 at the top.
class Raster {
public:
    explicit Raster(int size) : size_(size), pixels_(static_cast<std::size_t>(size * size), Rgba{0, 0, 0, 0}) {}

    int size() const { return size_; }
    Rgba& at(int x, int y) { return pixels_[index(x, y)]; }
    const Rgba& at(int x, int y) const { return pixels_[index(x, y)]; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * size_ + x); }

    int size_;
    std::vector<Rgba> pixels_;
};

}  // namespace icons
