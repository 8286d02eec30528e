/*
 * Appends the low one, two or four bytes of a value, lowest first; higher bits are dropped
 * silently, so appendU8 with 0x1234 adds just 0x34.
 */
#include "bytes.h"

namespace icons {

namespace {

void appendLittleEndian(Bytes& out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

void appendU8(Bytes& out, std::uint32_t value) { appendLittleEndian(out, value, 1); }
void appendU16(Bytes& out, std::uint32_t value) { appendLittleEndian(out, value, 2); }
void appendU32(Bytes& out, std::uint32_t value) { appendLittleEndian(out, value, 4); }

}  // namespace icons
