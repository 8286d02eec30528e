#pragma once

// Finds resources in a PE file (an exe built by windres and the linker), enough to compare the
// exe's icon with the shipped ICO.

#include "icon_file.h"

#include <cstdint>
#include <optional>

namespace pe_resources {

constexpr std::uint32_t kIconType = 3;        // RT_ICON
constexpr std::uint32_t kIconGroupType = 14;  // RT_GROUP_ICON

// The data of the resource with this type and numeric id, in its first language; none if the
// file has no such resource. Throws if the file is not a PE file.
std::optional<icon_file::Bytes> findResource(const icon_file::Bytes& exe, std::uint32_t type, std::uint32_t id);

}  // namespace pe_resources
