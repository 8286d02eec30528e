#pragma once

#include "grey_image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace background {

// A Windows BMP of the image: 40-byte information header, 32 bits per pixel, BI_RGB,
// bottom-up rows, the fourth byte of every pixel 0. Same image, same bytes.
std::vector<std::uint8_t> encodeBmp(const GreyImage& image);

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace background
