/*
 * Feeds bytes straight to the deflater while counting them into 16384-byte chunks, so progress
 * advances evenly however Append calls split the data; Finish must come last.
 */
#include "io/CompressingSink.h"

#include <algorithm>

namespace io {

namespace {
constexpr std::size_t kChunk = 16384;
}

CompressingSink::CompressingSink(ZlibDeflater& deflater, std::uint32_t bodySize,
                                 model::ProgressSink& progress)
    : deflater_(deflater), progress_(progress) {
    // Rounded up for a partial last chunk: 40000 bytes make 3 steps, two in Append and one in
    // Finish.
    progress_.SetMax(static_cast<int>((std::uint64_t{bodySize} + kChunk - 1) / kChunk));
    progress_.SetPosition(0);
    progress_.SetStepText("Komprimieren ...");
}

void CompressingSink::Append(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // At least 1, because filled_ is below kChunk here.
        const std::size_t count = std::min(bytes.size(), kChunk - filled_);
        deflater_.Feed(bytes.first(count));
        bytes = bytes.subspan(count);
        filled_ += count;
        if (filled_ == kChunk) {
            filled_ = 0;
            progress_.Step();
            progress_.ProcessMessages();
        }
    }
}

void CompressingSink::Finish() {
    if (filled_ > 0) {
        progress_.Step();
        progress_.ProcessMessages();
    }
    deflater_.Finish();
}

}  // namespace io
