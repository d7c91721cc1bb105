#include "picture/JpegDecoder.h"

// libjpeg's header needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <vector>

#include "picture/DecodeFailure.h"
#include "picture/PictureSize.h"
#include "raster/PictureLimit.h"

namespace picture {

namespace {

// libjpeg ends on an error by calling error_exit; an exception carries the failure out of it.
// libjpeg is built with unwind tables, and its state is freed by the guard below.
[[noreturn]] void OnError(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    ThrowDamaged("JPEG", text);
}

// Warnings go unsaid, except for a file whose data end before its picture does, at the file's
// end or at a marker (its end of image) in the middle of a scan: libjpeg would fill the rest
// with grey, and a piece half made of grey is no piece.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0 &&
        (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER)) {
        ThrowIncomplete("JPEG");
    }
}

struct DecompressGuard {
    jpeg_decompress_struct info{};
    ~DecompressGuard() { jpeg_destroy_decompress(&info); }
};

PictureResolution ResolutionOf(const jpeg_decompress_struct& info) {
    // Density unit 0 gives only the pixels' shape, not their size.
    if (!info.saw_JFIF_marker || (info.density_unit != 1 && info.density_unit != 2)) {
        return PictureResolution::NotStated();
    }
    const double perMetre = info.density_unit == 1 ? 1 / 0.0254 : 100.0;
    return PictureResolution::Stated(info.X_density * perMetre, info.Y_density * perMetre);
}

// CMYK as Adobe writes it (inverted), multiplied out to RGB.
void CmykRowToRgb32(const JSAMPLE* cmyk, std::uint32_t* row, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        const unsigned k = cmyk[3];
        row[x] = (cmyk[0] * k / 255) << 16 | (cmyk[1] * k / 255) << 8 | (cmyk[2] * k / 255);
    }
}

}  // namespace

Picture DecodeJpeg(std::span<const std::uint8_t> file) {
    jpeg_error_mgr errors{};
    DecompressGuard guard;
    jpeg_decompress_struct& info = guard.info;
    info.err = jpeg_std_error(&errors);
    errors.error_exit = OnError;
    errors.emit_message = OnMessage;
    jpeg_create_decompress(&info);
    // Progressive files keep every coefficient until the end; that too stays bounded.
    info.mem->max_memory_to_use = static_cast<long>(2 * raster::kMaxPictureBytes);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);

    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    const raster::PixelFormat format =
        grey ? raster::PixelFormat::Indexed8 : raster::PixelFormat::Rgb32;
    const PictureSize size = CheckDecodedSize(info.image_width, info.image_height, format);
    Picture picture{raster::Bitmap::Unfilled(size.Width, size.Height, format), ResolutionOf(info)};
    raster::Bitmap& bitmap = picture.Bitmap;

    jpeg_start_decompress(&info);
    std::vector<JSAMPLE> cmykRow(cmyk ? static_cast<std::size_t>(info.output_width) * 4 : 0);
    while (info.output_scanline < info.output_height) {
        const auto y = static_cast<int>(info.output_scanline);
        JSAMPROW row = cmyk ? cmykRow.data() : bitmap.ScanLine(y);
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk) {
            CmykRowToRgb32(cmykRow.data(), reinterpret_cast<std::uint32_t*>(bitmap.ScanLine(y)),
                           info.output_width);
        }
    }
    jpeg_finish_decompress(&info);
    if (!grey && !cmyk) {
        // libjpeg leaves 0xFF in the fourth byte; a bitmap keeps 0 there.
        for (int y = 0; y < bitmap.Height(); ++y) {
            std::uint8_t* row = bitmap.ScanLine(y);
            for (int x = 0; x < bitmap.Width(); ++x) {
                row[4 * x + 3] = 0;
            }
        }
    }
    return picture;
}

}  // namespace picture
