#include "picture/JpegDecoder.h"

// libjpeg's header needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <string>
#include <vector>

#include "base/Error.h"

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

// The bytes libjpeg keeps for a picture read in several scans (progressive ones): the
// coefficients of every block of every component, 64 of them at two bytes each, allocated at
// the start of decoding for the whole picture.
std::uint64_t CoefficientBytes(jpeg_decompress_struct& info) {
    if (!jpeg_has_multiple_scans(&info)) {
        return 0;
    }
    int maxH = 1;
    int maxV = 1;
    for (int c = 0; c < info.num_components; ++c) {
        maxH = std::max(maxH, info.comp_info[c].h_samp_factor);
        maxV = std::max(maxV, info.comp_info[c].v_samp_factor);
    }
    const auto blocks = [](std::uint64_t pixels, int factor, int maxFactor) {
        const std::uint64_t count = (pixels * factor + 8u * maxFactor - 1) / (8u * maxFactor);
        return (count + factor - 1) / factor * factor;
    };
    std::uint64_t total = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        total += blocks(info.image_width, component.h_samp_factor, maxH) *
                 blocks(info.image_height, component.v_samp_factor, maxV) * 64 * sizeof(JCOEF);
    }
    return total;
}

// The picture, and with it every buffer libjpeg keeps for the whole picture, must leave the
// import's memory to spare: together they stay within one and a half times the decoding limit.
void CheckWorkingMemory(jpeg_decompress_struct& info, const raster::Bitmap& bitmap) {
    const std::uint64_t pictureBytes =
        bitmap.Stride() * static_cast<std::uint64_t>(bitmap.Height());
    const std::uint64_t budget = raster::kMaxPictureBytes * 3 / 2 - pictureBytes;
    if (CoefficientBytes(info) > budget) {
        throw base::Error("Das Bild ist zu groß (" + std::to_string(info.image_width) + " × " +
                          std::to_string(info.image_height) +
                          " Bildpunkte) und damit größer als die Grenze von 600 MB.");
    }
    // Whatever else libjpeg asks for stays within the same budget.
    info.mem->max_memory_to_use = static_cast<long>(budget);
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
    CheckWorkingMemory(info, bitmap);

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
