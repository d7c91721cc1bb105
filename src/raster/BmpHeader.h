#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/ByteReader.h"
#include "base/ByteSource.h"
#include "raster/Bitmap.h"
#include "raster/Color.h"

namespace raster {

// Where the pixel data of a BMP lies.
enum class BmpPixelPlacement {
    // Right behind the colour table, as inside a layout file, which ignores bfOffBits.
    AfterColorTable,
    // At bfOffBits from the start of the file, as every ordinary BMP reader takes it; a file may
    // leave a gap between its colour table and its pixels.
    AtFileOffset,
};

// The headers, colour masks and colour table of a BMP file, read and checked, with the place
// and extent of its pixel data.
class BmpHeader final {
public:
    static constexpr std::uint32_t kRgb = 0;
    static constexpr std::uint32_t kRle8 = 1;
    static constexpr std::uint32_t kRle4 = 2;
    static constexpr std::uint32_t kBitFields = 3;
    static constexpr std::uint32_t kAlphaBitFields = 6;

    // Palette entries that the file does not define; no real colour has a top byte.
    static constexpr std::uint32_t kUndefinedColor = 0xFF000000;

    // Reads from the reader's position up to the pixel data and leaves the reader at the end of
    // the colour table. Throws Error("Bitmap image is not valid") or Error("Stream read error").
    static BmpHeader Read(base::ByteReader& reader, BmpPixelPlacement placement);
    // Reads the headers and colour table from a source, with the pixels right behind the table,
    // and leaves the source at the pixels; pixelStart is then 0. Fails as Read does.
    static BmpHeader Read(base::ByteSource& source);

    bool Rle() const { return compression == kRle8 || compression == kRle4; }
    // True for a 1-bit image whose two colours are black and white, in either order.
    bool BlackAndWhite() const;
    // The pixel format the image decodes to: Mono1 when it is BlackAndWhite, Indexed8 for
    // other images of 8 bits per pixel or fewer, Rgb32 for the rest.
    PixelFormat DecodedFormat() const;
    // The palette as a bitmap's colour table; entries the file does not define are black.
    ColorTable Colors() const;
    // Bytes per stored row, padded to 4 bytes.
    std::uint64_t Stride() const;

    int width = 0;
    int height = 0;        // always positive; topDown says the row order
    bool topDown = false;  // first stored row is the top row
    int bitCount = 0;
    std::uint32_t compression = kRgb;
    std::array<std::uint32_t, 3> masks{};  // red, green, blue, for 16 and 32 bits per pixel
    // The alpha mask of bit-field pixels when the header gives a usable one (one run of bits
    // apart from the colours), else 0.
    std::uint32_t alphaMask = 0;
    std::array<Color, 256> palette{};  // kUndefinedColor beyond the file's table
    std::size_t pixelStart = 0;        // where the pixel data begins in the reader's data
    std::size_t pixelBytes = 0;        // how many bytes of pixel data the file holds

private:
    static std::uint64_t HeadersExtent(base::ByteSource& source);
    void ReadHeaders(base::ByteReader& reader);
    void ReadInfoHeader(base::ByteReader& reader, std::span<const std::uint8_t>& extra);
    void ReadCoreHeader(base::ByteReader& reader);
    void Check() const;
    void ReadMasks(base::ByteReader& reader, std::span<const std::uint8_t> extra);
    std::uint64_t PaletteEntries(BmpPixelPlacement placement) const;
    std::uint64_t PaletteEntrySize() const { return core_ ? 3 : 4; }
    void ReadPalette(base::ByteReader& reader, BmpPixelPlacement placement);
    void LocatePixels(const base::ByteReader& reader, std::size_t fileStart,
                      BmpPixelPlacement placement);
    void SizePixels(std::uint64_t available, BmpPixelPlacement placement);

    std::uint32_t colorsUsed_ = 0;
    std::uint32_t sizeImage_ = 0;
    std::uint32_t offBits_ = 0;
    std::size_t headerEnd_ = 0;  // end of the information header and its masks
    bool core_ = false;
    int planes_ = 1;
    int rawHeight_ = 0;
};

}  // namespace raster
