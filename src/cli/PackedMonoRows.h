#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster/Bitmap.h"

namespace cli {

// The bitmap's pixels as 1-bit rows of Ceil(width / 8) bytes each, top row first, bit set =
// white, leftmost pixel in the MSB: the layout PNG and PDF images share. With a prefix byte,
// every row starts with that byte (a PNG row's filter type).
std::vector<std::uint8_t> PackedMonoRows(const raster::Bitmap& bitmap, bool rowPrefix);

// Deflates data in the zlib format; throws base::Error with zlib's text on failure.
std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& data);

// Writes bytes to path; Error("Cannot create file <path>") when it cannot, also when the
// writing itself fails.
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace cli
