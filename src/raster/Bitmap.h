#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "raster/Color.h"

namespace raster {

enum class PixelFormat {
    Mono1,     // 1 bit per pixel: bit set = white, clear = black; leftmost pixel in the MSB
    Indexed8,  // 1 byte per pixel, an index into the bitmap's colour table (see ColorTable)
    Rgb32,     // 4 bytes per pixel, the screen's format: one little-endian uint32 0x00RRGGBB
};

// The colours of the 256 indices of an Indexed8 bitmap. Unless a decoder gives a bitmap its own
// table, index i is grey level i (0 black, 255 white).
using ColorTable = std::array<Color, 256>;

// Bytes of one stored row of width pixels at bitsPerPixel: rows are padded to whole 32-bit words,
// in bitmaps and BMP files alike.
constexpr std::uint64_t RowStride(std::uint64_t width, std::uint64_t bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// A raster image in memory.
//
// Row order: row 0 is the top row and rows lie top-down in memory, ScanLine(y) = Bits() + y *
// Stride(). Every row is padded to a multiple of 4 bytes; padding is kept white.
// A new bitmap, and every bitmap after its size or width or height changed, is all white.
class Bitmap final {
public:
    Bitmap() = default;
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgb32);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap() = default;

    // A bitmap whose pixels are left unwritten (only the row padding is made white), for decoders
    // that write every pixel of every row themselves: a large picture is then touched once.
    static Bitmap Unfilled(int width, int height, PixelFormat format);
    // An unfilled Indexed8 bitmap whose indices stand for the given colours; a picture of at most
    // 256 colours then takes one byte per pixel.
    static Bitmap Unfilled(int width, int height, const ColorTable& colors);
    // An unfilled bitmap of the given size in the format, and with the colours, of model.
    static Bitmap UnfilledLike(const Bitmap& model, int width, int height);

    // Pixel memory that the bitmap does not allocate itself: the bytes, and whatever keeps them
    // alive, which the bitmap holds for as long as it uses them.
    struct PixelMemory {
        std::uint8_t* bytes;
        std::shared_ptr<const void> owner;
    };
    // Gives memory for this many bytes of pixels.
    using PixelAllocator = std::function<PixelMemory(std::size_t bytes)>;
    // A bitmap of which not one byte is written, in memory from allocate, which is asked once
    // the size has been checked: for a reader that writes every byte of every row, padding
    // included, and places many bitmaps in a few large blocks, so that each fresh page is touched
    // once.
    static Bitmap Unwritten(int width, int height, PixelFormat format,
                            const PixelAllocator& allocate);
    // The same for an Indexed8 bitmap whose indices stand for the given colours.
    static Bitmap Unwritten(int width, int height, const ColorTable& colors,
                            const PixelAllocator& allocate);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelFormat Format() const { return format_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // Resizing discards the content, and an Indexed8 bitmap's own colour table with it: the
    // bitmap is all white afterwards.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    // Converts the pixels in place. To Mono1: pure white stays white, every other colour turns
    // black. Black and white survive every conversion exactly.
    void SetFormat(PixelFormat format);
    Bitmap ConvertedTo(PixelFormat format) const;

    std::size_t Stride() const { return stride_; }
    std::uint8_t* Bits() { return pixels_.get(); }
    const std::uint8_t* Bits() const { return pixels_.get(); }
    std::uint8_t* ScanLine(int y) { return pixels_.get() + static_cast<std::size_t>(y) * stride_; }
    const std::uint8_t* ScanLine(int y) const {
        return pixels_.get() + static_cast<std::size_t>(y) * stride_;
    }

    // The colour of each index of an Indexed8 bitmap.
    const ColorTable& Colors() const;
    // The index an Indexed8 bitmap stores for a colour: its grey level in the grey table,
    // otherwise the nearest colour of the table.
    std::uint8_t IndexOf(Color color) const;

    // Per-pixel access for tools and tests; coordinates must lie inside the bitmap.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    void Fill(Color color);

    static std::size_t StrideFor(int width, PixelFormat format);
    static int BitsPerPixel(PixelFormat format);

    friend bool operator==(const Bitmap& a, const Bitmap& b);

private:
    // Frees pixels the bitmap allocated; pixels of an owner are released with the owner.
    struct FreeDeleter {
        void operator()(std::uint8_t* bytes) const noexcept;
        std::shared_ptr<const void> owner;
    };
    void Resize(int width, int height, const PixelAllocator* allocate = nullptr);
    void WhitenPadding();
    static std::unique_ptr<std::uint8_t[], FreeDeleter> AllocatePixels(std::size_t bytes);
    void FillWhite();
    std::size_t ByteCount() const { return stride_ * static_cast<std::size_t>(height_); }

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Rgb32;
    std::size_t stride_ = 0;
    // Allocated without initialisation (pages stay untouched until written).
    std::unique_ptr<std::uint8_t[], FreeDeleter> pixels_;
    // An Indexed8 bitmap's own colours; none for the grey table and the other formats.
    std::shared_ptr<const ColorTable> colors_;
};

// Grey level of a colour (0..255); exactly 0 for black and 255 for white.
std::uint8_t GreyOf(Color color);

}  // namespace raster
