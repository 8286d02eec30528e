/*
 * Assembles the window icon from drawings made at each size. Every drawing is used twice:
 * flattened to hard edges for the 24-bit image, and with its soft alpha intact for the 32-bit one.
 * Both then take the same path through the DIB and the container.
 */
#include "window_icon.h"

#include "dib.h"
#include "icon_art.h"
#include "icon_container.h"

namespace icons {

namespace {

// The 24-bit images have no alpha, only the AND mask: the picture is laid on white, and a
// pixel at least half opaque stays while the rest goes.
Raster layOnWhite(const Raster& art) {
    Raster flattened(art.size());
    for (int y = 0; y < art.size(); ++y) {
        for (int x = 0; x < art.size(); ++x) {
            const Rgba pixel = art.at(x, y);
            // Skipped pixels keep the raster's initial alpha of 0, which the mask later turns into
            // transparency.
            if (pixel.a < 128) continue;
            const auto onWhite = [a = pixel.a](std::uint8_t c) {
                // Black at alpha 128 becomes 255 * 127 / 255 = 127.
                return static_cast<std::uint8_t>((c * a + 255 * (255 - a)) / 255);
            };
            flattened.at(x, y) = {onWhite(pixel.r), onWhite(pixel.g), onWhite(pixel.b), 255};
        }
    }
    return flattened;
}

Bytes directColourDib(const Raster& raster, int bitsPerPixel) {
    const bool withAlpha = bitsPerPixel == 32;
    return iconDib({raster.size(),
                    raster.size(),
                    bitsPerPixel,
                    {},
                    [&](int x, int y) {
                        const Rgba p = raster.at(x, y);
                        auto value = static_cast<std::uint32_t>(p.b | p.g << 8 | p.r << 16);
                        if (withAlpha) value |= static_cast<std::uint32_t>(p.a) << 24;
                        return value;
                    },
                    [&](int x, int y) { return raster.at(x, y).a == 0 ? 1u : 0u; }});
}

}  // namespace

Bytes windowIconFile() {
    std::vector<ContainerImage> images;
    for (int size : {16, 32, 48}) {
        const Raster art = drawWindowIcon(size);
        images.push_back(iconImage(size, 24, directColourDib(layOnWhite(art), 24)));
        images.push_back(iconImage(size, 32, directColourDib(art, 32)));
    }
    return containerFile(ContainerType::Icon, images);
}

}  // namespace icons
