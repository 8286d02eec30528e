#pragma once

#include "grey_image.h"

namespace background {

// The code field's frame and the two drawn buttons along the bottom (without their texts).
void drawBottomBoxes(GreyImage& image);

}  // namespace background
