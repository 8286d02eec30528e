#pragma once

#include "grey_image.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace background {

// The heading line, the code caption and the two buttons' texts, in the 13-pixel bitmap font
// without anti-aliasing. The buttons must be drawn first: the texts go over their fill.
void drawBitmapTexts(GreyImage& image, FT_Face textFont);

}  // namespace background
