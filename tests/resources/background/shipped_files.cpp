/*
 * Loads the committed picture and form description for the tests and hands out references to one
 * parsed copy of each. The copies are function-local statics, filled by the first call that needs
 * them: shippedBackground parses what shippedBackgroundBytes holds, and controlPixels looks its
 * control up in shippedDescription.
 */
#include "shipped_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

std::vector<std::uint8_t> readFileBytes(const std::string& path) {
    // Binary mode keeps the bytes from any newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::vector<std::uint8_t>& shippedBackgroundBytes() {
    static const std::vector<std::uint8_t> bytes = readFileBytes(SHIPPED_BACKGROUND_PATH);
    return bytes;
}

const BmpPicture& shippedBackground() {
    static const BmpPicture picture = readBmp(shippedBackgroundBytes());
    return picture;
}

const forms::Description& shippedDescription() {
    static const forms::Description description = [] {
        const std::vector<std::uint8_t> bytes = readFileBytes(SHIPPED_DESCRIPTION_PATH);
        return forms::readDescription(std::string(bytes.begin(), bytes.end()));
    }();
    return description;
}

forms::PixelRect controlPixels(const std::string& name) {
    const forms::ControlRecord* control = shippedDescription().find(name);
    if (control == nullptr) throw std::runtime_error("the description has no " + name);
    return control->pixels();
}
