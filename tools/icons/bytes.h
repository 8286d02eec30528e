#pragma once

#include <cstdint>
#include <vector>

namespace icons {

using Bytes = std::vector<std::uint8_t>;

// Every field of the ICO, CUR and DIB formats is little-endian.
void appendU8(Bytes& out, std::uint32_t value);
void appendU16(Bytes& out, std::uint32_t value);
void appendU32(Bytes& out, std::uint32_t value);

}  // namespace icons
