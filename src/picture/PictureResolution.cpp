/*
 * Turns what a file says about its resolution into whole pixels per metre. Probe takes the raw
 * fields of a BMP header, which ReadFile fetches from disk, while Stated rounds values other
 * callers have at hand and Rendered converts dpi for it. In each result X and Y are either both
 * taken from the input or both left at the default.
 */
#include "picture/PictureResolution.h"

#include <cmath>
#include <fstream>
#include <optional>

#include "base/Error.h"

namespace picture {

namespace {

constexpr std::size_t kHeaderSizeOffset = 14;
constexpr std::size_t kResolutionXOffset = 38;
constexpr std::size_t kResolutionYOffset = 42;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Reads a little-endian value: the bytes 10 27 00 00 give 0x2710, or 10000. The caller must have
// checked that four bytes follow offset.
std::uint32_t ReadUint32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::uint32_t{bytes[offset]} | std::uint32_t{bytes[offset + 1]} << 8 |
           std::uint32_t{bytes[offset + 2]} << 16 | std::uint32_t{bytes[offset + 3]} << 24;
}

}  // namespace

PictureResolution PictureResolution::Stated(double xPerMetre, double yPerMetre) {
    // Rounded, not truncated: 1200 dpi is 47244.09 dots per metre, and a file written at
    // 47244 must not come back as 47243.
    const auto whole = [](double value) -> std::optional<std::uint32_t> {
        // The bounds are those of rounding: 0.5 becomes 1, while 4294967295.5 would become
        // 4294967296, one more than 32 bits hold.
        if (!std::isfinite(value) || value < 0.5 || value >= 4294967295.5) {
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(std::lround(value));
    };
    const auto x = whole(xPerMetre);
    const auto y = whole(yPerMetre);
    if (!x || !y) {
        return NotStated();
    }
    PictureResolution result;
    result.X = *x;
    result.Y = *y;
    return result;
}

PictureResolution PictureResolution::NotStated() {
    PictureResolution result;
    result.Warning = WarningKind::NotStated;
    return result;
}

// An inch is 0.0254 m, so 300 dpi gives 11811.02 and is kept as 11811.
PictureResolution PictureResolution::Rendered(int dpi) {
    return Stated(dpi / 0.0254, dpi / 0.0254);
}

PictureResolution PictureResolution::Probe(std::span<const std::uint8_t> fileStart) {
    PictureResolution result;
    if (fileStart.size() < kHeaderSizeOffset + 4) {
        return result;
    }
    // Tested before the length needed for the resolutions, so that 18 bytes are enough to report a
    // small header.
    if (ReadUint32(fileStart, kHeaderSizeOffset) < kInfoHeaderSize) {
        result.Warning = WarningKind::NoInfoHeader;
        return result;
    }
    if (fileStart.size() < kResolutionYOffset + 4) {
        return result;
    }
    const std::uint32_t x = ReadUint32(fileStart, kResolutionXOffset);
    const std::uint32_t y = ReadUint32(fileStart, kResolutionYOffset);
    // One missing value makes the pair unreliable, so both fall back together.
    if (x == 0 || y == 0) {
        result.Warning = WarningKind::ZeroResolution;
        return result;
    }
    result.X = x;
    result.Y = y;
    return result;
}

PictureResolution PictureResolution::ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw base::Error("Cannot open file " + path);
    }
    std::uint8_t bytes[kProbeBytes];
    file.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    // A short file yields fewer bytes than the buffer holds, and gcount keeps Probe from reading
    // the uninitialised rest.
    return Probe({bytes, static_cast<std::size_t>(file.gcount())});
}

}  // namespace picture
