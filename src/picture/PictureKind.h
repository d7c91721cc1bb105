#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace picture {

// The formats a picture file may have, and Unknown for a file that is none of them. Gerber
// stands for a board's fabrication file, RS-274X or Excellon.
enum class PictureKind { Bmp, Png, Tiff, Jpeg, Pdf, Svg, Gerber, Unknown };

// How many bytes of a file's start DetectKind looks at.
inline constexpr std::size_t kKindProbeBytes = 1024;

// The kind of a file from its first bytes; path only tells an SVG whose text does not show it
// at once (a long comment or declaration before the root element) by its ending.
PictureKind DetectKind(std::span<const std::uint8_t> fileStart, const std::string& path);

// Whether a file starts as a gzip stream does, as a compressed SVG (.svgz) is stored.
bool IsGzip(std::span<const std::uint8_t> fileStart);

// Whether a kind is a document drawn at a chosen resolution rather than a grid of pixels.
constexpr bool IsDocument(PictureKind kind) {
    return kind == PictureKind::Pdf || kind == PictureKind::Svg || kind == PictureKind::Gerber;
}

}  // namespace picture
