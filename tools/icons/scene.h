#pragma once

// A tiny vector renderer: shapes filled with colours, anti-aliased by supersampling.

#include "raster.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace icons {

struct Point {
    double x, y;
};

Point operator+(Point a, Point b);
Point operator*(Point a, double k);

struct Colour {
    double r, g, b;
};

Colour hex(std::uint32_t rgb);
Colour mix(Colour from, Colour to, double t);  // t clamped to 0-1

using Shape = std::function<bool(Point)>;
using Paint = std::function<Colour(Point)>;

Shape circle(Point centre, double radius);
Shape convexPolygon(std::vector<Point> corners);  // in order, either way round
Shape halfPlane(Point through, Point normal);     // the side that normal points to
Shape translated(Shape shape, Point offset);
Shape unionOf(Shape a, Shape b);
Shape intersectionOf(Shape a, Shape b);
Shape complementOf(Shape shape);
// Whole pixels: those whose centre the shape holds.
Shape atPixelCentres(Shape shape);
// The unit pixels whose character in rows (placed with its first character at origin) is mark.
Shape pixelsMarked(Point origin, std::vector<std::string_view> rows, char mark);

Paint flat(Colour colour);
Paint radialGradient(Point centre, double fromRadius, Colour from, double toRadius, Colour to);

struct Layer {
    Shape shape;
    Paint paint;
};

// The first layer whose shape holds a point paints it; a point that no layer holds is
// transparent. Coordinates are the design's units, designUnitsPerPixel of them to a pixel.
Raster render(const std::vector<Layer>& layers, int size, double designUnitsPerPixel);

}  // namespace icons
