#include "picture/LibraryVersions.h"

#include <png.h>
#include <poppler-version.h>
#include <tiffio.h>

#include <cstdio>
// jpeglib.h needs the standard types declared first.
#include <jpeglib.h>

namespace picture {

namespace {

// libtiff names itself in a banner, "LIBTIFF, Version 4.5.0" and a copyright; the number is
// the first word that starts with a digit.
std::string TiffVersion() {
    const std::string banner = TIFFGetVersion();
    const std::size_t start = banner.find_first_of("0123456789");
    if (start == std::string::npos) {
        return banner;
    }
    const std::size_t end = banner.find_first_not_of("0123456789.", start);
    return banner.substr(start, end - start);
}

std::string JpegVersion() {
#ifdef LIBJPEG_TURBO_VERSION
#define VELTRANO_TEXT(x) #x
#define VELTRANO_QUOTE(x) VELTRANO_TEXT(x)
    return "turbo " VELTRANO_QUOTE(LIBJPEG_TURBO_VERSION) ", API " +
           std::to_string(JPEG_LIB_VERSION);
#undef VELTRANO_QUOTE
#undef VELTRANO_TEXT
#else
    return std::to_string(JPEG_LIB_VERSION);
#endif
}

}  // namespace

std::vector<std::pair<std::string, std::string>> LibraryVersions() {
    return {{"poppler", Poppler::Version::string().toStdString()},
            {"libpng", png_get_libpng_ver(nullptr)},
            {"libtiff", TiffVersion()},
            {"libjpeg", JpegVersion()}};
}

}  // namespace picture
