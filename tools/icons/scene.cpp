/*
 * Shapes and paints are closures over design coordinates, and combining shapes just nests one
 * closure in another. Rendering maps a grid of samples in each pixel to design units and asks the
 * layers front to back for a colour. The share of samples that hit gives alpha, and their mean
 * gives the colour. Nothing is drawn over anything else, so layer order alone decides what is
 * visible.
 */
#include "scene.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace icons {

namespace {

// 16 × 16 samples a pixel: alpha steps of 1/256 are finer than the 8 bits that store it.
constexpr int kSamplesPerAxis = 16;

// The sign tells on which side of the line from origin through a the point b lies; 0 means on the
// line.
double cross(Point origin, Point a, Point b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

double distance(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

std::uint8_t channel(double sum, int count) {
    return static_cast<std::uint8_t>(std::clamp(std::floor(sum / count + 0.5), 0.0, 255.0));
}

std::optional<Colour> colourAt(const std::vector<Layer>& layers, Point p) {
    for (const Layer& layer : layers)
        if (layer.shape(p)) return layer.paint(p);
    return std::nullopt;
}

Rgba renderPixel(const std::vector<Layer>& layers, int x, int y, double scale) {
    constexpr int total = kSamplesPerAxis * kSamplesPerAxis;
    int covered = 0;
    Colour sum{0, 0, 0};
    for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
            // Samples sit at the centres of their subcells: at scale 1.5 the first one of pixel 0
            // is at 0.5 / 16 * 1.5 = 0.046875.
            const Point p{(x + (sx + 0.5) / kSamplesPerAxis) * scale, (y + (sy + 0.5) / kSamplesPerAxis) * scale};
            if (const std::optional<Colour> colour = colourAt(layers, p)) {
                ++covered;
                sum = {sum.r + colour->r, sum.g + colour->g, sum.b + colour->b};
            }
        }
    }
    // Rounded to nearest: 128 of 256 samples give (32640 + 128) / 256 = 128. Even a single sample
    // gives 1, so alpha is 0 only when nothing was hit, and the return below also prevents a
    // division by zero.
    const auto alpha = static_cast<std::uint8_t>((255 * covered + total / 2) / total);
    if (alpha == 0) return {0, 0, 0, 0};
    // Divides by the samples hit, not by all of them: with straight alpha an edge pixel keeps its
    // full colour instead of darkening.
    return {channel(sum.r, covered), channel(sum.g, covered), channel(sum.b, covered), alpha};
}

}  // namespace

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }

Colour hex(std::uint32_t rgb) {
    return {static_cast<double>(rgb >> 16 & 0xFF), static_cast<double>(rgb >> 8 & 0xFF),
            static_cast<double>(rgb & 0xFF)};
}

Colour mix(Colour from, Colour to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t};
}

Shape circle(Point centre, double radius) {
    return [=](Point p) {
        const double dx = p.x - centre.x;
        const double dy = p.y - centre.y;
        return dx * dx + dy * dy < radius * radius;
    };
}

// A point is outside once it lies left of one edge and right of another. Points on an edge count
// for neither side, so the boundary belongs to the shape.
Shape convexPolygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](Point p) {
        bool anyLeft = false;
        bool anyRight = false;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const double side = cross(corners[i], corners[(i + 1) % corners.size()], p);
            anyLeft = anyLeft || side < 0;
            anyRight = anyRight || side > 0;
        }
        return !(anyLeft && anyRight);
    };
}

// Only the sign of the dot product matters, so the normal can have any non-zero length.
Shape halfPlane(Point through, Point normal) {
    return [=](Point p) { return (p.x - through.x) * normal.x + (p.y - through.y) * normal.y > 0; };
}

Shape translated(Shape shape, Point offset) {
    // Moves the point back rather than the shape forward.
    return [shape = std::move(shape), offset](Point p) { return shape(p + offset * -1.0); };
}

Shape unionOf(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Point p) { return a(p) || b(p); };
}

Shape intersectionOf(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Point p) { return a(p) && b(p); };
}

Shape complementOf(Shape shape) {
    return [shape = std::move(shape)](Point p) { return !shape(p); };
}

Shape atPixelCentres(Shape shape) {
    // All samples of a pixel snap to one point, so the pixel is wholly in or out. This works only
    // at one design unit per pixel.
    return [shape = std::move(shape)](Point p) { return shape({std::floor(p.x) + 0.5, std::floor(p.y) + 0.5}); };
}

Shape pixelsMarked(Point origin, std::vector<std::string_view> rows, char mark) {
    return [=, rows = std::move(rows)](Point p) {
        // Floored before the range check: a point 0.3 above the origin gives row -1 and is
        // rejected, where a plain cast would give row 0.
        const double row = std::floor(p.y - origin.y);
        const double column = std::floor(p.x - origin.x);
        if (row < 0 || column < 0 || row >= static_cast<double>(rows.size())) return false;
        const std::string_view line = rows[static_cast<std::size_t>(row)];
        return column < static_cast<double>(line.size()) && line[static_cast<std::size_t>(column)] == mark;
    };
}

Paint flat(Colour colour) {
    return [=](Point) { return colour; };
}

// The radii must differ. From 10 to 17, a distance of 13.5 gives an even mix; nearer or farther
// points take the end colours through the clamp in mix.
Paint radialGradient(Point centre, double fromRadius, Colour from, double toRadius, Colour to) {
    return [=](Point p) { return mix(from, to, (distance(p, centre) - fromRadius) / (toRadius - fromRadius)); };
}

Raster render(const std::vector<Layer>& layers, int size, double designUnitsPerPixel) {
    Raster raster(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) raster.at(x, y) = renderPixel(layers, x, y, designUnitsPerPixel);
    return raster;
}

}  // namespace icons
