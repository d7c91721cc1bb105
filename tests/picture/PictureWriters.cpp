/*
 * Builds small TIFF, PNG and JPEG files in memory for the picture tests, with the header fields
 * the caller asks for. The TIFF and PNG writers let their library write a file in the test's
 * temporary folder, then read it back and delete it; the JPEG writer compresses straight into
 * memory. The Group 4 writer goes further: libtiff only codes the strip, and the header and
 * directory around it are laid down by hand so that they come before the picture data. In each
 * case the library has to finish or close its output before the bytes are collected.
 */
#include "PictureWriters.h"

// libjpeg's header needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on
#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace picture::fixtures {

namespace {

// The bytes are copied out before the name is deleted, so nothing stays in the temporary folder
// and the next call can use the same path.
std::vector<std::uint8_t> ReadAndRemove(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                    std::istreambuf_iterator<char>()};
    std::remove(path.c_str());
    return bytes;
}

// The described picture's samples of one row (or of the rows a tile covers) in the file's own
// sample size.
std::vector<std::uint8_t> StoredSamples(const TiffSpec& spec, int top, int left, int rows,
                                        int columns) {
    const int perPixel = spec.samples;
    std::vector<std::uint8_t> out;
    for (int y = top; y < top + rows; ++y) {
        for (int x = left; x < left + columns; ++x) {
            for (int s = 0; s < perPixel; ++s) {
                // Tiles at the right and bottom edges reach past the picture and are padded with
                // zeros: at width 20, the tile starting at column 16 has padding in columns 20 to
                // 31.
                const bool inside = y < spec.height && x < spec.width;
                // Samples are interleaved: with width 2 and 3 samples, sample 2 of pixel (1, 1) is
                // at (1 * 2 + 1) * 3 + 2 = 11.
                const std::uint8_t value =
                    inside ? spec.samplesByRow[(static_cast<std::size_t>(y) * spec.width + x) *
                                                   perPixel +
                                               s]
                           : 0;
                out.push_back(value);
                // Two equal bytes read the same in either byte order, and 255 becomes the full
                // 65535.
                if (spec.bits == 16) {
                    out.push_back(value);
                }
            }
        }
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> WriteTiff(const TiffSpec& spec) {
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const std::string path =
        ::testing::TempDir() + "veltrano-spec-" + std::to_string(getpid()) + ".tif";
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, spec.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, spec.height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, spec.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, spec.samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, spec.photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    if (spec.extraSample >= 0) {
        const std::uint16_t kind = static_cast<std::uint16_t>(spec.extraSample);
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &kind);
    }
    // The horizontal value decides for all three fields: with it at 0, a vertical resolution or
    // unit in the spec is not written.
    if (spec.xResolution > 0) {
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, spec.xResolution);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, spec.yResolution);
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, spec.resolutionUnit);
    }
    if (spec.tiled) {
        // TIFF tile sides must be multiples of 16, so this is the smallest tile.
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 16);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, 16);
        for (int top = 0; top < spec.height; top += 16) {
            for (int left = 0; left < spec.width; left += 16) {
                std::vector<std::uint8_t> tile = StoredSamples(spec, top, left, 16, 16);
                TIFFWriteTile(tiff, tile.data(), static_cast<std::uint32_t>(left),
                              static_cast<std::uint32_t>(top), 0, 0);
            }
        }
    } else {
        for (int y = 0; y < spec.height; ++y) {
            std::vector<std::uint8_t> row = StoredSamples(spec, y, 0, 1, spec.width);
            TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0);
        }
    }
    // Closing writes the directory and any buffered data, so it must come before the file is read.
    TIFFClose(tiff);
    return ReadAndRemove(path);
}

std::vector<std::uint8_t> WritePng(int width, std::uint32_t xPerUnit, std::uint32_t yPerUnit,
                                   int unit) {
    const std::string path =
        ::testing::TempDir() + "veltrano-spec-" + std::to_string(getpid()) + ".png";
    FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), 1, 8, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Unit 0, unknown, still writes the chunk; only a negative unit leaves it out. It has to be
    // set before png_write_info, which emits it.
    if (unit >= 0) {
        png_set_pHYs(png, info, xPerUnit, yPerUnit, unit);
    }
    png_write_info(png, info);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width), 0);
    png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return ReadAndRemove(path);
}

std::vector<std::uint8_t> WriteJpeg(int width, int height, int unit, int xDensity, int yDensity) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and replaces it as the output grows;
    // freeing it is left to the caller.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    // The density is set after jpeg_set_defaults, which would otherwise reset it.
    info.density_unit = static_cast<UINT8>(unit);
    info.X_density = static_cast<UINT16>(xDensity);
    info.Y_density = static_cast<UINT16>(yDensity);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width), 255);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Pointer and size are final only once jpeg_finish_compress has run.
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

namespace {

// Appends the low bytes first, as the "II" header promises: 259 in two bytes becomes 3, 1.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The coded strip of a one-strip Group 4 file written by libtiff.
std::vector<std::uint8_t> G4Strip(int width, int height) {
    const std::string path =
        ::testing::TempDir() + "veltrano-g4-" + std::to_string(getpid()) + ".tif";
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    // One strip spans all rows, so reading strip 0 later yields the whole coded picture.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
    std::vector<std::uint8_t> row((static_cast<std::size_t>(width) + 7) / 8);
    for (int y = 0; y < height; ++y) {
        std::fill(row.begin(), row.end(), 0);
        // The band is 40 pixels wide, moves right by one each row and is clipped at the edge: at
        // width 300, row 280 blackens columns 280 to 299 and row 300 starts again at 0.
        for (int x = y % width; x < std::min(width, y % width + 40); ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            row[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
        }
        TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0);
    }
    TIFFClose(tiff);
    // Reopened for reading to fetch the strip still compressed, exactly as it is to be embedded.
    tiff = TIFFOpen(path.c_str(), "r");
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(TIFFRawStripSize(tiff, 0)));
    TIFFReadRawStrip(tiff, 0, strip.data(), static_cast<tmsize_t>(strip.size()));
    TIFFClose(tiff);
    std::remove(path.c_str());
    return strip;
}

}  // namespace

std::vector<std::uint8_t> WriteG4DirectoryFirst(int width, int height) {
    const std::vector<std::uint8_t> strip = G4Strip(width, height);
    // Tag, type (3 short, 4 long), value; the strip follows the directory.
    const std::uint32_t entries[][3] = {
        {256, 4, static_cast<std::uint32_t>(width)},
        {257, 4, static_cast<std::uint32_t>(height)},
        {258, 3, 1},
        {259, 3, COMPRESSION_CCITTFAX4},
        {262, 3, PHOTOMETRIC_MINISWHITE},
        {273, 4, 8 + 2 + 8 * 12 + 4},
        {278, 4, static_cast<std::uint32_t>(height)},
        {279, 4, static_cast<std::uint32_t>(strip.size())},
    };
    std::vector<std::uint8_t> out = {'I', 'I', 42, 0};
    Put(out, 8, 4);
    Put(out, 8, 2);
    for (const auto& [tag, type, value] : entries) {
        Put(out, tag, 2);
        Put(out, type, 2);
        // Each entry holds one value. A short may be written as four bytes because, low byte
        // first, it lands at the start of the field.
        Put(out, 1, 4);
        Put(out, value, 4);
    }
    // A zero link marks this as the last directory.
    Put(out, 0, 4);
    out.insert(out.end(), strip.begin(), strip.end());
    return out;
}

}  // namespace picture::fixtures
