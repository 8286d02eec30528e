// make_background, run again, must give the committed picture byte for byte.
#include "shipped_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(BackgroundRegeneration, GeneratorRemakesTheCommittedPictureExactly) {
    for (const char* font : {SYMBOL_FONT_PATH, TEXT_FONT_PATH})
        if (!std::filesystem::exists(font))
            GTEST_SKIP() << "font " << font << " is not installed (Debian packages fonts-symbola "
                         << "and xfonts-wqy); can't regenerate the picture";

    // The output goes to the temporary directory, so the committed picture is never overwritten.
    const std::filesystem::path output = std::filesystem::path(testing::TempDir()) / "regenerated_background.bmp";
    // A file left by an earlier run could otherwise pass for the output of a generator that wrote
    // nothing. Removing a file that doesn't exist is no error.
    std::filesystem::remove(output);
    // Quotes keep a path with spaces in one argument.
    const std::string command = std::string("\"") + MAKE_BACKGROUND_PATH + "\" \"" + output.string() + "\" \"" +
                                SYMBOL_FONT_PATH + "\" \"" + TEXT_FONT_PATH + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::vector<std::uint8_t> regenerated = readFileBytes(output.string());
    // Removed before the comparisons, so a mismatch leaves no file behind.
    std::filesystem::remove(output);
    ASSERT_EQ(regenerated.size(), shippedBackgroundBytes().size());
    EXPECT_TRUE(regenerated == shippedBackgroundBytes())
        << "resources/background.bmp is not what make_background makes now; regenerate it";
}

}  // namespace
