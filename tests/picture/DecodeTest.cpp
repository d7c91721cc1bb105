#include <gtest/gtest.h>
#include <tiffio.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "base/Error.h"
#include "picture/PictureFile.h"
#include "picture/PictureSize.h"
#include "picture/SvgSize.h"

using namespace picture;

namespace {

std::vector<std::uint8_t> Fixture(const std::string& name) {
    // A file that cannot be opened gives an empty vector and no error, so a caller has to check
    // for emptiness itself.
    std::ifstream file(std::string(VELTRANO_TEST_DATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Most significant byte first, as PNG stores its numbers: 1000000 is 0x000F4240 and goes out
    // as 00 0F 42 40.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// A PNG that is only a signature, a valid header of the given size and the start of its first
// data chunk, where libpng has read all it needs to know the picture's size.
std::vector<std::uint8_t> PngHeaderOnly(std::uint32_t width, std::uint32_t height, int depth,
                                        int colorType) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> chunk = {'I', 'H', 'D', 'R'};
    PutBig32(chunk, width);
    PutBig32(chunk, height);
    chunk.insert(chunk.end(),
                 {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colorType), 0, 0, 0});
    // The length counts the chunk's data alone, 4 + 4 + 5 bytes, and leaves out the four letters
    // of the type. The checksum below covers type and data, which is why both are gathered in one
    // vector first.
    PutBig32(png, 13);
    png.insert(png.end(), chunk.begin(), chunk.end());
    PutBig32(png, static_cast<std::uint32_t>(crc32(0, chunk.data(), chunk.size())));
    // This chunk announces 100 bytes of data, yet the file ends right after its type.
    PutBig32(png, 100);
    png.insert(png.end(), {'I', 'D', 'A', 'T'});
    return png;
}

TEST(Decode, LimitAdmitsFullPagesAndRefusesBeyond) {
    // A4 is 8.27 x 11.69 inches.
    struct Case {
        std::uint64_t width, height;
        raster::PixelFormat format;
        bool fits;
    };
    const Case cases[] = {
        {19843, 28063, raster::PixelFormat::Mono1, true},     // 2400 dpi, 1 bit
        {9921, 14031, raster::PixelFormat::Rgb32, true},      // 1200 dpi, 24 bits
        {19843, 28063, raster::PixelFormat::Indexed8, true},  // a document at 2400 dpi
        {19843, 28063, raster::PixelFormat::Rgb32, false},
        {1u << 31, 1, raster::PixelFormat::Mono1, false},
        // The longest side a bitmap holds, a thin line of 8 MB, and one pixel more.
        {(1u << 26) - 1, 1, raster::PixelFormat::Mono1, true},
        {1u << 26, 1, raster::PixelFormat::Mono1, false},
        {1, (1u << 26) - 1, raster::PixelFormat::Mono1, true},
        {1, 1u << 26, raster::PixelFormat::Mono1, false},
    };
    for (const Case& c : cases) {
        if (c.fits) {
            EXPECT_NO_THROW(CheckDecodedSize(c.width, c.height, c.format)) << c.width;
        } else {
            EXPECT_THROW(CheckDecodedSize(c.width, c.height, c.format), base::Error) << c.width;
        }
    }
}

// A header that promises more than the limit is refused before any pixel is decoded: the file
// holds no pixels at all, so a decoder that tried would fail otherwise.
TEST(Decode, HugePngRefusedFromItsHeader) {
    try {
        DecodePixels(PictureKind::Png, PngHeaderOnly(1000000, 1000000, 8, 2));
        FAIL() << "no refusal";
    } catch (const base::Error& error) {
        EXPECT_STREQ(error.what(),
                     "Das Bild ist zu groß (1000000 × 1000000 Bildpunkte) und damit größer als die "
                     "Grenze von 600 MB.");
    }
}

// Every shortening of each fixture ends in an error or a picture, never in a crash; the whole
// file decodes.
TEST(Decode, TruncatedFilesFailCleanly) {
    const std::pair<const char*, PictureKind> fixtures[] = {
        {"rgb600.png", PictureKind::Png},
        {"grey16.png", PictureKind::Png},
        {"g4-1200.tif", PictureKind::Tiff},
        {"grey300.jpg", PictureKind::Jpeg},
    };
    for (const auto& [name, kind] : fixtures) {
        const std::vector<std::uint8_t> bytes = Fixture(name);
        ASSERT_FALSE(bytes.empty()) << name;
        // Decoding the whole file first shows that the fixture is sound, so the failures of the
        // shortened copies come from the cut.
        EXPECT_EQ(DecodePixels(kind, bytes).Bitmap.Width(), 300) << name;
        // The cuts fall at 0, 7, 14 and so on, below the full length; the empty input is among
        // them.
        for (std::size_t size = 0; size < bytes.size(); size += 7) {
            try {
                DecodePixels(kind, std::span(bytes).first(size));
            } catch (const base::Error&) {
            }
        }
    }
}

// Rows of 1-bit samples (0 or 1 each) as runs of every length a fax row may hold: single
// pixels, runs within a byte and across bytes, runs of many whole bytes, and whole rows of one
// value.
std::vector<std::vector<int>> FaxSampleRows(int width) {
    // Seeding with the width gives the same rows on each run for a given width, whichever widths
    // were tried before.
    std::mt19937 rng(static_cast<unsigned>(width));
    std::vector<std::vector<int>> rows = {std::vector<int>(width, 0), std::vector<int>(width, 1)};
    std::vector<int> alternating(width);
    for (int x = 0; x < width; ++x) {
        alternating[x] = x % 2;
    }
    rows.push_back(alternating);
    for (const int longest : {3, 20, 400}) {
        std::uniform_int_distribution<int> length(1, longest);
        // Rows start with either value because a fax row is coded as beginning with a white run:
        // one that begins black needs a white run of length zero in front.
        for (int start = 0; start < 2; ++start) {
            std::vector<int> row;
            int value = start;
            while (static_cast<int>(row.size()) < width) {
                // The last run is cut to what is left of the row. With width 7 and drawn lengths
                // 3, 3, 3 the runs become 3, 3, 1.
                row.insert(row.end(), std::min(length(rng), width - static_cast<int>(row.size())),
                           value);
                value = 1 - value;
            }
            rows.push_back(row);
        }
    }
    return rows;
}

// Writes the rows as a 1-bit TIFF of the given compression and photometric and returns its bytes.
std::vector<std::uint8_t> FaxTiff(const std::vector<std::vector<int>>& rows, int compression,
                                  int photometric) {
    // The rows must not be empty and must share one length, as the first row sets the width for
    // all.
    const int width = static_cast<int>(rows.front().size());
    // The process id keeps test processes that run at the same time from overwriting each other's
    // file.
    const std::string path =
        testing::TempDir() + "veltrano-fax-" + std::to_string(getpid()) + ".tif";
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<int>(rows.size()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
    // The nine rows of FaxSampleRows make two strips, of five and four rows, so decoding has to
    // carry on across a strip boundary.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 5);
    std::vector<std::uint8_t> line((width + 7) / 8);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // The loop below can only set bits, so ones from the previous row would stay without this.
        std::fill(line.begin(), line.end(), 0);
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 lands in byte 1, shifted by 5, which
            // is 0x20.
            line[x >> 3] |= static_cast<std::uint8_t>(rows[y][x] << (7 - (x & 7)));
        }
        TIFFWriteScanline(tiff, line.data(), static_cast<std::uint32_t>(y), 0);
    }
    // Closing writes out what libtiff still holds, including the directory, so it has to come
    // before the file is read back.
    TIFFClose(tiff);
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                    std::istreambuf_iterator<char>()};
    std::remove(path.c_str());
    return bytes;
}

