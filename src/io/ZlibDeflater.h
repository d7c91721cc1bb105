#pragma once

#include <zlib.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace io {

// One zlib stream (zlib wrapper, 32 KiB window, memory level 8, default strategy) compressed
// piecewise. Output goes to the sink as it is produced.
class ZlibDeflater final {
public:
    using Sink = std::function<void(std::span<const std::uint8_t>)>;

    ZlibDeflater(int level, Sink sink);
    ~ZlibDeflater();
    ZlibDeflater(const ZlibDeflater&) = delete;
    ZlibDeflater& operator=(const ZlibDeflater&) = delete;

    // Compresses input without flushing.
    void Feed(std::span<const std::uint8_t> input);
    // Ends the stream: the rest of the deflate data and the Adler-32 checksum.
    void Finish();

private:
    void Run(std::span<const std::uint8_t> input, int flush);

    z_stream stream_{};
    Sink sink_;
    std::vector<std::uint8_t> out_;
};

}  // namespace io
