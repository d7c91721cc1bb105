/*
 * Decodes numbers and text by letting Take check the length and move the offset, then building the
 * value from the bytes it returns.
 */
#include "io/ByteReader.h"

#include <bit>
#include <cstring>

#include "raster/Error.h"

namespace io {

const std::uint8_t* ByteReader::Take(std::size_t count) {
    // Comparing with the remainder avoids a sum that a huge count could wrap; a failed read leaves
    // the offset where it was.
    if (count > Remaining()) {
        throw raster::Error("Stream read error");
    }
    const std::uint8_t* at = data_.data() + offset_;
    offset_ += count;
    return at;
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
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

float ByteReader::F32() {
    return std::bit_cast<float>(U32());
}

std::string ByteReader::Text(std::size_t length) {
    const std::uint8_t* p = Take(length);
    return std::string(reinterpret_cast<const char*>(p), length);
}

}  // namespace io
