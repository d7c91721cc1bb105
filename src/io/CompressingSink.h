#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "io/LayoutBodyWriter.h"
#include "io/ZlibDeflater.h"
#include "model/ProgressSink.h"

namespace io {

// Passes the body to the compressor in 16384-byte chunks, counted from the body's first byte,
// and steps the progress after each chunk, the last one short or not, in the phase
// "Komprimieren ..." whose maximum it sets from the body's size.
class CompressingSink final : public BodySink {
public:
    CompressingSink(ZlibDeflater& deflater, std::uint32_t bodySize, model::ProgressSink& progress);

    void Append(std::span<const std::uint8_t> bytes) override;
    // Steps for a last short chunk and ends the stream.
    void Finish();

private:
    ZlibDeflater& deflater_;
    model::ProgressSink& progress_;
    std::size_t filled_ = 0;
};

}  // namespace io
