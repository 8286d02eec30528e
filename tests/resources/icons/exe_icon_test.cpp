/*
 * Compares the icon linked into the built Windows exe with the shipped ICO file. An ICO keeps its
 * directory and images together, while an exe splits them: an icon group resource holds the
 * directory, and its entries name separate icon resources by id. The test reads the group first,
 * checks its entries against the ICO's, then uses the ids to fetch the images and compare their
 * bytes.
 */
#include "icon_file.h"
#include "pe_resources.h"
#include "same_bytes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using icon_file::Bytes;

constexpr std::uint32_t kApplicationIconGroup = 1;

// GRPICONDIR: the ICO directory, with each entry's offset replaced by a 16-bit resource id.
struct GroupEntry {
    icon_file::DirectoryEntry fields;  // offset unused
    std::uint16_t iconId;
};

std::vector<GroupEntry> readGroup(const Bytes& group) {
    std::vector<GroupEntry> entries;
    const std::uint16_t count = icon_file::u16(group, 4);
    for (std::size_t i = 0; i < count; ++i) {
        // The header takes 6 bytes and an entry 14, so entry 1 starts at 20; in an ICO an entry
        // takes 16. If the count promises more entries than the data holds, slice throws.
        const std::size_t at = 6 + 14 * i;
        const Bytes entry = icon_file::slice(group, at, 14);
        // Bytes 0 to 11 are laid out as in an ICO entry; the id follows at 12, and the missing
        // offset is set to 0.
        entries.push_back({{entry[0], entry[1], entry[2], entry[3], icon_file::u16(entry, 4), icon_file::u16(entry, 6),
                            icon_file::u32(entry, 8), 0},
                           icon_file::u16(entry, 12)});
    }
    return entries;
}

TEST(ExeIcon, ApplicationIconHoldsTheSixImagesOfTheShippedIconByteForByte) {
    const Bytes exe = icon_file::readFile(PICKER_EXE_PATH);
    ASSERT_FALSE(exe.empty()) << "cannot read the Windows build's exe at " << PICKER_EXE_PATH
                              << "; build it first (cmake --preset windows && cmake --build --preset windows)"
                              << " or point the cache variable PICKER_EXE at it";
    const Bytes ico = icon_file::readFile(WINDOW_ICON_PATH);
    const icon_file::Directory shipped = icon_file::readDirectory(ico);

    const std::optional<Bytes> group =
        pe_resources::findResource(exe, pe_resources::kIconGroupType, kApplicationIconGroup);
    ASSERT_TRUE(group) << "the exe has no icon group " << kApplicationIconGroup;
    EXPECT_EQ(icon_file::u16(*group, 0), 0);
    EXPECT_EQ(icon_file::u16(*group, 2), 1);
    const std::vector<GroupEntry> entries = readGroup(*group);
    // Fatal, because the loop below uses the same index for both lists.
    ASSERT_EQ(entries.size(), shipped.entries.size());

    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i));
        const icon_file::DirectoryEntry& expected = shipped.entries[i];
        const icon_file::DirectoryEntry& actual = entries[i].fields;
        EXPECT_EQ(actual.width, expected.width);
        EXPECT_EQ(actual.height, expected.height);
        EXPECT_EQ(actual.colourCount, expected.colourCount);
        EXPECT_EQ(actual.planesOrHotSpotX, expected.planesOrHotSpotX);
        EXPECT_EQ(actual.bitsPerPixelOrHotSpotY, expected.bitsPerPixelOrHotSpotY);
        EXPECT_EQ(actual.size, expected.size);

        // The icon's id comes from the group, so the lookup follows the same link that ties
        // directory and images together in the exe.
        const std::optional<Bytes> image = pe_resources::findResource(exe, pe_resources::kIconType, entries[i].iconId);
        ASSERT_TRUE(image) << "icon " << entries[i].iconId << " is missing";
        EXPECT_TRUE(sameBytes(*image, icon_file::entryBytes(ico, expected)));
    }
}

}  // namespace
