#include "picture/TiffDecoder.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "picture/DecodeFailure.h"
#include "picture/MonoPadding.h"
#include "picture/PictureSize.h"
#include "raster/PictureLimit.h"

namespace picture {

namespace {

// What libtiff reads from: the file's bytes, and the first error it reported.
struct MemoryTiff {
    std::span<const std::uint8_t> bytes;
    toff_t offset = 0;
    std::string error;
    bool ended = false;  // the data of a strip or tile end before its rows do
};

// libtiff says so in words only: a fax row that runs out of codes, a strip past the file's end.
bool SaysDataEnded(const char* format) {
    return std::strstr(format, "Premature EOF") != nullptr ||
           std::strstr(format, "Read error on") != nullptr;
}

tmsize_t ReadProc(thandle_t handle, void* out, tmsize_t size) {
    auto& input = *static_cast<MemoryTiff*>(handle);
    // SeekProc accepts positions beyond the end, so the offset is clamped before the unsigned
    // subtraction, which would otherwise wrap to a huge count. At offset 96 of a 100-byte file, a
    // request for 8 bytes returns 4.
    const toff_t left = input.bytes.size() - std::min<toff_t>(input.offset, input.bytes.size());
    const auto count = static_cast<tmsize_t>(std::min<toff_t>(left, static_cast<toff_t>(size)));
    std::memcpy(out, input.bytes.data() + input.offset, static_cast<std::size_t>(count));
    input.offset += static_cast<toff_t>(count);
    return count;
}

// The file is opened for reading, so a write is answered with failure.
tmsize_t WriteProc(thandle_t, void*, tmsize_t) {
    return -1;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
    auto& input = *static_cast<MemoryTiff*>(handle);
    const toff_t base = whence == SEEK_CUR   ? input.offset
                        : whence == SEEK_END ? input.bytes.size()
                                             : 0;
    // toff_t is unsigned: a negative distance arrives wrapped, and the addition wraps it back to
    // the right position.
    input.offset = base + offset;
    return input.offset;
}

// The bytes belong to DecodeTiff's caller, so there is nothing to release.
int CloseProc(thandle_t) {
    return 0;
}

toff_t SizeProc(thandle_t handle) {
    return static_cast<MemoryTiff*>(handle)->bytes.size();
}

int MapProc(thandle_t handle, void** base, toff_t* size) {
    auto& input = *static_cast<MemoryTiff*>(handle);
    *base = const_cast<std::uint8_t*>(input.bytes.data());
    *size = input.bytes.size();
    return 1;
}

void UnmapProc(thandle_t, void*, toff_t) {}

int OnError(TIFF*, void* user, const char*, const char* format, va_list args) {
    auto& input = *static_cast<MemoryTiff*>(user);
    input.ended = input.ended || SaysDataEnded(format);
    if (input.error.empty()) {
        char text[256];
        std::vsnprintf(text, sizeof text, format, args);
        input.error = text;
    }
    return 1;
}

int OnWarning(TIFF*, void* user, const char*, const char* format, va_list) {
    auto& input = *static_cast<MemoryTiff*>(user);
    input.ended = input.ended || SaysDataEnded(format);
    return 1;
}

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

[[noreturn]] void Fail(const MemoryTiff& input) {
    if (input.ended) {
        ThrowIncomplete("TIFF");
    }
    ThrowDamaged("TIFF", input.error);
}

// A row libtiff read only by filling in for data that ended is no row of the picture.
void CheckRowRead(const MemoryTiff& input, bool read) {
    if (!read || input.ended) {
        Fail(input);
    }
}

// Converts to pixels per metre: 300 per inch is 300 / 0.0254, about 11811, and so is 118.11 per
// centimetre times 100. Both axes must be present; an absent unit tag counts as inches.
PictureResolution ResolutionOf(TIFF* tiff) {
    float x = 0;
    float y = 0;
    std::uint16_t unit = RESUNIT_INCH;
    if (!TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x) ||
        !TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y)) {
        return PictureResolution::NotStated();
    }
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    switch (unit) {
        case RESUNIT_INCH:
            return PictureResolution::Stated(x / 0.0254, y / 0.0254);
        case RESUNIT_CENTIMETER:
            return PictureResolution::Stated(x * 100.0, y * 100.0);
        // RESUNIT_NONE lands here: the two values then give only an aspect ratio, not a density.
        default:
            return PictureResolution::NotStated();
    }
}

