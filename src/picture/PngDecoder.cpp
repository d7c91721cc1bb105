#include "picture/PngDecoder.h"

#include <png.h>

#include <cstring>
#include <memory>
#include <vector>

#include "picture/DecodeFailure.h"
#include "picture/MonoPadding.h"
#include "raster/PictureLimit.h"

namespace picture {

namespace {

struct MemoryInput {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

// libpng reports through callbacks; an exception carries the failure out of it. libpng is
// built with unwind tables, and its state is freed by the guard below.
[[noreturn]] void OnError(png_structp, png_const_charp message) {
    ThrowDamaged("PNG", message);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto& input = *static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (count > input.bytes.size() - input.offset) {
        ThrowIncomplete("PNG");
    }
    std::memcpy(out, input.bytes.data() + input.offset, count);
    input.offset += count;
}

struct ReadGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadGuard() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

PictureResolution ResolutionOf(png_structp png, png_infop info) {
    png_uint_32 x = 0;
    png_uint_32 y = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    // A pHYs of unknown unit states only the pixels' shape, not their size.
    if (!png_get_pHYs(png, info, &x, &y, &unit) || unit != PNG_RESOLUTION_METER) {
        return PictureResolution::NotStated();
    }
    return PictureResolution::Stated(x, y);
}

// Lays every pixel of an Rgb32 row read as B, G, R, A over white, leaving 0 in the fourth byte.
void ComposeOverWhite(std::uint8_t* row, int width) {
    for (int x = 0; x < width; ++x, row += 4) {
        const unsigned alpha = row[3];
        for (int c = 0; c < 3; ++c) {
            row[c] = static_cast<std::uint8_t>((row[c] * alpha + 255 * (255 - alpha) + 127) / 255);
        }
        row[3] = 0;
    }
}

// Sets libpng's transformations so that rows arrive in the bitmap's own layout, and returns
// that bitmap's format: 1-bit grey stays 1 bit, other greys become 8 bits, everything else,
// and everything with transparency, B, G, R and a fourth byte.
raster::PixelFormat ChooseOutput(png_structp png, png_infop info, bool& hasAlpha) {
    const int colorType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool transparent = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_strip_16(png);
    hasAlpha = false;
    if (colorType == PNG_COLOR_TYPE_GRAY && !transparent) {
        if (depth == 1) {
            return raster::PixelFormat::Mono1;
        }
        png_set_expand_gray_1_2_4_to_8(png);
        return raster::PixelFormat::Indexed8;
    }
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    hasAlpha = transparent || (colorType & PNG_COLOR_MASK_ALPHA) != 0;
    if (!hasAlpha) {
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    return raster::PixelFormat::Rgb32;
}

}  // namespace

Picture DecodePng(std::span<const std::uint8_t> file) {
    MemoryInput input{file, 0};
    ReadGuard guard;
    guard.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!guard.png) {
        throw std::bad_alloc();
    }
    guard.info = png_create_info_struct(guard.png);
    if (!guard.info) {
        throw std::bad_alloc();
    }
    png_set_read_fn(guard.png, &input, ReadFromMemory);
    png_read_info(guard.png, guard.info);

    const auto width = png_get_image_width(guard.png, guard.info);
    const auto height = png_get_image_height(guard.png, guard.info);
    bool hasAlpha = false;
    const raster::PixelFormat format = ChooseOutput(guard.png, guard.info, hasAlpha);
    // libpng limits both sides to a million pixels by default, so the sizes fit an int.
    raster::CheckPictureSize(static_cast<int>(width), static_cast<int>(height), format);
    png_set_interlace_handling(guard.png);
    png_read_update_info(guard.png, guard.info);

    Picture picture{
        raster::Bitmap::Unfilled(static_cast<int>(width), static_cast<int>(height), format),
        ResolutionOf(guard.png, guard.info)};
    raster::Bitmap& bitmap = picture.Bitmap;
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = bitmap.ScanLine(static_cast<int>(y));
    }
    png_read_image(guard.png, rows.data());
    if (hasAlpha) {
        for (png_uint_32 y = 0; y < height; ++y) {
            ComposeOverWhite(rows[y], static_cast<int>(width));
        }
    }
    WhitenMonoPadding(bitmap);
    return picture;
}

}  // namespace picture
