#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/ByteSource.h"
#include "raster/Bitmap.h"

namespace raster {

// Reads one BMP file that starts at data[offset] and advances offset to the byte right behind
// it, as the information header gives it (colour table, then biSizeImage bytes of pixels, or
// stride x |height| when biSizeImage is 0); bfSize and bfOffBits are not used for that.
// The colour table has biClrUsed entries, or 2^bits when that is 0 and bits <= 8; images of more
// bits have no table unless biClrUsed names one. Run-length data needs its biSizeImage.
// Gives Mono1 for a 1-bit file whose palette is black and white, Rgb32 otherwise.
// Throws Error("Stream read error") when the bytes end early and
// Error("Bitmap image is not valid") for anything malformed, leaving offset unchanged; allocates
// nothing the data cannot back.
Bitmap ReadBmp(std::span<const std::uint8_t> data, std::size_t& offset);

// Reads one BMP of that form from a source and leaves the source right behind it. Fails as the
// reader above does; the source's position is then undefined.
Bitmap ReadBmp(base::ByteSource& source);

// Reads a complete BMP file held in memory. Unlike ReadBmp, the pixel data is found at bfOffBits,
// as in any ordinary BMP file, which may leave a gap behind the colour table.
Bitmap ReadBmpImage(std::span<const std::uint8_t> file);

// Reads a whole BMP file from disk, as ReadBmpImage does; Error("Cannot open file <path>") when it
// cannot be opened.
Bitmap ReadBmpFile(const std::string& path);

// Appends bmp as the 1-bit BMP form of a layout file: 14-byte file header, 40-byte information
// header with resolution 0 and 2 colours used, black/white colour table, bottom-up rows.
// A bitmap of another format is converted first (pure white stays white, all else black).
void AppendMonoBmp(const Bitmap& bmp, std::vector<std::uint8_t>& out);

// The bytes that form takes for a bitmap of width x height pixels.
std::uint64_t MonoBmpSize(int width, int height);

// Gets a writer's bytes in order, a batch at a time.
using ByteSink = std::function<void(std::span<const std::uint8_t> bytes)>;

// Writes that same form to sink in batches of a few rows (about batchBytes), so that the image
// is never copied whole; throws as AppendMonoBmp does, before any byte is written. The default
// batch stays in the cache of a stage that works on it, such as a compressor.
inline constexpr std::size_t kStreamBatchBytes = 16384;
void WriteMonoBmp(const Bitmap& bmp, const ByteSink& sink,
                  std::size_t batchBytes = kStreamBatchBytes);

// Writes that form to a file; Error("Cannot create file <path>") when it cannot.
void WriteMonoBmpFile(const Bitmap& bmp, const std::string& path);

}  // namespace raster
