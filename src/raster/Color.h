/*
 * Packs three 8-bit channels into one integer colour and takes them out again by shifts, all
 * usable at compile time.
 */
#pragma once

#include <cstdint>

namespace raster {

// A colour as 0x00RRGGBB.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kRed = 0xFF0000;

constexpr Color MakeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (Color{r} << 16) | (Color{g} << 8) | Color{b};
}
constexpr std::uint8_t RedOf(Color c) {
    return static_cast<std::uint8_t>(c >> 16);
}
// The cast drops the bits above the channel: 0x123456 shifted by 8 is 0x1234, and 0x34 remains.
constexpr std::uint8_t GreenOf(Color c) {
    return static_cast<std::uint8_t>(c >> 8);
}
constexpr std::uint8_t BlueOf(Color c) {
    return static_cast<std::uint8_t>(c);
}

}  // namespace raster
