#pragma once

#include <cstddef>
#include <vector>

namespace background {

// A character's one-bit ink, as rows of pixels, top row first; true is ink.
using InkRow = std::vector<bool>;
using InkMask = std::vector<InkRow>;

// Stretches or shrinks the ink to width × height by doubling or dropping whole rows and
// columns, those whose doubling or loss thickens, loses or joins the fewest stroke pixels.
// The first and last rows and columns stay, so the ink still reaches every side. Throws
// std::runtime_error when the ink would have to grow to over twice its size.
InkMask fitInk(const InkMask& ink, std::size_t width, std::size_t height);

}  // namespace background
