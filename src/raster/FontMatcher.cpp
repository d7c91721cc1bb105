/*
 * Turns a family name and a bold flag into a font file, face index and embolden flag by asking
 * fontconfig. Match is the entry: it looks in the cache under the mutex and calls Lookup on a
 * miss, which builds a pattern, has fontconfig complete it and reads the best match. A failed
 * lookup throws before anything is cached, so the next call for that name tries again.
 */
#include "raster/FontMatcher.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "base/Error.h"

namespace raster {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Text(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// Returns a copy because the string fontconfig hands out belongs to the pattern and dies with it;
// a missing property gives an empty string.
std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) {
        return {};
    }
    return reinterpret_cast<const char*>(value);
}

}  // namespace

FontMatcher& FontMatcher::Shared() {
    static FontMatcher matcher;
    return matcher;
}

FontFace FontMatcher::Match(const std::string& family, bool bold) {
    // The lock is held through the lookup too, so two threads asking for the same new font do not
    // both search. The result is returned by value and stays usable after the unlock.
    const std::lock_guard lock(mutex_);
    const auto key = std::make_pair(family, bold);
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        found = cache_.emplace(key, Lookup(family, bold)).first;
    }
    return found->second;
}

FontFace FontMatcher::Lookup(const std::string& family, bool bold) {
    if (!FcInit()) {
        throw base::Error("Cannot load the font configuration");
    }
    // The asked family comes first and "sans-serif" second, so a family the system lacks falls
    // back to the sans-serif alias rather than to whatever fontconfig ranks first by default.
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Text(family.c_str()));
    FcPatternAddString(pattern.get(), FC_FAMILY, Text("sans-serif"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch needs both substitutions done first: the configuration's rules, then defaults
    // for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) {
        throw base::Error("No font found for \"" + family + "\"");
    }
    FontFace face;
    face.path = StringOf(match.get(), FC_FILE);
    face.family = StringOf(match.get(), FC_FAMILY);
    if (face.path.empty()) {
        throw base::Error("No font found for \"" + family + "\"");
    }
    // A pattern without an index leaves the field at its initial 0, the file's first face.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    FcBool embolden = FcFalse;
    FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden);
    face.embolden = embolden == FcTrue;
    return face;
}

}  // namespace raster
