/*
 * Packs finished DIBs into an ICO or CUR file. The two helpers fill the same record differently,
 * because two of its 16-bit fields change meaning with the file type; the type passed to the
 * packing function must therefore match the helper used.
 */
#include "icon_container.h"

namespace icons {

namespace {

constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;

}  // namespace

// One plane, and no palette count, so this suits direct colour only.
ContainerImage iconImage(int size, int bitsPerPixel, Bytes dib) {
    return {size, size, 0, 1, static_cast<std::uint16_t>(bitsPerPixel), std::move(dib)};
}

ContainerImage cursorImage(int size, std::uint8_t colourCount, int hotSpotX, int hotSpotY, Bytes dib) {
    return {
        size,          size, colourCount, static_cast<std::uint16_t>(hotSpotX), static_cast<std::uint16_t>(hotSpotY),
        std::move(dib)};
}

Bytes containerFile(ContainerType type, const std::vector<ContainerImage>& images) {
    Bytes out;
    appendU16(out, 0);  // reserved
    appendU16(out, static_cast<std::uint32_t>(type));
    appendU16(out, static_cast<std::uint32_t>(images.size()));

    // Image data starts right after the last entry: at 6 + 16 * 6 = 102 for six images. Each entry
    // then advances the offset by its own DIB's size, which holds only while both loops take the
    // images in the same order.
    auto offset = static_cast<std::uint32_t>(kDirectorySize + kEntrySize * images.size());
    for (const ContainerImage& image : images) {
        appendU8(out, static_cast<std::uint32_t>(image.width));
        appendU8(out, static_cast<std::uint32_t>(image.height));
        appendU8(out, image.colourCount);
        appendU8(out, 0);  // reserved
        appendU16(out, image.planesOrHotSpotX);
        appendU16(out, image.bitsPerPixelOrHotSpotY);
        appendU32(out, static_cast<std::uint32_t>(image.dib.size()));
        appendU32(out, offset);
        offset += static_cast<std::uint32_t>(image.dib.size());
    }
    for (const ContainerImage& image : images) out.insert(out.end(), image.dib.begin(), image.dib.end());
    return out;
}

}  // namespace icons
