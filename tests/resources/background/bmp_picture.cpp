/*
 * Parses a BMP held in memory into header fields and top-first pixels. Each read goes through a
 * bounds-checked little-endian reader, so a short file throws instead of being read past its end.
 */
#include "bmp_picture.h"

namespace {

class LittleEndianReader {
public:
    explicit LittleEndianReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    std::uint8_t u8(std::size_t at) const {
        if (at >= bytes_.size()) throw std::runtime_error("the BMP file is cut short");
        return bytes_[at];
    }
    std::uint16_t u16(std::size_t at) const { return static_cast<std::uint16_t>(u8(at) | u8(at + 1) << 8); }
    // The upper half is widened to unsigned before the shift, so a set top bit can't overflow a
    // signed int.
    std::uint32_t u32(std::size_t at) const {
        return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    }
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }

private:
    // Held by reference: the bytes must outlive the reader.
    const std::vector<std::uint8_t>& bytes_;
};

}  // namespace

BmpPicture readBmp(const std::vector<std::uint8_t>& bytes) {
    const LittleEndianReader in(bytes);
    BmpPicture picture;
    picture.signature = in.u16(0);
    picture.fileSize = in.u32(2);
    picture.pixelOffset = in.u32(10);
    picture.infoHeaderSize = in.u32(14);
    picture.width = in.i32(18);
    picture.height = in.i32(22);
    picture.planes = in.u16(26);
    picture.bitsPerPixel = in.u16(28);
    picture.compression = in.u32(30);
    picture.imageSize = in.u32(34);
    // Rejecting sizes of zero or less here also keeps a negative one from turning huge in the
    // casts to size_t below.
    if (picture.width <= 0 || picture.height <= 0 || picture.bitsPerPixel != 32 || picture.compression != 0)
        throw std::runtime_error("not a bottom-up, uncompressed 32-bit BMP");

    const auto width = static_cast<std::size_t>(picture.width);
    const auto height = static_cast<std::size_t>(picture.height);
    picture.pixels.resize(width * height);
    for (std::size_t row = 0; row < height; ++row) {
        // The file stores the bottom row first, and 4-byte pixels need no row padding. With offset
        // 54, width 2 and height 3, row 0 starts at 54 + 2 * 2 * 4 = 70 and row 2 at 54.
        const std::size_t stored = picture.pixelOffset + (height - 1 - row) * width * 4;
        for (std::size_t x = 0; x < width; ++x)
            for (std::size_t byte = 0; byte < 4; ++byte)
                picture.pixels[row * width + x][byte] = in.u8(stored + x * 4 + byte);
    }
    return picture;
}
