#include "raster/FontLibraryVersions.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace raster {

namespace {

std::string Dotted(int major, int minor, int patch) {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

// FreeType tells its version only through a library handle, made and freed for the question.
std::string FreeTypeVersion() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return Dotted(FREETYPE_MAJOR, FREETYPE_MINOR, FREETYPE_PATCH);
    }
    FT_Int major = 0;
    FT_Int minor = 0;
    FT_Int patch = 0;
    FT_Library_Version(library, &major, &minor, &patch);
    FT_Done_FreeType(library);
    return Dotted(major, minor, patch);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> FontLibraryVersions() {
    // fontconfig counts its version as major * 10000 + minor * 100 + revision.
    const int fc = FcGetVersion();
    return {{"FreeType", FreeTypeVersion()},
            {"fontconfig", Dotted(fc / 10000, fc / 100 % 100, fc % 100)}};
}

}  // namespace raster
