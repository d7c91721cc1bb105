#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <string>
#include <vector>

#include "PictureWriters.h"
#include "picture/PictureFile.h"

using namespace picture;
using picture::fixtures::TiffSpec;
using Warning = PictureResolution::WarningKind;

namespace {

struct Stated {
    std::uint32_t x, y;
    Warning warning;
};

// What a file that states no usable resolution comes in at: 254 dpi, and the warning.
const Stated kNotStated{10000, 10000, Warning::NotStated};

void ExpectStated(const Picture& picture, const Stated& want, const std::string& what) {
    EXPECT_EQ(picture.Resolution.X, want.x) << what;
    EXPECT_EQ(picture.Resolution.Y, want.y) << what;
    EXPECT_EQ(picture.Resolution.Warning, want.warning) << what;
}

// A PNG's pHYs in pixels per metre is the piece's resolution; one of unknown unit only gives the
// pixels' shape, which is no resolution at all.
TEST(StatedResolution, PngPhys) {
    struct Case {
        const char* what;
        std::uint32_t x, y;
        int unit;
        Stated want;
    };
    constexpr int kMetre = PNG_RESOLUTION_METER;
    const Case cases[] = {
        {"metre, X and Y differ", 23622, 11811, kMetre, {23622, 11811, Warning::None}},
        {"aspect only", 2, 1, PNG_RESOLUTION_UNKNOWN, kNotStated},
        {"no pHYs", 0, 0, -1, kNotStated},
        {"zero", 0, 11811, kMetre, kNotStated},
        {"the largest the head holds", 0xFFFFFFFF, 1, kMetre, {0xFFFFFFFF, 1, Warning::None}},
    };
    for (const Case& c : cases) {
        ExpectStated(DecodePixels(PictureKind::Png, fixtures::WritePng(4, c.x, c.y, c.unit)),
                     c.want, c.what);
    }
}

// A TIFF's resolution in either unit, X and Y kept apart, rounded to the nearest whole dot per
// metre; a resolution beyond the piece head's range counts as none.
TEST(StatedResolution, TiffFields) {
    struct Case {
        const char* what;
        float x, y;
        int unit;
        Stated want;
    };
    constexpr int kInch = RESUNIT_INCH;
    constexpr int kCm = RESUNIT_CENTIMETER;
    const Case cases[] = {
        {"inch, X and Y differ", 300, 600, kInch, {11811, 23622, Warning::None}},
        {"72 dpi rounds up to 2835", 72, 72, kInch, {2835, 2835, Warning::None}},
        {"centimetre", 28.35f, 236.22f, kCm, {2835, 23622, Warning::None}},
        {"no unit", 300, 300, RESUNIT_NONE, kNotStated},
        {"beyond the head's range", 2e8f, 300, kInch, kNotStated},
        {"per centimetre beyond the range", 4.3e7f, 300, kCm, kNotStated},
        {"none", 0, 0, kInch, kNotStated},
    };
    for (const Case& c : cases) {
        TiffSpec spec;
        spec.samplesByRow = {255, 0};
        spec.xResolution = c.x;
        spec.yResolution = c.y;
        spec.resolutionUnit = c.unit;
        ExpectStated(DecodePixels(PictureKind::Tiff, fixtures::WriteTiff(spec)), c.want, c.what);
    }
}

// A JPEG's JFIF density in dots per inch or per centimetre; unit 0 gives only the shape.
TEST(StatedResolution, JpegDensity) {
    struct Case {
        const char* what;
        int unit, x, y;
        Stated want;
    };
    const Case cases[] = {
        {"inch, X and Y differ", 1, 300, 600, {11811, 23622, Warning::None}},
        {"72 dpi rounds up to 2835", 1, 72, 72, {2835, 2835, Warning::None}},
        {"centimetre", 2, 100, 50, {10000, 5000, Warning::None}},
        {"aspect only", 0, 2, 1, kNotStated},
    };
    for (const Case& c : cases) {
        ExpectStated(DecodePixels(PictureKind::Jpeg, fixtures::WriteJpeg(8, 8, c.unit, c.x, c.y)),
                     c.want, c.what);
    }
}

}  // namespace
