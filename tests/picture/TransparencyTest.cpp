/*
 * Builds small TIFFs in memory from a TiffSpec, decodes them with DecodePixels and checks single
 * pixels of the resulting bitmap. The first test runs a table of layouts through one loop and
 * checks how alpha is blended with white. The second checks that pixels of a tiled picture land at
 * their right coordinates.
 */
#include <gtest/gtest.h>
#include <tiffio.h>

#include <string>
#include <vector>

#include "PictureWriters.h"
#include "picture/PictureFile.h"

using namespace picture;
using picture::fixtures::TiffSpec;

namespace {

// Transparent pixels of every TIFF layout are laid over white, as a PNG's are: a fully
// transparent black pixel is white, an opaque one black, half-transparent black mid-grey.
TEST(Transparency, TiffPixelsAreLaidOverWhite) {
    struct Case {
        const char* what;
        int bits, samples, photometric, extraSample;
        bool tiled;
        std::vector<std::uint8_t> pixel;  // one pixel's samples
        raster::Color want;
    };
    constexpr int kGrey = PHOTOMETRIC_MINISBLACK;
    constexpr int kInverted = PHOTOMETRIC_MINISWHITE;
    constexpr int kRgb = PHOTOMETRIC_RGB;
    constexpr int kAlpha = EXTRASAMPLE_UNASSALPHA;
    constexpr int kPremultiplied = EXTRASAMPLE_ASSOCALPHA;
    constexpr int kUnstated = EXTRASAMPLE_UNSPECIFIED;
    // The blend is (value * alpha + 255 * (255 - alpha)) / 255: grey 100 at alpha 128 gives (12800
    // + 32385) / 255 = 177, which is 0xB1, and black at alpha 128 gives 127, which is 0x7F. Black
    // is stored as 0 whether or not it is premultiplied, so the associated case expects the same
    // 0x7F.
    const Case cases[] = {
        {"grey+alpha 8, transparent", 8, 2, kGrey, kAlpha, false, {0, 0}, raster::kWhite},
        {"grey+alpha 8, opaque", 8, 2, kGrey, kAlpha, false, {0, 255}, raster::kBlack},
        {"grey+alpha 16, transparent", 16, 2, kGrey, kAlpha, false, {0, 0}, raster::kWhite},
        {"grey+alpha 16, half", 16, 2, kGrey, kAlpha, false, {0, 128}, 0x7F7F7F},
        {"grey+alpha 16 tiled, half", 16, 2, kGrey, kAlpha, true, {0, 128}, 0x7F7F7F},
        {"grey+alpha 8 tiled, half grey", 8, 2, kGrey, kAlpha, true, {100, 128}, 0xB1B1B1},
        {"grey+alpha of unstated kind", 8, 2, kGrey, kUnstated, false, {0, 0}, raster::kWhite},
        {"grey+associated alpha, half", 8, 2, kGrey, kPremultiplied, false, {0, 128}, 0x7F7F7F},
        {"white is zero, transparent", 8, 2, kInverted, kAlpha, false, {255, 0}, raster::kWhite},
        {"RGBA, transparent black", 8, 4, kRgb, kAlpha, false, {0, 0, 0, 0}, raster::kWhite},
        {"RGBA, half white", 8, 4, kRgb, kAlpha, false, {255, 255, 255, 128}, raster::kWhite},
        {"RGBA tiled, half-transparent red", 8, 4, kRgb, kAlpha, true, {255, 0, 0, 128}, 0xFF7F7F},
    };
    for (const Case& c : cases) {
        TiffSpec spec;
        spec.width = 2;
        spec.bits = c.bits;
        spec.samples = c.samples;
        spec.photometric = c.photometric;
        spec.extraSample = c.extraSample;
        spec.tiled = c.tiled;
        // The second pixel is opaque white or black, to show the first one's result alone.
        spec.samplesByRow = c.pixel;
        // The last sample is the alpha, 255 for opaque, and the colour samples before it are 0.
        for (int s = 0; s < c.samples; ++s) {
            spec.samplesByRow.push_back(s == c.samples - 1 ? 255 : 0);
        }
        const Picture picture = DecodePixels(PictureKind::Tiff, WriteTiff(spec));
        EXPECT_EQ(picture.Bitmap.Pixel(0, 0), c.want) << c.what;
        // A colour sample of 0 means white under MINISWHITE and black in the other layouts.
        const raster::Color second =
            c.photometric == PHOTOMETRIC_MINISWHITE ? raster::kWhite : raster::kBlack;
        EXPECT_EQ(picture.Bitmap.Pixel(1, 0), second) << c.what;
    }
}

// A tiled grey picture reads as the striped one does.
TEST(Transparency, TiledTiffReadsAsStriped) {
    TiffSpec spec;
    spec.width = 20;
    spec.height = 18;
    for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x) {
            // One black pixel at column 17, row 16 marks a position past 16 on both axes. TIFF
            // tile sides are multiples of 16, so with the smallest tiles it lies in the fourth
            // one, and a misplaced tile would move it.
            spec.samplesByRow.push_back(x == 17 && y == 16 ? 0 : 255);
        }
    }
    spec.tiled = true;
    const Picture picture = DecodePixels(PictureKind::Tiff, WriteTiff(spec));
    ASSERT_EQ(picture.Bitmap.Width(), 20);
    ASSERT_EQ(picture.Bitmap.Height(), 18);
    EXPECT_EQ(picture.Bitmap.Pixel(17, 16), raster::kBlack);
    // The neighbours to the left and above must stay white, which catches a shift by one column or
    // row.
    EXPECT_EQ(picture.Bitmap.Pixel(16, 16), raster::kWhite);
    EXPECT_EQ(picture.Bitmap.Pixel(17, 15), raster::kWhite);
}

}  // namespace
