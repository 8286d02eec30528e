#pragma once

namespace forms {

constexpr int kTwipsPerPixel = 15;

// A rectangle as the window description stores it, in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The pixels a rectangle covers at 15 twips per pixel, both ends included.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

constexpr PixelRect toPixels(const TwipRect& r) {
    return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, (r.left + r.width) / kTwipsPerPixel - 1,
            (r.top + r.height) / kTwipsPerPixel - 1};
}

}  // namespace forms
