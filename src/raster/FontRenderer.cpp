/*
 * Turns UTF-8 text into positioned 1-bit glyph images. Each request goes through Select, which has
 * the font matched to a file, opens or reuses its face and works out the pixels per em.
 * ForEachGlyph then walks the code points, takes each image from the glyph store or renders it,
 * and passes it on with the running pen position; TextWidth uses the same walk, so measured and
 * drawn widths agree. The FreeType faces are shared state: a face has one current size, which must
 * be set before a glyph is loaded.
 */
#include "raster/FontRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/Error.h"
#include "base/Utf8.h"
#include "raster/FontMatcher.h"

namespace raster {

namespace {

constexpr int kMaxPixelsPerEm = 4096;
constexpr std::size_t kGlyphStoreBytes = std::size_t{16} << 20;

// Rounds up, for a >= 0 and b > 0 only. An ascent of 2049 units at 16 pixels per em and 2048 units
// per em gives 32784 / 2048, which becomes 17.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return (a + b - 1) / b;
}

// FT_Done_FreeType returns an error code; this wrapper drops it to fit the void deleter type of
// library_.
void DoneLibrary(FT_LibraryRec_* library) {
    FT_Done_FreeType(library);
}

FT_Library NewLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw base::Error("Cannot initialise the font engine");
    }
    return library;
}

// Reads pixel (x, y) of a rendered glyph bitmap, rows counted from the top whichever way the
// bitmap lies in memory; grey bitmaps (from fonts with embedded grey strikes) are thresholded.
bool SourceInk(const FT_Bitmap& bitmap, unsigned x, unsigned y) {
    const unsigned stride = static_cast<unsigned>(std::abs(bitmap.pitch));
    const unsigned row = bitmap.pitch < 0 ? bitmap.rows - 1 - y : y;
    const unsigned char* line = bitmap.buffer + static_cast<std::size_t>(row) * stride;
    switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
            return (line[x / 8] >> (7 - x % 8)) & 1;
        case FT_PIXEL_MODE_GRAY:
            return line[x] >= 128;
        // Other pixel modes, such as colour bitmaps, count as having no ink, so their glyphs come
        // out blank but keep their advance.
        default:
            return false;
    }
}

}  // namespace

// An open FreeType face and the design metrics its cell is made of.
struct FontRenderer::Face final {
    FT_Face face = nullptr;
    std::int64_t ascent = 0;  // font units
    std::int64_t descent = 0;
    std::int64_t unitsPerEm = 0;
    int pixelsPerEm = 0;  // the size FreeType is set to

    ~Face() { FT_Done_Face(face); }

    bool Scalable() const { return FT_IS_SCALABLE(face) && unitsPerEm > 0; }

    // Windows builds a font's cell from the OS/2 table's winAscent and winDescent; fonts
    // without them fall back to the horizontal header, and to the bounding box if that is empty.
    void ReadDesignMetrics() {
        unitsPerEm = face->units_per_EM;
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        // FreeType marks an absent OS/2 table with version 0xFFFF. winDescent counts downwards as
        // a positive number, while the descender and yMin used below are normally negative and so
        // are negated.
        if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
            ascent = os2->usWinAscent;
            descent = os2->usWinDescent;
        } else if (face->ascender - face->descender > 0) {
            ascent = face->ascender;
            descent = -face->descender;
        } else {
            ascent = face->bbox.yMax;
            descent = -face->bbox.yMin;
        }
        ascent = std::max<std::int64_t>(ascent, 0);
        descent = std::max<std::int64_t>(descent, 0);
        // Keeps the cell above zero, since PixelsPerEmForCell divides by ascent + descent.
        if (ascent + descent == 0) {
            ascent = unitsPerEm;
        }
    }

    // A scalable face is computed from design units alone and leaves FreeType's size untouched. A
    // bitmap-only face must be set to the size first, as its metrics are those of the selected
    // strike, in 1/64 pixel; adding 63 before the shift rounds them up.
    FontMetrics At(int ppem) {
        if (Scalable()) {
            return {static_cast<int>(CeilDiv(ascent * ppem, unitsPerEm)),
                    static_cast<int>(CeilDiv(descent * ppem, unitsPerEm))};
        }
        SetSize(ppem);
        return {static_cast<int>((face->size->metrics.ascender + 63) >> 6),
                static_cast<int>((-face->size->metrics.descender + 63) >> 6)};
    }

    void SetSize(int ppem) {
        if (ppem == pixelsPerEm) {
            return;
        }
        // Remembers the size asked for, not the strike chosen, so a repeated request for a size
        // the font lacks returns early instead of searching again. The initial 0 never equals a
        // valid request, which is at least 1.
        pixelsPerEm = ppem;
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem)) == 0 ||
            face->num_fixed_sizes <= 0) {
            return;
        }
        // A bitmap-only font offers fixed sizes: take the one nearest to the asked size.
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (std::abs(face->available_sizes[i].height - ppem) <
                std::abs(face->available_sizes[best].height - ppem)) {
                best = i;
            }
        }
        FT_Select_Size(face, best);
    }

    int PixelsPerEmFor(const Font& font) {
        if (font.height > 0 && Scalable()) {
            return PixelsPerEmForCell(font.height);
        }
        // In floating point, as the product of two ints need not fit in 64 bits.
        const double em =
            font.height > 0
                ? font.height
                : std::round(static_cast<double>(font.size) * font.pixelsPerInch / 72.0);
        // The clamp has to come before the cast, because converting a double outside the range of
        // int is undefined.
        return static_cast<int>(std::clamp(em, 1.0, double{kMaxPixelsPerEm}));
    }

    // The cell grows by steps of one or two pixels per pixel of em, so the best size lies
    // within a few pixels of the proportional estimate.
    int PixelsPerEmForCell(int height) {
        const std::int64_t estimate = std::int64_t{height} * unitsPerEm / (ascent + descent);
        int best = 0;
        std::int64_t bestError = std::numeric_limits<std::int64_t>::max();
        for (std::int64_t p = estimate - 3; p <= estimate + 3; ++p) {
            const int ppem = static_cast<int>(std::clamp<std::int64_t>(p, 1, kMaxPixelsPerEm));
            const FontMetrics m = At(ppem);
            const std::int64_t error = std::llabs(std::int64_t{m.ascent} + m.descent - height);
            if (error < bestError) {
                best = ppem;
                bestError = error;
            }
        }
        return best;
    }
};

