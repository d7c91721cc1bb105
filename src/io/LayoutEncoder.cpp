/*
 * Writes the body length uncompressed, then streams the body through CompressingSink into the
 * deflater.
 */
#include "io/LayoutEncoder.h"

#include <cstdint>

#include "io/CompressingSink.h"
#include "io/LayoutBodyWriter.h"

namespace io {

namespace {
constexpr int kLevel = 1;
}

void EncodeLayout(const Layout& layout, const ZlibDeflater::Sink& sink,
                  model::ProgressSink& progress) {
    const std::uint32_t length = MeasureLayoutBody(layout, progress);
    // Lowest byte first, as ReadBodyLength expects: 0x00012345 goes out as 45 23 01 00.
    const std::uint8_t lengthBytes[4] = {
        static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
        static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
    sink(lengthBytes);

    ZlibDeflater deflater(kLevel, sink);
    CompressingSink compressing(deflater, length, progress);
    WriteLayoutBody(layout, compressing);
    // Must follow the last body byte, since it ends the zlib stream.
    compressing.Finish();
}

}  // namespace io
