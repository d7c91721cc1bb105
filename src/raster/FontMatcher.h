#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace raster {

// One face of an installed font file.
struct FontFace {
    std::string path;
    int index = 0;
    std::string family;
    // The family has no bold face, so bold must be made from the regular one.
    bool embolden = false;
};

// Finds, through fontconfig, the installed font closest to a family name. Names the system does
// not know ("Verdana", "MS Sans Serif" on most Linux systems) fall back to the system's sans-serif
// font, never to a serif or a symbol font. Answers are remembered, since a match costs far more
// than drawing a line of text. Safe to share between threads.
class FontMatcher final {
public:
    static FontMatcher& Shared();

    // Throws Error when the system has no usable font at all.
    FontFace Match(const std::string& family, bool bold);

private:
    FontFace Lookup(const std::string& family, bool bold);

    std::mutex mutex_;
    std::map<std::pair<std::string, bool>, FontFace> cache_;
};

}  // namespace raster
