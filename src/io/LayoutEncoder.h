#pragma once

#include "io/Layout.h"
#include "io/ZlibDeflater.h"
#include "model/ProgressSink.h"

namespace io {

// Produces the bytes of a layout file: BodyLength, then the body as one level-1 zlib stream fed
// in 16384-byte chunks, one progress step each ("Komprimieren ..."). The board phases come first,
// while the body is built; nothing reaches the sink before the body is complete.
void EncodeLayout(const TLayout& layout, const ZlibDeflater::Sink& sink, ProgressSink& progress);

}  // namespace io
