#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace base {

// Bytes read strictly in order from a source that may hold only a window of them at a time, as a
// decompressor delivers them. Views stay valid until the next call on the source.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // The next count bytes as one view, without moving past them. Throws Error("Stream read
    // error") when fewer than count bytes remain.
    virtual std::span<const std::uint8_t> Peek(std::size_t count) = 0;
    // Moves past the next count bytes; throws like Peek when fewer remain.
    virtual void Skip(std::uint64_t count) = 0;
    virtual std::uint64_t Remaining() const = 0;
    // How many of the next bytes a Peek returns without reading or inflating more.
    virtual std::size_t Ready() const = 0;

    // The next count bytes as one view, moving past them.
    std::span<const std::uint8_t> Take(std::size_t count);
    // The next records of size bytes each, moving past them: as many as are ready, at least one
    // and at most most. A reader of many small records then pays for one call per batch.
    std::span<const std::uint8_t> TakeRecords(std::size_t size, std::size_t most);
    // Up to count of the next bytes: all of them when fewer remain.
    std::span<const std::uint8_t> PeekUpTo(std::uint64_t count);
};

// The bytes of a range in memory, from a start position on.
class SpanSource final : public ByteSource {
public:
    explicit SpanSource(std::span<const std::uint8_t> data, std::size_t position = 0);

    std::span<const std::uint8_t> Peek(std::size_t count) override;
    void Skip(std::uint64_t count) override;
    std::uint64_t Remaining() const override { return data_.size() - position_; }
    std::size_t Ready() const override { return data_.size() - position_; }

    std::size_t Position() const { return position_; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_;
};

}  // namespace base
