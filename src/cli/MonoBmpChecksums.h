#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/ByteSource.h"
#include "model/Part.h"
#include "raster/Bitmap.h"
#include "raster/BmpHeader.h"

namespace cli {

// The CRC-32 of a bitmap in the 1-bit BMP form a layout file stores (raster::WriteMonoBmp's
// bytes), taken over the writer's own batches.
std::uint32_t MonoBmpCrc32(const raster::Bitmap& bitmap);

// The pieces' checksums as info prints them, taken while a layout is read. A black-and-white
// bitmap stored bottom-up, the form every layout file holds, is checksummed from its rows as they
// inflate and never kept; any other is decoded as opening does and checksummed afterwards.
class MonoBmpChecksums final {
public:
    // An io::PieceBitmapReader for the pieces in the order they are read.
    std::shared_ptr<const raster::Bitmap> Read(const raster::BmpHeader& header,
                                               base::ByteSource& pixels);
    // The checksum of the index-th piece read, which is part.
    std::uint32_t Of(std::size_t index, const model::TPart& part) const;

private:
    std::vector<std::optional<std::uint32_t>> streamed_;
};

}  // namespace cli
