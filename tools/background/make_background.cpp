// Writes the window's background picture:
//   make_background OUTPUT [SYMBOL_FONT [TEXT_FONT]]
#include "bitmap_texts.h"
#include "bmp_file.h"
#include "bottom_boxes.h"
#include "dashed_rule.h"
#include "freetype_handles.h"
#include "grey_image.h"
#include "symbol_glyphs.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

constexpr int kPictureWidth = 553;
constexpr int kPictureHeight = 387;

// The order matters: the symbols check their box edges for pixels that are not white, which relies
// on the white start, and the boxes' fill would cover the texts if it came later.
background::GreyImage drawBackground(FT_Library library, FT_Face symbolFont, FT_Face textFont) {
    background::GreyImage picture(kPictureWidth, kPictureHeight, background::kWhite);
    background::drawDashedRule(picture);
    background::drawSymbolGlyphs(picture, library, symbolFont);
    background::drawBottomBoxes(picture);
    background::drawBitmapTexts(picture, textFont);
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means a wrong command line, 1 a failure while working.
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: " << argv[0] << " OUTPUT [SYMBOL_FONT [TEXT_FONT]]\n";
        return 2;
    }
    const std::string output = argv[1];
    const std::string symbolFontPath = argc > 2 ? argv[2] : DEFAULT_SYMBOL_FONT;
    // The arguments go by position, so a text font can be given only after a symbol font.
    const std::string textFontPath = argc > 3 ? argv[3] : DEFAULT_TEXT_FONT;
    try {
        // Locals are destroyed in reverse order, so declaring the library first releases both
        // faces before it, also when an exception is thrown.
        const background::UniqueFreeTypeLibrary library = background::openFreeType();
        const background::UniqueFreeTypeFace symbolFont = background::openFace(library.get(), symbolFontPath);
        const background::UniqueFreeTypeFace textFont = background::openFace(library.get(), textFontPath);
        const background::GreyImage picture = drawBackground(library.get(), symbolFont.get(), textFont.get());
        // The output is opened only once drawing and encoding have succeeded, so an earlier
        // failure leaves an existing file untouched.
        background::writeFile(output, background::encodeBmp(picture));
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
