#pragma once

#include <cstddef>

namespace io {

// The sizes of a layout body that its reader and writer must agree on; docs/layout-format.md
// describes the whole body.

// A board starts with its piece count in two bytes, so it holds at most 65535 pieces.
constexpr std::size_t kPieceCountSize = 2;
constexpr std::size_t kMaxPieces = 65535;

// A piece starts with its head: four 32-bit sizes and resolutions, four flag bytes, four floats.
constexpr std::size_t kPartHeadSize = 4 * 4 + 4 * 1 + 4 * 4;

// A text is one length byte and that many bytes, so it holds at most 255 of them.
constexpr std::size_t kTextLengthSize = 1;
constexpr std::size_t kMaxTextLength = 255;

// The least a piece record can occupy: head, name length, the bitmap's 14-byte file header and
// the size field of the header behind it.
constexpr std::size_t kMinPieceRecord = kPartHeadSize + kTextLengthSize + 14 + 4;

}  // namespace io
