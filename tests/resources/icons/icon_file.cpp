/*
 * Decodes ICO and CUR files from bytes in memory. A caller loads the file, reads its directory,
 * cuts out an entry's bytes and hands them to IconDib, which parses the header once and then
 * computes each pixel's position on demand. Multi-byte numbers are little-endian and go through
 * range-checked readers. IconDib instead checks the total size when it is built, and its pixel
 * reads depend on that.
 */
#include "icon_file.h"

#include <fstream>
#include <iomanip>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace icon_file {

namespace {

// Bytes in a row, padded to a multiple of 4: 48 pixels take (1152 + 31) / 32 * 4 = 144 bytes at 24
// bits, and 8 bytes at 1 bit.
std::size_t stride(int width, int bitsPerPixel) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

void requireRange(const Bytes& bytes, std::size_t offset, std::size_t size) {
    // Subtracting after the first test keeps a huge offset or size from wrapping around, as offset
    // + size could.
    if (offset > bytes.size() || size > bytes.size() - offset) throw std::out_of_range("read past the end of the data");
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Rgba& colour) {
    // The flags are put back at the end so that numbers printed later aren't in hex.
    const auto flags = out.flags();
    out << '#' << std::hex << std::uppercase << std::setfill('0');
    for (int channel : {colour.r, colour.g, colour.b}) out << std::setw(2) << channel;
    out << '/' << std::setw(2) << colour.a;
    out.flags(flags);
    return out;
}

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A stream that failed to open yields no characters, which gives the empty result.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes slice(const Bytes& bytes, std::size_t offset, std::size_t size) {
    requireRange(bytes, offset, size);
    const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    return Bytes(begin, begin + static_cast<std::ptrdiff_t>(size));
}

std::uint16_t u16(const Bytes& bytes, std::size_t offset) {
    requireRange(bytes, offset, 2);
    // The low byte comes first: 0x34 0x12 reads as 0x1234.
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t u32(const Bytes& bytes, std::size_t offset) {
    return u16(bytes, offset) | static_cast<std::uint32_t>(u16(bytes, offset + 2)) << 16;
}

Directory readDirectory(const Bytes& file) {
    Directory directory{u16(file, 0), u16(file, 2), {}};
    const std::uint16_t count = u16(file, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + 16 * i;
        // The single-byte fields below are indexed directly, so the whole entry is checked first.
        requireRange(file, at, 16);
        directory.entries.push_back({file[at], file[at + 1], file[at + 2], file[at + 3], u16(file, at + 4),
                                     u16(file, at + 6), u32(file, at + 8), u32(file, at + 12)});
    }
    return directory;
}

Bytes entryBytes(const Bytes& file, const DirectoryEntry& entry) { return slice(file, entry.offset, entry.size); }

// header_ is read from dib_, not from the moved-from parameter; this works because dib_ is
// declared first in the class and so initialised first.
IconDib::IconDib(Bytes dib)
    : dib_(std::move(dib)),
      header_{u32(dib_, 0),
              static_cast<std::int32_t>(u32(dib_, 4)),
              static_cast<std::int32_t>(u32(dib_, 8)),
              u16(dib_, 12),
              u16(dib_, 14),
              u32(dib_, 16),
              u32(dib_, 20),
              u32(dib_, 32)} {
    if (header_.width <= 0 || header_.height <= 0 || header_.bitsPerPixel == 0)
        throw std::invalid_argument("not an icon image");
    // Pixel reads index dib_ directly and rely on this check, as well as on x and y lying inside
    // the image.
    requireRange(dib_, 0, expectedSize());
}

std::size_t IconDib::paletteSize() const {
    // Up to 8 bits the palette is taken to be full, 2 entries at 1 bit and 256 at 8, whatever
    // coloursUsed says. Deeper images have none.
    return header_.bitsPerPixel <= 8 ? std::size_t{1} << header_.bitsPerPixel : 0;
}

std::size_t IconDib::expectedSize() const {
    // A 16-pixel square at 32 bits gives 40 + (64 + 4) * 16 = 1128 with a 40-byte header.
    return header_.size + 4 * paletteSize() +
           (stride(width(), header_.bitsPerPixel) + stride(width(), 1)) * static_cast<std::size_t>(height());
}

std::uint32_t IconDib::paletteEntry(int index) const {
    return u32(dib_, header_.size + 4 * static_cast<std::size_t>(index));
}

std::size_t IconDib::bitOffset(int x, int y, int bitsPerPixel, std::size_t planeStart) const {
    // Rows are stored bottom-up: in a 32-row image, y = 0 is stored row 31.
    const auto row = static_cast<std::size_t>(height() - 1 - y);
    return 8 * (planeStart + row * stride(width(), bitsPerPixel)) +
           static_cast<std::size_t>(x) * static_cast<std::size_t>(bitsPerPixel);
}

std::uint32_t IconDib::bitsAt(std::size_t bit, int bitsPerPixel) const {
    if (bitsPerPixel >= 8) {
        std::uint32_t value = 0;
        // Starts at the highest byte, so stored bytes B, G, R, A become A << 24 | R << 16 | G << 8
        // | B.
        for (int i = bitsPerPixel / 8 - 1; i >= 0; --i)
            value = value << 8 | dib_[bit / 8 + static_cast<std::size_t>(i)];
        return value;
    }
    // The leftmost pixel sits in a byte's highest bit: at 1 bit per pixel, bit 10 is in byte 1 and
    // needs a shift of 8 - 1 - 2 = 5.
    const auto shift = 8 - bitsPerPixel - static_cast<int>(bit % 8);
    return static_cast<std::uint32_t>(dib_[bit / 8] >> shift) & ((1u << bitsPerPixel) - 1);
}

std::uint32_t IconDib::colourValue(int x, int y) const {
    const std::size_t colourStart = header_.size + 4 * paletteSize();
    return bitsAt(bitOffset(x, y, header_.bitsPerPixel, colourStart), header_.bitsPerPixel);
}

Rgba IconDib::colour(int x, int y) const {
    const std::uint32_t value = colourValue(x, y);
    const int alpha = header_.bitsPerPixel == 32 ? static_cast<int>(value >> 24) : 255;
    return {static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF), static_cast<int>(value & 0xFF),
            alpha};
}

bool IconDib::andBit(int x, int y) const {
    // The mask follows the whole colour plane and has its own row stride, at 1 bit per pixel.
    const std::size_t maskStart =
        header_.size + 4 * paletteSize() + stride(width(), header_.bitsPerPixel) * static_cast<std::size_t>(height());
    return bitsAt(bitOffset(x, y, 1, maskStart), 1) != 0;
}

}  // namespace icon_file
