/*
 * Packs a bitmap into 1-bit rows, deflates a byte buffer and writes a buffer to disk. The
 * functions share no state, and each handles its whole input in one call.
 */
#include "cli/PackedMonoRows.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <string>

#include "base/Error.h"

namespace cli {

std::vector<std::uint8_t> PackedMonoRows(const raster::Bitmap& bitmap, bool rowPrefix) {
    const raster::Bitmap mono = bitmap.Format() == raster::PixelFormat::Mono1
                                    ? bitmap
                                    : bitmap.ConvertedTo(raster::PixelFormat::Mono1);
    // Rounds up to whole bytes: a width of 10 gives (10 + 7) / 8 = 2. Scan line bytes beyond these
    // are not copied.
    const std::size_t rowBytes = (static_cast<std::size_t>(mono.Width()) + 7) / 8;
    const std::size_t outRow = rowBytes + (rowPrefix ? 1 : 0);
    // The zero fill also sets the prefix byte, since the loop copies behind it; 0 is PNG's filter
    // type None.
    std::vector<std::uint8_t> rows(outRow * static_cast<std::size_t>(mono.Height()), 0);
    for (int y = 0; y < mono.Height(); ++y) {
        std::uint8_t* out = rows.data() + static_cast<std::size_t>(y) * outRow;
        std::memcpy(out + (rowPrefix ? 1 : 0), mono.ScanLine(y), rowBytes);
    }
    return rows;
}

std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& data) {
    // Goes in as the room in out and comes back as the compressed length, hence the resize below.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> out(size);
    const int result = compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()),
                                 Z_BEST_COMPRESSION);
    if (result != Z_OK) {
        throw base::Error(zError(result));
    }
    out.resize(size);
    return out;
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late write error still reaches the check below.
        out.close();
    }
    if (!out) {
        throw base::Error("Cannot create file " + path);
    }
}

}  // namespace cli
