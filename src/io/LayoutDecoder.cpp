#include "io/LayoutDecoder.h"

#include <exception>
#include <optional>

#include "base/Error.h"
#include "io/InflatingSource.h"
#include "io/LayoutBodyReader.h"
#include "io/ProgressLog.h"

namespace io {

namespace {

std::uint32_t ReadBodyLength(const ZlibInflater::Source& source) {
    std::uint8_t bytes[4];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const std::size_t count = source(bytes + got, sizeof bytes - got);
        if (count == 0) {
            throw base::Error("Stream read error");
        }
        got += count;
    }
    return std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) |
           (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[3]} << 24);
}

}  // namespace

// The pieces are built while the body inflates, straight from the inflated bytes, so the body is
// never held whole. What the file tells stays as if the body were inflated first and parsed
// after: the pieces' phases are reported once the whole body has inflated, and a damaged zlib
// stream is reported before any fault of the body.
Layout DecodeLayout(const ZlibInflater::Source& source, model::ProgressSink& progress,
                    const PieceBitmapReader& readPixels) {
    const std::uint32_t bodyLength = ReadBodyLength(source);
    InflatingSource body(source, bodyLength, progress);
    ProgressLog pieces;
    std::optional<Layout> layout;
    std::exception_ptr bodyFault;
    try {
        layout = ReadLayoutBody(body, pieces, readPixels);
    } catch (const base::Error&) {
        bodyFault = std::current_exception();
    }
    body.Skip(body.Remaining());
    pieces.ReplayTo(progress);
    if (bodyFault) {
        std::rethrow_exception(bodyFault);
    }
    return std::move(*layout);
}

Layout DecodeLayout(const ZlibInflater::Source& source, model::ProgressSink& progress) {
    BitmapArena arena;
    return DecodeLayout(source, progress,
                        [&arena](const raster::BmpHeader& header, base::ByteSource& pixels) {
                            return DecodePieceBitmap(header, pixels, arena);
                        });
}

}  // namespace io
