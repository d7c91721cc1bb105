/*
 * Builds bounded reads on Peek and Skip, and implements both for bytes in memory. Peek checks the
 * count and leaves the position alone; Skip moves it.
 */
#include "base/ByteSource.h"

#include <algorithm>

#include "base/Error.h"

namespace base {

std::span<const std::uint8_t> ByteSource::Take(std::size_t count) {
    // Peeking first means a failed read throws before anything is skipped.
    const std::span<const std::uint8_t> bytes = Peek(count);
    Skip(count);
    return bytes;
}

std::span<const std::uint8_t> ByteSource::TakeRecords(std::size_t size, std::size_t most) {
    if (size == 0) {
        return Take(0);
    }
    // Takes the whole records that are ready, but at least one: size 4 with 10 bytes ready and
    // most 8 gives two records, with 3 ready one.
    const std::size_t count =
        std::clamp<std::size_t>(Ready() / size, 1, std::max<std::size_t>(most, 1));
    return Take(count * size);
}

std::span<const std::uint8_t> ByteSource::PeekUpTo(std::uint64_t count) {
    // Limited before the cast, so a large count is not truncated.
    return Peek(static_cast<std::size_t>(std::min(count, Remaining())));
}

SpanSource::SpanSource(std::span<const std::uint8_t> data, std::size_t position)
    : data_(data), position_(position) {
    if (position_ > data_.size()) {
        throw Error("Stream read error");
    }
}

std::span<const std::uint8_t> SpanSource::Peek(std::size_t count) {
    if (count > Remaining()) {
        throw Error("Stream read error");
    }
    return data_.subspan(position_, count);
}

void SpanSource::Skip(std::uint64_t count) {
    if (count > Remaining()) {
        throw Error("Stream read error");
    }
    position_ += static_cast<std::size_t>(count);
}

}  // namespace base
