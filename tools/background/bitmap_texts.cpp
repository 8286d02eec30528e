/*
 * Draws fixed lines of text into a GreyImage, one character at a time, from a table of boxes and
 * greys. Each character is rendered as a one-bit bitmap, cropped to its ink, resized by fitInk to
 * exactly its box, and then only its inked pixels are set, so whatever was drawn earlier shows
 * between the strokes. A FreeType error or a character without ink ends the run with an exception,
 * leaving the characters before it in the image.
 */
#include "bitmap_texts.h"

#include "freetype_handles.h"
#include "ink_fitting.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace background {

namespace {

// Each character is drawn on its own, its ink stretched or shrunk onto its box: first to last
// inked column, top to bottom inked row. The font's own ink boxes are up to two pixels off.
struct BoxedCharacter {
    char32_t character;
    // Both ends are inclusive: x from 20 to 32 asks for 13 columns.
    int x0, x1, y0, y1;
};

struct TextLine {
    std::uint8_t grey;
    std::vector<BoxedCharacter> characters;
};

// Built once, on the first call. Positions are picture pixels, and each box stands alone, so
// changing one moves no other character.
const std::vector<TextLine>& textLines() {
    static const std::vector<TextLine> lines = {
        // The heading.
        {0x00,
         {{U'点', 20, 32, 17, 29},   {U'击', 34, 46, 17, 29},   {U'各', 48, 60, 17, 29},   {U'个', 62, 74, 17, 29},
          {U'图', 77, 88, 17, 29},   {U'案', 92, 102, 17, 29},  {U'即', 105, 117, 17, 29}, {U'可', 119, 131, 17, 29},
          {U'获', 133, 145, 17, 29}, {U'取', 147, 159, 17, 29}, {U'其', 161, 173, 17, 29}, {U'对', 176, 188, 17, 29},
          {U'应', 190, 202, 17, 29}, {U'的', 205, 215, 17, 29}, {U'U', 219, 225, 19, 28},  {U'B', 228, 234, 19, 28},
          {U'B', 237, 243, 19, 28},  {U'代', 245, 257, 17, 29}, {U'码', 260, 272, 17, 29}, {U'，', 275, 276, 25, 28},
          {U'直', 288, 300, 17, 28}, {U'接', 302, 314, 17, 29}, {U'复', 316, 328, 17, 29}, {U'制', 330, 342, 17, 29},
          {U'用', 344, 355, 17, 29}, {U'于', 359, 371, 17, 29}, {U'Q', 374, 382, 19, 28},  {U'Q', 385, 393, 19, 28},
          {U'空', 395, 407, 17, 29}, {U'间', 409, 421, 17, 29}, {U'留', 424, 434, 17, 29}, {U'言', 437, 449, 17, 29},
          {U'板', 451, 463, 17, 29}, {U'即', 466, 478, 17, 29}, {U'可', 480, 492, 17, 29}}},
        // The code caption.
        {0x11, {{U'代', 18, 30, 341, 353}, {U'码', 34, 46, 341, 353}, {U'：', 52, 53, 348, 352}}},
        // The copy button's text.
        {0xCC, {{U'复', 377, 389, 340, 352}, {U'制', 399, 411, 340, 352}}},
        // The edit-message button's text.
        {0xCC,
         {{U'编', 463, 474, 340, 352},
          {U'辑', 479, 491, 340, 352},
          {U'留', 495, 505, 340, 352},
          {U'言', 510, 522, 340, 352}}},
    };
    return lines;
}

// One-bit bitmaps pack eight pixels to a byte, the leftmost in the highest bit: x = 10 is byte 1
// of its row, mask 0x20. The row is cast to int because pitch is signed.
bool inked(const FT_Bitmap& bitmap, unsigned x, unsigned y) {
    const unsigned char byte = bitmap.buffer[static_cast<int>(y) * bitmap.pitch + static_cast<int>(x / 8)];
    return (byte & (0x80u >> (x % 8))) != 0;
}

// The bitmap's ink, cut down to the smallest box that holds it.
InkMask inkOf(const FT_Bitmap& bitmap) {
    bool anyInk = false;
    // The limits start crossed over, so that the first inked pixel sets all four.
    unsigned left = bitmap.width, top = bitmap.rows, right = 0, bottom = 0;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            if (!inked(bitmap, x, y)) continue;
            anyInk = true;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    // With no ink the limits are still crossed, and the unsigned sizes below would wrap around.
    if (!anyInk) throw std::runtime_error("the text font draws nothing for a character");
    InkMask ink(bottom - top + 1, InkRow(right - left + 1));
    for (unsigned y = top; y <= bottom; ++y)
        for (unsigned x = left; x <= right; ++x) ink[y - top][x - left] = inked(bitmap, x, y);
    return ink;
}

// The result lies in the face's glyph slot, which the next load overwrites, so it must be used
// before then; inkOf copies it at once.
const FT_Bitmap& loadMonochrome(FT_Face font, char32_t character) {
    checkFreeType(FT_Load_Char(font, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), "loading a text character");
    const FT_Bitmap& bitmap = font->glyph->bitmap;
    // inked() would misread any format other than eight pixels to a byte.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        throw std::runtime_error("the text font did not give a one-bit bitmap");
    return bitmap;
}

void drawCharacter(GreyImage& image, FT_Face font, const BoxedCharacter& boxed, std::uint8_t grey) {
    const InkMask ink =
        fitInk(inkOf(loadMonochrome(font, boxed.character)), static_cast<std::size_t>(boxed.x1 - boxed.x0 + 1),
               static_cast<std::size_t>(boxed.y1 - boxed.y0 + 1));
    for (std::size_t row = 0; row < ink.size(); ++row)
        for (std::size_t column = 0; column < ink[row].size(); ++column)
            if (ink[row][column])
                image.set(boxed.x0 + static_cast<int>(column), boxed.y0 + static_cast<int>(row), grey);
}

}  // namespace

// The chosen size stays set on the face and decides what FT_Load_Char renders, so it must be
// selected before the first character. A font without bitmap sizes fails here.
void drawBitmapTexts(GreyImage& image, FT_Face textFont) {
    // The font's one size, 13 pixels.
    checkFreeType(FT_Select_Size(textFont, 0), "choosing the text font's bitmap size");
    for (const TextLine& line : textLines())
        for (const BoxedCharacter& boxed : line.characters) drawCharacter(image, textFont, boxed, line.grey);
}

}  // namespace background
