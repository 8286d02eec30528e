/*
 * Wraps FreeType's start-up and font opening so that errors become exceptions and the results are
 * owned by handles that release them.
 */
#include "freetype_handles.h"

#include <stdexcept>

namespace background {

void checkFreeType(FT_Error error, const std::string& what) {
    if (error != 0) throw std::runtime_error(what + " failed (FreeType error " + std::to_string(error) + ")");
}

UniqueFreeTypeLibrary openFreeType() {
    FT_Library library = nullptr;
    checkFreeType(FT_Init_FreeType(&library), "starting FreeType");
    return UniqueFreeTypeLibrary(library);
}

UniqueFreeTypeFace openFace(FT_Library library, const std::string& path) {
    FT_Face face = nullptr;
    // Index 0 takes the first face in the file; on failure nothing is left to own.
    checkFreeType(FT_New_Face(library, path.c_str(), 0, &face), "opening the font " + path);
    return UniqueFreeTypeFace(face);
}

}  // namespace background
