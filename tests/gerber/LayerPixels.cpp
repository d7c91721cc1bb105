/*
 * Reads fixtures through the program's own reader and checks finished bitmaps, either as text rows
 * or against an ideal shape. The shape is a signed distance in millimetres, negative inside,
 * evaluated at pixel centres. Both checks read the same layout: one bit a pixel, highest bit
 * first, 1 for white.
 */
#include "LayerPixels.h"

#include <fstream>
#include <sstream>

#include "gerber/FileSyntax.h"

namespace gerber_test {

// Binary mode hands line endings to the reader unchanged. A file that cannot be opened gives an
// empty string, not an exception.
std::string FixtureText(const std::string& name) {
    std::ifstream file(std::string(VELTRANO_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

gerber::Layer ReadFixture(const std::string& name) {
    return gerber::ReadLayer(FixtureText(name), name);
}

std::vector<std::string> AsciiRows(const raster::Bitmap& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x) {
            const bool white = (bitmap.ScanLine(y)[x / 8] >> (7 - x % 8)) & 1;
            row.push_back(white ? '.' : '#');
        }
        rows.push_back(row);
    }
    return rows;
}

gerber::RasterFrame Frame(double left, double top, int width, int height, double dpi) {
    return {left * 1e6, top * 1e6, width, height, dpi};
}

Comparison CompareWithShape(const raster::Bitmap& bitmap, const gerber::RasterFrame& frame,
                            const Sdf& shape, double band) {
    Comparison result;
    const double mmPerPixel = 25.4 / frame.Dpi;
    for (int j = 0; j < bitmap.Height(); ++j) {
        for (int i = 0; i < bitmap.Width(); ++i) {
            const double x = frame.Left / 1e6 + (i + 0.5) * mmPerPixel;
            // Rows run downwards while y grows upwards, hence the minus. Row 0 of a frame with top
            // 1 mm at 254 dpi has its centre at 0.95 mm.
            const double y = frame.Top / 1e6 - (j + 0.5) * mmPerPixel;
            const double distance = shape(x, y);
            // Centres this close to the edge may fall either way by rounding, so they count
            // neither as checked nor as wrong.
            if (std::abs(distance) <= band * mmPerPixel) {
                continue;
            }
            ++result.Checked;
            result.Inside += distance < 0 ? 1 : 0;
            const bool black = !((bitmap.ScanLine(j)[i / 8] >> (7 - i % 8)) & 1);
            if (black != (distance < 0)) {
                result.Wrong.push_back("(" + std::to_string(i) + ", " + std::to_string(j) + ")");
            }
        }
    }
    return result;
}

}  // namespace gerber_test
