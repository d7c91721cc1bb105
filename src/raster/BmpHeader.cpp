#include "raster/BmpHeader.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "base/Error.h"
#include "raster/PictureLimit.h"

namespace raster {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// The bitmap type holds no side longer than this; a larger file is refused before any work.
constexpr int kMaxSide = 1 << 20;

[[noreturn]] void Invalid() {
    throw base::Error("Bitmap image is not valid");
}

// Reads a little-endian word without a bounds check, so the caller must make sure that four bytes
// follow.
std::uint32_t MaskAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | (std::uint32_t{bytes[at + 1]} << 8) |
           (std::uint32_t{bytes[at + 2]} << 16) | (std::uint32_t{bytes[at + 3]} << 24);
}

// A channel mask must be one run of set bits (or empty), or its value has no meaning.
bool Contiguous(std::uint32_t mask) {
    // 0x7E0 shifts down to 0x3F, and adding 1 gives 0x40, a single bit; 0x5 gives 6, two bits, and
    // fails. Zero is tested first because a shift by its 32 trailing zeros would be undefined.
    return mask == 0 || std::has_single_bit((mask >> std::countr_zero(mask)) + 1);
}

bool ValidBitCount(int bits, bool core) {
    switch (bits) {
        case 1:
        case 4:
        case 8:
        case 24:
            return true;
        case 16:
        case 32:
            // A file with the 12-byte header may thus have only 1, 4, 8 or 24 bits.
            return !core;
        default:
            return false;
    }
}

}  // namespace

BmpHeader BmpHeader::Read(base::ByteReader& reader, BmpPixelPlacement placement) {
    BmpHeader header;
    // The offsets in the file count from here, which need not be the start of the reader's data.
    const std::size_t fileStart = reader.Position();
    header.ReadHeaders(reader);
    header.ReadPalette(reader, placement);
    header.LocatePixels(reader, fileStart, placement);
    return header;
}

// Each step sees every byte it may read, or all that are left, so a short or damaged header
// fails at the same field, with the same text, as it does in memory.
BmpHeader BmpHeader::Read(base::ByteSource& source) {
    constexpr BmpPixelPlacement kPlacement = BmpPixelPlacement::AfterColorTable;
    BmpHeader header;
    base::ByteReader headers(source.PeekUpTo(HeadersExtent(source)));
    header.ReadHeaders(headers);
    // Nothing has been skipped yet, so this view begins at the file's first byte again and the
    // reader starts at headerEnd_.
    base::ByteReader table(source.PeekUpTo(header.headerEnd_ + header.PaletteEntries(kPlacement) *
                                                                   header.PaletteEntrySize()),
                           header.headerEnd_);
    header.ReadPalette(table, kPlacement);
    // Moves past headers and table at once, so that Remaining() counts from the first pixel byte.
    source.Skip(table.Position());
    header.SizePixels(source.Remaining(), kPlacement);
    return header;
}

// The file header and the information header with the masks that may follow it.
std::uint64_t BmpHeader::HeadersExtent(base::ByteSource& source) {
    // The first 18 bytes end with the information header's size field. A size of 40 gives 14 + 40
    // + 16 = 70 bytes, the 16 being the most that ReadMasks takes behind the header. The sum has
    // 64 bits, so a huge size does not wrap.
    constexpr std::size_t kHeaderSizeEnd = kFileHeaderSize + 4;
    constexpr std::uint64_t kMostMaskBytes = 16;
    const std::span<const std::uint8_t> start = source.PeekUpTo(kHeaderSizeEnd);
    if (start.size() < kHeaderSizeEnd) {
        return start.size();
    }
    return kFileHeaderSize + std::uint64_t{base::ByteReader(start, kFileHeaderSize).U32()} +
           kMostMaskBytes;
}

void BmpHeader::ReadHeaders(base::ByteReader& reader) {
    const std::size_t fileStart = reader.Position();
    if (reader.U8() != 'B' || reader.U8() != 'M') {
        Invalid();
    }
    reader.Skip(8);  // file size and reserved words: never trusted
    offBits_ = reader.U32();
    std::span<const std::uint8_t> extra;
    ReadInfoHeader(reader, extra);
    // Has to precede ReadMasks, which negates the height and depends on the bit count and
    // compression being valid.
    Check();
    ReadMasks(reader, extra);
    // Includes masks read from behind the header, and counts from the file's start so that it
    // compares with offBits_.
    headerEnd_ = reader.Position() - fileStart;
}

