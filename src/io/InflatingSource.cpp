#include "io/InflatingSource.h"

#include <algorithm>
#include <cstring>

#include "base/Error.h"

namespace io {

namespace {
// Progress counts the body in steps of kStep bytes. zlib copies the end of every inflate call's
// output into its own window, so the body inflates in calls of many steps: the window copy then
// costs an eighth of the output instead of all of it, and the buffer still fits the cache.
constexpr std::size_t kStep = 16384;
constexpr std::size_t kInflateChunk = 16 * kStep;
// Room for the unread part of a record beside a fresh chunk. Each fresh page costs a fault,
// so the buffer starts no larger than that and grows by half when a longer record needs it.
constexpr std::size_t kFirstCapacity = kInflateChunk + 4 * kStep;
}  // namespace

InflatingSource::InflatingSource(const ZlibInflater::Source& source, std::uint32_t bodyLength,
                                 model::ProgressSink& progress)
    : inflater_(source), progress_(progress), bodyLength_(bodyLength), notInflated_(bodyLength) {
    progress_.SetMax(static_cast<int>((std::uint64_t{bodyLength} + kStep - 1) / kStep));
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

std::size_t InflatingSource::NextChunk() const {
    return static_cast<std::size_t>(std::min<std::uint64_t>(kInflateChunk, notInflated_));
}

void InflatingSource::Reserve(std::size_t count) {
    const std::size_t needed = count + NextChunk();
    if (needed <= capacity_ - begin_) {
        return;
    }
    const std::size_t buffered = Buffered();
    if (needed > capacity_) {
        capacity_ = std::max({needed, kFirstCapacity, capacity_ + capacity_ / 2});
        auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity_);
        if (buffered > 0) {
            std::memcpy(larger.get(), buffer_.get() + begin_, buffered);
        }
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
    const std::size_t count = NextChunk();
    try {
        inflater_.Read(std::span<std::uint8_t>(buffer_.get() + end_, count));
    } catch (const base::Error&) {
        failure_ = std::current_exception();
        throw;
    }
    end_ += count;
    notInflated_ -= count;
    const std::uint64_t inflated = bodyLength_ - notInflated_;
    while (stepsDone_ < (inflated + kStep - 1) / kStep) {
        ++stepsDone_;
        progress_.Step();
        progress_.ProcessMessages();
    }
}

}  // namespace io
