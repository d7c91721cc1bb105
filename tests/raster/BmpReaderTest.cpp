#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "raster/Bmp.h"
#include "raster/Error.h"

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

// Names the first pixel where two images differ, or says they are the same.
std::string Difference(const Bitmap& got, const Bitmap& want) {
    if (got.Width() != want.Width() || got.Height() != want.Height()) {
        return "size " + std::to_string(got.Width()) + "x" + std::to_string(got.Height());
    }
    for (int y = 0; y < want.Height(); ++y) {
        for (int x = 0; x < want.Width(); ++x) {
            if (got.Pixel(x, y) != want.Pixel(x, y)) {
                std::ostringstream text;
                text << "pixel " << x << "," << y << ": " << std::hex << got.Pixel(x, y)
                     << " instead of " << want.Pixel(x, y);
                return text.str();
            }
        }
    }
    return "same";
}

// The image a reading gives, or the text of its error in place of the pixels.
template <typename Reading>
std::string Compare(Reading reading, const std::string& ppm) {
    try {
        return Difference(reading(), LoadPpm(ppm));
    } catch (const Error& e) {
        return e.what();
    }
}

struct Fixture {
    const char* name;
    PixelFormat format;
};

const Fixture kFixtures[] = {
    {"mono", PixelFormat::Mono1},      {"mono_inverse", PixelFormat::Mono1},
    {"pal1", PixelFormat::Rgb32},      {"pal4", PixelFormat::Rgb32},
    {"pal8", PixelFormat::Rgb32},      {"v5_pal8", PixelFormat::Rgb32},
    {"core4", PixelFormat::Rgb32},     {"core24", PixelFormat::Rgb32},
    {"rle4", PixelFormat::Rgb32},      {"rle8", PixelFormat::Rgb32},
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

}  // namespace
}  // namespace raster
