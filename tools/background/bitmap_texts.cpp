#include "bitmap_texts.h"

#include "freetype_handles.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace background {

namespace {

// Each character is placed on its own, so that its ink's top-left corner lands exactly here
// whatever blank margin the font gives it.
struct PlacedCharacter {
    char32_t character;
    int inkLeft;
    int inkTop;
};

struct TextLine {
    std::uint8_t grey;
    std::vector<PlacedCharacter> characters;
};

const std::vector<TextLine>& textLines() {
    static const std::vector<TextLine> lines = {
        // The heading: ideographs from row 17, the capitals from row 19, the comma from row 25.
        // This font's 案 is two columns wider than the 92-102 it stands in, so it is centred
        // there rather than started at 92, where it would run into 即.
        {0x00, {{U'点', 20, 17},  {U'击', 34, 17},  {U'各', 48, 17},  {U'个', 62, 17},
                {U'图', 77, 17},  {U'案', 91, 17},  {U'即', 105, 17}, {U'可', 119, 17},
                {U'获', 133, 17}, {U'取', 147, 17}, {U'其', 161, 17}, {U'对', 176, 17},
                {U'应', 190, 17}, {U'的', 205, 17}, {U'U', 219, 19},  {U'B', 228, 19},
                {U'B', 237, 19},  {U'代', 245, 17}, {U'码', 260, 17}, {U'，', 275, 25},
                {U'直', 288, 17}, {U'接', 302, 17}, {U'复', 316, 17}, {U'制', 330, 17},
                {U'用', 344, 17}, {U'于', 359, 17}, {U'Q', 374, 19},  {U'Q', 385, 19},
                {U'空', 395, 17}, {U'间', 409, 17}, {U'留', 424, 17}, {U'言', 437, 17},
                {U'板', 451, 17}, {U'即', 466, 17}, {U'可', 480, 17}}},
        // The code caption. This font's colon is 7 rows high; it is centred on row 350,
        // between the caption's rows 341 and 353 like the dots it stands for.
        {0x11, {{U'代', 18, 341}, {U'码', 34, 341}, {U'：', 52, 347}}},
        // The copy button's text.
        {0xCC, {{U'复', 377, 340}, {U'制', 399, 340}}},
        // The edit-message button's text.
        {0xCC, {{U'编', 463, 340}, {U'辑', 479, 340}, {U'留', 495, 340}, {U'言', 510, 340}}},
    };
    return lines;
}

bool inked(const FT_Bitmap& bitmap, unsigned x, unsigned y) {
    const unsigned char byte =
        bitmap.buffer[static_cast<int>(y) * bitmap.pitch + static_cast<int>(x / 8)];
    return (byte & (0x80u >> (x % 8))) != 0;
}

// The smallest box holding the bitmap's ink, in bitmap coordinates.
forms::PixelRect inkBounds(const FT_Bitmap& bitmap) {
    forms::PixelRect ink{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), -1, -1};
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            if (!inked(bitmap, x, y)) continue;
            const int column = static_cast<int>(x);
            const int row = static_cast<int>(y);
            if (column < ink.x0) ink.x0 = column;
            if (column > ink.x1) ink.x1 = column;
            if (row < ink.y0) ink.y0 = row;
            if (row > ink.y1) ink.y1 = row;
        }
    }
    if (ink.x1 < 0) throw std::runtime_error("the text font draws nothing for a character");
    return ink;
}

const FT_Bitmap& loadMonochrome(FT_Face font, char32_t character) {
    checkFreeType(FT_Load_Char(font, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO),
                  "loading a text character");
    const FT_Bitmap& bitmap = font->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        throw std::runtime_error("the text font did not give a one-bit bitmap");
    return bitmap;
}

void drawCharacter(GreyImage& image, FT_Face font, const PlacedCharacter& placed,
                   std::uint8_t grey) {
    const FT_Bitmap& bitmap = loadMonochrome(font, placed.character);
    const forms::PixelRect ink = inkBounds(bitmap);
    for (int y = ink.y0; y <= ink.y1; ++y)
        for (int x = ink.x0; x <= ink.x1; ++x)
            if (inked(bitmap, static_cast<unsigned>(x), static_cast<unsigned>(y)))
                image.set(placed.inkLeft + x - ink.x0, placed.inkTop + y - ink.y0, grey);
}

}  // namespace

void drawBitmapTexts(GreyImage& image, FT_Face textFont) {
    // The font's one size, 13 pixels.
    checkFreeType(FT_Select_Size(textFont, 0), "choosing the text font's bitmap size");
    for (const TextLine& line : textLines())
        for (const PlacedCharacter& placed : line.characters)
            drawCharacter(image, textFont, placed, line.grey);
}

}  // namespace background
