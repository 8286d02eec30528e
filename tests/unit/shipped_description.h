/*
 * Reads the form description from the resources directory and parses it once, on first use, so
 * that callers share one constant result.
 */
#pragma once

#include "description.h"

#include <fstream>
#include <sstream>
#include <string>

// The window description the program ships.
inline std::string shippedDescriptionText() {
    // Binary mode keeps line endings and caption bytes as stored.
    std::ifstream in(PICKER_RESOURCES_DIR "/Form1.form", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline const forms::Description& shippedDescription() {
    static const forms::Description description = forms::readDescription(shippedDescriptionText());
    return description;
}
