#include "raster/BmpRleDecoder.h"

#include <cstring>
#include <optional>

#include "base/Error.h"
#include "raster/PictureLimit.h"

namespace raster {

namespace {

[[noreturn]] void Invalid() {
    throw base::Error("Bitmap image is not valid");
}

[[noreturn]] void Cut() {
    throw base::Error("Stream read error");
}

// Skipped pixels must show white: the table's own white, or else a free entry made white. A
// table that defines all 256 entries without white has no index for them.
std::optional<ColorTable> TableWithWhite(const BmpHeader& header) {
    ColorTable colors = header.Colors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (header.palette[i] == kWhite || (header.palette[i] & BmpHeader::kUndefinedColor)) {
            colors[i] = kWhite;
            return colors;
        }
    }
    return std::nullopt;
}

// An all-white picture for the decoded pixels.
Bitmap WhitePicture(const BmpHeader& header) {
    const std::optional<ColorTable> colors = TableWithWhite(header);
    CheckPictureSize(header.width, header.height,
                     colors ? PixelFormat::Indexed8 : PixelFormat::Rgb32);
    if (!colors) {
        return Bitmap(header.width, header.height, PixelFormat::Rgb32);
    }
    Bitmap picture = Bitmap::Unfilled(header.width, header.height, *colors);
    picture.Fill(kWhite);
    return picture;
}

// Walks the escape codes and runs; the position (x, y) counts rows from the bottom.
class RleState final {
public:
    RleState(const BmpHeader& header, std::span<const std::uint8_t> data, Bitmap& target)
        : header_(header),
          data_(data),
          target_(target),
          nibbles_(header.bitCount == 4),
          indexed_(target.Format() == PixelFormat::Indexed8) {}

    void Run() {
        while (pos_ < data_.size()) {
            const std::uint8_t count = Byte(0);
            const std::uint8_t value = Byte(1);
            pos_ += 2;
            if (count != 0) {
                Repeat(count, value);
            } else if (!Escape(value)) {
                return;
            }
        }
    }

private:
    // The byte at offset from the current position; the data must not end before it.
    std::uint8_t Byte(std::size_t offset) const {
        if (pos_ + offset >= data_.size()) {
            Cut();
        }
        return data_[pos_ + offset];
    }

    // Returns false at the end of the bitmap.
    bool Escape(std::uint8_t code) {
        switch (code) {
            case 0:
                x_ = 0;
                ++y_;
                return true;
            case 1:
                return false;
            case 2:
                x_ += Byte(0);
                y_ += Byte(1);
                pos_ += 2;
                return true;
            default:
                Literal(code);
                return true;
        }
    }

    void Repeat(int count, std::uint8_t value) {
        std::uint8_t* row = Row();
        const int first = nibbles_ ? value >> 4 : value;
        const int second = nibbles_ ? value & 0x0F : value;
        for (int i = 0; i < count; ++i) {
            Put(row, i % 2 == 0 ? first : second);
        }
    }

    // Literal pixels, padded to a 16-bit boundary; the padding belongs to the run.
    void Literal(int count) {
        const std::size_t bytes = nibbles_ ? (static_cast<std::size_t>(count) + 1) / 2 : count;
        const std::size_t padded = bytes + bytes % 2;
        Byte(padded - 1);
        std::uint8_t* row = Row();
        for (int i = 0; i < count; ++i) {
            const std::uint8_t byte = data_[pos_ + (nibbles_ ? i / 2 : i)];
            const int index = !nibbles_ ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0F);
            Put(row, index);
        }
        pos_ += padded;
    }

    // The target row at the current position, which must lie inside the image. Encoders pad
    // rows to whole bytes or words with extra pixels, so pixels right of the last column are
    // dropped rather than refused.
    std::uint8_t* Row() {
        if (y_ >= header_.height) {
            Invalid();
        }
        return target_.ScanLine(header_.height - 1 - static_cast<int>(y_));
    }

    // Only pixels inside the image need a defined colour.
    void Put(std::uint8_t* row, int index) {
        if (x_ < header_.width) {
            const Color color = header_.palette[index];
            if (color & BmpHeader::kUndefinedColor) {
                Invalid();
            }
            if (indexed_) {
                row[x_] = static_cast<std::uint8_t>(index);
            } else {
                std::memcpy(row + 4 * static_cast<std::size_t>(x_), &color, 4);
            }
        }
        ++x_;
    }

    const BmpHeader& header_;
    std::span<const std::uint8_t> data_;
    Bitmap& target_;
    bool nibbles_;
    bool indexed_;
    std::size_t pos_ = 0;
    // Wide enough that no number of deltas can overflow them.
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
};

}  // namespace

Bitmap BmpRleDecoder::Decode(const BmpHeader& header, std::span<const std::uint8_t> data) {
    Bitmap result = WhitePicture(header);
    RleState(header, data, result).Run();
    return result;
}

}  // namespace raster
