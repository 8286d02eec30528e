#pragma once

#include "grey_image.h"

namespace background {

// The dashed rule under the heading line, on row 39.
void drawDashedRule(GreyImage& image);

}  // namespace background
