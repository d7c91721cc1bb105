#pragma once

#include <cstdint>

#include "io/Layout.h"
#include "io/PieceBitmapReader.h"
#include "io/ZlibInflater.h"
#include "model/ProgressSink.h"

namespace io {

// Reads a layout file's bytes from source: BodyLength, exactly that many inflated bytes ("Dekom-
// primieren ...", one step per 16384 bytes), then the pieces' phases of ReadLayoutBody. Whatever
// follows the body is never read. Memory grows only with the bytes that really arrive, so a huge
// BodyLength in a small file costs nothing.
Layout DecodeLayout(const ZlibInflater::Source& source, model::ProgressSink& progress);

// The same, with readPixels reading each piece's pixels.
Layout DecodeLayout(const ZlibInflater::Source& source, model::ProgressSink& progress,
                    const PieceBitmapReader& readPixels);

}  // namespace io