// 1-bit TIFFs of every fax coding and the uncompressed one decode to exactly their pixels, white
// where the photometric says a sample is white, with white padding behind the last pixel.
TEST(Decode, OneBitTiffRowsKeepEveryPixel) {
    const int compressions[] = {COMPRESSION_NONE, COMPRESSION_CCITTRLE, COMPRESSION_CCITTFAX3,
                                COMPRESSION_CCITTFAX4};
    // Widths below, at and above one byte: 8 and 600 fill their last byte, while 77 and 1029 leave
    // three bits of padding in it.
    for (const int width : {1, 7, 8, 77, 600, 1029}) {
        const auto rows = FaxSampleRows(width);
        for (const int compression : compressions) {
            for (const int photometric : {PHOTOMETRIC_MINISWHITE, PHOTOMETRIC_MINISBLACK}) {
                const Picture picture =
                    DecodePixels(PictureKind::Tiff, FaxTiff(rows, compression, photometric));
                ASSERT_EQ(picture.Bitmap.Format(), raster::PixelFormat::Mono1);
                raster::Bitmap want(width, static_cast<int>(rows.size()),
                                    raster::PixelFormat::Mono1);
                for (int y = 0; y < want.Height(); ++y) {
                    for (int x = 0; x < width; ++x) {
                        // Two comparisons that agree mean white: sample 1 under MINISBLACK, or
                        // sample 0 under MINISWHITE, where both sides are false.
                        const bool white =
                            (rows[y][x] == 1) == (photometric == PHOTOMETRIC_MINISBLACK);
                        want.SetPixel(x, y, white ? raster::kWhite : raster::kBlack);
                    }
                }
                // Whole rows are compared as bytes, so the padding counts as well; in the expected
                // bitmap it is still white from construction.
                const std::size_t bytes = want.Stride() * static_cast<std::size_t>(want.Height());
                EXPECT_TRUE(std::equal(want.Bits(), want.Bits() + bytes, picture.Bitmap.Bits()))
                    << "width " << width << ", compression " << compression << ", photometric "
                    << photometric;
            }
        }
    }
}

