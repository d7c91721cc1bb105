#include <gtest/gtest.h>

#include <QGuiApplication>
#include <fstream>
#include <iterator>
#include <tuple>

#include "base/Error.h"
#include "picture/PdfRenderer.h"
#include "picture/SvgRenderer.h"
#include "picture/Threshold.h"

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

// A document's size in pixels is its size times the resolution, rounded to the nearest pixel.
TEST(Render, PageSizeRoundsToTheNearestPixel) {
    NeedApplication();
    struct Case {
        const char* size;
        int dpi, width, height;
    };
    const Case cases[] = {
        {R"(width="1in" height="0.5in")", 301, 301, 151},
        {R"(width="1in" height="0.5in")", 299, 299, 150},
        {R"(width="20mm" height="10mm")", 300, 236, 118},
        {R"(width="0.1in" height="0.1in")", 1, 1, 1},
    };
    for (const Case& c : cases) {
        const QByteArray svg =
            QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" )") + c.size + "/>";
        const Picture picture = SvgRenderer(svg).Render(c.dpi);
        EXPECT_EQ(picture.Bitmap.Width(), c.width) << c.size << " at " << c.dpi;
        EXPECT_EQ(picture.Bitmap.Height(), c.height) << c.size << " at " << c.dpi;
    }
}

// A one-page PDF of 1 x 1 inch whose page content is the given drawing operators.
QByteArray OnePagePdf(const QByteArray& content, const QByteArray& resources = "<<>>") {
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    const QByteArray objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] /Resources " + resources +
            " /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
            "\nendstream",
    };
    for (int i = 0; i < 4; ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) {
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf +=
        "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// Two nested squares drawn the same way round: the even-odd rule leaves the inner one white,
// the non-zero rule fills it; in SVG and in PDF alike.
TEST(Render, ShapesKeepTheirFillRule) {
    NeedApplication();
    const QByteArray nested = "M 0 0 H 72 V 72 H 0 Z M 18 18 H 54 V 54 H 18 Z";
    for (const auto& [rule, centre] :
         {std::pair{"evenodd", raster::kWhite}, std::pair{"nonzero", raster::kBlack}}) {
        const QByteArray svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="1in" viewBox="0 0 72 72">)"
            R"(<path fill-rule=")" +
            QByteArray(rule) + R"(" d=")" + nested + R"("/></svg>)";
        const Picture picture = SvgRenderer(svg).Render(72);
        EXPECT_EQ(picture.Bitmap.Pixel(36, 36), centre) << "SVG " << rule;
        EXPECT_EQ(picture.Bitmap.Pixel(9, 36), raster::kBlack) << "SVG " << rule;
    }
    const QByteArray square = "0 0 m 72 0 l 72 72 l 0 72 l h 18 18 m 54 18 l 54 54 l 18 54 l h ";
    for (const auto& [fill, centre] :
         {std::pair{"f*", raster::kWhite}, std::pair{"f", raster::kBlack}}) {
        const Picture picture = PdfRenderer(OnePagePdf(square + fill)).Render({1, 72});
        ASSERT_EQ(picture.Bitmap.Width(), 72);
        EXPECT_EQ(picture.Bitmap.Pixel(36, 36), centre) << "PDF " << fill;
        EXPECT_EQ(picture.Bitmap.Pixel(9, 36), raster::kBlack) << "PDF " << fill;
    }
}

// Brightness in percent of a rendered pixel, as the threshold sees it.
double PercentAt(const Picture& picture, int x, int y) {
    return LumaSum(picture.Bitmap.Pixel(x, y)) / 25500.0;
}

// Transparent black is laid over the white page before the threshold, in SVG and in PDF: fully
// transparent stays white, half transparent is mid-grey.
TEST(Render, TransparencyLiesOverWhite) {
    NeedApplication();
    for (const auto& [opacity, low, high] :
         {std::tuple{"0", 100.0, 100.0}, std::tuple{"0.5", 45.0, 55.0},
          std::tuple{"1", 0.0, 0.0}}) {
        const QByteArray svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="1in" viewBox="0 0 72 72">)"
            R"(<rect width="72" height="72" fill="black" fill-opacity=")" +
            QByteArray(opacity) + R"("/></svg>)";
        const double svgPercent = PercentAt(SvgRenderer(svg).Render(72), 36, 36);
        EXPECT_GE(svgPercent, low) << "SVG opacity " << opacity;
        EXPECT_LE(svgPercent, high) << "SVG opacity " << opacity;
        const QByteArray pdf =
            OnePagePdf("/See gs 0 0 72 72 re f",
                       QByteArray("<< /ExtGState << /See << /ca ") + opacity + " >> >> >>");
        const double pdfPercent = PercentAt(PdfRenderer(pdf).Render({1, 72}), 36, 36);
        EXPECT_GE(pdfPercent, low) << "PDF opacity " << opacity;
        EXPECT_LE(pdfPercent, high) << "PDF opacity " << opacity;
    }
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