FontRenderer::FontRenderer() : library_(NewLibrary(), DoneLibrary) {}

// Members are destroyed in reverse order of declaration, so the faces are closed before the
// library they belong to.
FontRenderer::~FontRenderer() = default;

// Faces are held by pointer and not dropped while the renderer lives, so their addresses stay
// valid in Selection and as part of GlyphKey.
FontRenderer::Face& FontRenderer::OpenFace(const std::string& path, int index) {
    auto& slot = faces_[{path, index}];
    if (!slot) {
        auto face = std::make_unique<Face>();
        if (FT_New_Face(library_.get(), path.c_str(), index, &face->face) != 0) {
            // The lookup above has already inserted an empty slot; it is removed so that a failed
            // file leaves no entry.
            faces_.erase({path, index});
            throw base::Error("Cannot open font file " + path);
        }
        face->ReadDesignMetrics();
        slot = std::move(face);
    }
    return *slot;
}

FontRenderer::Selection FontRenderer::Select(const Font& font) {
    const FontFace match = FontMatcher::Shared().Match(font.name, font.bold);
    Face& face = OpenFace(match.path, match.index);
    return {&face, face.PixelsPerEmFor(font), match.embolden};
}

FontMetrics FontRenderer::Metrics(const Font& font) {
    const Selection selection = Select(font);
    return selection.face->At(selection.pixelsPerEm);
}

std::int64_t FontRenderer::TextWidth(const Font& font, std::string_view utf8) {
    std::int64_t width = 0;
    ForEachGlyph(font, utf8,
                 [&width](const GlyphImage& glyph, std::int64_t) { width += glyph.advance; });
    return width;
}

// The image passed to draw is a reference into the glyph store. The callback must not ask this
// renderer for other glyphs while using it, as that may empty the store.
void FontRenderer::ForEachGlyph(const Font& font, std::string_view utf8,
                                const std::function<void(const GlyphImage&, std::int64_t)>& draw) {
    const Selection selection = Select(font);
    std::int64_t pen = 0;
    for (char32_t codePoint : base::DecodeUtf8(utf8)) {
        const GlyphImage& glyph = Glyph(selection, codePoint);
        draw(glyph, pen);
        pen += glyph.advance;
    }
}

const GlyphImage& FontRenderer::Glyph(const Selection& selection, char32_t codePoint) {
    // Characters the font lacks give index 0, its missing-glyph image. As the store is keyed by
    // index, they all share one entry.
    const unsigned index = FT_Get_Char_Index(selection.face->face, codePoint);
    const GlyphKey key{selection.face, selection.pixelsPerEm, selection.embolden, index};
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) {
        return found->second;
    }
    // Checked before rendering, so the store can pass the limit by one glyph and the new image is
    // never the one thrown away. Emptying it invalidates references returned earlier.
    if (glyphBytes_ > kGlyphStoreBytes) {
        glyphs_.clear();
        glyphBytes_ = 0;
    }
    GlyphImage image = Render(selection, index);
    // The struct's size is counted as well, so glyphs without bits, such as spaces, also add to
    // the total.
    glyphBytes_ += image.bits.size() + sizeof(GlyphImage);
    return glyphs_.emplace(key, std::move(image)).first->second;
}

GlyphImage FontRenderer::Render(const Selection& selection, unsigned glyphIndex) {
    GlyphImage image;
    selection.face->SetSize(selection.pixelsPerEm);
    FT_Face face = selection.face->face;
    // A glyph that fails to load yields an empty image with advance 0, which is stored like any
    // other and takes no room in the text.
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_TARGET_MONO) != 0) {
        return image;
    }
    FT_GlyphSlot slot = face->glyph;
    // Emboldening comes before the advance is read and the outline rendered, so both include the
    // added weight.
    if (selection.embolden) {
        FT_GlyphSlot_Embolden(slot);
    }
    // The advance is in 1/64 pixel and rounds to nearest: 672, or 10.5 pixels, becomes 11.
    image.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
        return image;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    image.width = static_cast<int>(bitmap.width);
    image.rows = static_cast<int>(bitmap.rows);
    image.pitch = (image.width + 7) / 8;
    image.bits.assign(static_cast<std::size_t>(image.pitch) * image.rows, 0);
    // Repacks the pixels into tight top-down rows, whatever pitch and depth FreeType used. Pixel x
    // = 10 goes to byte 1 as 0x20.
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        for (unsigned x = 0; x < bitmap.width; ++x) {
            if (SourceInk(bitmap, x, y)) {
                image.bits[y * static_cast<std::size_t>(image.pitch) + x / 8] |=
                    static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    return image;
}

}  // namespace raster
