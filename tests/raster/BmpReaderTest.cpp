#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "BmpBuilder.h"
#include "base/Error.h"
#include "raster/Bmp.h"
#include "support/ImageAssertions.h"

namespace raster {
namespace {

std::vector<std::uint8_t> Load(const std::string& name) {
    std::ifstream in(std::string(VELTRANO_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pixels ImageMagick decoded from a fixture, kept as an 8-bit binary PPM.
Bitmap LoadPpm(const std::string& name) {
    const std::vector<std::uint8_t> bytes = Load(name);
    std::istringstream header(std::string(bytes.begin(), bytes.begin() + 16));
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    header >> magic >> width >> height >> maxval;
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(maxval, 255);
    const std::size_t start = static_cast<std::size_t>(header.tellg()) + 1;
    Bitmap bmp(width, height, PixelFormat::Rgb32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &bytes.at(start + 3 * static_cast<std::size_t>(y * width + x));
            bmp.SetPixel(x, y, MakeColor(p[0], p[1], p[2]));
        }
    }
    return bmp;
}

using testsupport::SameImage;

// Where the image a reading gives differs from want ("same" where it does not), or the text of
// its error in place of the pixels.
template <typename Reading>
std::string Compare(Reading reading, const Bitmap& want) {
    try {
        return testsupport::CompareImages(reading(), want).Describe();
    } catch (const base::Error& e) {
        return e.what();
    }
}

template <typename Reading>
std::string Compare(Reading reading, const std::string& ppm) {
    return Compare(reading, LoadPpm(ppm));
}

struct Fixture {
    const char* name;
    PixelFormat format;
};

const Fixture kFixtures[] = {
    {"mono", PixelFormat::Mono1},      {"mono_inverse", PixelFormat::Mono1},
    {"pal1", PixelFormat::Indexed8},   {"pal4", PixelFormat::Indexed8},
    {"pal8", PixelFormat::Indexed8},   {"v5_pal8", PixelFormat::Indexed8},
    {"core4", PixelFormat::Indexed8},  {"core24", PixelFormat::Rgb32},
    {"rle4", PixelFormat::Indexed8},   {"rle8", PixelFormat::Indexed8},
    {"rgb16", PixelFormat::Rgb32},     {"bitfields565", PixelFormat::Rgb32},
    {"v5_555", PixelFormat::Rgb32},    {"v5_565", PixelFormat::Rgb32},
    {"rgb24", PixelFormat::Rgb32},     {"rgb24_topdown", PixelFormat::Rgb32},
    {"rgb24_gap", PixelFormat::Rgb32}, {"rgb32", PixelFormat::Rgb32},
    {"v5_argb", PixelFormat::Rgb32},   {"rgb32_header56", PixelFormat::Rgb32},
};

TEST(BmpReader, DecodesEveryFixtureAsImageMagickDoes) {
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.name);
        const std::string name = fixture.name;
        const auto read = [&] {
            Bitmap bmp = ReadBmpFile(std::string(VELTRANO_TEST_DATA) + "/" + name + ".bmp");
            EXPECT_EQ(bmp.Format(), fixture.format);
            return bmp;
        };
        EXPECT_EQ(Compare(read, name + ".ppm"), "same");
    }
}

// Where the pixels follow the colour table at once, the embedded reading finds the same image
// and ends where the file does.
TEST(BmpReader, ReadsEmbeddedFilesUpToTheirEnd) {
    for (const Fixture& fixture : kFixtures) {
        const std::string name = fixture.name;
        if (name == "rgb24_gap") {
            continue;
        }
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> data = {7, 7};
        const std::vector<std::uint8_t> file = Load(name + ".bmp");
        data.insert(data.end(), file.begin(), file.end());
        data.push_back(7);
        std::size_t offset = 2;
        EXPECT_EQ(Compare([&] { return ReadBmp(data, offset); }, name + ".ppm"), "same");
        EXPECT_EQ(offset, data.size() - 1);
    }
}

// Rows given top row first, one character per pixel: W white, K black, R red, B blue.
Bitmap Picture(const std::vector<std::string>& rows) {
    Bitmap bmp(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < bmp.Height(); ++y) {
        for (int x = 0; x < bmp.Width(); ++x) {
            const char c = rows[y][x];
            bmp.SetPixel(x, y, c == 'K' ? kBlack : c == 'R' ? kRed : c == 'B' ? 0x0000FF : kWhite);
        }
    }
    return bmp;
}

// A 4 x 4 run-length picture of blue and red, with a colour table of the given entries.
BmpBuilder RlePicture(std::vector<std::uint8_t> codes,
                      std::vector<std::uint32_t> palette = {0x0000FF, 0xFF0000}) {
    BmpBuilder rle;
    rle.compression = 1;
    rle.width = 4;
    rle.height = 4;
    rle.colorsUsed = static_cast<std::uint32_t>(palette.size());
    rle.palette = std::move(palette);
    rle.pixels = std::move(codes);
    rle.sizeImage = static_cast<std::uint32_t>(rle.pixels.size());
    return rle;
}

TEST(BmpReader, RleSkipsLeaveWhite) {
    const std::vector<std::uint8_t> codes = {
        2, 1,              // bottom row: two red
        0, 2, 1, 1,        // delta one right, one up
        1, 0,              // one blue at column 3
        0, 0,              // end of line
        0, 3, 0, 1, 0, 0,  // literal blue, red, blue; padded
        0, 0,              // end of line: the top row stays unwritten
        0, 1,              // end of bitmap
        5, 1,              // never reached
    };
    // A table with no room for white leaves the skipped pixels nothing to name but their colour.
    std::vector<std::uint32_t> full(256, 0x808080);
    full[0] = 0x0000FF;
    full[1] = 0xFF0000;
    const struct {
        std::vector<std::uint32_t> palette;
        PixelFormat format;
    } tables[] = {{{0x0000FF, 0xFF0000}, PixelFormat::Indexed8},
                  {{0x0000FF, 0xFF0000, 0xFFFFFF}, PixelFormat::Indexed8},
                  {full, PixelFormat::Rgb32}};
    for (const auto& table : tables) {
        const Bitmap bmp = ReadBmpImage(RlePicture(codes, table.palette).Bytes());
        EXPECT_EQ(bmp.Format(), table.format) << table.palette.size();
        EXPECT_PRED_FORMAT2(SameImage, bmp, Picture({"WWWW", "BRBW", "WWWB", "RRWW"}))
            << table.palette.size();
    }
    // Without its end marker the data simply stops.
    EXPECT_PRED_FORMAT2(SameImage, ReadBmpImage(RlePicture({2, 1, 0, 2, 1, 1}).Bytes()),
                        Picture({"WWWW", "WWWW", "WWWW", "RRWW"}));
}

// Data that the file ends inside a code of is cut short, as missing rows of an uncompressed
// picture are; data that ends between two codes ends the picture there.
TEST(BmpReader, RleDataEndingInsideACodeIsCutShort) {
    const Bitmap bottomRed = Picture({"WWWW", "WWWW", "WWWW", "RRWW"});
    const struct {
        const char* what;
        std::uint16_t bits;
        std::vector<std::uint8_t> codes;
        std::string result;  // "same" as bottomRed, or the error
    } cases[] = {
        {"inside a run pair", 8, {2, 1, 3}, "Stream read error"},
        {"inside a literal", 8, {2, 1, 0, 0, 0, 4, 1, 0}, "Stream read error"},
        {"before a literal's padding", 8, {2, 1, 0, 0, 0, 3, 1, 0, 1}, "Stream read error"},
        {"inside a delta", 8, {2, 1, 0, 2, 1}, "Stream read error"},
        {"inside a 4-bit literal", 4, {2, 0x11, 0, 0, 0, 5, 0x10}, "Stream read error"},
        {"after an end of line", 8, {2, 1, 0, 0}, "same"},
        {"after an end of bitmap", 8, {2, 1, 0, 1}, "same"},
        {"after a 4-bit end of line", 4, {2, 0x11, 0, 0}, "same"},
    };
    for (const auto& c : cases) {
        BmpBuilder rle = RlePicture(c.codes);
        rle.bitCount = c.bits;
        rle.compression = c.bits == 8 ? 1 : 2;
        // Without its own size the data reaches to the end of the file.
        for (const std::uint32_t size : {rle.sizeImage, 0u}) {
            rle.sizeImage = size;
            EXPECT_EQ(Compare([&] { return ReadBmpImage(rle.Bytes()); }, bottomRed), c.result)
                << c.what << ", size " << size;
        }
    }
}

TEST(BmpReader, OneBitFilesAreMonoOnlyForBlackAndWhite) {
    struct Case {
        std::vector<std::uint32_t> palette;
        PixelFormat format;
        const char* picture;
    };
    const Case cases[] = {
        {{0x000000, 0xFFFFFF}, PixelFormat::Mono1, "KWWK"},
        {{0xFFFFFF, 0x000000}, PixelFormat::Mono1, "WKKW"},
        {{0xFF000000, 0xFFFFFFFF}, PixelFormat::Mono1, "KWWK"},  // reserved bytes set
        {{0x000000, 0x000000}, PixelFormat::Indexed8, "KKKK"},
        {{0xFF0000, 0x0000FF}, PixelFormat::Indexed8, "RBBR"},
    };
    for (const Case& c : cases) {
        BmpBuilder one;
        one.bitCount = 1;
        one.height = 1;
        one.palette = c.palette;
        one.pixels = {0x60, 0, 0, 0};
        const Bitmap bmp = ReadBmpImage(one.Bytes());
        EXPECT_EQ(bmp.Format(), c.format);
        EXPECT_PRED_FORMAT2(SameImage, bmp, Picture({c.picture})) << c.picture;
    }
}

// 33 pixels take five bytes a row and three of padding. The padding holds a mix of bits, which
// neither a pixel nor the (white) padding of a 1-bit result may take, and the second row must be
// read from the next stride.
TEST(BmpReader, OneBitRowsOf33PixelsKeepToTheirStride) {
    std::string top(33, '0'), bottom(33, '0');
    top[0] = top[32] = '1';
    bottom[1] = bottom[31] = '1';
    const struct {
        std::vector<std::uint32_t> palette;
        PixelFormat format;
        char zero, one;  // the picture's letters for index 0 and 1
    } cases[] = {
        {{0x000000, 0xFFFFFF}, PixelFormat::Mono1, 'K', 'W'},
        {{0xFFFFFF, 0x000000}, PixelFormat::Mono1, 'W', 'K'},
        {{0xFF0000, 0x0000FF}, PixelFormat::Indexed8, 'R', 'B'},
    };
    for (const auto& c : cases) {
        BmpBuilder wide;
        wide.bitCount = 1;
        wide.width = 33;
        wide.height = 2;
        wide.palette = c.palette;
        wide.pixels.clear();
        std::vector<std::string> picture;
        for (const std::string& row : {bottom, top}) {  // stored bottom-up
            std::uint8_t bytes[8] = {0, 0, 0, 0, 0x2A, 0x5A, 0xA5, 0x5A};
            std::string letters;
            for (int x = 0; x < 33; ++x) {
                bytes[x / 8] |= static_cast<std::uint8_t>((row[x] - '0') << (7 - x % 8));
                letters += row[x] == '1' ? c.one : c.zero;
            }
            wide.pixels.insert(wide.pixels.end(), bytes, bytes + 8);
            picture.insert(picture.begin(), letters);
        }
        const Bitmap bmp = ReadBmpImage(wide.Bytes());
        EXPECT_EQ(bmp.Format(), c.format);
        EXPECT_PRED_FORMAT2(SameImage, bmp, Picture(picture)) << c.zero << c.one;
        for (int y = 0; bmp.Format() == PixelFormat::Mono1 && y < 2; ++y) {
            const std::uint8_t* row = bmp.ScanLine(y);
            EXPECT_EQ(row[4] & 0x7F, 0x7F) << "row " << y;
            EXPECT_TRUE(std::all_of(row + 5, row + bmp.Stride(), [](int b) { return b == 0xFF; }));
        }
    }
}

TEST(BmpReader, BitFieldsWidenEveryChannelToEightBits) {
    struct Case {
        std::uint32_t headerSize;
        std::uint16_t bits;
        std::vector<std::uint32_t> masks;
        std::vector<std::uint8_t> pixels;
        std::vector<Color> colors;
    };
    const Case cases[] = {
        // 4-4-4 after a 40-byte header: 0xF widens to 0xFF, 0x1 to 0x11.
        {40, 16, {0x0F00, 0x00F0, 0x000F}, {0xFF, 0x0F, 0x23, 0x01}, {kWhite, 0x112233}},
        // 5-6-5 inside a 52-byte header.
        {52, 16, {0xF800, 0x07E0, 0x001F}, {0x00, 0xF8, 0x1F, 0x00}, {kRed, 0x0000FF}},
        // 1-bit channels and an empty one in a 108-byte header, 32 bits.
        {108, 32, {0x1, 0x2, 0x0}, {3, 0, 0, 0, 2, 0, 0, 0}, {0xFFFF00, 0x00FF00}},
    };
    for (const Case& c : cases) {
        BmpBuilder fields;
        fields.headerSize = c.headerSize;
        fields.bitCount = c.bits;
        fields.compression = 3;
        fields.masks = c.masks;
        fields.palette.clear();
        fields.colorsUsed = 0;
        fields.width = 2;
        fields.height = 1;
        fields.pixels = c.pixels;
        fields.pixels.resize(fields.pixels.size() <= 4 ? 4 : 8, 0);
        const Bitmap bmp = ReadBmpImage(fields.Bytes());
        EXPECT_EQ(bmp.Pixel(0, 0), c.colors[0]) << c.headerSize;
        EXPECT_EQ(bmp.Pixel(1, 0), c.colors[1]) << c.headerSize;
    }
}

// An alpha mask lays each pixel over white, as a PNG's transparency is; the masks' own colours
// stay as they were where there is no alpha mask, or where every alpha value is 0.
TEST(BmpReader, AlphaMaskLaysPixelsOverWhite) {
    struct Case {
        const char* what;
        std::uint32_t headerSize;
        std::uint32_t compression;
        std::uint16_t bits;
        std::vector<std::uint32_t> masks;
        std::vector<std::uint8_t> pixels;  // two pixels
        std::vector<Color> colors;
    };
    const std::vector<std::uint32_t> argb = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    const std::vector<std::uint32_t> rgb = {0xFF0000, 0xFF00, 0xFF};
    const std::vector<std::uint32_t> argb1555 = {0x7C00, 0x03E0, 0x001F, 0x8000};
    const std::vector<std::uint32_t> overBlue = {0xFF0000, 0xFF00, 0xFF, 0xFF};
    // Two pixels each, as stored: B, G, R, A (or two bytes for 16 bits).
    using Pixels = std::vector<std::uint8_t>;
    const Pixels clearAndBlack = {0, 0, 0, 0x00, 0, 0, 0, 0xFF};
    const Pixels halfRed = {0, 0, 0xFF, 0x80, 0, 0, 0, 0xFF};
    const Pixels clearAndGrey = {0, 0, 0, 0x00, 0x40, 0x40, 0x40, 0xFF};
    const Pixels alphaZero = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
    const Pixels zeros(8, 0);
    const Case cases[] = {
        {"V5, transparent and opaque black", 124, 3, 32, argb, clearAndBlack, {kWhite, kBlack}},
        {"V4, half-transparent red", 108, 3, 32, argb, halfRed, {0xFF7F7F, kBlack}},
        {"alpha bit fields, 40-byte header", 40, 6, 32, argb, clearAndGrey, {kWhite, 0x404040}},
        {"1-5-5-5 in a V5 header", 124, 3, 16, argb1555, {0, 0, 0, 0x80}, {kWhite, kBlack}},
        {"every alpha 0: opaque", 124, 3, 32, argb, alphaZero, {kBlack, kWhite}},
        {"no alpha mask in a V2 header", 52, 3, 32, rgb, clearAndBlack, {kBlack, kBlack}},
        {"alpha mask over blue: ignored", 124, 3, 32, overBlue, zeros, {kBlack, kBlack}},
    };
    for (const Case& c : cases) {
        BmpBuilder fields;
        fields.headerSize = c.headerSize;
        fields.bitCount = c.bits;
        fields.compression = c.compression;
        fields.masks = c.masks;
        fields.palette.clear();
        fields.colorsUsed = 0;
        fields.width = 2;
        fields.height = 1;
        fields.pixels = c.pixels;
        fields.pixels.resize(fields.pixels.size() <= 4 ? 4 : 8, 0);
        const Bitmap bmp = ReadBmpImage(fields.Bytes());
        EXPECT_EQ(bmp.Pixel(0, 0), c.colors[0]) << c.what;
        EXPECT_EQ(bmp.Pixel(1, 0), c.colors[1]) << c.what;
    }
}

// A file may declare a full table but place its pixels right behind the entries it uses.
TEST(BmpReader, FileOffsetCutsTheColourTableShort) {
    BmpBuilder short_table;
    short_table.colorsUsed = 0;  // 256 entries declared, 2 present
    const std::vector<std::uint8_t> file = short_table.Bytes();
    EXPECT_PRED_FORMAT2(SameImage, ReadBmpImage(file), Picture({"RRBB", "BRRB"}));
    short_table.pixels[0] = 2;
    EXPECT_THROW(ReadBmpImage(short_table.Bytes()), base::Error);
}

}  // namespace
}  // namespace raster