void BmpHeader::ReadInfoHeader(base::ByteReader& reader, std::span<const std::uint8_t>& extra) {
    const std::uint32_t size = reader.U32();
    if (size == kCoreHeaderSize) {
        ReadCoreHeader(reader);
        return;
    }
    // Also keeps the subtraction below from wrapping.
    if (size < kInfoHeaderSize) {
        Invalid();
    }
    width = reader.I32();
    rawHeight_ = reader.I32();
    planes_ = reader.U16();
    bitCount = reader.U16();
    compression = reader.U32();
    sizeImage_ = reader.U32();
    reader.Skip(8);  // resolution: the caller reads it from the file itself when it wants it
    colorsUsed_ = reader.U32();
    reader.Skip(4);  // important colours
    // What a longer header holds beyond 40 bytes: a 56-byte one leaves 16, where ReadMasks looks
    // for the masks. Reading it in full puts the reader behind the header.
    extra = reader.Bytes(size - kInfoHeaderSize);
}

void BmpHeader::ReadCoreHeader(base::ByteReader& reader) {
    core_ = true;
    // The sides are unsigned here, so such a picture is never top-down.
    width = reader.U16();
    rawHeight_ = reader.U16();
    planes_ = reader.U16();
    bitCount = reader.U16();
}

void BmpHeader::Check() const {
    if (planes_ != 1 || !ValidBitCount(bitCount, core_)) {
        Invalid();
    }
    // A negative height is legal and means top-down rows, so the limit applies in both directions.
    // It also keeps the negation in ReadMasks and the size product in SizePixels from overflowing.
    if (width <= 0 || width > kMaxSide || rawHeight_ == 0 || rawHeight_ == INT_MIN ||
        rawHeight_ > kMaxSide || rawHeight_ < -kMaxSide) {
        Invalid();
    }
    switch (compression) {
        case kRgb:
            break;
        case kRle8:
        case kRle4:
            // Run-length data is always stored bottom-up.
            if (bitCount != (compression == kRle8 ? 8 : 4) || rawHeight_ < 0) {
                Invalid();
            }
            break;
        case kBitFields:
        case kAlphaBitFields:
            if (bitCount != 16 && bitCount != 32) {
                Invalid();
            }
            break;
        default:
            Invalid();
    }
}

void BmpHeader::ReadMasks(base::ByteReader& reader, std::span<const std::uint8_t> extra) {
    topDown = rawHeight_ < 0;
    height = topDown ? -rawHeight_ : rawHeight_;
    if (compression == kBitFields || compression == kAlphaBitFields) {
        // Newer headers carry the masks inside; after the 40-byte header they follow it.
        if (extra.size() < 12) {
            extra = reader.Bytes(compression == kAlphaBitFields ? 16 : 12);
        }
        masks = {MaskAt(extra, 0), MaskAt(extra, 4), MaskAt(extra, 8)};
        if (!std::all_of(masks.begin(), masks.end(), Contiguous)) {
            Invalid();
        }
        // The alpha mask follows the colour masks in the 16-byte bit fields and in the V3, V4
        // and V5 headers; one that is no clean run of its own is ignored rather than refused.
        const std::uint32_t alpha = extra.size() >= 16 ? MaskAt(extra, 12) : 0;
        if (Contiguous(alpha) && (alpha & (masks[0] | masks[1] | masks[2])) == 0) {
            alphaMask = alpha;
        }
    } else if (bitCount == 16) {
        masks = {0x7C00, 0x03E0, 0x001F};
    } else if (bitCount == 32) {
        masks = {0xFF0000, 0x00FF00, 0x0000FF};
    }
}

