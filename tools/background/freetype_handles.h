#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <type_traits>

namespace background {

struct FreeTypeLibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FreeTypeFaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

using UniqueFreeTypeLibrary = std::unique_ptr<std::remove_pointer_t<FT_Library>, FreeTypeLibraryDeleter>;
using UniqueFreeTypeFace = std::unique_ptr<std::remove_pointer_t<FT_Face>, FreeTypeFaceDeleter>;

// Throws std::runtime_error naming what failed when FreeType reports an error.
void checkFreeType(FT_Error error, const std::string& what);

UniqueFreeTypeLibrary openFreeType();

// A face must be released before its library: keep the library's handle alive longer.
UniqueFreeTypeFace openFace(FT_Library library, const std::string& path);

}  // namespace background
