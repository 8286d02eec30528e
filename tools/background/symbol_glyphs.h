#pragma once

#include "grey_image.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace background {

// The 38 symbol glyphs, each scaled into its box, in #111111 with 16 levels of anti-aliasing.
// Throws if a glyph fails to fill its box to every side.
void drawSymbolGlyphs(GreyImage& image, FT_Library library, FT_Face symbolFont);

}  // namespace background
