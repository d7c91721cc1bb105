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
//
// zlib inflates the deflate data between the wrapper's two-byte header and its Adler-32 trailer;
// this class checks the header and the checksum itself, as zlib would, with libdeflate's
// Adler-32, which takes vector instructions and costs a small part of zlib's own.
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
    // Moves the next bytes of compressed input into bytes, refilling as needed.
    void TakeInput(std::span<std::uint8_t> bytes);
    // The header a zlib stream starts with: deflate, a window of at most 32 KB, no dictionary.
    void CheckHeader();
    // The Adler-32 of all output, which follows the last deflate block.
    void CheckTrailer();

    z_stream stream_{};
    Source source_;
    std::vector<std::uint8_t> in_;
    bool headerChecked_ = false;
    bool ended_ = false;
    std::uint32_t adler_ = 1;  // of the output so far
};

}  // namespace io
