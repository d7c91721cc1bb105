#include "raster/BmpRleDecoder.h"

#include <algorithm>
#include <cstring>

#include "raster/Error.h"

namespace raster {

namespace {

[[noreturn]] void Invalid() {
    throw Error("Bitmap image is not valid");
}

// Walks the escape codes and runs; the position (x, y) counts rows from the bottom.
class RleState {
  public:
    RleState(const BmpHeader& header, std::span<const std::uint8_t> data, Bitmap& target)
        : header_(header), data_(data), target_(target), nibbles_(header.bitCount == 4) {}

    void Run() {
        while (pos_ + 2 <= data_.size()) {
            const std::uint8_t count = data_[pos_];
            const std::uint8_t value = data_[pos_ + 1];
            pos_ += 2;
            if (count != 0) {
                Repeat(count, value);
            } else if (!Escape(value)) {
                return;
            }
        }
    }

  private:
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
                if (pos_ + 2 > data_.size()) {
                    return false;
                }
                x_ += data_[pos_];
                y_ += data_[pos_ + 1];
                pos_ += 2;
                return true;
            default:
                return Literal(code);
        }
    }

    void Repeat(int count, std::uint8_t value) {
        std::uint8_t* row = Span(count);
        const Color first = ColorAt(nibbles_ ? value >> 4 : value);
        const Color second = nibbles_ && count > 1 ? ColorAt(value & 0x0F) : first;
        for (int i = 0; i < count; ++i) {
            Put(row, i % 2 == 0 ? first : second);
        }
    }

    // Literal pixels, padded to a 16-bit boundary.
    bool Literal(int count) {
        const std::size_t bytes = nibbles_ ? (static_cast<std::size_t>(count) + 1) / 2 : count;
        if (pos_ + bytes > data_.size()) {
            return false;
        }
        std::uint8_t* row = Span(count);
        for (int i = 0; i < count; ++i) {
            const std::uint8_t byte = data_[pos_ + (nibbles_ ? i / 2 : i)];
            const int index = !nibbles_ ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0F);
            Put(row, ColorAt(index));
        }
        pos_ += bytes + bytes % 2;
        return true;
    }

    // The target row for count pixels from the current position, which all must lie inside.
    std::uint8_t* Span(int count) {
        if (y_ >= header_.height || x_ + count > header_.width) {
            Invalid();
        }
        return target_.ScanLine(header_.height - 1 - static_cast<int>(y_));
    }

    Color ColorAt(int index) const {
        const Color color = header_.palette[index];
        if (color & BmpHeader::kUndefinedColor) {
            Invalid();
        }
        return color;
    }

    void Put(std::uint8_t* row, Color color) {
        std::memcpy(row + 4 * static_cast<std::size_t>(x_), &color, 4);
        ++x_;
    }

    const BmpHeader& header_;
    std::span<const std::uint8_t> data_;
    Bitmap& target_;
    bool nibbles_;
    std::size_t pos_ = 0;
    // Wide enough that no number of deltas can overflow them.
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
};

}  // namespace

Bitmap BmpRleDecoder::Decode(const BmpHeader& header, std::span<const std::uint8_t> data) {
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(header.width) * static_cast<std::uint64_t>(header.height);
    if (pixels > std::max(kMinPixelLimit, kMaxPixelsPerByte * data.size())) {
        Invalid();
    }
    Bitmap result(header.width, header.height, PixelFormat::Rgb32);
    RleState(header, data, result).Run();
    return result;
}

}  // namespace raster
