/*
 * Serialises an image into one growing buffer, so the order of the append calls is the byte
 * layout. Both planes go through the same packing routine, which asks a callback for each pixel;
 * the mask is simply a plane at one bit per pixel. The header precedes the pixels yet states their
 * size, so that size is computed from the dimensions first.
 */
#include "dib.h"

namespace icons {

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;

// Rounds up to whole 32-bit words: 16 pixels at 1 bit need 2 bytes but take (16 + 31) / 32 * 4 =
// 4.
std::size_t rowStride(int width, int bitsPerPixel) {
    const auto bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel);
    return (bits + 31) / 32 * 4;
}

std::size_t planeSize(int width, int height, int bitsPerPixel) {
    return rowStride(width, bitsPerPixel) * static_cast<std::size_t>(height);
}

void appendInfoHeader(Bytes& out, const DibPlanes& planes, std::size_t pixelDataSize) {
    appendU32(out, kInfoHeaderSize);
    appendU32(out, static_cast<std::uint32_t>(planes.width));
    appendU32(out, static_cast<std::uint32_t>(2 * planes.height));
    appendU16(out, 1);  // planes
    appendU16(out, static_cast<std::uint32_t>(planes.bitsPerPixel));
    appendU32(out, 0);  // BI_RGB
    appendU32(out, static_cast<std::uint32_t>(pixelDataSize));
    appendU32(out, 0);  // pixels per metre, x
    appendU32(out, 0);  // pixels per metre, y
    appendU32(out, 0);  // colours used: all that the bit depth allows
    appendU32(out, 0);  // important colours: all
}

// Rows go bottom-up, each padded to four bytes; sub-byte pixels fill from the high bit.
void appendPlane(Bytes& out, int width, int height, int bitsPerPixel, const PixelValue& value) {
    const std::size_t stride = rowStride(width, bitsPerPixel);
    for (int y = height - 1; y >= 0; --y) {
        Bytes row(stride, 0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = value(x, y);
            const auto bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bitsPerPixel);
            if (bitsPerPixel < 8) {
                // At 1 bit per pixel, x = 10 lands in byte 1 with shift 8 - 1 - 2 = 5. The value
                // must fit the bit depth, or its upper bits would spill into the pixels to its
                // left.
                const auto shift = 8 - bitsPerPixel - static_cast<int>(bit % 8);
                row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | (pixel << shift));
            } else {
                // Low byte first, which puts blue before green and red.
                for (int i = 0; i < bitsPerPixel / 8; ++i)
                    row[bit / 8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(pixel >> (8 * i));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

}  // namespace

Bytes iconDib(const DibPlanes& planes) {
    const std::size_t pixelDataSize =
        planeSize(planes.width, planes.height, planes.bitsPerPixel) + planeSize(planes.width, planes.height, 1);
    Bytes out;
    appendInfoHeader(out, planes, pixelDataSize);
    for (std::uint32_t entry : planes.palette) appendU32(out, entry);
    appendPlane(out, planes.width, planes.height, planes.bitsPerPixel, planes.colour);
    appendPlane(out, planes.width, planes.height, 1, planes.andMask);
    return out;
}

}  // namespace icons
