#pragma once

#include <string>
#include <vector>

#include "ReferenceShapes.h"
#include "gerber/Layer.h"
#include "gerber/RasterFrame.h"
#include "raster/Bitmap.h"

namespace gerber_test {

// A fixture of tests/gerber/data read as the program reads it.
gerber::Layer ReadFixture(const std::string& name);
std::string FixtureText(const std::string& name);

// The pixels as rows of '#' (black) and '.' (white).
std::vector<std::string> AsciiRows(const raster::Bitmap& bitmap);

// A frame at dpi whose top-left corner is (left, top) in millimetres.
gerber::RasterFrame Frame(double left, double top, int width, int height, double dpi);

// How a picture compares with an ideal shape: pixels whose centre lies farther than band pixels
// from the shape's edge are checked, and must be black inside and white outside.
struct Comparison {
    int Checked = 0;
    int Inside = 0;
    std::vector<std::string> Wrong;  // "(i, j)" of every pixel that differs
};
Comparison CompareWithShape(const raster::Bitmap& bitmap, const gerber::RasterFrame& frame,
                            const Sdf& shape, double band = 0.06);

}  // namespace gerber_test
