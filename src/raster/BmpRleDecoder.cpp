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
        std::uint8_t* row = Row();
        const int first = nibbles_ ? value >> 4 : value;
        const int second = nibbles_ ? value & 0x0F : value;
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
        std::uint8_t* row = Row();
        for (int i = 0; i < count; ++i) {
            const std::uint8_t byte = data_[pos_ + (nibbles_ ? i / 2 : i)];
            const int index = !nibbles_ ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0F);
            Put(row, index);
        }
        pos_ += bytes + bytes % 2;
        return true;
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
            std::memcpy(row + 4 * static_cast<std::size_t>(x_), &color, 4);
        }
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
