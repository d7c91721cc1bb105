#pragma once

#include "io/Layout.h"
#include "io/ZlibDeflater.h"
#include "model/ProgressSink.h"

namespace io {

// Produces the bytes of a layout file: BodyLength, then the body as one level-1 zlib stream fed
// in 16384-byte chunks, one progress step each ("Komprimieren ..."). The board phases come first
// and check and measure every piece, so nothing reaches the sink for a layout the format cannot
// hold. The body is then made piece by piece as the compressor takes it; it is never in memory
// as a whole.
void EncodeLayout(const Layout& layout, const ZlibDeflater::Sink& sink,
                  model::ProgressSink& progress);

}  // namespace io
