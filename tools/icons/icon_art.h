#pragma once

#include "raster.h"

namespace icons {

// The window icon's picture at 16, 32 or 48 pixels, with soft-edged alpha; colour 0 wherever
// alpha is 0.
Raster drawWindowIcon(int size);

}  // namespace icons
