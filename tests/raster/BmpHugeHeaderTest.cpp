// The compiler cannot see that the replaced operator new below takes its memory from malloc,
// and warns wherever it inlines a delete of this file into a new of another.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BmpBuilder.h"
#include "raster/Bmp.h"
#include "raster/Error.h"

namespace {

// The largest single allocation since the last reset, seen through a replaced operator new.
std::atomic<std::size_t> largestAllocation{0};

}  // namespace

void* operator new(std::size_t size) {
    std::size_t seen = largestAllocation.load();
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace raster {
namespace {

TEST(BmpHugeHeader, FailsWithoutAllocatingWhatTheBytesCannotBack) {
    // 30000 x 30000 stays below the largest bitmap the program can hold at all (3.6 GB).
    struct Case {
        int side;
        std::uint16_t bits;
        std::uint32_t compression;
        const char* text;
    };
    const Case cases[] = {
        {100000, 24, 0, "Stream read error"},       {30000, 24, 0, "Stream read error"},
        {30000, 1, 0, "Stream read error"},         {100000, 8, 1, "Bitmap image is not valid"},
        {30000, 8, 1, "Bitmap image is not valid"},
    };
    for (const Case& c : cases) {
        BmpBuilder huge;
        huge.width = c.side;
        huge.height = c.side;
        huge.bitCount = c.bits;
        huge.compression = c.compression;
        huge.pixels.assign(1024, 0);
        huge.sizeImage = c.compression != 0 ? 1024 : 0;
        const std::vector<std::uint8_t> file = huge.Bytes();
        largestAllocation = 0;
        try {
            ReadBmpImage(file);
            ADD_FAILURE() << "no error for " << c.side << ", " << c.bits << " bits";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
        std::size_t offset = 0;
        EXPECT_THROW(ReadBmp(file, offset), Error);
        EXPECT_LT(largestAllocation.load(), 1u << 20) << c.side << ", " << c.bits << " bits";
    }
}

}  // namespace
}  // namespace raster
