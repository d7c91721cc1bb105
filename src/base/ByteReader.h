#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace base {

// Reads little-endian values from a byte range, checking every read against the bytes that are
// really there. A read past the end throws Error("Stream read error") and leaves the position
// unchanged.
class ByteReader final {
public:
    explicit ByteReader(std::span<const std::uint8_t> data, std::size_t position = 0);

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int32_t I32();
    float F32();
    // The next length bytes as a string of those bytes.
    std::string Text(std::size_t length);

    // The next count bytes as a view into the data; the position moves behind them.
    std::span<const std::uint8_t> Bytes(std::uint64_t count);
    void Skip(std::uint64_t count);
    // Moves to an absolute position; past the end it throws like a read.
    void Seek(std::size_t position);

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return data_.size() - position_; }
    std::span<const std::uint8_t> Data() const { return data_; }

private:
    const std::uint8_t* Take(std::uint64_t count);

    std::span<const std::uint8_t> data_;
    std::size_t position_;
};

}  // namespace base
