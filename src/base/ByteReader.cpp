/*
 * Decodes little-endian values from borrowed bytes, which must outlive the reader and the views
 * Bytes returns. The reads and Skip all go through Take, which checks the count before it moves
 * the position. The constructor and Seek check theirs too, so the position never passes the end
 * and Remaining cannot wrap.
 */
#include "base/ByteReader.h"

#include <bit>

#include "base/Error.h"

namespace base {

ByteReader::ByteReader(std::span<const std::uint8_t> data, std::size_t position)
    : data_(data), position_(position) {
    if (position_ > data_.size()) {
        throw Error("Stream read error");
    }
}

const std::uint8_t* ByteReader::Take(std::uint64_t count) {
    // Comparing with what remains, instead of adding count to the position, keeps a huge count
    // from wrapping past the check.
    if (count > Remaining()) {
        throw Error("Stream read error");
    }
    const std::uint8_t* start = data_.data() + position_;
    position_ += static_cast<std::size_t>(count);
    return start;
}

std::uint8_t ByteReader::U8() {
    return *Take(1);
}

std::uint16_t ByteReader::U16() {
    const std::uint8_t* p = Take(2);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t ByteReader::U32() {
    const std::uint8_t* p = Take(4);
    // Widened before shifting, since a high byte shifted by 24 would not fit an int. Bytes 78 56
    // 34 12 give 0x12345678.
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

std::int32_t ByteReader::I32() {
    return static_cast<std::int32_t>(U32());
}

float ByteReader::F32() {
    return std::bit_cast<float>(U32());
}

std::string ByteReader::Text(std::size_t length) {
    const std::uint8_t* p = Take(length);
    return std::string(reinterpret_cast<const char*>(p), length);
}

std::span<const std::uint8_t> ByteReader::Bytes(std::uint64_t count) {
    const std::uint8_t* start = Take(count);
    return {start, static_cast<std::size_t>(count)};
}

void ByteReader::Skip(std::uint64_t count) {
    Take(count);
}

void ByteReader::Seek(std::size_t position) {
    if (position > data_.size()) {
        throw Error("Stream read error");
    }
    position_ = position;
}

}  // namespace base
