/*
 * Turns a GreyImage into an uncompressed BMP in memory, and separately writes bytes to disk.
 * encodeBmp sends every field through LittleEndianWriter, which only appends, so the order of the
 * calls is the layout of the file.
 */
#include "bmp_file.h"

#include <fstream>
#include <stdexcept>

namespace background {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 32;
constexpr std::uint32_t kBiRgb = 0;
// 96 dots per inch; fixed so that the file never depends on where it was made.
constexpr std::int32_t kPixelsPerMetre = 3780;

class LittleEndianWriter {
public:
    // Keeps a reference, so the vector must outlive the writer.
    explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) {
        u8(static_cast<std::uint8_t>(v & 0xFF));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<std::uint16_t>(v & 0xFFFF));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    // The conversion keeps the two's complement bits: -1 is written as four 0xFF bytes.
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }

private:
    std::vector<std::uint8_t>& out_;
};

}  // namespace

std::vector<std::uint8_t> encodeBmp(const GreyImage& image) {
    // At four bytes per pixel each row is already a multiple of four bytes, as BMP requires, so no
    // padding is counted or written. A 553 × 387 picture takes 856044 bytes.
    const auto pixelBytes = static_cast<std::uint32_t>(image.width()) * static_cast<std::uint32_t>(image.height()) * 4;
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixelOffset + pixelBytes);
    LittleEndianWriter out(bytes);

    out.u8('B');
    out.u8('M');
    out.u32(pixelOffset + pixelBytes);
    out.u32(0);  // two reserved words
    out.u32(pixelOffset);

    out.u32(kInfoHeaderSize);
    out.i32(image.width());
    out.i32(image.height());  // positive: bottom-up
    out.u16(1);               // planes
    out.u16(kBitsPerPixel);
    out.u32(kBiRgb);
    out.u32(pixelBytes);
    out.i32(kPixelsPerMetre);
    out.i32(kPixelsPerMetre);
    out.u32(0);  // colours used: no palette
    out.u32(0);  // important colours: all

    // The image stores its top row first, so the rows are walked backwards to match the positive
    // height.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t grey = image.at(x, y);
            out.u8(grey);  // blue
            out.u8(grey);  // green
            out.u8(grey);  // red
            out.u8(0);
        }
    }
    return bytes;
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check comes after it to catch a late write
    // error too; a file that did not open also ends up there.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace background