std::uint64_t BmpHeader::PaletteEntries(BmpPixelPlacement placement) const {
    std::uint64_t count = colorsUsed_;
    if (bitCount <= 8 && count == 0) {
        count = std::uint64_t{1} << bitCount;
    }
    // A file whose pixels begin inside its declared table has only the entries before them.
    const std::uint64_t entrySize = PaletteEntrySize();
    // With 4-byte entries, a header end of 54 and pixels at 118, a declared table of 256 shrinks
    // to (118 - 54) / 4 = 16 entries.
    if (placement == BmpPixelPlacement::AtFileOffset && offBits_ >= headerEnd_ &&
        offBits_ < headerEnd_ + count * entrySize) {
        count = (offBits_ - headerEnd_) / entrySize;
    }
    return count;
}

void BmpHeader::ReadPalette(base::ByteReader& reader, BmpPixelPlacement placement) {
    const std::uint64_t entrySize = PaletteEntrySize();
    const std::uint64_t count = PaletteEntries(placement);
    // Takes the whole declared table, even entries the bit count cannot address, so that the
    // reader ends behind it.
    const std::span<const std::uint8_t> table = reader.Bytes(count * entrySize);
    palette.fill(kUndefinedColor);
    // A 4-bit picture keeps at most 16 entries; above 8 bits the table is passed over and the
    // palette stays undefined.
    const std::uint64_t used = bitCount <= 8 ? std::min<std::uint64_t>(count, 1u << bitCount) : 0;
    for (std::size_t i = 0; i < used; ++i) {
        const std::uint8_t* entry = table.data() + i * entrySize;
        // Entries are stored as blue, green, red.
        palette[i] = MakeColor(entry[2], entry[1], entry[0]);
    }
}

void BmpHeader::LocatePixels(const base::ByteReader& reader, std::size_t fileStart,
                             BmpPixelPlacement placement) {
    pixelStart = reader.Position();
    if (placement == BmpPixelPlacement::AtFileOffset && offBits_ >= headerEnd_) {
        pixelStart = fileStart + offBits_;
    }
    // A picture file too large to hold says so, whether or not its pixels are all there, as
    // the other picture readers do; a layout's pieces keep failing at their short data.
    if (placement == BmpPixelPlacement::AtFileOffset) {
        CheckPictureSize(width, height, DecodedFormat());
    }
    const std::size_t size = reader.Data().size();
    if (pixelStart > size) {
        throw base::Error("Stream read error");
    }
    SizePixels(size - pixelStart, placement);
}

void BmpHeader::SizePixels(std::uint64_t available, BmpPixelPlacement placement) {
    const std::uint64_t needed = Stride() * static_cast<std::uint64_t>(height);
    std::uint64_t bytes = needed;
    if (Rle()) {
        // Run-length data has no size of its own: the header gives it, or the file's end does.
        if (sizeImage_ != 0) {
            bytes = sizeImage_;
        } else if (placement == BmpPixelPlacement::AtFileOffset) {
            bytes = available;
        } else {
            Invalid();
        }
    } else if (placement == BmpPixelPlacement::AfterColorTable && sizeImage_ != 0) {
        // Here the declared size decides where the file ends, so a surplus is accepted, but fewer
        // bytes than the rows need are not. Pixels placed by file offset use the computed size
        // instead.
        bytes = sizeImage_;
        if (bytes < needed) {
            Invalid();
        }
    }
    // A header alone cannot claim a large uncompressed picture: the bytes of its rows have to be
    // there.
    if (bytes > available) {
        throw base::Error("Stream read error");
    }
    pixelBytes = static_cast<std::size_t>(bytes);
}

// Either order counts, so a clear bit in the file may stand for white.
bool BmpHeader::BlackAndWhite() const {
    return bitCount == 1 && ((palette[0] == kBlack && palette[1] == kWhite) ||
                             (palette[0] == kWhite && palette[1] == kBlack));
}

// A 1-bit picture in two other colours becomes Indexed8 and keeps them in its table.
PixelFormat BmpHeader::DecodedFormat() const {
    if (BlackAndWhite()) {
        return PixelFormat::Mono1;
    }
    return bitCount <= 8 ? PixelFormat::Indexed8 : PixelFormat::Rgb32;
}

// Indices that the file gives no colour for show as black.
ColorTable BmpHeader::Colors() const {
    ColorTable colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        colors[i] = (palette[i] & kUndefinedColor) != 0 ? kBlack : palette[i];
    }
    return colors;
}

std::uint64_t BmpHeader::Stride() const {
    return RowStride(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(bitCount));
}

}  // namespace raster
