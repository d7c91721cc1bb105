// The compiler cannot see that the replaced operator new below takes its memory from malloc,
// and warns wherever it inlines a delete of this file into a new of another.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#include "BmpBuilder.h"
#include "base/Error.h"
#include "raster/Bmp.h"
#include "raster/PictureLimit.h"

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
        {100000, 24, 0,
         "Das Bild ist zu groß (100000 × 100000 Bildpunkte) und damit größer als die Grenze von "
         "600 MB."},
        {30000, 24, 0,
         "Das Bild ist zu groß (30000 × 30000 Bildpunkte) und damit größer als die Grenze von 600 "
         "MB."},
        {30000, 1, 0,
         "Das Bild ist zu groß (30000 × 30000 Bildpunkte) und damit größer als die Grenze von 600 "
         "MB."},
        {3000, 24, 0, "Stream read error"},
        {100000, 8, 1,
         "Das Bild ist zu groß (100000 × 100000 Bildpunkte) und damit größer als die Grenze von "
         "600 MB."},
        {30000, 8, 1,
         "Das Bild ist zu groß (30000 × 30000 Bildpunkte) und damit größer als die Grenze von 600 "
         "MB."},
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
        } catch (const base::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
        std::size_t offset = 0;
        EXPECT_THROW(ReadBmp(file, offset), base::Error);
        EXPECT_LT(largestAllocation.load(), 1u << 20) << c.side << ", " << c.bits << " bits";
    }
}

TEST(PictureLimit, TakesAnA4ScanAt1200DpiAndNoByteMore) {
    const struct {
        int width, height;
        PixelFormat format;
        bool fits;
    } cases[] = {
        {9921, 14031, PixelFormat::Rgb32, true},      // A4
        {10200, 14040, PixelFormat::Rgb32, true},     // a whole flatbed
        {24000, 25000, PixelFormat::Indexed8, true},  // exactly the limit
        {24000, 25001, PixelFormat::Indexed8, false},
        {23997, 25001, PixelFormat::Indexed8, false},  // rows padded to 24000 bytes
        {12500, 12500, PixelFormat::Rgb32, false},
        {70000, 70000, PixelFormat::Mono1, false},
    };
    for (const auto& c : cases) {
        std::string outcome = "fits";
        try {
            CheckPictureSize(c.width, c.height, c.format);
        } catch (const base::Error& e) {
            outcome = e.what();
        }
        EXPECT_EQ(outcome, c.fits ? "fits"
                                  : "Das Bild ist zu groß (" + std::to_string(c.width) + " × " +
                                        std::to_string(c.height) +
                                        " Bildpunkte) und damit größer als die Grenze von 600 MB.");
    }
}

// An 8-bit run-length picture of the given size whose data is nothing but end-of-line codes, as
// many as fill `bytes`: a blank page, which compresses as well as any picture can.
std::vector<std::uint8_t> BlankRlePicture(int side, std::size_t bytes,
                                          std::vector<std::uint32_t> palette) {
    BmpBuilder blank;
    blank.compression = 1;
    blank.width = side;
    blank.height = side;
    blank.colorsUsed = static_cast<std::uint32_t>(palette.size());
    blank.palette = std::move(palette);
    blank.pixels.assign(bytes, 0);
    blank.sizeImage = static_cast<std::uint32_t>(bytes);
    return blank.Bytes();
}

// Decodes under a 1 GB address-space limit; exits 0 when the outcome is the expected one.
[[noreturn]] void DecodeInOneGigabyte(const std::vector<std::uint8_t>& file,
                                      const std::string& expected) {
    const rlimit limit{1u << 30, 1u << 30};
    setrlimit(RLIMIT_AS, &limit);
    std::string outcome;
    try {
        const Bitmap picture = ReadBmpImage(file);
        const int last = picture.Width() - 1;
        outcome = picture.Pixel(0, 0) == kWhite && picture.Pixel(last, last) == kWhite
                      ? "white"
                      : "not white";
    } catch (const base::Error& e) {
        outcome = e.what();
    }
    std::cerr << outcome;
    std::exit(outcome == expected ? 0 : 1);
}

// Small files that claim huge pictures are refused before any memory is taken for them, and a
// page that compresses as well decodes to one byte a pixel (four would not fit).
TEST(BmpHugeHeaderDeathTest, RunLengthPicturesTakeNoMoreThanTheLimit) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's shadow memory cannot start under an address-space limit";
#endif
    std::vector<std::uint32_t> noWhite(256, 0x808080);
    const struct {
        const char* what;
        int side;
        std::size_t bytes;
        std::vector<std::uint32_t> palette;
        std::string outcome;
    } cases[] = {
        {"611 KB for 2.5 GB",
         25000,
         611 << 10,
         {0, 0xFF0000},
         "Das Bild ist zu groß (25000 × 25000 Bildpunkte) und damit größer als die Grenze von 600 "
         "MB."},
        {"5 MB for 20 GB",
         70000,
         5 << 20,
         {0, 0xFF0000},
         "Das Bild ist zu groß (70000 × 70000 Bildpunkte) und damit größer als die Grenze von 600 "
         "MB."},
        {"four bytes a pixel", 12500, 25000, noWhite,
         "Das Bild ist zu groß (12500 × 12500 Bildpunkte) und damit größer als die Grenze von 600 "
         "MB."},
        {"a blank page", 16384, 32768, {0, 0xFF0000}, "white"},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> file = BlankRlePicture(c.side, c.bytes, c.palette);
        EXPECT_EXIT(DecodeInOneGigabyte(file, c.outcome), ::testing::ExitedWithCode(0), "")
            << c.what;
    }
}

}  // namespace
}  // namespace raster
