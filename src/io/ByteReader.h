#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace io {

// Little-endian reads from a byte range; every read past its end throws "Stream read error".
class ByteReader final {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    float F32();
    std::string Text(std::size_t length);

    std::size_t Remaining() const { return data_.size() - offset_; }
    std::size_t Position() const { return offset_; }
    std::span<const std::uint8_t> Data() const { return data_; }
    // Readers that parse a nested record themselves advance this offset.
    std::size_t& Offset() { return offset_; }

private:
    const std::uint8_t* Take(std::size_t count);

    std::span<const std::uint8_t> data_;
    std::size_t offset_ = 0;
};

}  // namespace io
