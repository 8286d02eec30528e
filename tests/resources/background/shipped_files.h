#pragma once

#include "bmp_picture.h"
#include "description.h"

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::uint8_t> readFileBytes(const std::string& path);

// resources/background.bmp as committed, read once.
const std::vector<std::uint8_t>& shippedBackgroundBytes();
const BmpPicture& shippedBackground();

// resources/Form1.form through the program's own reader, read once: the zones' rectangles.
const forms::Description& shippedDescription();

// The pixels of a control's rectangle at 15 twips per pixel.
forms::PixelRect controlPixels(const std::string& name);
