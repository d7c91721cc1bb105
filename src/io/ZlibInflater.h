#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace io {

// Decompresses one zlib stream (any level, zlib wrapper) from a source of compressed bytes,
// pulling input only as the output asks for it.
class ZlibInflater final {
public:
    // Fills the buffer with up to size bytes and returns how many; 0 means the source has ended.
    using Source = std::function<std::size_t(std::uint8_t* buffer, std::size_t size)>;

    explicit ZlibInflater(Source source);
    ~ZlibInflater();
    ZlibInflater(const ZlibInflater&) = delete;
    ZlibInflater& operator=(const ZlibInflater&) = delete;

    // Delivers exactly out.size() bytes. Throws "Stream read error" when the stream or its source
    // ends first, and zlib's text ("data error", ...) for damaged data.
    void Read(std::span<std::uint8_t> out);

private:
    void Refill();

    z_stream stream_{};
    Source source_;
    std::vector<std::uint8_t> in_;
    bool ended_ = false;
};

}  // namespace io
