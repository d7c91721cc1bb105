#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>

#include "base/ByteSource.h"
#include "io/ZlibInflater.h"
#include "model/ProgressSink.h"

namespace io {

// The body of a layout file as it inflates: exactly bodyLength bytes, pulled from the zlib
// stream a chunk at a time as the reader asks for them, in the phase "Dekomprimieren ..." with one
// step per 16384 bytes. Only a window of the body is held in memory, never the whole of it.
class InflatingSource final : public base::ByteSource {
public:
    InflatingSource(const ZlibInflater::Source& source, std::uint32_t bodyLength,
                    model::ProgressSink& progress);

    std::span<const std::uint8_t> Peek(std::size_t count) override;
    void Skip(std::uint64_t count) override;
    std::uint64_t Remaining() const override { return Buffered() + notInflated_; }
    std::size_t Ready() const override { return Buffered(); }

private:
    std::size_t Buffered() const { return end_ - begin_; }
    // How many bytes the next inflate call produces.
    std::size_t NextChunk() const;
    // Makes room for count buffered bytes plus one more chunk, keeping the unread bytes.
    void Reserve(std::size_t count);
    // Appends the next chunk of the body to the buffer. Once the stream has failed, every later
    // chunk fails the same way.
    void InflateChunk();

    ZlibInflater inflater_;
    model::ProgressSink& progress_;
    std::uint64_t bodyLength_;
    std::uint64_t notInflated_;
    std::uint64_t stepsDone_ = 0;
    std::unique_ptr<std::uint8_t[]> buffer_;  // allocated on the first read, sized to need
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;  // the unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    std::exception_ptr failure_;
};

}  // namespace io