TEST(Decode, FormatsKeepTheirDepth) {
    struct Case {
        const char* name;
        raster::PixelFormat format;
        PictureResolution::WarningKind warning;
        // Pixels per metre: 600 dpi is 600 / 0.0254, rounded to 23622. A file that states no
        // resolution gets 10000 and a warning.
        std::uint32_t resolution;
    };
    const Case cases[] = {
        {"rgb600.png", raster::PixelFormat::Rgb32, PictureResolution::WarningKind::None, 23622},
        {"grey16.png", raster::PixelFormat::Indexed8, PictureResolution::WarningKind::NotStated,
         10000},
        {"g4-1200.tif", raster::PixelFormat::Mono1, PictureResolution::WarningKind::None, 47244},
        {"grey300.jpg", raster::PixelFormat::Indexed8, PictureResolution::WarningKind::None, 11811},
    };
    for (const Case& c : cases) {
        const PictureFile file(std::string(VELTRANO_TEST_DATA) + "/" + c.name);
        const Picture picture = file.Read();
        EXPECT_EQ(picture.Bitmap.Format(), c.format) << c.name;
        EXPECT_EQ(picture.Resolution.Warning, c.warning) << c.name;
        EXPECT_EQ(picture.Resolution.X, c.resolution) << c.name;
        EXPECT_EQ(picture.Resolution.Y, c.resolution) << c.name;
        // Two diagonal neighbours with opposite colours pin down a corner of the drawing, so a
        // shift by one pixel shows.
        EXPECT_EQ(picture.Bitmap.Pixel(40, 30), raster::kBlack) << c.name;
        EXPECT_EQ(picture.Bitmap.Pixel(39, 29), raster::kWhite) << c.name;
    }
}

TEST(Decode, SvgSizeFromUnits) {
    struct Case {
        const char* attributes;
        double width, height;  // inches; 0: none
    };
    // An inch is 25.4 mm, 72 pt, 6 pc or 96 px, and a number without a unit counts as px. In
    // "1e1mm" the e is an exponent, giving 10 mm, whereas "3em" is a unit with no physical size.
    // One unusable side is enough for no size at all.
    const Case cases[] = {
        {R"(width="25.4mm" height="2.54cm")", 1, 1},
        {R"(width="2in" height="144pt")", 2, 2},
        {R"(width="96px" height="192")", 1, 2},
        {R"(width="6pc" height="1e1mm")", 1, 10 / 25.4},
        {R"(width="100%" height="10mm")", 0, 0},
        {R"(height="10mm")", 0, 0},
        {R"(width="0mm" height="10mm")", 0, 0},
        {R"(width="-3mm" height="10mm")", 0, 0},
        {R"(width="3em" height="10mm")", 0, 0},
    };
    for (const Case& c : cases) {
        const QByteArray svg =
            QByteArray("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" ") +
            c.attributes + "/>";
        const auto size = SvgPhysicalSize(svg);
        if (c.width == 0) {
            EXPECT_FALSE(size) << c.attributes;
            continue;
        }
        ASSERT_TRUE(size) << c.attributes;
        EXPECT_NEAR(size->width(), c.width, 1e-9) << c.attributes;
        EXPECT_NEAR(size->height(), c.height, 1e-9) << c.attributes;
    }
}

}  // namespace
