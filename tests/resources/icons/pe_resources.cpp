/*
 * Looks up a resource in a PE file held in memory. The headers give the section table and the
 * address of the resource tree, which is then walked through three levels: type, id and language.
 * Offsets within the tree count from its root, but the data itself is given by a relative virtual
 * address (RVA), which the section table turns into a file offset. A missing type or id gives an
 * empty result, while a malformed file throws.
 */
#include "pe_resources.h"

#include <stdexcept>

namespace pe_resources {

namespace {

using icon_file::Bytes;
using icon_file::u16;
using icon_file::u32;

constexpr std::uint32_t kSubdirectoryFlag = 0x80000000;
constexpr std::uint32_t kNameFlag = 0x80000000;
constexpr std::size_t kResourceDirectoryIndex = 2;

struct Section {
    std::uint32_t virtualAddress;
    std::uint32_t virtualSize;
    std::uint32_t rawOffset;
};

struct Image {
    std::vector<Section> sections;
    std::uint32_t resourceRva;
};

Image readImage(const Bytes& exe) {
    if (u16(exe, 0) != 0x5A4D) throw std::invalid_argument("no MZ header");
    // The DOS header holds the offset of the PE signature at 0x3C; the 20-byte COFF header follows
    // the 4-byte signature.
    const std::uint32_t pe = u32(exe, 0x3C);
    if (u32(exe, pe) != 0x00004550) throw std::invalid_argument("no PE signature");
    const std::size_t coff = pe + 4;
    const std::uint16_t sectionCount = u16(exe, coff + 2);
    const std::size_t optional = coff + 20;
    // PE32+ has wider fields in its optional header, which moves the data directories from byte 96
    // to 112.
    const bool pe32Plus = u16(exe, optional) == 0x20B;
    const std::size_t dataDirectories = optional + (pe32Plus ? 112 : 96);

    Image image{{}, u32(exe, dataDirectories + 8 * kResourceDirectoryIndex)};
    // The optional header's size varies, so it is read from the COFF header to find the sections
    // behind it.
    const std::size_t sectionTable = optional + u16(exe, coff + 16);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const std::size_t at = sectionTable + 40 * i;
        // The file stores the size (8) before the address (12), the reverse of Section's order.
        image.sections.push_back({u32(exe, at + 12), u32(exe, at + 8), u32(exe, at + 20)});
    }
    return image;
}

std::size_t fileOffset(const Image& image, std::uint32_t rva) {
    for (const Section& section : image.sections)
        if (rva >= section.virtualAddress && rva - section.virtualAddress < section.virtualSize)
            return section.rawOffset + (rva - section.virtualAddress);
    throw std::out_of_range("address outside every section");
}

// The entry of a resource directory (at an offset into the resource section) with the given
// id, or the first entry when id is empty; returns its target's offset and flag.
std::optional<std::uint32_t> directoryEntry(const Bytes& exe, std::size_t root, std::uint32_t directory,
                                            std::optional<std::uint32_t> id) {
    const std::size_t at = root + directory;
    // Named and numeric entries are counted separately but stored in one array.
    const std::size_t count = std::size_t{u16(exe, at + 12)} + u16(exe, at + 14);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = at + 16 + 8 * i;
        const std::uint32_t name = u32(exe, entry);
        // With the name flag set, the field is an offset to a string, not an id.
        if (!id || (!(name & kNameFlag) && name == *id)) return u32(exe, entry + 4);
    }
    return std::nullopt;
}

std::uint32_t subdirectory(std::uint32_t target) {
    if (!(target & kSubdirectoryFlag)) throw std::invalid_argument("resource tree ends early");
    return target & ~kSubdirectoryFlag;
}

}  // namespace

std::optional<Bytes> findResource(const Bytes& exe, std::uint32_t type, std::uint32_t id) {
    const Image image = readImage(exe);
    // A zero address means the exe has no resource tree.
    if (image.resourceRva == 0) return std::nullopt;
    const std::size_t root = fileOffset(image, image.resourceRva);

    const std::optional<std::uint32_t> byType = directoryEntry(exe, root, 0, type);
    if (!byType) return std::nullopt;
    const std::optional<std::uint32_t> byId = directoryEntry(exe, root, subdirectory(*byType), id);
    if (!byId) return std::nullopt;
    const std::optional<std::uint32_t> byLanguage = directoryEntry(exe, root, subdirectory(*byId), std::nullopt);
    if (!byLanguage || (*byLanguage & kSubdirectoryFlag)) throw std::invalid_argument("resource without data");

    // The data entry starts with an RVA and then the size, so the address goes through fileOffset
    // instead of being added to root.
    const std::size_t dataEntry = root + *byLanguage;
    return icon_file::slice(exe, fileOffset(image, u32(exe, dataEntry)), u32(exe, dataEntry + 4));
}

}  // namespace pe_resources
