#pragma once

#include <cstdint>

#include "io/Layout.h"
#include "io/ZlibInflater.h"
#include "model/ProgressSink.h"

namespace io {

// Reads a layout file's bytes from source: BodyLength, exactly that many inflated bytes ("Dekom-
// primieren ...", one step per 16384 bytes), then the body. Whatever follows is never read.
// sourceSize (the bytes the source can give at most) bounds the memory taken before the data
// arrive, so a huge BodyLength in a small file costs nothing.
TLayout DecodeLayout(const ZlibInflater::Source& source, std::uint64_t sourceSize,
                     ProgressSink& progress);

}  // namespace io
