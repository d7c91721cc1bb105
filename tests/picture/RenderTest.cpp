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

}  // namespace
