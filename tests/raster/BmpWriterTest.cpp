/*
 * Checks the 1-bit BMP writer byte for byte against a fixed file, then by reading its output back,
 * and finally by its errors. AppendMonoBmp adds to a vector that may already hold data, so several
 * tests put bytes in front and check that the BMP starts right behind them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "base/Error.h"
#include "raster/Bmp.h"

namespace raster {
namespace {

// 8 x 2 pixels, each row four black pixels then four white ones, as a layout file embeds it.
const std::vector<std::uint8_t> kExampleBmp = {
    0x42, 0x4D, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x00, 0x00, 0x00,  //
    0x28, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00,  //
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //
    0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,              //
    0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00,                                      //
    0x0F, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00};

// Paints only the left four columns black and relies on a new bitmap being white, so each row
// packs to 0x0F as in kExampleBmp.
Bitmap ExampleBitmap(PixelFormat format) {
    Bitmap bmp(8, 2, format);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            bmp.SetPixel(x, y, kBlack);
        }
    }
    return bmp;
}

TEST(BmpWriter, WritesTheLayoutFormOfEveryPixelFormat) {
    for (PixelFormat format : {PixelFormat::Mono1, PixelFormat::Indexed8, PixelFormat::Rgb32}) {
        std::vector<std::uint8_t> out = {0xAA};
        AppendMonoBmp(ExampleBitmap(format), out);
        // The size must be asserted first, since std::equal below reads as many bytes from out as
        // kExampleBmp has.
        ASSERT_EQ(out.size(), 1 + kExampleBmp.size());
        EXPECT_EQ(out[0], 0xAA);
        EXPECT_TRUE(std::equal(kExampleBmp.begin(), kExampleBmp.end(), out.begin() + 1));
    }
}

TEST(BmpWriter, ConvertsColoursAndZeroesRowPadding) {
    // 3 x 2: grey and red turn black, white stays white; padding bits and bytes are 0.
    Bitmap bmp(3, 2, PixelFormat::Rgb32);
    bmp.SetPixel(0, 0, 0x808080);
    bmp.SetPixel(2, 1, kRed);
    std::vector<std::uint8_t> out;
    AppendMonoBmp(bmp, out);
    // The pixels start at 62, behind 14 bytes of file header, 40 of info header and 8 of colour
    // table; two rows of 4 bytes follow.
    ASSERT_EQ(out.size(), 62u + 8u);
    const std::vector<std::uint8_t> rows(out.begin() + 62, out.end());
    // Rows are stored bottom-up with 1 for white: row 1 is white, white, black, or 110 and so
    // 0xC0; row 0 is black, white, white, or 011 and so 0x60.
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{0xC0, 0, 0, 0, 0x60, 0, 0, 0}));
}

TEST(BmpWriter, RoundTripsThroughTheReader) {
    // 37 pixels end inside a fifth byte, and the diagonal pattern gives each row different black
    // columns, so swapped rows or a wrong stride would show.
    Bitmap bmp(37, 5, PixelFormat::Mono1);
    for (int i = 0; i < 37; i += 3) {
        bmp.SetPixel(i, i % 5, kBlack);
    }
    std::vector<std::uint8_t> out = {1, 2, 3};
    AppendMonoBmp(bmp, out);
    out.push_back(9);
    std::size_t offset = 3;
    EXPECT_EQ(ReadBmp(out, offset), bmp);
    // Reading moves offset past the BMP and stops at the extra 9.
    EXPECT_EQ(offset, out.size() - 1);

    const std::string path = testing::TempDir() + "/roundtrip.bmp";
    WriteMonoBmpFile(bmp, path);
    const Bitmap read = ReadBmpFile(path);
    EXPECT_EQ(read.Format(), PixelFormat::Mono1);
    EXPECT_EQ(read, bmp);
    std::filesystem::remove(path);
}

TEST(BmpWriter, ReportsFailures) {
    std::vector<std::uint8_t> out;
    EXPECT_THROW(AppendMonoBmp(Bitmap(), out), base::Error);
    // A refused bitmap must leave the output untouched, without a partial header.
    EXPECT_TRUE(out.empty());
    const std::string path = testing::TempDir() + "/no/such/dir/x.bmp";
    try {
        WriteMonoBmpFile(Bitmap(1, 1), path);
        FAIL() << "no error";
    } catch (const base::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file " + path + ": der Ordner existiert nicht");
    }
}

}  // namespace
}  // namespace raster
