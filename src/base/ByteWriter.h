#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace base {

// Little-endian appends, the counterpart of ByteReader for the BMP and layout writers.
inline void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    AppendU16(out, static_cast<std::uint16_t>(value));
    AppendU16(out, static_cast<std::uint16_t>(value >> 16));
}

inline void AppendF32(std::vector<std::uint8_t>& out, float value) {
    AppendU32(out, std::bit_cast<std::uint32_t>(value));
}

}  // namespace base