struct Layout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t bits = 1;
    std::uint16_t samples = 1;
    // Remains in force when the file has no photometric tag, because TIFFGetField then leaves the
    // variable untouched.
    std::uint16_t photometric = PHOTOMETRIC_MINISWHITE;
};

bool IsGreyPhotometric(const Layout& layout) {
    return layout.photometric == PHOTOMETRIC_MINISBLACK ||
           layout.photometric == PHOTOMETRIC_MINISWHITE;
}

bool IsGrey(const Layout& layout) {
    return layout.samples == 1 && IsGreyPhotometric(layout);
}

// Grey with one extra sample, which writers use for alpha (libtiff's RGBA reader ignores it
// at 16 bits and when its kind is unstated).
bool IsGreyAlpha(TIFF* tiff, const Layout& layout) {
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    return layout.samples == 2 && IsGreyPhotometric(layout) && planar == PLANARCONFIG_CONTIG &&
           (layout.bits == 8 || layout.bits == 16);
}

bool AlphaIsAssociated(TIFF* tiff) {
    std::uint16_t count = 0;
    std::uint16_t* kinds = nullptr;
    return TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) == 1 && count >= 1 &&
           kinds[0] == EXTRASAMPLE_ASSOCALPHA;
}

// One grey+alpha row laid over white into 8-bit greys; samples of 16 bits count by their high
// byte, as the grey rows do.
void ComposeGreyAlphaRow(const std::uint8_t* line, std::uint8_t* row, const Layout& layout,
                         bool associated) {
    const std::size_t step = layout.bits / 8;
    const bool whiteIsZero = layout.photometric == PHOTOMETRIC_MINISWHITE;
    for (std::uint32_t x = 0; x < layout.width; ++x) {
        const std::uint8_t* pixel = line + 2 * step * x;
        unsigned grey = pixel[step - 1];
        unsigned alpha = pixel[2 * step - 1];
        if (step == 2) {
            std::uint16_t samples[2];
            std::memcpy(samples, pixel, 4);
            grey = samples[0] >> 8;
            alpha = samples[1] >> 8;
        }
        grey = whiteIsZero ? 255 - grey : grey;
        row[x] = static_cast<std::uint8_t>(associated
                                               ? std::min(255u, grey + 255 - alpha)
                                               : (grey * alpha + 255 * (255 - alpha) + 127) / 255);
    }
}

// Tiled grey+alpha pages, a tile at a time; the tiles on the right and bottom edges reach past
// the page, and only their part on it is composed.
void ReadGreyAlphaTiles(TIFF* tiff, const MemoryTiff& input, const Layout& layout,
                        raster::Bitmap& bitmap) {
    std::uint32_t tileWidth = 0;
    std::uint32_t tileHeight = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
    const tmsize_t tileSize = TIFFTileSize(tiff);
    const std::uint64_t rowBytes = 2 * std::uint64_t{layout.bits / 8u} * tileWidth;
    if (tileWidth == 0 || tileHeight == 0 || tileSize <= 0 ||
        rowBytes * tileHeight > static_cast<std::uint64_t>(tileSize)) {
        Fail(input);
    }
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(tileSize));
    const bool associated = AlphaIsAssociated(tiff);
    for (std::uint32_t top = 0; top < layout.height; top += tileHeight) {
        for (std::uint32_t left = 0; left < layout.width; left += tileWidth) {
            CheckRowRead(input, TIFFReadTile(tiff, tile.data(), left, top, 0, 0) >= 0);
            Layout part = layout;
            part.width = std::min(tileWidth, layout.width - left);
            const std::uint32_t rows = std::min(tileHeight, layout.height - top);
            for (std::uint32_t r = 0; r < rows; ++r) {
                ComposeGreyAlphaRow(tile.data() + r * rowBytes,
                                    bitmap.ScanLine(static_cast<int>(top + r)) + left, part,
                                    associated);
            }
        }
    }
}

