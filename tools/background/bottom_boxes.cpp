#include "bottom_boxes.h"

namespace background {

namespace {

// All three share one build: one-pixel side edges over the full height, top and bottom edges
// between them, a column of its own grey just inside each side edge, and a plain inside.
struct DrawnBox {
    forms::PixelRect outer;
    std::uint8_t sideEdge;
    std::uint8_t topAndBottomEdge;
    std::uint8_t innerColumn;
    std::uint8_t inside;
};

constexpr DrawnBox kBottomBoxes[] = {
    {{71, 334, 338, 361}, 0x3D, 0x33, 0xF5, kWhite},  // the code field's frame
    {{363, 334, 431, 361}, 0x71, 0x66, 0x15, 0x0F},   // copy button
    {{445, 334, 535, 361}, 0x71, 0x66, 0x07, 0x00},   // edit-message button
};

void drawBox(GreyImage& image, const DrawnBox& box) {
    const forms::PixelRect& r = box.outer;
    image.fill(r, box.inside);
    image.fill({r.x0, r.y0, r.x0, r.y1}, box.sideEdge);
    image.fill({r.x1, r.y0, r.x1, r.y1}, box.sideEdge);
    image.fill({r.x0 + 1, r.y0, r.x1 - 1, r.y0}, box.topAndBottomEdge);
    image.fill({r.x0 + 1, r.y1, r.x1 - 1, r.y1}, box.topAndBottomEdge);
    image.fill({r.x0 + 1, r.y0 + 1, r.x0 + 1, r.y1 - 1}, box.innerColumn);
    image.fill({r.x1 - 1, r.y0 + 1, r.x1 - 1, r.y1 - 1}, box.innerColumn);
}

}  // namespace

void drawBottomBoxes(GreyImage& image) {
    for (const DrawnBox& box : kBottomBoxes) drawBox(image, box);
}

}  // namespace background
