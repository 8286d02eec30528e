// The version resource of the built exe: what Windows shows under the file's properties.
#include "icon_file.h"
#include "pe_resources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using icon_file::Bytes;
using icon_file::u16;
using icon_file::u32;

constexpr std::uint32_t kVersionType = 16;  // RT_VERSION
constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8. Offsets count from the start of the
// resource, so the bytes given to readBlock must begin there.
std::size_t align4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// A NUL-terminated UTF-16 text of ASCII characters at `offset`; `end` is set past its NUL.
std::string asciiText(const Bytes& bytes, std::size_t offset, std::size_t& end) {
    std::string text;
    // A text without a NUL runs on until u16 throws at the end of the bytes.
    for (end = offset; u16(bytes, end) != 0; end += 2) text += static_cast<char>(u16(bytes, end));
    end += 2;
    return text;
}

struct VersionInfo {
    std::uint32_t fileVersionMs = 0, fileVersionLs = 0, productVersionMs = 0, productVersionLs = 0;
    std::map<std::string, std::string> strings;  // by key, from every string table
};

// One block: length, value length, type, key, its value, then its children, each 32-bit aligned.
void readBlock(const Bytes& bytes, std::size_t at, VersionInfo& info) {
    // The length covers header, value and children but not the padding before the next sibling,
    // which is why the loop below aligns each step.
    const std::size_t end = at + u16(bytes, at);
    const std::size_t valueLength = u16(bytes, at + 2);
    const bool isText = u16(bytes, at + 4) == 1;
    std::size_t keyEnd = 0;
    const std::string key = asciiText(bytes, at + 6, keyEnd);
    const std::size_t value = align4(keyEnd);
    std::size_t children = value;
    if (key == "VS_VERSION_INFO") {
        EXPECT_EQ(u32(bytes, value), kFixedInfoSignature);
        // The signature and a structure version fill the first 8 bytes of the fixed info, so the
        // file version starts at 8.
        info.fileVersionMs = u32(bytes, value + 8);
        info.fileVersionLs = u32(bytes, value + 12);
        info.productVersionMs = u32(bytes, value + 16);
        info.productVersionLs = u32(bytes, value + 20);
        children = align4(value + valueLength);
    } else if (isText && valueLength > 0) {
        std::size_t textEnd = 0;
        // Text is read up to its NUL, not by valueLength, which counts 16-bit units for text but
        // bytes for binary values. A key met again in a later table replaces the earlier text.
        info.strings[key] = asciiText(bytes, value, textEnd);
        return;
    } else {
        // With no value, the children start right after the aligned key; a binary value is stepped
        // over unread.
        children = align4(value + valueLength);
    }
    for (std::size_t child = children; child < end; child = align4(child + u16(bytes, child))) {
        // A zero length would leave child where it is and repeat the loop forever.
        if (u16(bytes, child) == 0) break;
        readBlock(bytes, child, info);
    }
}

TEST(ExeVersion, PropertiesShowTheProjectVersionAndNames) {
    const Bytes exe = icon_file::readFile(PICKER_EXE_PATH);
    ASSERT_FALSE(exe.empty()) << "cannot read the Windows build's exe at " << PICKER_EXE_PATH;
    const auto resource = pe_resources::findResource(exe, kVersionType, 1);
    ASSERT_TRUE(resource) << "the exe has no version resource";
    VersionInfo info;
    readBlock(*resource, 0, info);

    const std::uint32_t major = PICKER_VERSION_MAJOR, minor = PICKER_VERSION_MINOR, patch = PICKER_VERSION_PATCH;
    // Each 32-bit field packs two 16-bit numbers: version 1.2.3 gives 0x00010002 here and
    // 0x00030000 in the next check, whose low half must be 0.
    EXPECT_EQ(info.fileVersionMs, major << 16 | minor);
    EXPECT_EQ(info.fileVersionLs, patch << 16);
    EXPECT_EQ(info.productVersionMs, info.fileVersionMs);
    EXPECT_EQ(info.productVersionLs, info.fileVersionLs);

    const std::map<std::string, std::string> expected = {
        {"CompanyName", "Halvorth"},        {"FileDescription", "Orvanel symbol picker"},
        {"FileVersion", PICKER_VERSION},    {"InternalName", "picker"},
        {"OriginalFilename", "picker.exe"}, {"ProductName", "Orvanel"},
        {"ProductVersion", PICKER_VERSION},
    };
    // Comparing whole maps also fails on a string that isn't expected.
    EXPECT_EQ(info.strings, expected);
}

}  // namespace
