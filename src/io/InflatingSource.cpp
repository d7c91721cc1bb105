#include "io/InflatingSource.h"

#include <algorithm>
#include <cstring>

#include "base/Error.h"

namespace io {

namespace {
constexpr std::size_t kChunk = 16384;
}

InflatingSource::InflatingSource(const ZlibInflater::Source& source, std::uint32_t bodyLength,
                                 model::ProgressSink& progress)
    : inflater_(source),
      progress_(progress),
      notInflated_(bodyLength),
      buffer_(std::make_unique_for_overwrite<std::uint8_t[]>(2 * kChunk)),
      capacity_(2 * kChunk) {
    progress_.SetMax(static_cast<int>((std::uint64_t{bodyLength} + kChunk - 1) / kChunk));
    progress_.SetPosition(0);
    progress_.SetStepText("Dekomprimieren ...");
}

std::span<const std::uint8_t> InflatingSource::Peek(std::size_t count) {
    if (count > Remaining()) {
        throw base::Error("Stream read error");
    }
    if (Buffered() < count) {
        Reserve(count);
        while (Buffered() < count) {
            InflateChunk();
        }
    }
    return {buffer_.get() + begin_, count};
}

void InflatingSource::Skip(std::uint64_t count) {
    if (count > Remaining()) {
        throw base::Error("Stream read error");
    }
    while (count > Buffered()) {
        count -= Buffered();
        begin_ = end_ = 0;
        Reserve(0);
        InflateChunk();
    }
    begin_ += static_cast<std::size_t>(count);
}

void InflatingSource::Reserve(std::size_t count) {
    const std::size_t needed = count + kChunk;
    if (needed <= capacity_ - begin_) {
        return;
    }
    const std::size_t buffered = Buffered();
    if (needed > capacity_) {
        capacity_ = std::max(needed, 2 * capacity_);
        auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity_);
        std::memcpy(larger.get(), buffer_.get() + begin_, buffered);
        buffer_ = std::move(larger);
    } else {
        std::memmove(buffer_.get(), buffer_.get() + begin_, buffered);
    }
    begin_ = 0;
    end_ = buffered;
}

void InflatingSource::InflateChunk() {
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    const std::size_t count =
        static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, notInflated_));
    try {
        inflater_.Read(std::span<std::uint8_t>(buffer_.get() + end_, count));
    } catch (const base::Error&) {
        failure_ = std::current_exception();
        throw;
    }
    end_ += count;
    notInflated_ -= count;
    progress_.Step();
    progress_.ProcessMessages();
}

}  // namespace io
