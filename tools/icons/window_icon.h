#pragma once

#include "bytes.h"

namespace icons {

// Six images: 16, 32 and 48 pixels, each at 24 then 32 bits per pixel.
Bytes windowIconFile();

}  // namespace icons
