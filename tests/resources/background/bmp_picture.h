#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

// A 32-bit BMP as its file stores it: the header fields and the pixels, top row first.
struct BmpPicture {
    std::uint16_t signature = 0;
    std::uint32_t fileSize = 0;
    std::uint32_t pixelOffset = 0;
    std::uint32_t infoHeaderSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive for bottom-up rows
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;

    // Blue, green, red and the fourth byte.
    std::vector<std::array<std::uint8_t, 4>> pixels;

    const std::array<std::uint8_t, 4>& pixel(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    // The red byte; the format test checks that every pixel is a grey.
    std::uint8_t grey(int x, int y) const { return pixel(x, y)[2]; }
};

// Reads a bottom-up, uncompressed 32-bit BMP; throws std::runtime_error for anything else.
BmpPicture readBmp(const std::vector<std::uint8_t>& bytes);
