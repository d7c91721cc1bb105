#include <gtest/gtest.h>

#include <QGuiApplication>
#include <fstream>
#include <iterator>

#include "base/Error.h"
#include "picture/PdfRenderer.h"
#include "picture/SvgRenderer.h"

using namespace picture;

namespace {

// Poppler and the page images need an application object; the offscreen one needs no display.
void NeedApplication() {
    static int argc = 1;
    static char name[] = "picture_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

QByteArray Fixture(const char* name) {
    std::ifstream file(std::string(VELTRANO_TEST_DATA) + "/" + name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return QByteArray::fromStdString(bytes);
}

// Round and slanted edges, where antialiasing would leave greys, in black on white.
const QByteArray kSlantedSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20mm"
    height="20mm" viewBox="0 0 20 20"><circle cx="10" cy="10" r="7" fill="black"/>
    <line x1="0" y1="0" x2="20" y2="13" stroke="black" stroke-width="0.3"/>
    <text x="1" y="19" font-size="3">Abc</text></svg>)";

// Only black (level 0) and white (255) may appear: no blend of the two.
bool OnlyBlackAndWhite(const raster::Bitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (row[x] != 0 && row[x] != 255) {
                return false;
            }
        }
    }
    return true;
}

int BlackPixels(const raster::Bitmap& bitmap) {
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            count += bitmap.ScanLine(y)[x] == 0;
        }
    }
    return count;
}

TEST(Render, DocumentsKeepPureColours) {
    NeedApplication();
    const Picture svg = SvgRenderer(kSlantedSvg).Render(300);
    EXPECT_EQ(svg.Bitmap.Width(), 236);
    EXPECT_TRUE(OnlyBlackAndWhite(svg.Bitmap));
    const Picture pdf = PdfRenderer(Fixture("two.pdf")).Render({1, 600});
    EXPECT_EQ(pdf.Bitmap.Width(), 1200);
    EXPECT_EQ(pdf.Resolution.X, 23622u);
    EXPECT_TRUE(OnlyBlackAndWhite(pdf.Bitmap));
}

// A page that would exceed the limit at the chosen resolution is refused before rendering.
TEST(Render, OversizedPagesRefused) {
    NeedApplication();
    const QByteArray huge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="5000mm"
        height="5000mm"><rect width="10" height="10"/></svg>)";
    EXPECT_THROW(SvgRenderer(huge).Render(2400), base::Error);
    EXPECT_NO_THROW(SvgRenderer(huge).Render(10));
}

// An SVG reads nothing but itself: the fixture's two images, one named relative to the file
// and one by its absolute path, would each turn half the page black.
TEST(Render, SvgLoadsNoOutsideImage) {
    NeedApplication();
    const std::string folder = VELTRANO_HOSTILE_DATA;
    std::ifstream file(folder + "/external-image.svg", std::ios::binary);
    const std::string svg{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const Picture picture = SvgRenderer(QByteArray::fromStdString(svg)).Render(100);
    ASSERT_EQ(picture.Bitmap.Width(), 100);
    EXPECT_EQ(BlackPixels(picture.Bitmap), 0);

    // The same picture inline in a data: URL is drawn.
    std::ifstream png(folder + "/black.png", std::ios::binary);
    const QByteArray bytes = QByteArray::fromStdString(
        {std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>()});
    const QByteArray inlined = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="1in"
        viewBox="0 0 100 100"><image width="100" height="100" href="data:image/png;base64,)" +
                               bytes.toBase64() + R"("/></svg>)";
    EXPECT_EQ(BlackPixels(SvgRenderer(inlined).Render(100).Bitmap), 100 * 100);
}

// A board in nanometres, as KiCad 7 plots it: its 1 mm track is 1 mm wide (47.2 pixels at
// 1200 dpi, give or take one) and runs from 4 mm to 84 mm.
TEST(Render, SvgStrokesAtNanometreCoordinates) {
    NeedApplication();
    std::ifstream file(std::string(VELTRANO_HOSTILE_DATA) + "/nanometre-track.svg",
                       std::ios::binary);
    const std::string svg{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const Picture picture = SvgRenderer(QByteArray::fromStdString(svg)).Render(1200);
    const raster::Bitmap& bitmap = picture.Bitmap;
    int thickness = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        thickness += bitmap.ScanLine(y)[bitmap.Width() / 2] == 0;
    }
    EXPECT_NEAR(thickness, 1200 / 25.4, 1.0);
    const std::uint8_t* middle = bitmap.ScanLine(bitmap.Height() / 2);
    const auto dark = [middle](double mm) {
        return middle[static_cast<int>(mm / 25.4 * 1200)] == 0;
    };
    EXPECT_FALSE(dark(3.9));
    EXPECT_TRUE(dark(4.1));
    EXPECT_TRUE(dark(83.9));
    EXPECT_FALSE(dark(84.1));
}

}  // namespace
