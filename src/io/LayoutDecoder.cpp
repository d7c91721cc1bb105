#include "io/LayoutDecoder.h"

#include <algorithm>
#include <span>
#include <vector>

#include "io/LayoutBodyReader.h"
#include "raster/Error.h"

namespace io {

namespace {

constexpr std::size_t kChunk = 16384;
// Deflate cannot expand data by more than about 1032 to 1.
constexpr std::uint64_t kMaxInflateRatio = 1032;

std::uint32_t ReadBodyLength(const ZlibInflater::Source& source) {
    std::uint8_t bytes[4];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const std::size_t count = source(bytes + got, sizeof bytes - got);
        if (count == 0) {
            throw raster::Error("Stream read error");
        }
        got += count;
    }
    return std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) |
           (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[3]} << 24);
}

std::size_t InitialCapacity(std::uint32_t bodyLength, std::uint64_t sourceSize) {
    if (sourceSize >= bodyLength / kMaxInflateRatio) {
        return bodyLength;
    }
    return static_cast<std::size_t>(sourceSize * kMaxInflateRatio + kChunk);
}

// The buffer grows only as inflated data really arrive.
std::vector<std::uint8_t> InflateBody(const ZlibInflater::Source& source, std::uint32_t bodyLength,
                                      std::uint64_t sourceSize, ProgressSink& progress) {
    ZlibInflater inflater(source);
    progress.SetMax(static_cast<int>((std::uint64_t{bodyLength} + kChunk - 1) / kChunk));
    progress.SetPosition(0);
    progress.SetStepText("Dekomprimieren ...");
    std::vector<std::uint8_t> body;
    body.reserve(std::min<std::size_t>(bodyLength, InitialCapacity(bodyLength, sourceSize)));
    while (body.size() < bodyLength) {
        const std::size_t at = body.size();
        const std::size_t count = std::min<std::size_t>(kChunk, bodyLength - at);
        body.resize(at + count);
        inflater.Read(std::span<std::uint8_t>(body.data() + at, count));
        progress.Step();
        progress.ProcessMessages();
    }
    return body;
}

}  // namespace

TLayout DecodeLayout(const ZlibInflater::Source& source, std::uint64_t sourceSize,
                     ProgressSink& progress) {
    const std::uint32_t bodyLength = ReadBodyLength(source);
    const std::vector<std::uint8_t> body = InflateBody(source, bodyLength, sourceSize, progress);
    return ReadLayoutBody(body, progress);
}

}  // namespace io
