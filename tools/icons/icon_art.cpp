#include "icon_art.h"

#include "scene.h"

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace icons {

namespace {

const Colour kRim = hex(0x1941A5);
const Colour kBand = hex(0x33BBED);
const Colour kBandOuterLine = hex(0x70CFF2);
const Colour kHighlight = hex(0xCCEEFB);
const Colour kWhite = hex(0xFFFFFF);
const Colour kInnerPaleBlue = hex(0xDDF3FC);
const Colour kNearWhite = hex(0xF4FBFE);
const Colour kPlaySign = hex(0xB4E4F8);
const Colour kShadow = hex(0x82D1F3);
const Colour kRed = hex(0xFF0000);
const Colour kLightRedBright = hex(0xFF8F8F);
const Colour kLightRed = hex(0xFF7979);

// The full design, in the 48-pixel image's coordinates; the 32-pixel image samples it at 1.5
// units a pixel.
namespace full_design {

constexpr Point kCentre{24, 24};
constexpr double kDiscRadius = 23;      // fills pixels 1-46
constexpr double kBandRadius = 21;      // inside a rim two pixels wide
constexpr double kBandLineRadius = 20;  // the band's lighter outer line lies beyond
constexpr double kInnerRadius = 17;     // inside a band four pixels wide

constexpr double kHeadRadius = 3.25;
constexpr double kShaftHalfWidth = 1.5;
constexpr double kShaftLength = 13.4;  // tip on pixel (14, 33)
constexpr double kTipLength = 3;
const Point kDownLeft = Point{-1, 1} * (1 / std::sqrt(2.0));
const Point kDownRight = Point{1, 1} * (1 / std::sqrt(2.0));

Shape head() { return circle(kCentre, kHeadRadius); }

// Where light falls on the head: all but a crescent along its lower side.
Shape headLight() { return intersectionOf(head(), circle(kCentre + Point{-0.3, -0.8}, 2.6)); }

Shape shaft() {
    const Point side = kDownRight * kShaftHalfWidth;
    const Point taperStart = kCentre + kDownLeft * (kShaftLength - kTipLength);
    return convexPolygon({kCentre + side * -1.0, kCentre + side, taperStart + side, kCentre + kDownLeft * kShaftLength,
                          taperStart + side * -1.0});
}

// The third of the shaft that faces the light, on its upper left.
Shape shaftLight() { return intersectionOf(shaft(), halfPlane(kCentre + kDownRight * -0.5, kDownRight * -1.0)); }

Shape needleShadow() { return translated(unionOf(head(), shaft()), kDownRight * 2.2); }

Shape playSign() { return convexPolygon({{17.5, 14.5}, {34.5, 24.0}, {17.5, 33.5}}); }

// A crescent two pixels thick at the top of the band, thinning to nothing 60 degrees either side.
Shape highlight() {
    return intersectionOf(circle(kCentre, kBandLineRadius), complementOf(circle(kCentre + Point{0, 4.75}, 22.75)));
}

std::vector<Layer> layers() {
    return {
        {headLight(), radialGradient(kCentre + Point{-1.5, -1.5}, 0, kLightRedBright, 3, kLightRed)},
        {head(), flat(kRed)},
        {shaftLight(), flat(kLightRed)},
        {shaft(), flat(kRed)},
        {needleShadow(), flat(kShadow)},
        {playSign(), flat(kPlaySign)},
        {circle(kCentre, kInnerRadius), radialGradient(kCentre, 10, kWhite, kInnerRadius, kInnerPaleBlue)},
        {highlight(), flat(kHighlight)},
        {circle(kCentre, kBandLineRadius), flat(kBand)},
        {circle(kCentre, kBandRadius), flat(kBandOuterLine)},
        {circle(kCentre, kDiscRadius), flat(kRim)},
    };
}

}  // namespace full_design

// The 16-pixel design: the disc fills the cell and only its outline is anti-aliased. Rings
// one pixel wide and a 45-degree shaft one pixel wide only blur when smoothed, so the rings
// go by pixel centres and the needle is drawn pixel by pixel (R red, s shadow).
namespace small_design {

constexpr Point kCentre{8, 8};
constexpr Point kNeedleOrigin{3, 7};
const std::vector<std::string_view> kNeedle = {
    "....RR.", "....RRs", "...Rss.", "..Rs...", ".Rs....", ".s.....",
};

std::vector<Layer> layers() {
    return {
        {pixelsMarked(kNeedleOrigin, kNeedle, 'R'), flat(kRed)},
        {pixelsMarked(kNeedleOrigin, kNeedle, 's'), flat(kShadow)},
        {atPixelCentres(circle(kCentre, 6)), flat(kNearWhite)},
        {atPixelCentres(circle(kCentre, 7)), flat(kBand)},
        {circle(kCentre, 8), flat(kRim)},
    };
}

}  // namespace small_design

}  // namespace

Raster drawWindowIcon(int size) {
    switch (size) {
    case 16:
        return render(small_design::layers(), size, 1.0);
    case 32:
        return render(full_design::layers(), size, 1.5);
    case 48:
        return render(full_design::layers(), size, 1.0);
    default:
        throw std::invalid_argument("the window icon comes in 16, 32 and 48 pixels");
    }
}

}  // namespace icons