void ReadGreyAlphaRows(TIFF* tiff, const MemoryTiff& input, const Layout& layout,
                       raster::Bitmap& bitmap) {
    const tmsize_t lineSize = TIFFScanlineSize(tiff);
    if (lineSize < static_cast<tmsize_t>(2 * (layout.bits / 8) * std::size_t{layout.width})) {
        Fail(input);
    }
    std::vector<std::uint8_t> line(static_cast<std::size_t>(lineSize));
    const bool associated = AlphaIsAssociated(tiff);
    for (int y = 0; y < bitmap.Height(); ++y) {
        CheckRowRead(input,
                     TIFFReadScanline(tiff, line.data(), static_cast<std::uint32_t>(y), 0) >= 0);
        ComposeGreyAlphaRow(line.data(), bitmap.ScanLine(y), layout, associated);
    }
}

// Makes the bits x .. x + count - 1 of a 1-bit row black (0).
void ClearBits(std::uint8_t* row, std::uint32_t x, std::uint32_t count) {
    // An empty run can start right behind the last byte of a row, which must not be touched.
    if (count == 0) {
        return;
    }
    std::uint8_t* byte = row + (x >> 3);
    const unsigned shift = x & 7;
    // The run begins and ends in one byte: x = 3 and count = 2 clear the mask 0x18, the bits 3 and
    // 4 counted from the left.
    if (shift + count <= 8) {
        *byte &= static_cast<std::uint8_t>(~((0xFFu >> shift) & ~(0xFFu >> (shift + count))));
        return;
    }
    *byte++ &= static_cast<std::uint8_t>(~(0xFFu >> shift));
    // From here the run is byte-aligned. With x = 10 and count = 20, six bits were cleared in byte
    // 1; 14 remain, which is one whole byte and six bits of the next.
    count -= 8 - shift;
    std::uint32_t whole = count >> 3;
    if (whole > 32) {
        std::memset(byte, 0x00, whole);
        byte += whole;
    } else {
        for (; whole > 0; --whole) {
            *byte++ = 0x00;
        }
    }
    // Skipped when the run ends on a byte boundary, as byte may then point past the row.
    if ((count & 7) != 0) {
        *byte &= static_cast<std::uint8_t>(0xFFu >> (count & 7));
    }
}

// How libtiff's fax decoders turn a row's alternating white and black runs into bits, with the
// same clamping of runs that reach past the row, but white as 1 and black as 0: the bitmap's
// own layout, so that rows need no inverting afterwards. The row starts white, and only the
// black runs are written.
void FillRunsWhiteSet(unsigned char* row, std::uint32_t* runs, std::uint32_t* end,
                      std::uint32_t width) {
    std::memset(row, 0xFF, (static_cast<std::size_t>(width) + 7) / 8);
    // An odd number of runs ends with white; an empty black run completes the pair that the loop
    // reads.
    if (((end - runs) & 1) != 0) {
        *end++ = 0;
    }
    std::uint32_t x = 0;
    for (; runs < end; runs += 2) {
        for (int colour = 0; colour < 2; ++colour) {
            std::uint32_t run = runs[colour];
            // The second test catches a run so long that x + run wraps around in 32 bits. At width
            // 100 and x = 90, a run of 20 is cut to 10; x then equals width, so all later runs
            // become 0.
            if (x + run > width || run > width) {
                run = runs[colour] = width - x;
            }
            if (colour == 1) {
                ClearBits(row, x, run);
            }
            x += run;
        }
    }
}

