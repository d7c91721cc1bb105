/*
 * Holds pictures as padded rows of pixels in one block of memory, and creates, fills, compares and
 * converts them between 1-bit, indexed and 32-bit form. The constructor, the resizing calls and
 * the factories all go through Resize, which checks the size, obtains the memory and drops the
 * colour table, so a table is attached only after it. They differ in what they write next:
 * everything white, just the row padding, or nothing. Conversion builds a fresh white bitmap and
 * picks a converter once per row. Copies duplicate the pixels but share the immutable colour
 * table.
 */
#include "raster/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include <sys/mman.h>

#include "base/Error.h"

namespace raster {

namespace {

// Larger images cannot be backed by this program's memory budget; refusing them up front turns
// a hostile size into a clear error instead of an allocation failure deep inside.
constexpr std::uint64_t kMaxPixelBytes = std::uint64_t{1} << 32;
// At 4 bytes per pixel a row of this width takes 4 MiB, so the byte limit then allows 1024 rows.
constexpr int kMaxDimension = 1 << 20;
// Pictures this large are backed by huge pages: first touching a scan of several hundred MB
// page by page costs seconds on a virtual machine, with 2 MB pages a fraction of that.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// 8 MiB; smaller pictures come from plain malloc.
constexpr std::size_t kHugePageThreshold = 4 * kHugePage;

// Zero passes, so empty bitmaps are legal. Negative values must be stopped here, because StrideFor
// casts the width to an unsigned type.
void CheckDimension(int value) {
    if (value < 0 || value > kMaxDimension) {
        throw base::Error("Invalid bitmap size");
    }
}

// Built on first use and kept until the program ends, so Colors() can hand out a reference to it.
const ColorTable& GreyTable() {
    static const ColorTable table = [] {
        ColorTable grey{};
        for (int i = 0; i < 256; ++i) {
            const auto level = static_cast<std::uint8_t>(i);
            grey[i] = MakeColor(level, level, level);
        }
        return grey;
    }();
    return table;
}

// Tests one pixel of a row. In Mono1 the leftmost pixel is the top bit: x = 10 reads byte 1,
// shifted right by 5. For Rgb32 the unused top byte is masked off before comparing.
bool IsWhiteOrPadding(PixelFormat format, const ColorTable& colors, const std::uint8_t* row,
                      int x) {
    switch (format) {
        case PixelFormat::Mono1:
            return (row[x >> 3] >> (7 - (x & 7))) & 1;
        case PixelFormat::Indexed8:
            return colors[row[x]] == kWhite;
        case PixelFormat::Rgb32: {
            std::uint32_t value;
            std::memcpy(&value, row + 4 * static_cast<std::size_t>(x), 4);
            return (value & 0xFFFFFF) == kWhite;
        }
    }
    return false;
}

int Square(int value) {
    return value * value;
}

// The first entry of the table closest to a colour, by the squared distance of its channels.
std::uint8_t NearestIndex(const ColorTable& colors, Color color) {
    std::size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    // An exact match has distance 0 and ends the search early. The strict comparison below keeps
    // the lowest index when several entries are equally close.
    for (std::size_t i = 0; i < colors.size() && bestDistance > 0; ++i) {
        const Color entry = colors[i];
        const int distance = Square(RedOf(entry) - RedOf(color)) +
                             Square(GreenOf(entry) - GreenOf(color)) +
                             Square(BlueOf(entry) - BlueOf(color));
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace

// A grey of level v gives 256 * v >> 8 = v, so grey levels survive a trip through Rgb32 and back.
// Pure red gives 255 * 77 >> 8 = 76.
std::uint8_t GreyOf(Color color) {
    // Weights add up to 256, so pure white maps to 255 and pure black to 0.
    return static_cast<std::uint8_t>(
        (RedOf(color) * 77 + GreenOf(color) * 150 + BlueOf(color) * 29) >> 8);
}

Bitmap::Bitmap(int width, int height, PixelFormat format) : format_(format) {
    SetSize(width, height);
}

int Bitmap::BitsPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::Mono1:
            return 1;
        case PixelFormat::Indexed8:
            return 8;
        case PixelFormat::Rgb32:
            return 32;
    }
    return 32;
}

// For example, 33 pixels at 1 bit need (33 + 31) / 32 = 2 words, so 8 bytes. The width must not be
// negative.
std::size_t Bitmap::StrideFor(int width, PixelFormat format) {
    return static_cast<std::size_t>(RowStride(static_cast<std::uint64_t>(width),
                                              static_cast<std::uint64_t>(BitsPerPixel(format))));
}

void Bitmap::SetWidth(int width) {
    SetSize(width, height_);
}
void Bitmap::SetHeight(int height) {
    SetSize(width_, height);
}

void Bitmap::FreeDeleter::operator()(std::uint8_t* bytes) const noexcept {
    // With an owner set, the bytes belong to its block and go when the last reference to the owner
    // does. Without one they are passed to free, which also suits memory from aligned_alloc.
    if (!owner) {
        std::free(bytes);
    }
}

std::unique_ptr<std::uint8_t[], Bitmap::FreeDeleter> Bitmap::AllocatePixels(std::size_t bytes) {
    void* memory = nullptr;
    if (bytes >= kHugePageThreshold) {
        // aligned_alloc wants a size that is a multiple of the alignment: 9,000,000 bytes round up
        // to five huge pages, 10,485,760 bytes.
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        memory = std::aligned_alloc(kHugePage, rounded);
        if (memory != nullptr) {
            madvise(memory, rounded, MADV_HUGEPAGE);  // only advice: failure changes nothing
        }
    } else {
        // malloc(0) may return null, which the check below would take for exhausted memory, so an
        // empty bitmap asks for one byte.
        memory = std::malloc(std::max<std::size_t>(bytes, 1));
    }
    if (memory == nullptr) {
        throw base::Error("Out of memory");
    }
    return std::unique_ptr<std::uint8_t[], FreeDeleter>(static_cast<std::uint8_t*>(memory));
}

Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      stride_(other.stride_),
      colors_(other.colors_) {
    // A default-constructed or moved-from bitmap has no pixels to copy. The copy always allocates
    // its own memory, even if the source's pixels belong to an owner.
    if (other.pixels_) {
        pixels_ = AllocatePixels(ByteCount());
        std::memcpy(pixels_.get(), other.pixels_.get(), ByteCount());
    }
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        // The copy is finished before this bitmap is touched, so a failed allocation leaves the
        // old picture intact.
        Bitmap copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// The source is left as an empty 0 x 0 bitmap without pixels; it keeps only its format.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      format_(other.format_),
      stride_(std::exchange(other.stride_, 0)),
      pixels_(std::move(other.pixels_)),
      colors_(std::move(other.colors_)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    format_ = other.format_;
    stride_ = std::exchange(other.stride_, 0);
    pixels_ = std::move(other.pixels_);
    colors_ = std::move(other.colors_);
    return *this;
}

Bitmap Bitmap::Unfilled(int width, int height, PixelFormat format) {
    Bitmap result;
    // The format has to be set before Resize, which computes the stride from it.
    result.format_ = format;
    result.Resize(width, height);
    result.WhitenPadding();
    return result;
}

Bitmap Bitmap::Unwritten(int width, int height, PixelFormat format,
                         const PixelAllocator& allocate) {
    Bitmap result;
    result.format_ = format;
    result.Resize(width, height, &allocate);
    return result;
}

Bitmap Bitmap::Unwritten(int width, int height, const ColorTable& colors,
                         const PixelAllocator& allocate) {
    Bitmap result = Unwritten(width, height, PixelFormat::Indexed8, allocate);
    // Attached last, because Resize clears any colour table.
    result.colors_ = std::make_shared<const ColorTable>(colors);
    return result;
}

void Bitmap::WhitenPadding() {
    // Ten Mono1 pixels occupy 2 bytes of a 4-byte row, so the last 2 bytes turn white. The 6 spare
    // bits in the second byte are left as they are. Rgb32 rows have no padding.
    const std::size_t payload = (static_cast<std::size_t>(width_) * BitsPerPixel(format_) + 7) / 8;
    // Rows that fill their stride exactly have no padding: skip a call per row for nothing.
    for (int y = 0; payload < stride_ && y < height_; ++y) {
        std::memset(ScanLine(y) + payload, 0xFF, stride_ - payload);
    }
}

Bitmap Bitmap::Unfilled(int width, int height, const ColorTable& colors) {
    Bitmap result = Unfilled(width, height, PixelFormat::Indexed8);
    result.colors_ = std::make_shared<const ColorTable>(colors);
    return result;
}

Bitmap Bitmap::UnfilledLike(const Bitmap& model, int width, int height) {
    Bitmap result = Unfilled(width, height, model.format_);
    // Shares the model's table rather than copying it; null, meaning the grey table, carries over
    // too.
    result.colors_ = model.colors_;
    return result;
}

void Bitmap::SetSize(int width, int height) {
    Resize(width, height);
    FillWhite();
}

// Whatever can throw happens before the first member changes, so a refused size or failed
// allocation leaves the bitmap as it was. The old pixels are released only once the new ones
// exist, so both take up memory for a moment. The new content is uninitialised, and callers decide
// what to fill.
void Bitmap::Resize(int width, int height, const PixelAllocator* allocate) {
    CheckDimension(width);
    CheckDimension(height);
    const std::size_t stride = StrideFor(width, format_);
    // Computed in 64 bits: the largest dimensions give 2^22 * 2^20 = 2^42, which cannot overflow.
    // Exactly 4 GiB is still accepted.
    if (static_cast<std::uint64_t>(stride) * static_cast<std::uint64_t>(height) > kMaxPixelBytes) {
        throw base::Error("Out of memory");
    }
    const std::size_t bytes = stride * static_cast<std::size_t>(height);
    if (allocate != nullptr) {
        // An empty bitmap asks the allocator for 0 bytes. The owner moves into the deleter and so
        // lives as long as the pixels are held.
        PixelMemory memory = (*allocate)(bytes);
        pixels_ = std::unique_ptr<std::uint8_t[], FreeDeleter>(
            memory.bytes, FreeDeleter{std::move(memory.owner)});
    } else {
        pixels_ = AllocatePixels(bytes);
    }
    colors_.reset();
    width_ = width;
    height_ = height;
    stride_ = stride;
}

void Bitmap::FillWhite() {
    if (format_ == PixelFormat::Rgb32) {
        // 0x00FFFFFF: the unused top byte stays zero.
        std::uint32_t* words = reinterpret_cast<std::uint32_t*>(pixels_.get());
        std::fill_n(words, ByteCount() / 4, kWhite);
    } else {
        // All bits set is white in Mono1, and index 255 in Indexed8. The latter is white because
        // Resize has just put the bitmap back on the grey table.
        std::memset(pixels_.get(), 0xFF, ByteCount());
    }
}

const ColorTable& Bitmap::Colors() const {
    return colors_ ? *colors_ : GreyTable();
}

std::uint8_t Bitmap::IndexOf(Color color) const {
    // With its own table each call may search all 256 entries; the grey table needs only
    // arithmetic.
    return colors_ ? NearestIndex(*colors_, color) : GreyOf(color);
}

Color Bitmap::Pixel(int x, int y) const {
    const std::uint8_t* row = ScanLine(y);
    switch (format_) {
        case PixelFormat::Mono1:
            return ((row[x >> 3] >> (7 - (x & 7))) & 1) ? kWhite : kBlack;
        case PixelFormat::Indexed8:
            return Colors()[row[x]];
        case PixelFormat::Rgb32: {
            std::uint32_t value;
            std::memcpy(&value, row + 4 * static_cast<std::size_t>(x), 4);
            return value & 0xFFFFFF;
        }
    }
    return kBlack;
}

void Bitmap::SetPixel(int x, int y, Color color) {
    std::uint8_t* row = ScanLine(y);
    switch (format_) {
        case PixelFormat::Mono1: {
            // For x = 10 the mask is 0x80 >> 2 = 0x20 in byte 1, which leaves the seven
            // neighbouring pixels alone.
            const std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> (x & 7));
            if ((color & 0xFFFFFF) == kWhite) {
                row[x >> 3] |= mask;
            } else {
                row[x >> 3] &= static_cast<std::uint8_t>(~mask);
            }
            break;
        }
        case PixelFormat::Indexed8:
            row[x] = IndexOf(color);
            break;
        case PixelFormat::Rgb32: {
            const std::uint32_t value = color & 0xFFFFFF;
            std::memcpy(row + 4 * static_cast<std::size_t>(x), &value, 4);
            break;
        }
    }
}

void Bitmap::Fill(Color color) {
    if (Empty()) {
        return;
    }
    // Only the top row goes through SetPixel, so the colour is looked up once per column instead
    // of once per pixel. The other rows are copies of it, padding included.
    for (int x = 0; x < width_; ++x) {
        SetPixel(x, 0, color);
    }
    for (int y = 1; y < height_; ++y) {
        std::memcpy(ScanLine(y), ScanLine(0), stride_);
    }
}

namespace {

// Row converters: each reads one row of `width` pixels in its source format and writes it in the
// target format, with no per-pixel dispatch, so converting a board view costs little.
void MonoRowToRgb32(const std::uint8_t* src, std::uint8_t* dst, int width) {
    for (int x = 0; x < width; ++x) {
        const bool white = (src[x >> 3] >> (7 - (x & 7))) & 1;
        const std::uint32_t value = white ? kWhite : kBlack;
        std::memcpy(dst + 4 * static_cast<std::size_t>(x), &value, 4);
    }
}

void MonoRowToIndexed8(const std::uint8_t* src, std::uint8_t* dst, int width) {
    for (int x = 0; x < width; ++x) {
        // These are indices into the grey table, which the target uses because ConvertedTo creates
        // it without colours of its own.
        dst[x] = ((src[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0;
    }
}

void Indexed8RowToRgb32(const ColorTable& colors, const std::uint8_t* src, std::uint8_t* dst,
                        int width) {
    for (int x = 0; x < width; ++x) {
        std::memcpy(dst + 4 * static_cast<std::size_t>(x), &colors[src[x]], 4);
    }
}

void Rgb32RowToIndexed8(const std::uint8_t* src, std::uint8_t* dst, int width) {
    for (int x = 0; x < width; ++x) {
        std::uint32_t value;
        std::memcpy(&value, src + 4 * static_cast<std::size_t>(x), 4);
        dst[x] = GreyOf(value & 0xFFFFFF);
    }
}

// The destination row starts all white; only non-white pixels clear their bit.
void RowToMono(PixelFormat from, const ColorTable& colors, const std::uint8_t* src,
               std::uint8_t* dst, int width) {
    for (int x = 0; x < width; ++x) {
        // Bits past the width are not visited, so they keep the white they were created with.
        if (!IsWhiteOrPadding(from, colors, src, x)) {
            dst[x >> 3] &= static_cast<std::uint8_t>(~(0x80 >> (x & 7)));
        }
    }
}

// A row of another format becomes grey levels in an Indexed8 target.
void ConvertRow(PixelFormat from, const ColorTable& colors, PixelFormat to, const std::uint8_t* src,
                std::uint8_t* dst, int width) {
    // Requires from and to to differ; ConvertedTo handles equal formats itself. Each second choice
    // below relies on this: an Indexed8 source with an Indexed8 target would be read as 4 bytes
    // per pixel.
    if (to == PixelFormat::Mono1) {
        RowToMono(from, colors, src, dst, width);
    } else if (to == PixelFormat::Rgb32) {
        from == PixelFormat::Mono1 ? MonoRowToRgb32(src, dst, width)
                                   : Indexed8RowToRgb32(colors, src, dst, width);
    } else {
        from == PixelFormat::Mono1 ? MonoRowToIndexed8(src, dst, width)
                                   : Rgb32RowToIndexed8(src, dst, width);
    }
}

}  // namespace

Bitmap Bitmap::ConvertedTo(PixelFormat format) const {
    Bitmap result(width_, height_, format);
    if (format == format_) {
        // Width and format match, so both strides and byte counts are the same and one copy covers
        // all rows.
        std::memcpy(result.pixels_.get(), pixels_.get(), ByteCount());
        result.colors_ = colors_;
        return result;
    }
    for (int y = 0; y < height_; ++y) {
        ConvertRow(format_, Colors(), format, ScanLine(y), result.ScanLine(y), width_);
    }
    return result;
}

void Bitmap::SetFormat(PixelFormat format) {
    // An unchanged format keeps the pixels and the colour table. Otherwise the bitmap's own table
    // is lost, and going to Indexed8 reduces colours to grey levels.
    if (format != format_) {
        *this = ConvertedTo(format);
    }
}

// Compares the colours seen, not the stored bytes: padding and the top byte of Rgb32 pixels do not
// count, and Indexed8 bitmaps with differently ordered tables can be equal. Bitmaps of different
// formats never are.
bool operator==(const Bitmap& a, const Bitmap& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_ || a.format_ != b.format_) {
        return false;
    }
    for (int y = 0; y < a.height_; ++y) {
        for (int x = 0; x < a.width_; ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace raster
