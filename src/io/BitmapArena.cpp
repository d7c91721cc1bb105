#include "io/BitmapArena.h"

#include <sys/mman.h>

#include <algorithm>

#include "base/Error.h"

namespace io {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// A block is sized to what may follow, but never beyond this unless one bitmap needs more.
constexpr std::uint64_t kLargestGuess = std::uint64_t{64} << 20;
// Each bitmap starts on a cache line.
constexpr std::size_t kAlignment = 64;

std::size_t RoundUp(std::size_t value, std::size_t unit) {
    return (value + unit - 1) / unit * unit;
}

}  // namespace

// One mapping, its usable part starting on a 2 MB boundary so that whole huge pages fit in it.
class BitmapArena::Block final {
public:
    explicit Block(std::size_t size) : size_(size), mapped_(size + kHugePage) {
        mapping_ =
            ::mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping_ == MAP_FAILED) {
            throw base::Error("Out of memory");
        }
        const auto start = reinterpret_cast<std::uintptr_t>(mapping_);
        data_ = static_cast<std::uint8_t*>(mapping_) + (RoundUp(start, kHugePage) - start);
        ::madvise(data_, size_, MADV_HUGEPAGE);  // only advice: without it, pages stay small
    }
    ~Block() { ::munmap(mapping_, mapped_); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    std::uint8_t* Data() const { return data_; }
    std::size_t Size() const { return size_; }

private:
    std::size_t size_;
    std::size_t mapped_;
    void* mapping_ = nullptr;
    std::uint8_t* data_ = nullptr;
};

raster::Bitmap::PixelMemory BitmapArena::Allocate(std::size_t bytes, std::uint64_t expected) {
    const std::size_t needed = RoundUp(std::max<std::size_t>(bytes, 1), kAlignment);
    if (!block_ || block_->Size() - used_ < needed) {
        const std::size_t guess = static_cast<std::size_t>(std::min(expected, kLargestGuess));
        block_ = std::make_shared<Block>(RoundUp(std::max(needed, guess), kHugePage));
        used_ = 0;
    }
    std::uint8_t* at = block_->Data() + used_;
    used_ += needed;
    return {at, block_};
}

}  // namespace io
