/*
 * Checks that broken BMP data ends in a base::Error with the expected text, and that a few odd but
 * readable files still pass. Most cases sit in a table: each changes a fresh BmpBuilder, may cut
 * the resulting bytes, and goes through both ReadBmp and ReadBmpImage, whose answers may differ.
 * Some files have more than one flaw, so the expected text also fixes which check comes first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>

#include "BmpBuilder.h"
#include "base/Error.h"
#include "raster/Bmp.h"

namespace raster {
namespace {

const std::string kInvalid = "Bitmap image is not valid";
const std::string kShort = "Stream read error";

// Returns the error text, or "no error", which the table uses as an expected result too. Only
// base::Error is caught; another exception escapes and fails the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const base::Error& e) {
        return e.what();
    }
    return "no error";
}

struct DamageCase {
    const char* what;
    // Runs on the builder's fields before the bytes are made; the cut to keep bytes comes
    // afterwards.
    std::function<void(BmpBuilder&)> damage;
    std::size_t keep;  // bytes of the file kept; 0 keeps all
    std::string text;
    std::string fileText = "";  // from ReadBmpImage where it differs: it ignores biSizeImage
                                // and lets bfOffBits cut the colour table short
};

// Each case damages a valid 4 x 2, 8-bit file with a two-colour table.
const DamageCase kCases[] = {
    {"valid file", [](BmpBuilder&) {}, 0, "no error"},
    {"file of one byte", [](BmpBuilder&) {}, 1, kShort},
    {"ends in the file header", [](BmpBuilder&) {}, 13, kShort},
    {"no BM, in a file of a few bytes",
     [](BmpBuilder& b) {
         // Both flaws are present, a wrong signature and a missing rest. The signature must be
         // reported, so it has to be tested before the length of the headers.
         b.magic = {'X', 'Y'};
     },
     5, kInvalid},
    {"ends in the information header", [](BmpBuilder&) {}, 40, kShort},
    {"ends in the colour table", [](BmpBuilder&) {}, 60, kShort},
    {"ends in the pixels", [](BmpBuilder&) {}, 69, kShort},
    {"header size 20", [](BmpBuilder& b) { b.headerSize = 20; }, 0, kInvalid},
    {"header size beyond the file", [](BmpBuilder& b) { b.headerSize = 0xFFFFFFF0; }, 70, kShort},
    {"zero planes", [](BmpBuilder& b) { b.planes = 0; }, 0, kInvalid},
    {"two planes", [](BmpBuilder& b) { b.planes = 2; }, 0, kInvalid},
    {"zero bits", [](BmpBuilder& b) { b.bitCount = 0; }, 0, kInvalid},
    {"2 bits", [](BmpBuilder& b) { b.bitCount = 2; }, 0, kInvalid},
    {"64 bits", [](BmpBuilder& b) { b.bitCount = 64; }, 0, kInvalid},
    {"16 bits in a core header",
     [](BmpBuilder& b) {
         b.headerSize = 12;
         b.bitCount = 16;
     },
     0, kInvalid},
    {"JPEG compression", [](BmpBuilder& b) { b.compression = 4; }, 0, kInvalid},
    {"RLE4 on 8 bits", [](BmpBuilder& b) { b.compression = 2; }, 0, kInvalid},
    {"bit fields on 8 bits", [](BmpBuilder& b) { b.compression = 3; }, 0, kInvalid},
    {"zero width", [](BmpBuilder& b) { b.width = 0; }, 0, kInvalid},
    {"negative width", [](BmpBuilder& b) { b.width = -4; }, 0, kInvalid},
    {"width whose stride overflows", [](BmpBuilder& b) { b.width = INT_MAX; }, 0, kInvalid},
    {"zero height", [](BmpBuilder& b) { b.height = 0; }, 0, kInvalid},
    {"height INT_MIN", [](BmpBuilder& b) { b.height = INT_MIN; }, 0, kInvalid},
    {"height -(2^30)", [](BmpBuilder& b) { b.height = -(1 << 30); }, 0, kInvalid},
    {"palette index out of range", [](BmpBuilder& b) { b.pixels[5] = 2; }, 0, kInvalid},
    {"colour table of 2^30 entries", [](BmpBuilder& b) { b.colorsUsed = 1u << 30; }, 0, kShort,
     "no error"},
    {"image size too small for the rows", [](BmpBuilder& b) { b.sizeImage = 7; }, 0, kInvalid,
     "no error"},
    {"image size beyond the file", [](BmpBuilder& b) { b.sizeImage = 9; }, 0, kShort, "no error"},
    {"mask with a gap",
     [](BmpBuilder& b) {
         b.bitCount = 16;
         b.compression = 3;
         // The last mask is binary 10101, so its set bits are not adjacent. At 16 bits the two
         // rows would need 16 bytes and only 8 are there, so the masks must be refused before the
         // missing pixels are noticed.
         b.masks = {0xF800, 0x07E0, 0x0015};
         b.palette.clear();
         b.colorsUsed = 0;
     },
     0, kInvalid},
    {"top-down RLE",
     [](BmpBuilder& b) {
         b.compression = 1;
         b.height = -2;
         // Matches the 8 default pixel bytes, which leaves the negative height as the reason for
         // the refusal.
         b.sizeImage = 8;
     },
     0, kInvalid},
    {"RLE above the last row",
     [](BmpBuilder& b) {
         b.compression = 1;
         // Four pixels of index 0, end of line, four of index 1, end of line: both rows are full.
         // The next run, one pixel of index 1, would land in a third row.
         b.pixels = {4, 0, 0, 0, 4, 1, 0, 0, 1, 1, 0, 1};
         b.sizeImage = 12;
     },
     0, kInvalid},
    {"RLE with an undefined colour",
     [](BmpBuilder& b) {
         b.compression = 1;
         // A run of two pixels with index 7, while the table has entries 0 and 1 only.
         b.pixels = {2, 7, 0, 1};
         b.sizeImage = 4;
     },
     0, kInvalid},
};

TEST(BmpDamage, EveryReaderRefusesDamagedFilesWithTheRightText) {
    for (const DamageCase& c : kCases) {
        SCOPED_TRACE(c.what);
        BmpBuilder builder;
        c.damage(builder);
        std::vector<std::uint8_t> file = builder.Bytes();
        if (c.keep != 0) {
            // A larger keep would make resize append zeros instead of cutting the file.
            ASSERT_LE(c.keep, file.size());
            file.resize(c.keep);
        }
        std::size_t offset = 0;
        EXPECT_EQ(ErrorOf([&] { ReadBmp(file, offset); }), c.text);
        if (c.text != "no error") {
            // A failed ReadBmp must leave the caller's offset where it was.
            EXPECT_EQ(offset, 0u);
        }
        EXPECT_EQ(ErrorOf([&] { ReadBmpImage(file); }), c.fileText.empty() ? c.text : c.fileText);
    }
}

TEST(BmpDamage, SignatureMustBeBM) {
    std::vector<std::uint8_t> file = BmpBuilder().Bytes();
    file[1] = 'A';
    EXPECT_EQ(ErrorOf([&] { ReadBmpImage(file); }), kInvalid);
}

TEST(BmpDamage, EmbeddedRleNeedsItsSize) {
    BmpBuilder rle;
    // sizeImage stays 0. ReadBmpImage accepts that and decodes the data, but ReadBmp, which reads
    // a picture out of a larger buffer, must refuse it.
    rle.compression = 1;
    rle.pixels = {4, 0, 0, 0, 4, 1, 0, 1};
    EXPECT_EQ(ErrorOf([&] { ReadBmpImage(rle.Bytes()); }), "no error");
    std::size_t offset = 0;
    EXPECT_EQ(ErrorOf([&] { ReadBmp(rle.Bytes(), offset); }), kInvalid);
}

TEST(BmpDamage, PixelsOffsetBeyondTheFile) {
    BmpBuilder builder;
    // The file itself has 70 bytes, so no pixel data can start there.
    builder.offBits = 5000;
    EXPECT_EQ(ErrorOf([&] { ReadBmpImage(builder.Bytes()); }), kShort);
}

TEST(BmpDamage, MissingOrEmptyFile) {
    const std::string path = testing::TempDir() + "/missing.bmp";
    EXPECT_EQ(ErrorOf([&] { ReadBmpFile(path); }), "Cannot open file " + path);
    const std::string empty = testing::TempDir() + "/empty.bmp";
    // The temporary stream creates the file and closes it at the end of the statement, leaving
    // zero bytes to read.
    std::ofstream{empty};
    EXPECT_EQ(ErrorOf([&] { ReadBmpFile(empty); }), kShort);
    std::remove(empty.c_str());
    // A directory must be reported like a file that cannot be opened.
    EXPECT_EQ(ErrorOf([&] { ReadBmpFile(testing::TempDir()); }),
              "Cannot open file " + testing::TempDir());
}

}  // namespace
}  // namespace raster
