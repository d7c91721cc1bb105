#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "raster/Canvas.h"

struct FT_LibraryRec_;

namespace raster {

// Vertical metrics of a font at its chosen size, in whole pixels. The cell is ascent + descent.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
};

// One glyph as a 1-bit image: rows top-down, pitch bytes each, leftmost pixel in the MSB, a set
// bit is ink. left and top place the image relative to the pen on the baseline (top counts
// upwards); advance moves the pen to the next glyph.
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    int pitch = 0;
    int advance = 0;
    std::vector<std::uint8_t> bits;

    bool Ink(int x, int y) const {
        return (bits[static_cast<std::size_t>(y) * pitch + x / 8] >> (7 - x % 8)) & 1;
    }
};

// Lays out and rasterises text with FreeType, in the face fontconfig finds for a Font.
//
// Glyphs are hinted and rendered for monochrome output (FT_LOAD_TARGET_MONO) on every target:
// the ink of a text is then the same, pixel for pixel, whether it lands on a 1-bit, 8-bit or
// 32-bit bitmap, and a 1-bit target shows crisp glyphs without any grey to threshold.
//
// Size: Font::height > 0 asks for that cell height in pixels; the pixel size is chosen whose
// cell comes nearest to it (the smaller one on a tie). Otherwise the em is size points at
// pixelsPerInch, rounded to whole pixels. Sizes are kept within 1 .. 4096 pixels per em, so a
// zero resolution or an absurd size still gives a drawable font and a bounded glyph image.
// Ascent and descent come from the font's Windows metrics where it has them, as the cell of a
// Windows font does, each rounded up to whole pixels.
//
// Open faces and rendered glyphs are kept for reuse; the glyph store is emptied when it grows
// past 16 MB.
class FontRenderer final {
public:
    FontRenderer();
    ~FontRenderer();
    FontRenderer(const FontRenderer&) = delete;
    FontRenderer& operator=(const FontRenderer&) = delete;

    FontMetrics Metrics(const Font& font);
    // The sum of the glyphs' advances; no kerning, as with the system's plain text output.
    std::int64_t TextWidth(const Font& font, std::string_view utf8);
    // Calls draw for each glyph with the pen position along the baseline, starting at 0.
    void ForEachGlyph(const Font& font, std::string_view utf8,
                      const std::function<void(const GlyphImage&, std::int64_t)>& draw);

private:
    struct Face;
    struct Selection {
        Face* face = nullptr;
        int pixelsPerEm = 0;
        bool embolden = false;
    };
    using GlyphKey = std::tuple<const Face*, int, bool, unsigned>;

    Selection Select(const Font& font);
    Face& OpenFace(const std::string& path, int index);
    const GlyphImage& Glyph(const Selection& selection, char32_t codePoint);
    GlyphImage Render(const Selection& selection, unsigned glyphIndex);

    std::unique_ptr<FT_LibraryRec_, void (*)(FT_LibraryRec_*)> library_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;
    std::map<GlyphKey, GlyphImage> glyphs_;
    std::size_t glyphBytes_ = 0;
};

}  // namespace raster
