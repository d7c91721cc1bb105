#include "io/LayoutEncoder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "io/LayoutBodyWriter.h"

namespace io {

namespace {
constexpr std::size_t kChunk = 16384;
constexpr int kLevel = 1;
}  // namespace

void EncodeLayout(const TLayout& layout, const ZlibDeflater::Sink& sink, ProgressSink& progress) {
    const std::vector<std::uint8_t> body = WriteLayoutBody(layout, progress);
    const auto length = static_cast<std::uint32_t>(body.size());
    const std::uint8_t lengthBytes[4] = {
        static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
        static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
    sink(lengthBytes);

    ZlibDeflater deflater(kLevel, sink);
    progress.SetMax(static_cast<int>((body.size() + kChunk - 1) / kChunk));
    progress.SetPosition(0);
    progress.SetStepText("Komprimieren ...");
    for (std::size_t at = 0; at < body.size(); at += kChunk) {
        const std::size_t count = std::min(kChunk, body.size() - at);
        deflater.Feed(std::span<const std::uint8_t>(body.data() + at, count));
        progress.Step();
        progress.ProcessMessages();
    }
    deflater.Finish();
}

}  // namespace io