// The fill function can be set just for fax compressions: for others libtiff does not know that
// tag and would report an error, which OnError would keep as the first one.
bool IsFax(TIFF* tiff) {
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    return compression == COMPRESSION_CCITTRLE || compression == COMPRESSION_CCITTRLEW ||
           compression == COMPRESSION_CCITTFAX3 || compression == COMPRESSION_CCITTFAX4;
}

// 1-bit and grey pages, read a row at a time straight into the bitmap's rows: 1-bit and 8-bit
// rows arrive in the bitmap's own layout and are at most a stride long; only 16-bit samples go
// through a line of their own.
void ReadGreyRows(TIFF* tiff, const MemoryTiff& input, const Layout& layout,
                  raster::Bitmap& bitmap) {
    const tmsize_t lineSize = TIFFScanlineSize(tiff);
    if (lineSize <= 0) {
        Fail(input);
    }
    const std::size_t bytes = layout.bits == 1 ? (layout.width + 7) / 8 : layout.width;
    const bool direct = layout.bits != 16 && static_cast<std::size_t>(lineSize) == bytes &&
                        bytes <= bitmap.Stride();
    std::vector<std::uint8_t> line(direct ? 0 : static_cast<std::size_t>(lineSize));
    bool invert = layout.photometric == PHOTOMETRIC_MINISWHITE;
    // Fax rows are written straight in the bitmap's layout, white runs as 1.
    if (layout.bits == 1 && IsFax(tiff) &&
        TIFFSetField(tiff, TIFFTAG_FAXFILLFUNC, &FillRunsWhiteSet) == 1) {
        invert = !invert;
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::uint8_t* row = bitmap.ScanLine(y);
        CheckRowRead(input, TIFFReadScanline(tiff, direct ? row : line.data(),
                                             static_cast<std::uint32_t>(y), 0) >= 0);
        if (!direct && layout.bits == 16) {
            // 16-bit samples arrive in the machine's byte order; the high byte is the grey.
            for (std::uint32_t x = 0; x < layout.width && 2 * x + 1 < line.size(); ++x) {
                std::uint16_t sample;
                std::memcpy(&sample, line.data() + 2 * x, 2);
                row[x] = static_cast<std::uint8_t>(sample >> 8);
            }
        } else if (!direct) {
            std::memcpy(row, line.data(), std::min(bytes, line.size()));
        }
        if (invert) {
            // Eight bytes at a time: a page at 1200 dpi has some 17 MB of 1-bit rows.
            std::size_t i = 0;
            for (; i + 8 <= bytes; i += 8) {
                std::uint64_t word;
                std::memcpy(&word, row + i, 8);
                word = ~word;
                std::memcpy(row + i, &word, 8);
            }
            for (; i < bytes; ++i) {
                row[i] = static_cast<std::uint8_t>(~row[i]);
            }
        }
    }
}

// Any other page: libtiff's own conversion to RGBA, a band of rows at a time, laid over white.
void ReadRgbaBands(TIFF* tiff, const MemoryTiff& input, raster::Bitmap& bitmap) {
    char message[1024] = "";
    TIFFRGBAImage image;
    if (!TIFFRGBAImageOK(tiff, message) || !TIFFRGBAImageBegin(&image, tiff, 0, message)) {
        ThrowDamaged("TIFF", input.error.empty() ? message : input.error);
    }
    struct End {
        TIFFRGBAImage* image;
        ~End() { TIFFRGBAImageEnd(image); }
    } end{&image};
    image.req_orientation = ORIENTATION_TOPLEFT;
    const int width = bitmap.Width();
    constexpr int kBand = 64;
    std::vector<std::uint32_t> band(static_cast<std::size_t>(width) * kBand);
    for (int top = 0; top < bitmap.Height(); top += kBand) {
        const int rows = std::min(kBand, bitmap.Height() - top);
        image.row_offset = top;
        image.col_offset = 0;
        CheckRowRead(input, TIFFRGBAImageGet(&image, band.data(), static_cast<std::uint32_t>(width),
                                             static_cast<std::uint32_t>(rows)) != 0);
        for (int r = 0; r < rows; ++r) {
            auto* row = reinterpret_cast<std::uint32_t*>(bitmap.ScanLine(top + r));
            const std::uint32_t* source = band.data() + static_cast<std::size_t>(r) * width;
            for (int x = 0; x < width; ++x) {
                const std::uint32_t abgr = source[x];
                const unsigned alpha = TIFFGetA(abgr);
                // libtiff hands colours with alpha premultiplied, so white adds what the
                // pixel lets through.
                const auto over = [alpha](unsigned c) { return std::min(255u, c + 255 - alpha); };
                row[x] =
                    over(TIFFGetR(abgr)) << 16 | over(TIFFGetG(abgr)) << 8 | over(TIFFGetB(abgr));
            }
        }
    }
}

