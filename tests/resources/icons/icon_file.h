#pragma once

// Reads ICO and CUR files and the DIBs in them, independently of the generators' writer.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace icon_file {

using Bytes = std::vector<std::uint8_t>;

// Empty when the file can't be read.
Bytes readFile(const std::string& path);

// Throws if the range lies beyond the bytes.
Bytes slice(const Bytes& bytes, std::size_t offset, std::size_t size);

std::uint16_t u16(const Bytes& bytes, std::size_t offset);
std::uint32_t u32(const Bytes& bytes, std::size_t offset);

struct DirectoryEntry {
    int width;
    int height;
    int colourCount;
    int reserved;
    std::uint16_t planesOrHotSpotX;
    std::uint16_t bitsPerPixelOrHotSpotY;
    std::uint32_t size;
    std::uint32_t offset;
};

struct Directory {
    std::uint16_t reserved;
    std::uint16_t type;  // 1 icon, 2 cursor
    std::vector<DirectoryEntry> entries;
};

Directory readDirectory(const Bytes& file);

// The bytes that an entry points at.
Bytes entryBytes(const Bytes& file, const DirectoryEntry& entry);

struct InfoHeader {
    std::uint32_t size;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t planes;
    std::uint16_t bitsPerPixel;
    std::uint32_t compression;
    std::uint32_t imageSize;
    std::uint32_t coloursUsed;
};

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba& other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }
    bool operator!=(const Rgba& other) const { return !(*this == other); }
};

// As #RRGGBB/AA, for test messages.
std::ostream& operator<<(std::ostream& out, const Rgba& colour);

// An icon or cursor image: header, palette, colour plane and AND mask, bottom-up rows.
class IconDib {
public:
    explicit IconDib(Bytes dib);  // throws if the planes don't fit the bytes

    const InfoHeader& header() const { return header_; }
    int width() const { return header_.width; }
    int height() const { return header_.height / 2; }
    std::size_t expectedSize() const;  // header, palette and both planes

    std::uint32_t paletteEntry(int index) const;    // B | G << 8 | R << 16 | reserved << 24
    std::uint32_t colourValue(int x, int y) const;  // palette index, or the raw direct colour
    Rgba colour(int x, int y) const;                // direct colour; a is 255 below 32 bits
    bool andBit(int x, int y) const;

private:
    std::size_t paletteSize() const;
    std::size_t bitOffset(int x, int y, int bitsPerPixel, std::size_t planeStart) const;
    std::uint32_t bitsAt(std::size_t bit, int bitsPerPixel) const;

    Bytes dib_;
    InfoHeader header_;
};

}  // namespace icon_file
