#include "sheetfile/MonoPngWriter.h"

#include <png.h>
#include <zlib.h>

#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "base/Error.h"
#include "io/AtomicFile.h"

namespace sheetfile {

namespace {

// What libpng's callbacks reach through its I/O and error pointers.
struct PngOutput {
    std::vector<std::uint8_t> bytes;
    char error[128] = "PNG encoding failed";
};

PngOutput& OutputOf(png_structp png) {
    return *static_cast<PngOutput*>(png_get_io_ptr(png));
}

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    bool stored = true;
    try {
        OutputOf(png).bytes.insert(OutputOf(png).bytes.end(), data, data + size);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    // libpng's error leaves by longjmp, which must not cross the handler above.
    if (!stored) {
        png_error(png, "out of memory");
    }
}

void FlushNothing(png_structp) {}

// Keeps libpng's text and returns to the setjmp in EncodeRows.
[[noreturn]] void KeepError(png_structp png, png_const_charp message) {
    auto* output = static_cast<PngOutput*>(png_get_error_ptr(png));
    std::strncpy(output->error, message, sizeof output->error - 1);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

struct PngWriteStruct {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriteStruct() { png_destroy_write_struct(&png, &info); }
};

// Runs libpng over the rows. No C++ object lives between setjmp and a libpng error's longjmp
// here, so the jump skips no destructor. Returns false when libpng reported an error.
bool EncodeRows(png_structp png, png_infop info, const raster::Bitmap& mono, int dpi) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    // Bit depth 1, greyscale (1 = white): the bitmap's own rows, written as they lie in memory.
    png_set_IHDR(png, info, static_cast<png_uint_32>(mono.Width()),
                 static_cast<png_uint_32>(mono.Height()), 1, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The physical pixel size lets viewers and printers show the sheet at true size.
    const auto perMetre = static_cast<png_uint_32>(std::lround(dpi / 0.0254));
    png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    // Artwork rows mostly repeat the row above: the Up filter turns them into runs of zeros,
    // which run-length deflate packs about as tight as zlib's best level at a twentieth of its
    // time (the level does not matter with this strategy).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int y = 0; y < mono.Height(); ++y) {
        png_write_row(png, mono.ScanLine(y));
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

void WriteMonoPngFile(const raster::Bitmap& bitmap, int dpi, const std::string& path) {
    if (bitmap.Format() != raster::PixelFormat::Mono1) {
        WriteMonoPngFile(bitmap.ConvertedTo(raster::PixelFormat::Mono1), dpi, path);
        return;
    }
    PngOutput output;
    PngWriteStruct writer;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, KeepError, IgnoreWarning);
    writer.info = writer.png ? png_create_info_struct(writer.png) : nullptr;
    if (!writer.info) {
        throw base::Error("Cannot start the PNG encoder");
    }
    png_set_write_fn(writer.png, &output, AppendBytes, FlushNothing);
    if (!EncodeRows(writer.png, writer.info, bitmap, dpi)) {
        throw base::Error(output.error);
    }
    io::AtomicFile file(path);
    file.Write(output.bytes);
    file.Commit();
}

}  // namespace sheetfile