// libtiff's conversion to RGBA reads a whole strip or tile at a time into a buffer of its own;
// with the picture it must stay within one and a half times the decoding limit.
void CheckStripMemory(TIFF* tiff, const Layout& layout, const raster::Bitmap& bitmap) {
    const std::uint64_t pictureBytes =
        bitmap.Stride() * static_cast<std::uint64_t>(bitmap.Height());
    const tmsize_t piece = TIFFIsTiled(tiff) ? TIFFTileSize(tiff) : TIFFStripSize(tiff);
    if (piece < 0 ||
        static_cast<std::uint64_t>(piece) + pictureBytes > raster::kMaxPictureBytes * 3 / 2) {
        throw base::Error("Das Bild ist zu groß (" + std::to_string(layout.width) + " × " +
                          std::to_string(layout.height) +
                          " Bildpunkte) und damit größer als die Grenze von 600 MB.");
    }
}

}  // namespace

Picture DecodeTiff(std::span<const std::uint8_t> file) {
    MemoryTiff input{file, 0, {}};
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                         TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), OnError, &input);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), OnWarning, &input);
    // libtiff's own buffers (strips, tiles, tables) stay within the decoding limit as well.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(),
                                        static_cast<tmsize_t>(raster::kMaxPictureBytes));
    TiffHandle tiff(TIFFClientOpenExt("TIFF", "r", &input, ReadProc, WriteProc, SeekProc, CloseProc,
                                      SizeProc, MapProc, UnmapProc, options.get()));
    if (!tiff) {
        Fail(input);
    }
    Layout layout;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &layout.width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &layout.height);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &layout.bits);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &layout.samples);
    TIFFGetField(tiff.get(), TIFFTAG_PHOTOMETRIC, &layout.photometric);
    if (layout.width == 0 || layout.height == 0) {
        Fail(input);
    }
    const bool greyAlpha = IsGreyAlpha(tiff.get(), layout);
    const bool rows = greyAlpha || (!TIFFIsTiled(tiff.get()) && IsGrey(layout) &&
                                    (layout.bits == 1 || layout.bits == 8 || layout.bits == 16));
    const raster::PixelFormat format = !rows              ? raster::PixelFormat::Rgb32
                                       : layout.bits == 1 ? raster::PixelFormat::Mono1
                                                          : raster::PixelFormat::Indexed8;
    const PictureSize size = CheckDecodedSize(layout.width, layout.height, format);
    Picture picture{raster::Bitmap::Unfilled(size.Width, size.Height, format),
                    ResolutionOf(tiff.get())};
    if (greyAlpha && TIFFIsTiled(tiff.get())) {
        ReadGreyAlphaTiles(tiff.get(), input, layout, picture.Bitmap);
    } else if (greyAlpha) {
        ReadGreyAlphaRows(tiff.get(), input, layout, picture.Bitmap);
    } else if (rows) {
        ReadGreyRows(tiff.get(), input, layout, picture.Bitmap);
        WhitenMonoPadding(picture.Bitmap);
    } else {
        CheckStripMemory(tiff.get(), layout, picture.Bitmap);
        ReadRgbaBands(tiff.get(), input, picture.Bitmap);
    }
    return picture;
}

}  // namespace picture
