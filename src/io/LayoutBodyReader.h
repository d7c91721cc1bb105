#pragma once

#include <cstdint>
#include <span>

#include "base/ByteSource.h"
#include "io/Layout.h"
#include "io/PieceBitmapReader.h"
#include "model/ProgressSink.h"

namespace io {

// Parses an uncompressed layout body into a new layout, checking every count and length against
// the bytes present. Steps the progress once per piece in the phases "Verarbeite Platine 1 ..."
// and "Verarbeite Platine 2 ...". Bytes behind the third text are ignored.
Layout ReadLayoutBody(std::span<const std::uint8_t> body, model::ProgressSink& progress);

// The same from a source of body bytes, reading no further than the third text.
Layout ReadLayoutBody(base::ByteSource& body, model::ProgressSink& progress);

// The same, with readPixels reading each piece's pixels.
Layout ReadLayoutBody(base::ByteSource& body, model::ProgressSink& progress,
                      const PieceBitmapReader& readPixels);

}  // namespace io
