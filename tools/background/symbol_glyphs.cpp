#include "symbol_glyphs.h"

#include "freetype_handles.h"

#include FT_BBOX_H
#include FT_OUTLINE_H

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace background {

namespace {

struct SymbolGlyph {
    const char* zone;
    char32_t codePoint;
    forms::PixelRect box;  // the glyph box: every pixel of the glyph, anti-aliasing included
};

constexpr SymbolGlyph kSymbolGlyphs[] = {
    {"Label1", U'\u2744', {20, 63, 48, 95}},           // snowflake
    {"Label2", U'\u2721', {71, 63, 98, 95}},           // star of David
    {"Label3", U'\U0001F3F3', {121, 61, 150, 99}},     // white flag
    {"Label4", U'\u270C', {173, 61, 191, 95}},         // victory hand
    {"Label5", U'\u263A', {212, 63, 245, 95}},         // smiling face
    {"Label6", U'\U0001F610', {264, 63, 297, 95}},     // neutral face
    {"Label7", U'\u2639', {316, 63, 349, 95}},         // frowning face
    {"Label8", U'\U0001F56F', {370, 63, 382, 95}},     // candle
    {"Label9", U'\u262A', {405, 63, 436, 95}},         // star and crescent
    {"Label10", U'\u271E', {459, 63, 484, 95}},        // shadowed white Latin cross
    {"Label11", U'\u2620', {507, 63, 528, 95}},        // skull and crossbones
    {"Label12", U'\u2653', {20, 131, 46, 163}},        // Pisces
    {"Label13", U'\u264E', {69, 131, 103, 159}},       // Libra
    {"Label14", U'\u2650', {126, 131, 158, 163}},      // Sagittarius
    {"Label15", U'\u2652', {181, 134, 220, 160}},      // Aquarius
    {"Label16", U'\U0001F670', {243, 138, 285, 167}},  // script ligature et
    {"Label17", U'\u2318', {304, 131, 335, 163}},      // place of interest
    {"Label18", U'\u2756', {358, 131, 389, 163}},      // black diamond minus white X
    {"Label19", U'\U0001F5CB', {412, 131, 435, 163}},  // empty document
    {"Label20", U'\U0001F5D0', {457, 131, 489, 171}},  // pages
    {"Label21", U'\u275E', {509, 129, 529, 144}},      // heavy double comma quotation mark
    {"Label22", U'\U0001F589', {18, 199, 59, 231}},    // lower left pencil
    {"Label23", U'\u270D', {78, 208, 114, 231}},       // writing hand
    {"Label24", U'\u2648', {135, 199, 177, 239}},      // Aries
    {"Label25", U'\U0001F582', {200, 199, 242, 231}},  // back of envelope
    {"Label26", U'\u260E', {265, 199, 304, 231}},      // black telephone
    {"Label27", U'\u23E9', {333, 205, 361, 232}},      // fast forward
    {"Label28", U'\u23EE', {388, 205, 419, 232}},      // skip back
    {"Label29", U'\U0001F5D7', {446, 205, 478, 235}},  // overlap
    {"Label30", U'\u2714', {510, 209, 529, 229}},      // heavy check mark
    {"Label31", U'\U0001F3DB', {17, 271, 59, 307}},    // classical building
    {"Label32", U'\U0001F3E1', {84, 267, 127, 307}},   // house with garden
    {"Label33", U'\U0001F3DD', {151, 267, 194, 307}},  // desert island
    {"Label34", U'\U0001F67E', {218, 264, 261, 307}},  // checker board
    {"Label35", U'\u25B0', {286, 264, 329, 307}},      // black parallelogram
    {"Label36", U'\u2665', {358, 272, 391, 303}},      // black heart suit
    {"Label37", U'\U0001F3D8', {420, 269, 463, 307}},  // house buildings
    {"Label38", U'\U0001F3DE', {488, 267, 531, 307}},  // national park
};

constexpr FT_Pos kOnePixel = 64;  // FreeType outline coordinates are 26.6 fixed point
// The outline's extremes go this far inside the box, so that the box's outermost pixels are
// covered enough to show and the pixels just outside it are not touched.
constexpr FT_Pos kInset = kOnePixel / 4;

constexpr int kInkGrey = 0x11;
constexpr int kLevels = 16;

// Maps v linearly from [from0, from1] onto [to0, to1], rounding to the nearest unit.
FT_Pos mapLinearly(FT_Pos v, FT_Pos from0, FT_Pos from1, FT_Pos to0, FT_Pos to1) {
    const std::int64_t num = static_cast<std::int64_t>(v - from0) * (to1 - to0);
    const std::int64_t den = from1 - from0;
    return to0 + static_cast<FT_Pos>((2 * num + den) / (2 * den));
}

// Stretches the outline, separately in x and y, onto a bitmap of width × height pixels.
void fitOutline(FT_Outline& outline, int width, int height) {
    FT_BBox bounds;
    checkFreeType(FT_Outline_Get_BBox(&outline, &bounds), "measuring a glyph");
    const FT_Pos right = width * kOnePixel - kInset;
    const FT_Pos top = height * kOnePixel - kInset;
    for (int i = 0; i < outline.n_points; ++i) {
        FT_Vector& point = outline.points[i];
        point.x = mapLinearly(point.x, bounds.xMin, bounds.xMax, kInset, right);
        point.y = mapLinearly(point.y, bounds.yMin, bounds.yMax, kInset, top);
    }
}

// Coverage 0-255 per pixel, top row first.
std::vector<unsigned char> rasterize(FT_Library library, FT_Outline& outline, int width, int height) {
    std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(height);
    bitmap.width = static_cast<unsigned>(width);
    bitmap.pitch = width;
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    checkFreeType(FT_Outline_Get_Bitmap(library, &outline, &bitmap), "rasterizing a glyph");
    return coverage;
}

// Any coverage at all counts as at least one sixteenth: a touched pixel is never lost.
std::uint8_t greyOfCoverage(unsigned char coverage) {
    const int sixteenths = (coverage * kLevels + 254) / 255;
    return static_cast<std::uint8_t>(255 - ((255 - kInkGrey) * sixteenths + kLevels - 1) / kLevels);
}

void checkFillsBox(const GreyImage& image, const SymbolGlyph& glyph) {
    const forms::PixelRect& b = glyph.box;
    auto inkIn = [&](const forms::PixelRect& strip) {
        for (int y = strip.y0; y <= strip.y1; ++y)
            for (int x = strip.x0; x <= strip.x1; ++x)
                if (image.at(x, y) != kWhite) return true;
        return false;
    };
    if (!inkIn({b.x0, b.y0, b.x0, b.y1}) || !inkIn({b.x1, b.y0, b.x1, b.y1}) || !inkIn({b.x0, b.y0, b.x1, b.y0}) ||
        !inkIn({b.x0, b.y1, b.x1, b.y1}))
        throw std::runtime_error(std::string("the glyph of ") + glyph.zone + " does not reach every side of its box");
}

void drawSymbolGlyph(GreyImage& image, FT_Library library, FT_Face font, const SymbolGlyph& glyph) {
    const FT_UInt index = FT_Get_Char_Index(font, glyph.codePoint);
    if (index == 0) throw std::runtime_error(std::string("the symbol font has no glyph for ") + glyph.zone);
    // Unscaled and unhinted: the outline is stretched onto its box here, not by the font.
    checkFreeType(FT_Load_Glyph(font, index, FT_LOAD_NO_SCALE), "loading a symbol glyph");
    FT_Outline& outline = font->glyph->outline;
    const int width = glyph.box.width();
    const int height = glyph.box.height();
    fitOutline(outline, width, height);
    const std::vector<unsigned char> coverage = rasterize(library, outline, width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            image.set(glyph.box.x0 + column, glyph.box.y0 + row,
                      greyOfCoverage(coverage[static_cast<std::size_t>(row * width + column)]));
    checkFillsBox(image, glyph);
}

}  // namespace

void drawSymbolGlyphs(GreyImage& image, FT_Library library, FT_Face symbolFont) {
    for (const SymbolGlyph& glyph : kSymbolGlyphs) drawSymbolGlyph(image, library, symbolFont, glyph);
}

}  // namespace background
